/*
 * Writes the records of an erasure: the file items, the erased unused space and the final counts
 * of a process. Each method opens its own connection, prepares one statement, binds the values and
 * runs it through the shared execLogged helper. A connection that is not open ends the method
 * before anything is prepared, and a failed prepare or run goes to the debug log with the
 * database's error text. The process row has to be inserted before OnUpdateProcessInfo can change
 * it, because that method only updates.
 */
#include "records/LocalDb.h"

#include <QDebug>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Expects a query that is already prepared and has its values bound. The failure ends here as a
// log line starting with where; the caller gets no result to act on.
void execLogged(QSqlQuery& query, const char* where)
{
    if (!query.exec())
        qDebug() << where << query.lastError();
}

} // namespace

void LocalDb::OnInsertIntoVantorFileData(const QString& processId, const QString& fileName,
                                         const QString& filePath, const QString& fileStatus,
                                         const QString& fileStartTime, const QString& fileEndTime,
                                         const QString& fileSize, const QString& error)
{
    // Declared before the query so that it is destroyed after it: Qt wants no query left on a
    // connection when that connection is removed.
    Connection connection(QStringLiteral("OnInsertIntoVantorFileData"));
    if (!connection.isOpen())
        return;
    QSqlQuery query(connection.db());
    if (!query.prepare(
            QStringLiteral("INSERT INTO VantorFileData (ProcessId, FileName, FilePath, FileStatus, "
                           "FileStartTime, FileEndTime, FileSize, Error) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))) {
        qDebug() << "LocalDb::OnInsertIntoVantorFileData:" << query.lastError();
        return;
    }
    // The placeholders are positional, so this list must keep the order of the column list above.
    // Every value is bound as text, the file size and the times included.
    for (const QString& value :
         {processId, fileName, filePath, fileStatus, fileStartTime, fileEndTime, fileSize, error})
        query.addBindValue(value);
    execLogged(query, "LocalDb::OnInsertIntoVantorFileData:");
}

void LocalDb::OnInsertIntoBitVantorDeletedData(const QString& processId, const QString& driveLetter,
                                               const QString& driveLabel, qint64 totalUnusedSpace,
                                               qint64 erasedUnusedSpace, const QString& status,
                                               const QString& fileStartTime, const QString& fileEndTime)
{
    Connection connection(QStringLiteral("OnInsertIntoBitVantorDeletedData"));
    if (!connection.isOpen())
        return;
    QSqlQuery query(connection.db());
    if (!query.prepare(
            QStringLiteral("INSERT INTO VantorDeletedData (ProcessID, DriveLetter, DriveLabel, "
                           "TotalUnusedSpace, ErasedUnusedSpace, Status, FileStartTime, FileEndTime) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))) {
        qDebug() << "LocalDb::OnInsertIntoBitVantorDeletedData:" << query.lastError();
        return;
    }
    // Same order as the columns of the statement. The two sizes are bound as 64-bit integers, so
    // volumes beyond 2 GiB keep their exact byte count.
    query.addBindValue(processId);
    query.addBindValue(driveLetter);
    query.addBindValue(driveLabel);
    query.addBindValue(totalUnusedSpace);
    query.addBindValue(erasedUnusedSpace);
    query.addBindValue(status);
    query.addBindValue(fileStartTime);
    query.addBindValue(fileEndTime);
    execLogged(query, "LocalDb::OnInsertIntoBitVantorDeletedData:");
}

void LocalDb::OnUpdateProcessInfo(const QString& processId, int totalFiles, int successfullyErased,
                                  int failedToErase, const QString& processEndTime, const QString& status,
                                  int sendData)
{
    Connection connection(QStringLiteral("OnUpdateProcessInfo"));
    if (!connection.isOpen())
        return;
    QSqlQuery query(connection.db());
    // Sets only what is known at the end of a run; the start time, process type and eraser type
    // keep the values of the insert.
    if (!query.prepare(
            QStringLiteral("UPDATE ProcessInfo SET TotalFiles = :TotalFiles, "
                           "SuccesfullErased = :SuccesfullErased, FailedToErase = :FailedToErase, "
                           "ProcessEndTime = :ProcessEndTime, Status = :Status, SendData = :SendData "
                           "WHERE ProcessID = :ProcessID"))) {
        qDebug() << "LocalDb::OnUpdateProcessInfo:" << query.lastError();
        return;
    }
    query.bindValue(QStringLiteral(":TotalFiles"), totalFiles);
    query.bindValue(QStringLiteral(":SuccesfullErased"), successfullyErased);
    query.bindValue(QStringLiteral(":FailedToErase"), failedToErase);
    query.bindValue(QStringLiteral(":ProcessEndTime"), processEndTime);
    // A null status counts as empty too. The counts play no part in the choice: 10 files with 3
    // failed and an empty status are stored as "Completed".
    query.bindValue(QStringLiteral(":Status"), status.isEmpty() ? QStringLiteral("Completed") : status);
    query.bindValue(QStringLiteral(":SendData"), sendData);
    query.bindValue(QStringLiteral(":ProcessID"), processId);
    execLogged(query, "LocalDb::OnUpdateProcessInfo:");
}
