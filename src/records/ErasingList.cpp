#include "records/ErasingList.h"

#include "engine/JobList.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeNote.h"
#include "platform/FileModes.h"
#include "platform/FileNames.h"
#include "platform/LocalClock.h"
#include "records/LocalDb.h"
#include "records/RecordsWriter.h"

#include "engine/WipeFs.h"

#include <QDebug>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <functional>
#include <string_view>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first words of a list. Version 1 had no marks of items reached;
// versions 1 and 2 wrote each item's whole path instead of its folder and
// name; versions 1 to 3 had no mark of an item done, and read a reached item
// that is gone as erased; versions 1 to 4 kept no unused-space item (a
// program of version 4 leaves a list of version 5 alone, for this one).
constexpr char kHeader[] = "VantorFile erasing 5";
constexpr char kHeaderV4[] = "VantorFile erasing 4";
constexpr char kHeaderV3[] = "VantorFile erasing 3";
constexpr char kHeaderV2[] = "VantorFile erasing 2";
constexpr char kHeaderV1[] = "VantorFile erasing 1";
// What an item's line says of it in the byte after its type.
constexpr char kNotReached = '-';
constexpr char kReached = 'R';
constexpr char kHeld = 'H';     // reached and held open, not done
constexpr char kDone = 'O';     // every pass over it is done; its name is next
constexpr char kDoneHeld = 'K'; // done, and held open for its volume
constexpr char kUntouched = 'U'; // left untouched by the request: its line ends with its row's reason
// Room taken at a time for entries found during the run.
constexpr qint64 kFoundRoom = 64 * 1024;
// A list of a million long paths stays well below this; a bigger file is not one we wrote.
constexpr qint64 kMaxBytes = qint64(1) << 30;
// The room a batch line ("T", a tab, a time stamp, a new line), an item
// line's own words (its type and mark, its size text, its folder's number,
// three tabs, a new line) and a folder line's (a "P", two numbers, three
// tabs, a new line) take at most.
constexpr qint64 kLineRoom = 48;
// The room of the end line: an "E", the run's status, its end time, three tabs, a new line.
constexpr qint64 kEndRoom = 64;

// Whether the item is a file, folder or volume's unused space of the run,
// and so in its list.
bool keptAhead(const JobList& items, int i)
{
    const int type = items.type(i);
    return type == APPWIPINGINFO::File || type == APPWIPINGINFO::Folder || type == APPWIPINGINFO::UnusedSpace;
}

// A volume's line names its mount point whole, in no folder of the list.
bool isVolume(const JobList& items, int i)
{
    return items.type(i) == APPWIPINGINFO::UnusedSpace;
}

// The row text of an item the request left untouched (refused, something
// mounted there, another user's), which the run never erases; empty for
// any other. Read without making the whole item for the many that carry no
// note. Its line keeps the reason, so a kill never gives it a row saying
// the run did not come to it, and never makes it "reached".
QString untouchedReason(const JobList& items, int i)
{
    if (!items.noted(i))
        return QString();
    const APPWIPINGINFO item = items.at(i);
    return isLeftUntouched(item.note) ? wipeNoteRecordText(item) : QString();
}

// The folders of the item's path not met yet, from the top down, each then
// marked as met in `met` (by folder number): a list names each folder once.
void newFoldersOf(const JobList& items, int i, std::vector<char>& met, std::vector<int>* found)
{
    found->clear();
    for (int f = items.folderNumber(i); f >= 0; f = items.folderAbove(f)) {
        if (size_t(f) >= met.size())
            met.resize(size_t(f) + 1);
        if (met[size_t(f)])
            break;
        met[size_t(f)] = 1;
        found->push_back(f);
    }
    std::reverse(found->begin(), found->end());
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

// The room a line takes at most: its name (or path) in UTF-8, escapes
// included, and the words around it.
qint64 roomFor(const QString& name)
{
    qint64 room = kLineRoom;
    for (const QChar c : name) {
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
bool syncedWrite(int fd, const QByteArray& bytes, qint64* failure = nullptr)
{
    if (!FileModes::writeAll(fd, bytes)) {
        if (failure)
            *failure = failureCode(errno, WipeStepWrite);
        return false;
    }
    if (::fdatasync(fd) != 0) {
        if (failure)
            *failure = failureCode(errno, WipeStepFlush);
        return false;
    }
    return true;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

void syncFolderOf(const QString& path)
{
    const int folder = ::open(QFile::encodeName(path.section(QLatin1Char('/'), 0, -2)).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

QString folderOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? path.left(slash) : QStringLiteral("/");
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
    int total = 0;
    std::vector<char> counted;
    std::vector<int> folders;
    for (int i = 0; i < items.size(); ++i) {
        if (items.type(i) != APPWIPINGINFO::PlistTrace)
            ++total;
        if (!keptAhead(items, i))
            continue;
        if (isVolume(items, i)) {
            room += roomFor(items.path(i));
            continue;
        }
        room += roomFor(items.pathName(i)) + roomFor(untouchedReason(items, i));
        newFoldersOf(items, i, counted, &folders);
        for (const int f : folders)
            room += roomFor(items.folderName(f));
    }
    m_folderWritten.clear();
    m_path = path(processId);
    const QByteArray native = QFile::encodeName(m_path);
    // Locked before anything is written: a start that recovers lists takes
    // an unlocked one for a run that has ended. One that took this file in
    // the moment before the lock finds it empty and removes it: then it is
    // made again.
    for (int attempt = 0; attempt < 3 && m_fd < 0; ++attempt) {
        // Never another run's list: a name taken already is not used.
        m_fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            *why = refusalText(Refusal::RecordsListUnmade, {m_path, errorText(errno)});
            return false;
        }
        struct stat st;
        if (::flock(m_fd, LOCK_EX) != 0 || ::fstat(m_fd, &st) != 0 || st.st_nlink == 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    if (m_fd < 0) {
        *why = refusalText(Refusal::RecordsListUnlocked, {m_path});
        return false;
    }
    // Room for the run's end as well: a run whose rows could not be stored
    // (its records folder full) still says that it ran to its end.
    room += kEndRoom;
    QByteArray header = kHeader;
    header += '\t' + processId.toUtf8() + '\t' + startTime.toUtf8() + '\t' + QByteArray::number(erasureKind) +
              '\t' + QByteArray::number(processMode) + '\t' + QByteArray::number(total) + '\n';
    room += header.size();
    // The room is taken now: once the run has begun, a full volume can no
    // longer keep an item from being written ahead.
    const int error = ::posix_fallocate(m_fd, 0, off_t(room));
    if (error != 0 || !syncedWrite(m_fd, header)) {
        const int shown = error != 0 ? error : errno;
        ::unlink(native.constData());
        ::close(m_fd);
        m_fd = -1;
        // Only a full volume (or a used-up quota) is a want of room; any
        // other error is told as it is.
        if (shown == ENOSPC || shown == EDQUOT)
            *why = refusalText(Refusal::NoRoomForRecords,
                               {QFile::decodeName(native).section(QLatin1Char('/'), 0, -2), QString::number(room),
                                errorText(shown)});
        else
            *why = refusalText(Refusal::RecordsListUnmade, {m_path, errorText(shown)});
        return false;
    }
    m_written = header.size();
    m_reserved = room;
    // Every item is written now, before any is touched: whenever the run
    // ends, each one it was given is in the list, and the next start gives
    // those it never reached their row.
    if (!writeItems(items)) {
        const int shown = int(m_failure & 0xffff);
        ::unlink(native.constData());
        ::close(m_fd);
        m_fd = -1;
        *why = refusalText(Refusal::RecordsListUnmade, {m_path, errorText(shown)});
        return false;
    }
    // The new entry of the folder lasts as well.
    syncFolderOf(LocalDb::databasePath());
    return true;
}

bool ErasingList::writeItems(const JobList& items)
{
    QByteArray batch;
    constexpr int kPiece = 1 << 20;
    batch.reserve(kPiece + 4096);
    m_marks.assign(size_t(items.size()), kNoMark);
    std::vector<int> unwritten;
    const auto flush = [&] {
        if (!FileModes::writeAll(m_fd, batch)) {
            m_failure = failureCode(errno, WipeStepWrite);
            return false;
        }
        m_written += batch.size();
        batch.clear();
        return true;
    };
    for (int i = 0; i < items.size(); ++i) {
        if (!keptAhead(items, i))
            continue;
        if (isVolume(items, i)) {
            m_marks[size_t(i)] = quint32(m_written + batch.size() + 1);
            batch += 'V';
            batch += kNotReached;
            batch += '\t' + QByteArray::number(items.itemSize(i)) + "\t-1\t";
            appendEscaped(batch, items.path(i).toUtf8());
            batch += '\n';
            continue;
        }
        const int folder = items.folderNumber(i);
        newFoldersOf(items, i, m_folderWritten, &unwritten);
        for (const int f : unwritten) {
            batch += "P\t" + QByteArray::number(f) + '\t' + QByteArray::number(items.folderAbove(f)) + '\t';
            appendEscaped(batch, items.folderName(f).toUtf8());
            batch += '\n';
        }
        const QString reason = untouchedReason(items, i);
        if (reason.isEmpty())
            m_marks[size_t(i)] = quint32(m_written + batch.size() + 1);
        batch += items.type(i) == APPWIPINGINFO::Folder ? 'D' : 'F';
        batch += reason.isEmpty() ? kNotReached : kUntouched;
        batch += '\t';
        batch += QByteArray::number(items.itemSize(i));
        batch += '\t';
        batch += QByteArray::number(folder);
        batch += '\t';
        appendEscaped(batch, items.pathName(i).toUtf8());
        if (!reason.isEmpty()) {
            batch += '\t';
            appendEscaped(batch, reason.toUtf8());
        }
        batch += '\n';
        if (batch.size() >= kPiece && !flush())
            return false;
    }
    if (!batch.isEmpty() && !flush())
        return false;
    if (::fdatasync(m_fd) != 0) {
        m_failure = failureCode(errno, WipeStepFlush);
        return false;
    }
    return true;
}

bool ErasingList::keep(const JobList& items, int from, int to)
{
    // Every item is in the list since the run began; what a batch adds is
    // the time the run came to it, for the rows a start makes of its items.
    // Written as it comes, where the room allows: no item depends on it.
    if (m_fd < 0) {
        m_failure = failureCode(EBADF, WipeStepWrite);
        return false;
    }
    qint64 first = -1;
    for (int i = from; i < to && i < items.size() && first < 0; ++i)
        first = m_marks.size() > size_t(i) && m_marks[size_t(i)] != kNoMark ? qint64(m_marks[size_t(i)]) - 1 : -1;
    if (first < 0)
        return true;
    const QByteArray line = "T\t" + LocalClock::text(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8() + '\t' +
                            QByteArray::number(first) + '\n';
    if (m_written + line.size() > m_reserved &&
        ::posix_fallocate(m_fd, off_t(m_reserved), off_t(kFoundRoom)) == 0)
        m_reserved += kFoundRoom;
    if (m_written + line.size() <= m_reserved && FileModes::writeAll(m_fd, line))
        m_written += line.size();
    return true;
}

bool ErasingList::keepFound(const QString& path, bool folder, qint64 size)
{
    m_lastReached = -1;
    if (m_fd < 0)
        return false;
    QByteArray line = "T\t" + LocalClock::text(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8() + '\n';
    const qint64 mark = m_written + line.size() + 1;
    // Kept as reached: it is touched right after.
    line += folder ? 'D' : 'F';
    line += kReached;
    // Not in the run's list: its whole path, in no folder of the list.
    line += '\t' + QByteArray::number(size) + "\t-1\t";
    appendEscaped(line, path.toUtf8());
    line += '\n';
    // A found entry takes room of its own.
    const qint64 needed = m_written + line.size();
    if (needed > m_reserved) {
        const qint64 more = std::max(needed - m_reserved, kFoundRoom);
        if (::posix_fallocate(m_fd, off_t(m_reserved), off_t(more)) == 0) {
            m_reserved += more;
        } else if (::posix_fallocate(m_fd, off_t(m_reserved), off_t(needed - m_reserved)) == 0) {
            m_reserved = needed;
        } else {
            qWarning().noquote() << "ErasingList: no room to keep" << path << "before its erasure";
            return false;
        }
    }
    if (!syncedWrite(m_fd, line, &m_failure))
        return false;
    m_written += line.size();
    m_lastReached = mark;
    return true;
}

bool ErasingList::writeAt(qint64 offset, char mark)
{
    // A plain write into room taken already: it outlives the process
    // without a flush, and needs no new block of the volume.
    return m_fd >= 0 && offset >= 0 && ::pwrite(m_fd, &mark, 1, off_t(offset)) == 1;
}

void ErasingList::reached(int index)
{
    m_lastReached = index >= 0 && size_t(index) < m_marks.size() && m_marks[size_t(index)] != kNoMark
                        ? qint64(m_marks[size_t(index)])
                        : -1;
    if (m_lastReached >= 0 && !writeAt(m_lastReached, kReached))
        m_lastReached = -1;
}

void ErasingList::done(qint64 mark)
{
    // A plain write as the reached mark: it outlives the process, and the
    // name goes only after it.
    if (mark >= 0 && writeAt(mark, kDone))
        m_lastDone = mark;
}

qint64 ErasingList::holdMark()
{
    if (m_lastReached < 0)
        return -1;
    const bool wasDone = m_lastReached == m_lastDone;
    if (!writeAt(m_lastReached, wasDone ? kDoneHeld : kHeld))
        return -1;
    if (wasDone)
        m_heldDone.insert(m_lastReached);
    return m_lastReached;
}

void ErasingList::releaseMark(qint64 mark)
{
    if (mark >= 0)
        writeAt(mark, m_heldDone.remove(mark) ? kDone : kReached);
}

void ErasingList::end(bool rowsStored, const QString& status, const QString& endTime)
{
    if (m_fd < 0)
        return;
    // Removed while still locked: no start takes a finished run's list.
    if (rowsStored) {
        ::unlink(QFile::encodeName(m_path).constData());
    } else if (!status.isEmpty()) {
        // In the room taken at the start: a full volume takes it all the same.
        const QByteArray line = "E\t" + status.toUtf8().left(16) + '\t' + endTime.toUtf8().left(32) + '\n';
        if (m_written + line.size() <= m_reserved && FileModes::writeAll(m_fd, line) && ::fdatasync(m_fd) == 0)
            m_written += line.size();
    }
    ::close(m_fd);
    m_fd = -1;
}

bool ErasingList::isLive(const QString& processId)
{
    const int fd = ::open(QFile::encodeName(path(processId)).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool live = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return live;
}

qint64 ErasingList::highestLocalNumber()
{
    const QFileInfo base(LocalDb::databasePath());
    const QString prefix = base.fileName() + QStringLiteral(".erasing-Local");
    qint64 highest = 0;
    for (const QString& name : QDir(base.absolutePath())
                                   .entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::System | QDir::Hidden)) {
        bool ok = false;
        const qint64 number = name.mid(prefix.size()).toLongLong(&ok);
        if (ok)
            highest = std::max(highest, number);
    }
    return highest;
}

bool ErasingList::recover(std::vector<Recovered>* runs, bool lookOnly)
{
    bool stored = true;
    const QFileInfo base(LocalDb::databasePath());
    const QStringList lists = QDir(base.absolutePath())
                                  .entryList({base.fileName() + QStringLiteral(".erasing-*")},
                                             QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    for (const QString& name : lists) {
        const QString path = base.absolutePath() + QLatin1Char('/') + name;
        Recovered run;
        int result = lookOnly ? -1 : recoverFile(path, &run, false);
        if (result < 0) {
            // The rows cannot be stored now: the list stays for a start that
            // can, and what it says is still told.
            stored = lookOnly;
            run = Recovered();
            result = recoverFile(path, &run, true);
            run.stored = false;
        }
        if (result > 0 && runs && !run.processId.isEmpty())
            runs->push_back(run);
    }
    return stored;
}

namespace {

// One item of a list, its marks merged where it was kept twice.
// Its path is kept as the list keeps it, by its folder's number and its
// name (-1: the name is the whole path): a list of a deep chain holds every
// folder once, and its items' whole paths are made one at a time.
struct Kept
{
    bool folder = false;
    bool volume = false; // a volume's unused space, by its mount point
    char mark = kNotReached;
    qint64 size = 0;
    int inFolder = -1;
    QString name;
    QString time;
    qint64 at = 0; // where its line begins in the list
    QString reason; // the row's reason of an item the run leaves untouched
};

// A path known by a 64-bit hash of its text: what recovery knows of many
// long paths then takes a few bytes each, not their whole texts. Two paths
// of one run share a hash about once in ten million runs of a million items.
quint64 pathKey(const QString& path)
{
    return std::hash<std::u16string_view>{}(
        std::u16string_view(reinterpret_cast<const char16_t*>(path.utf16()), size_t(path.size())));
}

// What lstat says of an entry, also when its path is longer than a look-up
// by path may be (a deep tree): the folders on its way are then opened one
// from another, from the highest folder a look-up by path reaches, and those
// opened for one item serve the next. 0, or why it failed (an errno).
class EntryLook
{
public:
    int look(const QString& path, struct stat* st)
    {
        const QByteArray native = FileNames::encode(path);
        if (::lstat(native.constData(), st) == 0)
            return 0;
        const int error = errno;
        const int cut = error == ENAMETOOLONG ? int(native.lastIndexOf('/', PATH_MAX / 2)) : -1;
        if (cut <= 0)
            return error;
        QByteArray leaf;
        const int fd = m_folders.openParent(native.left(cut), native, &leaf);
        if (fd < 0)
            return errno;
        const int result = ::fstatat(fd, leaf.constData(), st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
        ::close(fd);
        return result;
    }

private:
    AnchoredFolders m_folders;
};

int markRank(char m)
{
    return m == kDoneHeld ? 4 : m == kDone ? 3 : m == kHeld ? 2 : m == kReached ? 1 : 0;
}

char strongerMark(char a, char b)
{
    return markRank(a) >= markRank(b) ? a : b;
}

bool isHeld(char m)
{
    return m == kHeld || m == kDoneHeld;
}

// The row of a volume whose unused space the run was given. Killed while it
// filled the volume, the run left its fill there: it goes now (when its
// volume lets it), and what could not go is told with the run.
RecordRow volumeRow(const QString& processId, const Kept& k, const QString& volume, ErasingList::Recovered* run)
{
    MainWipeThread::Outcome outcome = MainWipeThread::Aborted;
    qint64 erased = 0;
    if (k.mark == kNotReached) {
        ++run->notReached;
    } else if (markRank(k.mark) >= markRank(kDone)) {
        // Done means filled, checked and its fill removed: only its row was missing.
        outcome = MainWipeThread::Completed;
        erased = k.size;
        ++run->erased;
    } else {
        ++run->partly;
        QStringList left;
        MainWipeThread::removeLeftoverWork({volume}, &left);
        run->fillsLeft += left;
    }
    return RecordRows::volumeItem(processId, volume, volume, k.size, erased, MainWipeThread::outcomeText(outcome),
                                  k.time, k.time);
}

} // namespace

int ErasingList::recoverFile(const QString& path, Recovered* run, bool lookOnly)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_size > kMaxBytes) {
        ::close(fd);
        qWarning().noquote() << "Records: ignoring" << path
                             << "(not a regular file of this user, or too large)";
        return 1;
    }
    // A run that holds its list is going on, in this process or another.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return 0;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return -1;
    }
    QByteArray bytes = file.readAll();
    // The room taken for items never reached reads as zeros.
    const int used = bytes.indexOf('\0');
    if (used >= 0)
        bytes.truncate(used);
    // A list cut before its first line was made before anything was erased.
    if (bytes.isEmpty()) {
        ::unlink(native.constData());
        return 1;
    }
    QList<QByteArray> lines = bytes.split('\n');
    // A last line cut off by the end of the process was never complete: its
    // batch was not on the medium, and nothing of it was touched.
    if (!bytes.endsWith('\n'))
        lines.removeLast();
    const QList<QByteArray> header = lines.isEmpty() ? QList<QByteArray>() : lines.first().split('\t');
    const QByteArray version = header.value(0);
    // Lists without the done mark keep their own reading: an item reached and gone was erased.
    const bool keepsVolumes = version == kHeader;
    const bool marksDone = keepsVolumes || version == kHeaderV4;
    const bool named = marksDone || version == kHeaderV3;
    if (header.size() < 5 || !(named || version == kHeaderV2 || version == kHeaderV1)) {
        qWarning().noquote() << "Records:" << path
                             << "holds no list of items this program wrote; it is left as it is.";
        return 1;
    }
    const QString processId = QString::fromUtf8(header.at(1));
    const QString startTime = QString::fromUtf8(header.at(2));
    run->processId = processId;
    run->startTime = startTime;
    run->total = header.size() > 5 ? header.at(5).toInt() : 0;

    // The items in the order they were kept, each once.
    std::vector<Kept> kept;
    QHash<quint64, size_t> at;
    QString time = startTime;
    // The folders of a list of names, by their number: the one they lie in
    // and their last name. A folder's line comes before any line that names
    // it, and the folder it lies in has a lower number; a line that breaks
    // either is not one this program wrote.
    struct ListedFolder
    {
        int above = -1;
        QString name;
    };
    QHash<int, ListedFolder> folders;
    std::vector<const ListedFolder*> chain;
    const auto pathOf = [&folders, &chain](const Kept& k) {
        if (k.inFolder < 0)
            return k.name;
        chain.clear();
        int length = k.name.size();
        for (auto f = folders.constFind(k.inFolder); f != folders.constEnd(); f = folders.constFind(f->above)) {
            chain.push_back(&f.value());
            length += f->name.size() + 1;
        }
        QString path;
        path.reserve(length);
        for (auto f = chain.crbegin(); f != chain.crend(); ++f)
            path.append((*f)->name).append(QLatin1Char('/'));
        return path.append(k.name);
    };
    // When the run came to the items from an offset of the list on (the
    // run lists every item at its start, then notes the time of each batch).
    std::vector<std::pair<qint64, QString>> batchTimes;
    qint64 lineAt = lines.isEmpty() ? 0 : lines.first().size() + 1;
    for (int l = 1; l < lines.size(); lineAt += lines.at(l).size() + 1, ++l) {
        const QByteArray& line = lines.at(l);
        if (line.startsWith("E\t")) {
            const QList<QByteArray> words = line.split('\t');
            run->endStatus = QString::fromUtf8(words.value(1));
            run->endTime = QString::fromUtf8(words.value(2));
            continue;
        }
        if (line.startsWith("T\t")) {
            const int tab = line.indexOf('\t', 2);
            if (tab < 0)
                time = QString::fromUtf8(line.mid(2));
            else
                batchTimes.emplace_back(line.mid(tab + 1).toLongLong(), QString::fromUtf8(line.mid(2, tab - 2)));
            continue;
        }
        QList<QByteArray> words = line.split('\t');
        if (named && line.startsWith("P\t")) {
            bool ok = false, aboveOk = false;
            const int id = words.value(1).toInt(&ok);
            const int above = words.value(2).toInt(&aboveOk);
            if (words.size() != 4 || !ok || !aboveOk || id < 0 || above >= id ||
                (above >= 0 && !folders.contains(above)))
                continue;
            folders.insert(id, ListedFolder{above, QString::fromUtf8(unescaped(words.at(3)))});
            continue;
        }
        const bool untouched = marksDone && line.size() > 1 && line.at(1) == kUntouched;
        if (words.size() != (named ? 4 : 3) + (untouched ? 1 : 0))
            continue;
        Kept item;
        if (untouched)
            item.reason = QString::fromUtf8(unescaped(words.takeLast()));
        item.folder = line.startsWith('D');
        item.volume = keepsVolumes && line.startsWith('V');
        // A list of the first version marked nothing: each item counts as reached.
        item.mark = words.at(0).size() > 1 ? line.at(1) : kReached;
        item.size = words.at(1).toLongLong();
        item.name = QString::fromUtf8(unescaped(words.last()));
        if (named) {
            bool ok = false;
            item.inFolder = words.at(2).toInt(&ok);
            if (!ok || (item.inFolder >= 0 && !folders.contains(item.inFolder)))
                continue;
        }
        item.time = time;
        item.at = lineAt;
        const quint64 key = pathKey(pathOf(item));
        const auto found = at.constFind(key);
        if (found != at.constEnd()) {
            Kept& first = kept[found.value()];
            first.mark = strongerMark(first.mark, item.mark);
            continue;
        }
        at.insert(key, kept.size());
        kept.push_back(std::move(item));
    }

    // An item listed at the start takes the time of the batch that came to
    // it; one found during the run has the time it was found.
    if (!batchTimes.empty()) {
        std::sort(batchTimes.begin(), batchTimes.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (Kept& k : kept) {
            if (k.time != startTime)
                continue;
            const auto after = std::upper_bound(batchTimes.begin(), batchTimes.end(), k.at,
                                                [](qint64 at, const auto& t) { return at < t.first; });
            if (after != batchTimes.begin())
                k.time = std::prev(after)->second;
        }
    }

    // Rows stored already, with whether they are completed without a note.
    QHash<quint64, bool> recorded;
    QSet<QString> volumesRecorded;
    bool processThere = lookOnly;
    if (!lookOnly) {
        LocalDb::Connection connection(QStringLiteral("ErasingList"));
        if (!connection.isOpen())
            return -1;
        QSqlQuery q(connection.db());
        q.prepare(QStringLiteral("SELECT FilePath, FileStatus, Error FROM VantorFileData WHERE ProcessId = ?"));
        q.addBindValue(processId);
        if (!q.exec())
            return -1;
        while (q.next())
            recorded.insert(pathKey(q.value(0).toString()),
                            q.value(1).toString() == QLatin1String("Completed") && q.value(2).toString().isEmpty());
        q.prepare(QStringLiteral("SELECT DriveLabel FROM VantorDeletedData WHERE ProcessId = ?"));
        q.addBindValue(processId);
        if (!q.exec())
            return -1;
        while (q.next())
            volumesRecorded.insert(q.value(0).toString());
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
        rows.push_back(RecordRows::processStart(processId, run->total, 0, 0, startTime, startTime,
                                                header.at(3).toInt(), header.at(4).toInt(), QString(), 0));
    // Whether the run reached the item, or a folder it reached holds it.
    const auto reachedByRun = [&](const QString& p) {
        const auto found = at.constFind(pathKey(p));
        return found != at.constEnd() && kept[found.value()].mark != kNotReached;
    };
    // Stored a part at a time, so that the rows of a deep tree, each with its
    // whole path, are never all held at once.
    const auto store = [&](size_t atLeast) {
        if (lookOnly)
            rows.clear();
        if (rows.size() < atLeast)
            return true;
        const bool lost = !writer.writeAll(rows) && writer.rowsLost() > 0;
        rows.clear();
        return !lost;
    };
    int made = 0;
    EntryLook entries;
    for (const Kept& k : kept) {
        if (!store(1024))
            return -1;
        const QString path = pathOf(k);
        if (k.volume) {
            if (volumesRecorded.contains(path))
                continue;
            rows.push_back(volumeRow(processId, k, path, run));
            ++made;
            continue;
        }
        WipeItemOutcome outcome;
        APPWIPINGINFO& item = outcome.item;
        item.type = k.folder ? APPWIPINGINFO::Folder : APPWIPINGINFO::File;
        item.size = k.size;
        item.path = path;
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        outcome.fileName = name;
        outcome.startTime = k.time;
        outcome.endTime = k.time;
        outcome.sizeText = k.folder ? MainWipeThread::folderSizeText(k.size) : MainWipeThread::sizeText(k.size);
        const auto stored = recorded.constFind(pathKey(path));
        if (stored != recorded.constEnd()) {
            // A file held open for its volume to write the erasure home when
            // the program ended: its attributes' old values may stay.
            if (isHeld(k.mark) && stored.value()) {
                item.status = MainWipeThread::outcomeText(MainWipeThread::Completed);
                item.note = NoteAttributesStay;
                item.noteSubject = QFile::decodeName(mountPointOf(FileNames::encode(folderOf(path))));
                rows.push_back(RecordRows::itemRevision(processId, outcome));
            }
            continue;
        }
        if (k.mark == kUntouched) {
            // Refused before the run: its row says why, as the run would have.
            item.status = MainWipeThread::outcomeText(MainWipeThread::Failed);
            ++run->notReached;
        } else if (k.mark == kNotReached) {
            // Never touched, whatever became of it since.
            item.status = MainWipeThread::outcomeText(MainWipeThread::Aborted);
            item.note = NoteEndedBeforeReached;
            ++run->notReached;
        } else {
            // Gone: the program erased it (its name goes last, after every
            // pass, which the done mark tells), unless its folder is gone too
            // and the run did not erase that folder: then where it went
            // cannot be told.
            struct stat entry;
            const int error = entries.look(path, &entry);
            const bool present = error != ENOENT && error != ENOTDIR;
            const bool replaced = error == ENOTDIR;
            // The highest of the entry and the folders above it that is missing.
            QString missing = replaced ? folderOf(path) : path;
            if (!present && !replaced) {
                for (QString up = folderOf(missing); up != missing; up = folderOf(up)) {
                    if (entries.look(up, &entry) == 0)
                        break;
                    missing = up;
                }
            }
            if (present) {
                item.status = MainWipeThread::outcomeText(MainWipeThread::Aborted);
                item.note = NoteEndedWhileErasing;
                item.noteSubject = name;
                ++run->partly;
            } else if (!replaced && (missing == path || reachedByRun(missing)) && marksDone &&
                       markRank(k.mark) < markRank(kDone)) {
                // Reached but not done: the program did not take it away.
                // Whoever did took it partly overwritten.
                item.status = MainWipeThread::outcomeText(MainWipeThread::Aborted);
                item.note = NoteTakenAwayPartly;
                item.noteSubject = missing;
                ++run->partly;
            } else if (!replaced && (missing == path || reachedByRun(missing))) {
                item.status = MainWipeThread::outcomeText(MainWipeThread::Completed);
                if (isHeld(k.mark)) {
                    item.note = NoteAttributesStay;
                    item.noteSubject = QFile::decodeName(mountPointOf(FileNames::encode(folderOf(missing))));
                }
                ++run->erased;
            } else {
                item.status = MainWipeThread::outcomeText(MainWipeThread::Aborted);
                item.note = NoteNotChecked;
                item.noteSubject = missing;
                ++run->partly;
            }
        }
        RecordRow row;
        if (k.mark == kUntouched) {
            // A failed item is named by its whole path, as the run names it.
            rows.push_back(RecordRows::fileItem(processId, path, path, item.status, k.time, k.time,
                                                outcome.sizeText, k.reason));
            ++made;
        } else if (RecordRows::itemRow(processId, outcome, &row)) {
            rows.push_back(std::move(row));
            ++made;
        }
    }
    if (!store(1))
        return -1;
    if (lookOnly)
        return 1;
    // In the database, or kept in its journal for the next start; removed
    // while still locked.
    ::unlink(native.constData());
    file.close();
    if (made > 0)
        qWarning().noquote() << "Records:" << made << "items of process" << processId
                             << "that the program was erasing when it ended were recorded.";
    return 1;
}
