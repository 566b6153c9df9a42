#include "records/RecordsJournal.h"

#include "platform/FileModes.h"
#include "records/LocalDb.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeping and replaying are one at a time: a run's writer, the windows and the
// upload thread may keep rows at the same time.
QMutex s_mutex;
std::atomic<int> s_kept{0};
std::atomic<int> s_lost{0};

// A journal is a few KiB per run; a bigger file is not one we wrote.
constexpr qint64 kMaxJournalBytes = 64 * 1024 * 1024;

QJsonObject encodeValue(const QPair<QString, QVariant>& bind)
{
    QJsonObject value;
    value.insert(QStringLiteral("name"), bind.first);
    const QVariant& v = bind.second;
    if (v.isNull()) {
        value.insert(QStringLiteral("type"), QStringLiteral("null"));
    } else if (v.type() == QVariant::String) {
        value.insert(QStringLiteral("type"), QStringLiteral("text"));
        value.insert(QStringLiteral("value"), v.toString());
    } else {
        // Integers as text: JSON numbers lose 64-bit precision.
        value.insert(QStringLiteral("type"), QStringLiteral("int"));
        value.insert(QStringLiteral("value"), QString::number(v.toLongLong()));
    }
    return value;
}

QPair<QString, QVariant> decodeValue(const QJsonObject& value)
{
    const QString name = value.value(QStringLiteral("name")).toString();
    const QString type = value.value(QStringLiteral("type")).toString();
    const QString text = value.value(QStringLiteral("value")).toString();
    if (type == QLatin1String("null"))
        return {name, QVariant(QVariant::String)};
    if (type == QLatin1String("int"))
        return {name, QVariant(text.toLongLong())};
    return {name, QVariant(text)};
}

// Only the kinds of statement the writers make are taken back from the file.
bool isRecordStatement(const QString& sql)
{
    return sql.startsWith(QLatin1String("INSERT INTO ")) || sql.startsWith(QLatin1String("UPDATE "));
}

bool appendLine(const QByteArray& line)
{
    const QByteArray native = QFile::encodeName(RecordsJournal::path());
    const int fd =
        ::open(native.constData(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat st;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    bool ok = regular && FileModes::writeAll(fd, line);
    // A line cut short by a full volume is taken back: the next line would
    // otherwise join it, and neither could be read back.
    if (regular && !ok && ::ftruncate(fd, st.st_size) != 0)
        qWarning().noquote() << "Records journal: a cut line stays at the end of" << RecordsJournal::path();
    // The rows must survive a crash or a power cut as well as the database would have.
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    // A journal this call made and could not write in is no journal: left
    // empty, it would say rows wait there that are lost.
    if (!ok && regular && st.st_size == 0) {
        struct stat now;
        if (::lstat(native.constData(), &now) == 0 && now.st_ino == st.st_ino && now.st_size == 0)
            ::unlink(native.constData());
    }
    return ok;
}

// The journal's bytes, when it is a regular file of this user (never through a link).
bool readJournal(QByteArray* bytes)
{
    const int fd = ::open(QFile::encodeName(RecordsJournal::path()).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_size > kMaxJournalBytes) {
        ::close(fd);
        qWarning().noquote() << "Records journal: ignoring" << RecordsJournal::path()
                             << "(not a regular file of this user, or too large)";
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    *bytes = file.readAll();
    return true;
}

} // namespace

QString RecordsJournal::path()
{
    return LocalDb::databasePath() + QStringLiteral(".unwritten");
}

bool RecordsJournal::isUnavailable(const QSqlError& error)
{
    // SQLite's own code decides (the driver files a failed row, a broken
    // constraint included, as a connection error); without one, only a
    // connection that did not open counts.
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (!numeric)
        return error.type() == QSqlError::ConnectionError;
    switch (code) {
    case 1: // SQLITE_ERROR: a store without its tables (never made: no room, read-only) takes no row
        return error.databaseText().startsWith(QLatin1String("no such table"));
    case 5:  // SQLITE_BUSY: locked past the wait
    case 6:  // SQLITE_LOCKED
    case 8:  // SQLITE_READONLY
    case 10: // SQLITE_IOERR
    case 11: // SQLITE_CORRUPT
    case 13: // SQLITE_FULL
    case 14: // SQLITE_CANTOPEN
    case 26: // SQLITE_NOTADB
        return true;
    default:
        return false;
    }
}

bool RecordsJournal::isPending()
{
    struct stat st;
    return ::lstat(QFile::encodeName(path()).constData(), &st) == 0;
}

bool RecordsJournal::keep(const char* operation, const QString& sql, const SqlBinds& binds)
{
    QMutexLocker lock(&s_mutex);
    QJsonArray values;
    for (const auto& bind : binds)
        values.append(encodeValue(bind));
    QJsonObject entry;
    entry.insert(QStringLiteral("operation"), QString::fromLatin1(operation));
    entry.insert(QStringLiteral("sql"), sql);
    entry.insert(QStringLiteral("values"), values);
    if (appendLine(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n')) {
        ++s_kept;
        qWarning().noquote() << "LocalDb:" << operation << "kept in" << path() << "for the next start";
        return true;
    }
    ++s_lost;
    qWarning().noquote() << "LocalDb:" << operation << "could not be written nor kept in" << path()
                         << "- the row is lost";
    return false;
}

bool RecordsJournal::replay(int* written)
{
    if (written)
        *written = 0;
    QMutexLocker lock(&s_mutex);
    if (!isPending())
        return true;
    QByteArray bytes;
    if (!readJournal(&bytes))
        return false;

    LocalDb::Connection connection(QStringLiteral("ReplayJournal"));
    if (!connection.isOpen())
        return false;
    QSqlDatabase db = connection.db();
    // All of the journal or nothing: a half-replayed journal would be written twice.
    if (!db.transaction())
        return false;
    int count = 0;
    {
        QSqlQuery query(db);
        for (const QByteArray& line : bytes.split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            const QJsonObject entry = QJsonDocument::fromJson(line).object();
            const QString sql = entry.value(QStringLiteral("sql")).toString();
            if (!isRecordStatement(sql)) {
                qWarning().noquote() << "Records journal: skipping an entry that is no record statement";
                continue;
            }
            SqlBinds binds;
            for (const QJsonValue& value : entry.value(QStringLiteral("values")).toArray())
                binds.append(decodeValue(value.toObject()));
            const QByteArray operation = entry.value(QStringLiteral("operation")).toString().toLatin1();
            QSqlError error;
            if (runStatement(query, operation.constData(), sql, binds, nullptr, &error)) {
                ++count;
            } else if (isUnavailable(error)) {
                db.rollback();
                return false;
            }
            // Any other failure is the row's own (it can never be written); it
            // must not hold back the rows after it.
        }
    }
    if (!db.commit()) {
        db.rollback();
        return false;
    }
    ::unlink(QFile::encodeName(path()).constData());
    // Good news, not a problem: the rows kept aside are in the database now.
    qInfo().noquote() << "Records journal:" << count << "rows written to the records database";
    if (written)
        *written = count;
    return true;
}

qint64 RecordsJournal::highestLocalNumber()
{
    QMutexLocker lock(&s_mutex);
    QByteArray bytes;
    if (!isPending() || !readJournal(&bytes))
        return 0;
    // Any row names its run: the run's own row may be in the database
    // already (or lost with it) while its items and its end wait here.
    static const QRegularExpression localId(QStringLiteral("^Local(\\d{1,18})$"));
    qint64 highest = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        if (!line.contains("Local"))
            continue;
        const QJsonArray values =
            QJsonDocument::fromJson(line).object().value(QStringLiteral("values")).toArray();
        for (const QJsonValue& value : values) {
            const QRegularExpressionMatch m = localId.match(decodeValue(value.toObject()).second.toString());
            if (m.hasMatch())
                highest = qMax(highest, m.captured(1).toLongLong());
        }
    }
    return highest;
}

RecordsJournal::Mark RecordsJournal::mark()
{
    return Mark{s_kept.load(), s_lost.load()};
}

QString RecordsJournal::noticeSince(const Mark& since)
{
    if (s_lost.load() > since.lost)
        return QCoreApplication::translate(
            "RecordsJournal",
            "The records database could not be written, and the records of this erasure could "
            "not be kept elsewhere either. No complete record of this erasure was stored.");
    if (s_kept.load() > since.kept)
        return QCoreApplication::translate(
                   "RecordsJournal", "The records database could not be written. The records of this erasure "
                                     "were kept in \"%1\" and are written to the database at the next start.")
            .arg(path());
    return QString();
}
