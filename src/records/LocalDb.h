#pragma once

#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <atomic>

// The local store of erasure records: one SQLite file with six tables. Every
// operation opens a connection of its own, named by its literal and a
// process-wide counter, uses it in the calling thread and closes and removes it
// at the end, so the worker and the windows never share a connection.
class LocalDb
{
public:
    LocalDb();
    ~LocalDb();
    LocalDb(const LocalDb&) = delete;
    LocalDb& operator=(const LocalDb&) = delete;

    // Path of the records database file (root-prefixed).
    static QString databasePath();

    // Makes sure the data folder, the database file and its six tables exist.
    // Returns NoError on success, a connection error when the driver is missing
    // or the file cannot be opened.
    QSqlError initDb();

    // Stores the digital signature and its Base64 form in a process's user-data row.
    void OnUpdateVantorUserData(const QString& digitalSignature, const QString& processId,
                                const QString& digitalSignatureBase64);

    // Rows of an erasure run. Each opens a connection of its own; the outcome
    // only goes to the debug output.
    void OnInsertIntoVantorFileData(const QString& processId, const QString& fileName, const QString& filePath,
                                    const QString& fileStatus, const QString& fileStartTime,
                                    const QString& fileEndTime, const QString& fileSize, const QString& error);
    void OnInsertIntoBitVantorDeletedData(const QString& processId, const QString& driveLetter,
                                          const QString& driveLabel, qint64 totalUnusedSpace,
                                          qint64 erasedUnusedSpace, const QString& status,
                                          const QString& fileStartTime, const QString& fileEndTime);
    // An empty status is stored as "Completed".
    void OnUpdateProcessInfo(const QString& processId, int totalFiles, int successfullyErased, int failedToErase,
                             const QString& processEndTime, const QString& status, int sendData);

    // The next connection number; every operation takes one.
    static int nextConnectionNumber();

    // One operation's connection: opened on construction under literal + number,
    // closed and removed from Qt's registry on destruction. Use db() only from
    // the thread that made it.
    class Connection
    {
    public:
        explicit Connection(const QString& literal);
        ~Connection();
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        bool isOpen() const;
        QSqlDatabase db() const;
        QString name() const { return m_name; }

    private:
        QString m_name;
    };

private:
    QMutex m_mutex;
    static std::atomic<int> s_connectionCounter;
};
