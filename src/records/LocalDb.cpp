#include "records/LocalDb.h"

#include "platform/DataFolder.h"
#include "records/RecordsSetUp.h"
#include "platform/FileModes.h"
#include "platform/Logging.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::atomic<int> LocalDb::s_connectionCounter{0};
std::atomic<int> LocalDb::s_busyTimeoutMs{3000};

namespace {

const char* const kCreateStatements[] = {
    "CREATE TABLE IF NOT EXISTS ProcessInfo ("
    "ProcessID VARCHAR(500) PRIMARY KEY, "
    "TotalFiles VARCHAR(15), "
    "SuccesfullErased VARCHAR(15), "
    "FailedToErase VARCHAR(15), "
    "ProcessStartTime VARCHAR(40) NOT NULL, "
    "ProcessEndTime VARCHAR(40), "
    "ProcessType INT, "
    "EraserType INT, "
    "Status VARCHAR(80), "
    "SendData INT)",

    "CREATE TABLE IF NOT EXISTS VantorUserData ("
    "ProcessId VARCHAR(500) PRIMARY KEY, "
    "WipingAlgorithm INT, "
    "Verification INT, "
    "ProductID INT, "
    "EmailId VARCHAR(255), "
    "UserID VARCHAR(255), "
    "SoftwareVersion VARCHAR(255), "
    "MacAddress VARCHAR(255), "
    "DomainProfile VARCHAR(255), "
    "OSName VARCHAR(255), "
    "OSVersion VARCHAR(255), "
    "ComputerName VARCHAR(255), "
    "DigitalSignature VARCHAR(255), "
    "ErasurePerson VARCHAR(255), "
    "ValidatorPerson VARCHAR(255), "
    "ErasureProcess VARCHAR(255), "
    "DepartmentName VARCHAR(255), "
    "DepartmentAddress VARCHAR(255), "
    "Manufacturer VARCHAR(255), "
    "ComputerType VARCHAR(255), "
    "DigitalSignatureBase64 VARCHAR(1000))",

    "CREATE TABLE IF NOT EXISTS UserInfoData ("
    "UserID VARCHAR(255), "
    "Password VARCHAR(255))",

    "CREATE TABLE IF NOT EXISTS VantorFileData ("
    "FileName VARCHAR(255), "
    "FilePath TEXT(65535), "
    "FileStatus VARCHAR(200), "
    "FileStartTime VARCHAR(266), "
    "FileEndTime VARCHAR(50), "
    "FileSize VARCHAR(200), "
    "Error VARCHAR(500), "
    "ProcessID VARCHAR(500), "
    "CONSTRAINT fk_File_ProcessInfo FOREIGN KEY(ProcessID) REFERENCES ProcessInfo(ProcessID))",

    "CREATE TABLE IF NOT EXISTS VantorDeletedData ("
    "DriveLetter VARCHAR(5), "
    "DriveLabel VARCHAR(100), "
    "TotalUnusedSpace VARCHAR(50), "
    "ErasedUnusedSpace VARCHAR(40), "
    "Status VARCHAR(80), "
    "FileStartTime VARCHAR(50), "
    "FileEndTime VARCHAR(50), "
    "ProcessID VARCHAR(500), "
    "CONSTRAINT fk_DeletedData_ProcessInfo FOREIGN KEY(ProcessID) REFERENCES ProcessInfo(ProcessID))",

    "CREATE TABLE IF NOT EXISTS CustomFields ("
    "ProcessID INT, "
    "CustomFieldName1 VARCHAR(260))",

    // Which posts of a process the cloud took (1) or may have taken (2).
    "CREATE TABLE IF NOT EXISTS CloudPosts ("
    "ProcessID VARCHAR(500), "
    "Record TEXT, "
    "State INT)",
};

QString dataFolder()
{
    return QFileInfo(LocalDb::databasePath()).absolutePath();
}

} // namespace

LocalDb::LocalDb() = default;
LocalDb::~LocalDb() = default;

QString LocalDb::databasePath()
{
    return DataFolder::path() + QStringLiteral("/VantorFile");
}

bool LocalDb::databaseFileUsable(QString* why)
{
    const int fd =
        ::open(QFile::encodeName(databasePath()).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return true;
        if (why)
            *why = errno == ELOOP
                       ? QStringLiteral("The records database %1 is not a regular file.").arg(databasePath())
                       : QStringLiteral("Cannot open the records database %1: %2")
                             .arg(databasePath(), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat st;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular && why)
        *why = QStringLiteral("The records database %1 is not a regular file.").arg(databasePath());
    return regular;
}

void LocalDb::setDatabaseFile(QSqlDatabase& db, const QString& options)
{
    db.setDatabaseName(QStringLiteral("file:") +
                       QString::fromLatin1(QFile::encodeName(databasePath()).toPercentEncoding("/")));
    db.setConnectOptions(options.isEmpty() ? QStringLiteral("QSQLITE_OPEN_URI")
                                           : QStringLiteral("QSQLITE_OPEN_URI;") + options);
    // A connection that may write makes the file when it is missing (removed
    // meanwhile): the records hold the scrambled cloud password, so it is
    // made for its owner only, as the first start makes it, never as the
    // process's file mask would have it.
    if (!options.contains(QLatin1String("READONLY")))
        FileModes::ensurePrivateFile(databasePath());
}

int LocalDb::nextConnectionNumber()
{
    return s_connectionCounter.fetch_add(1);
}

void LocalDb::setBusyTimeout(int milliseconds)
{
    s_busyTimeoutMs = milliseconds < 0 ? 0 : milliseconds;
}

int LocalDb::busyTimeout()
{
    return s_busyTimeoutMs;
}

QSqlError LocalDb::initDb()
{
    QMutexLocker lock(&m_mutex);
    if (!QSqlDatabase::drivers().contains(QStringLiteral("QSQLITE")))
        return QSqlError(QString(), QStringLiteral("The SQLite driver is not available."),
                         QSqlError::ConnectionError);

    const QString folder = dataFolder();
    if (!FileModes::makePath(folder)) {
        return QSqlError(QString(), QStringLiteral("Cannot create the data folder %1.").arg(folder),
                         QSqlError::ConnectionError);
    }

    QString why;
    if (!databaseFileUsable(&why)) {
        qWarning().noquote() << "LocalDb::initDb:" << why;
        return QSqlError(QString(), why, QSqlError::ConnectionError);
    }

    // A connection of its own (not Qt's default one), so a window or thread
    // using the default connection is never disturbed.
    const QString name = QStringLiteral("initDb") + QString::number(nextConnectionNumber());
    QSqlError result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        setDatabaseFile(db);
        // The records hold the scrambled cloud password: owner only, set before
        // SQLite first opens the file (its journals take the same mode).
        FileModes::ensurePrivateFile(databasePath());
        if (!db.open()) {
            result = db.lastError();
            if (result.type() == QSqlError::NoError)
                result = QSqlError(QString(), QStringLiteral("Cannot open the records database."),
                                   QSqlError::ConnectionError);
        } else {
            // The tables and the schema version change together: a file is never left
            // with some tables made and the version claiming all of them.
            db.transaction();
            QSqlQuery query(db);
            for (const char* statement : kCreateStatements) {
                if (!query.exec(QString::fromLatin1(statement))) {
                    qCDebug(lcVantor) << "LocalDb::initDb:" << query.lastError();
                    if (result.type() == QSqlError::NoError)
                        result = query.lastError();
                }
            }
            int version = -1;
            if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
                version = query.value(0).toInt();
            // Version 0 is every file made before the version was kept: the tables are
            // the same. A later program's newer file is left as it is.
            if (result.type() == QSqlError::NoError && version >= 0 && version < kSchemaVersion &&
                !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion))) {
                qCDebug(lcVantor) << "LocalDb::initDb:" << query.lastError();
                result = query.lastError();
            }
            query.finish();
            if (result.type() == QSqlError::NoError)
                db.commit();
            else
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    // SQLite opens a file it may not write read-only, and its journal needs the
    // folder: tables that exist are no use when no erasure could be recorded.
    if (result.type() == QSqlError::NoError &&
        !(QFileInfo(folder).isWritable() && QFileInfo(databasePath()).isWritable()))
        result = QSqlError(QString(),
                           QStringLiteral("The records database %1 cannot be written.").arg(databasePath()),
                           QSqlError::ConnectionError);
    return result;
}

LocalDb::Connection::Connection(const QString& literal)
    : m_name(literal + QString::number(LocalDb::nextConnectionNumber()))
{
    // What the start's set-up has not closed yet is not read.
    RecordsSetUp::wait();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    // Another connection may be writing; wait for it a little instead of failing at once.
    LocalDb::setDatabaseFile(db, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(LocalDb::busyTimeout()));
    QString why;
    if (!LocalDb::databaseFileUsable(&why))
        qCDebug(lcVantor).noquote() << "LocalDb: not opening" << m_name << "-" << why;
    else if (!db.open())
        qCDebug(lcVantor) << "LocalDb: cannot open" << m_name << db.lastError();
}

LocalDb::Connection::~Connection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

bool LocalDb::Connection::isOpen() const
{
    return QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase LocalDb::Connection::db() const
{
    return QSqlDatabase::database(m_name, false);
}
