#include "records/ErasingList.h"

#include "engine/JobList.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeNote.h"
#include "platform/FileModes.h"
#include "platform/FileNames.h"
#include "platform/LocalClock.h"
#include "records/LocalDb.h"
#include "records/RecordsWriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kHeader[] = "VantorFile erasing 1";
// A list of a million long paths stays well below this; a bigger file is not one we wrote.
constexpr qint64 kMaxBytes = qint64(1) << 30;
// The room a batch line ("T", a tab, a time stamp, a new line) and an item
// line's own words (its type, its size text, two tabs, a new line) take at most.
constexpr qint64 kLineRoom = 48;

// Whether the worker erases the item, and so keeps it ahead; read without
// making the whole item for the many that carry no note.
bool keptAhead(const JobList& items, int i)
{
    const int type = items.type(i);
    return (type == APPWIPINGINFO::File || type == APPWIPINGINFO::Folder) &&
           !(items.noted(i) && items.at(i).note == NoteRejected);
}

// A path in a line of its own: a tab, a new line and the backslash escaped.
void appendEscaped(QByteArray& out, const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
}

QByteArray unescaped(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c != '\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const char next = text.at(++i);
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
}

// The room the item's line takes at most: its path in UTF-8, escapes
// included, and the words around it.
qint64 roomFor(const QString& path)
{
    qint64 room = kLineRoom;
    for (const QChar c : path) {
        const ushort u = c.unicode();
        if (u < 0x80)
            room += (u == '\\' || u == '\n' || u == '\t') ? 2 : 1;
        else if (u < 0x800 || c.isSurrogate())
            room += 2;
        else
            room += 3;
    }
    return room;
}

// Written in order from the start, so the descriptor's own offset is where
// each batch goes; flushed before anything it names is touched.
bool syncedWrite(int fd, const QByteArray& bytes)
{
    return FileModes::writeAll(fd, bytes) && ::fdatasync(fd) == 0;
}

} // namespace

ErasingList::ErasingList() = default;

ErasingList::~ErasingList()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString ErasingList::path(const QString& processId)
{
    // One file a run: a scheduled run of another process may go on beside a
    // run of the window. The id goes into the name with only the characters
    // a name may safely hold.
    QString id = processId;
    for (QChar& c : id) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    }
    return LocalDb::databasePath() + QStringLiteral(".erasing-") + id;
}

bool ErasingList::begin(const QString& processId, const QString& startTime, int erasureKind, int processMode,
                        const JobList& items, QString* why)
{
    qint64 room = 0;
    for (int i = 0; i < items.size(); ++i) {
        if (keptAhead(items, i))
            room += roomFor(items.path(i));
    }
    // A run that erases nothing (every item refused before it) keeps nothing ahead.
    if (room == 0)
        return true;
    m_path = path(processId);
    const QByteArray native = QFile::encodeName(m_path);
    // Never another run's list: a name taken already is not used.
    m_fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        *why = refusalText(Refusal::RecordsListUnmade, {m_path, QString::fromLocal8Bit(std::strerror(errno))});
        return false;
    }
    QByteArray header = kHeader;
    header += '\t' + processId.toUtf8() + '\t' + startTime.toUtf8() + '\t' + QByteArray::number(erasureKind) +
              '\t' + QByteArray::number(processMode) + '\n';
    room += header.size();
    // The room is taken now: once the run has begun, a full volume can no
    // longer keep an item from being written ahead.
    const int error = ::posix_fallocate(m_fd, 0, off_t(room));
    if (error != 0 || !syncedWrite(m_fd, header)) {
        const int shown = error != 0 ? error : errno;
        ::close(m_fd);
        m_fd = -1;
        ::unlink(native.constData());
        *why = refusalText(Refusal::NoRoomForRecords, {QFile::decodeName(native).section(QLatin1Char('/'), 0, -2),
                                                       QString::number(room),
                                                       QString::fromLocal8Bit(std::strerror(shown))});
        return false;
    }
    // The new entry of the folder lasts as well.
    const int folder =
        ::open(QFile::encodeName(LocalDb::databasePath().section(QLatin1Char('/'), 0, -2)).constData(),
               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

bool ErasingList::keep(const JobList& items, int from, int to)
{
    QByteArray batch;
    batch.reserve(64 * (to - from) + 32);
    // Items of one second share a stamp: the time is asked once a batch.
    batch += "T\t" + LocalClock::text(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8() + '\n';
    QByteArray native;
    bool any = false;
    for (int i = from; i < to; ++i) {
        if (!keptAhead(items, i))
            continue;
        any = true;
        batch += items.type(i) == APPWIPINGINFO::Folder ? "D\t" : "F\t";
        batch += QByteArray::number(items.itemSize(i));
        batch += '\t';
        native = items.path(i).toUtf8();
        appendEscaped(batch, native);
        batch += '\n';
    }
    if (!any)
        return true;
    if (m_fd < 0 || !syncedWrite(m_fd, batch))
        return false;
    return true;
}

void ErasingList::end(bool rowsStored)
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    if (rowsStored)
        ::unlink(QFile::encodeName(m_path).constData());
}

int ErasingList::recover()
{
    const QFileInfo base(LocalDb::databasePath());
    const QStringList lists = QDir(base.absolutePath())
                                  .entryList({base.fileName() + QStringLiteral(".erasing-*")},
                                             QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    int made = 0;
    for (const QString& name : lists) {
        const int rows = recoverFile(base.absolutePath() + QLatin1Char('/') + name);
        if (rows < 0)
            return -1;
        made += rows;
    }
    return made;
}

int ErasingList::recoverFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_size > kMaxBytes) {
        ::close(fd);
        qWarning().noquote() << "Records: ignoring" << path
                             << "(not a regular file of this user, or too large)";
        return 0;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return -1;
    }
    QByteArray bytes = file.readAll();
    file.close();
    // The room taken for items never reached reads as zeros.
    const int used = bytes.indexOf('\0');
    if (used >= 0)
        bytes.truncate(used);
    // A list cut before its first line was made before anything was erased.
    if (bytes.isEmpty()) {
        ::unlink(native.constData());
        return 0;
    }
    QList<QByteArray> lines = bytes.split('\n');
    // A last line cut off by the end of the process was never complete: its
    // batch was not on the medium, and nothing of it was touched.
    if (!bytes.endsWith('\n'))
        lines.removeLast();
    const QList<QByteArray> header = lines.isEmpty() ? QList<QByteArray>() : lines.first().split('\t');
    if (header.size() < 5 || header.at(0) != kHeader) {
        qWarning().noquote() << "Records:" << path
                             << "holds no list of items this program wrote; it is left as it is.";
        return 0;
    }
    const QString processId = QString::fromUtf8(header.at(1));
    const QString startTime = QString::fromUtf8(header.at(2));

    QSet<QString> recorded;
    bool processThere = false;
    {
        LocalDb::Connection connection(QStringLiteral("ErasingList"));
        if (!connection.isOpen())
            return -1;
        QSqlQuery q(connection.db());
        q.prepare(QStringLiteral("SELECT FilePath FROM VantorFileData WHERE ProcessId = ?"));
        q.addBindValue(processId);
        if (!q.exec())
            return -1;
        while (q.next())
            recorded.insert(q.value(0).toString());
        q.prepare(QStringLiteral("SELECT count(*) FROM ProcessInfo WHERE ProcessID = ?"));
        q.addBindValue(processId);
        if (!q.exec() || !q.next())
            return -1;
        processThere = q.value(0).toInt() > 0;
    }

    RecordsWriter writer;
    std::vector<RecordRow> rows;
    // A run whose start was never stored still gets its process, closed as
    // aborted with the runs that never ended.
    if (!processThere)
        rows.push_back(RecordRows::processStart(processId, 0, 0, 0, startTime, startTime,
                                                header.at(3).toInt(), header.at(4).toInt(), QString(), 0));
    QString time = startTime;
    int made = 0;
    for (int l = 1; l < lines.size(); ++l) {
        const QByteArray& line = lines.at(l);
        if (line.startsWith("T\t")) {
            time = QString::fromUtf8(line.mid(2));
            continue;
        }
        const int tab1 = line.indexOf('\t');
        const int tab2 = tab1 < 0 ? -1 : line.indexOf('\t', tab1 + 1);
        if (tab2 < 0)
            continue;
        WipeItemOutcome outcome;
        APPWIPINGINFO& item = outcome.item;
        item.type = line.startsWith('D') ? APPWIPINGINFO::Folder : APPWIPINGINFO::File;
        item.size = line.mid(tab1 + 1, tab2 - tab1 - 1).toLongLong();
        item.path = QString::fromUtf8(unescaped(line.mid(tab2 + 1)));
        if (recorded.contains(item.path))
            continue;
        recorded.insert(item.path);
        // Gone: the program erased it (its name goes last, after every pass).
        // Still there: the program ended somewhere in its work on it.
        struct stat entry;
        const bool gone = ::lstat(FileNames::encode(item.path).constData(), &entry) != 0 &&
                          (errno == ENOENT || errno == ENOTDIR);
        const QString name = item.path.mid(item.path.lastIndexOf(QLatin1Char('/')) + 1);
        item.status = MainWipeThread::outcomeText(gone ? MainWipeThread::Completed : MainWipeThread::Aborted);
        if (!gone) {
            item.note = NoteEndedWhileErasing;
            item.noteSubject = name;
        }
        outcome.fileName = name;
        outcome.startTime = time;
        outcome.endTime = time;
        outcome.sizeText = item.type == APPWIPINGINFO::Folder ? MainWipeThread::folderSizeText(item.size)
                                                              : MainWipeThread::sizeText(item.size);
        RecordRow row;
        if (RecordRows::itemRow(processId, outcome, &row)) {
            rows.push_back(std::move(row));
            ++made;
        }
    }
    if (!rows.empty() && !writer.writeAll(rows) && writer.rowsLost() > 0)
        return -1;
    // In the database, or kept in its journal for the next start.
    ::unlink(native.constData());
    if (made > 0)
        qWarning().noquote() << "Records:" << made << "items of process" << processId
                             << "that the program was erasing when it ended were recorded.";
    return made;
}
