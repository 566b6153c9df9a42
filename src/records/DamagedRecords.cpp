#include "records/DamagedRecords.h"

#include "platform/FileNames.h"
#include "platform/LocalClock.h"
#include "platform/RunLock.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QMutex s_noticeMutex;
DamagedRecords::Reason s_reason = DamagedRecords::Reason::None;
QString s_keptAs;

// SQLite's result codes that say the file itself is the fault.
bool isDamage(const QSqlError& error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    return numeric && (code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */);
}

enum class Look { Empty, Sound, NotADatabase, Suspect, Unreadable };

// A first look at the file's header, without SQLite: a file that is not there
// yet or holds nothing, a file that is no database at all, or one whose length
// is not the one its header gives (cut short, or something was written past
// its end).
Look lookAtHeader(const QByteArray& native)
{
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Look::Empty : Look::Unreadable;
    struct stat st;
    unsigned char header[100];
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const ssize_t got = regular ? ::pread(fd, header, sizeof header, 0) : -1;
    ::close(fd);
    if (!regular)
        return Look::Unreadable; // not ours to move: the records' own checks say so
    if (st.st_size == 0)
        return Look::Empty; // SQLite makes its tables in an empty file
    if (got != ssize_t(sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0)
        return Look::NotADatabase;
    auto be = [&](int at, int bytes) {
        quint64 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | header[at + i];
        return v;
    };
    quint64 pageSize = be(16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    const quint64 pages = be(28, 4);
    // The page count is only good while its stamp matches the change counter.
    const bool countValid = pages != 0 && be(92, 4) == be(24, 4);
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return Look::Suspect;
    if (countValid && quint64(st.st_size) != pages * pageSize)
        return Look::Suspect;
    return Look::Sound;
}

// SQLite's own check of every page; false with the reason when it finds damage
// or cannot read the file as a database. A database it cannot reach for now
// (locked) is not damaged.
bool passesCheck(DamagedRecords::Reason* reason)
{
    const QString name = QStringLiteral("RecordsCheck") + QString::number(LocalDb::nextConnectionNumber());
    bool sound = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        LocalDb::setDatabaseFile(db, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(LocalDb::busyTimeout()));
        if (!db.open()) {
            sound = !isDamage(db.lastError());
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
                sound = !isDamage(query.lastError());
            } else {
                // One row "ok" is a sound file; anything else names what is wrong.
                int rows = 0;
                while (query.next()) {
                    ++rows;
                    if (query.value(0).toString() != QLatin1String("ok"))
                        sound = false;
                }
                sound = sound && rows > 0;
            }
            if (sound && query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) == false)
                sound = !isDamage(query.lastError());
            query.finish();
            db.close();
        }
        if (!sound)
            *reason = DamagedRecords::Reason::Damaged;
    }
    QSqlDatabase::removeDatabase(name);
    return sound;
}

// Moves the database, and SQLite's own files of it, aside under one new name.
QString moveAside()
{
    const QString base = LocalDb::databasePath();
    QString keptAs = base + QStringLiteral(".damaged-") + LocalClock::text(QStringLiteral("yyyyMMdd-hhmmss"));
    // A second damaged file in the same second gets a name of its own.
    for (int n = 2; QFile::exists(keptAs) || QFileInfo::exists(keptAs + QStringLiteral("-journal")); ++n)
        keptAs = base + QStringLiteral(".damaged-") + LocalClock::text(QStringLiteral("yyyyMMdd-hhmmss")) +
                 QLatin1Char('-') + QString::number(n);
    if (::rename(QFile::encodeName(base).constData(), QFile::encodeName(keptAs).constData()) != 0) {
        qWarning().noquote() << "Records database: cannot move the damaged" << base
                             << "aside:" << QString::fromLocal8Bit(std::strerror(errno));
        return QString();
    }
    // A rollback journal or log left beside it belongs to the damaged file:
    // SQLite would otherwise play it into the new one. One that cannot go
    // with it puts the database back where it was: the damaged file stays in
    // use rather than its journal being rolled into a new one. The shared
    // index (-shm) SQLite builds again from the log, so it only goes along.
    const auto move = [](const QString& from, const QString& to) {
        return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ||
               errno == ENOENT;
    };
    QStringList moved;
    for (const char* suffix : {"-journal", "-wal"}) {
        const QString own = base + QLatin1String(suffix);
        if (move(own, keptAs + QLatin1String(suffix))) {
            moved << QLatin1String(suffix);
            continue;
        }
        qWarning().noquote() << "Records database: cannot move" << own << "aside with the damaged database:"
                             << QString::fromLocal8Bit(std::strerror(errno)) << "- the database stays in use";
        for (const QString& back : moved)
            move(keptAs + back, base + back);
        move(keptAs, base);
        return QString();
    }
    move(base + QStringLiteral("-shm"), keptAs + QStringLiteral("-shm"));
    return keptAs;
}

} // namespace

QString DamagedRecords::setAsideIfDamaged(Reason* reasonOut)
{
    Reason reason = Reason::None;
    if (reasonOut)
        *reasonOut = reason;
    // Never under a run of another process: it may be writing to the file.
    RunLock probe;
    if (!RunLock::mayClearLeftovers(probe))
        return QString();
    const Look look = lookAtHeader(QFile::encodeName(LocalDb::databasePath()));
    if (look == Look::Unreadable || look == Look::Empty)
        return QString();
    if (look == Look::NotADatabase) {
        reason = Reason::NotADatabase;
    } else {
        if (look == Look::Sound && !RecordsJournal::isPending())
            return QString();
        if (passesCheck(&reason))
            return QString();
    }
    const QString keptAs = moveAside();
    if (keptAs.isEmpty())
        return QString();
    qWarning().noquote() << "Records database:" << LocalDb::databasePath()
                         << (reason == Reason::NotADatabase ? "is not a database" : "is damaged")
                         << "- kept as" << keptAs << "and replaced by a new one";
    {
        QMutexLocker lock(&s_noticeMutex);
        s_reason = reason;
        s_keptAs = keptAs;
    }
    if (reasonOut)
        *reasonOut = reason;
    return keptAs;
}

QString DamagedRecords::takeNotice()
{
    QMutexLocker lock(&s_noticeMutex);
    const Reason reason = s_reason;
    const QString keptAs = s_keptAs;
    s_reason = Reason::None;
    s_keptAs.clear();
    if (reason == Reason::None)
        return QString();
    const QString why = reason == Reason::NotADatabase
                            ? QCoreApplication::translate("DamagedRecords", "it is not a database")
                            : QCoreApplication::translate("DamagedRecords", "it is damaged");
    return QCoreApplication::translate(
               "DamagedRecords",
               "The records database %1 could not be read: %2. It was kept unchanged as %3, and a new "
               "records database was made. The records of erasures that had been kept aside meanwhile "
               "were written into the new one. Records stored only in the old file are not shown; "
               "they may still be read from it with SQLite's own tools.")
        .arg(FileNames::shown(LocalDb::databasePath()), why, FileNames::shown(keptAs));
}
