/*
 * Stores the rows of erasure runs in the records database and hands out the numbers for new local
 * runs. The row writers build their statement through RecordRows and pass it to
 * runRecordStatement, which either runs it on a connection of its own or leaves it to the journal.
 * The lower helpers stack up: runOwnStatement opens the connection, runStatement prepares,
 * runPrepared binds and executes. Changes to a run's id or send flag go past the journal, so a
 * failure there is reported to the caller and nothing is kept for later.
 */
#include "records/LocalDb.h"
#include "records/LocalDbStatement.h"
#include "records/ErasingList.h"
#include "records/RecordsJournal.h"
#include "records/RecordsWriter.h"
#include "platform/Logging.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>

bool runStatement(QSqlQuery& query, const char* operation, const QString& sql, const SqlBinds& binds,
                  int* rowsAffected, QSqlError* error)
{
    // Cleared here as well as in runPrepared, because a failed prepare returns before runPrepared
    // is reached and the caller would read an old count.
    if (rowsAffected)
        *rowsAffected = 0;
    // SQLite compiles the statement at this point, so a missing table already fails here and not
    // at exec. nextLocalProcessNumber relies on that error reaching it through the error argument.
    if (!query.prepare(sql)) {
        if (error)
            *error = query.lastError();
        qWarning().noquote() << "LocalDb:" << operation
                             << "could not be prepared:" << query.lastError().text();
        return false;
    }
    return runPrepared(query, operation, binds, rowsAffected, error);
}

bool runPrepared(QSqlQuery& query, const char* operation, const SqlBinds& binds, int* rowsAffected,
                 QSqlError* error)
{
    if (rowsAffected)
        *rowsAffected = 0;
    // Positional values fill the placeholders in list order, so the order of binds must match the
    // statement. Named values may come in any order.
    for (const auto& bind : binds) {
        if (bind.first.isEmpty())
            query.addBindValue(bind.second);
        else
            query.bindValue(bind.first, bind.second);
    }
    if (!query.exec()) {
        qWarning().noquote() << "LocalDb:" << operation << "failed:" << query.lastError().text();
        if (error)
            *error = query.lastError();
        return false;
    }
    // For an UPDATE, SQLite counts the rows its WHERE clause matched, even when the new values
    // equal the old ones. A count of 0 therefore means that no such row exists, which
    // OnUpdateProcessInfo and OnUpdateFileDataInfo depend on.
    if (rowsAffected)
        *rowsAffected = query.numRowsAffected();
    return true;
}

bool connectionReady(const LocalDb::Connection& connection, const char* operation)
{
    if (connection.isOpen())
        return true;
    qWarning().noquote() << "LocalDb:" << operation << "cannot open the records database"
                         << LocalDb::databasePath();
    return false;
}

bool runOwnStatement(const QString& literal, const char* operation, const QString& sql, const SqlBinds& binds,
                     int* rowsAffected, QSqlError* error)
{
    LocalDb::Connection connection(literal);
    if (!connectionReady(connection, operation)) {
        // No query exists yet whose lastError could be passed on, so the error is made by hand.
        // Its ConnectionError type gives runRecordStatement something to put before
        // RecordsJournal::isUnavailable.
        if (error)
            *error = QSqlError(QString(), QStringLiteral("Cannot open the records database."),
                               QSqlError::ConnectionError);
        return false;
    }
    // Declared after the connection, so it is destroyed first, while the connection it runs on
    // still exists.
    QSqlQuery query(connection.db());
    return runStatement(query, operation, sql, binds, rowsAffected, error);
}

// A false result does not have to mean the row is lost: it is also returned when the row was
// handed to the journal. rowsAffected is then 0, so callers must look at the result before they
// read anything into the count.
bool runRecordStatement(const QString& literal, const RecordRow& row, int* rowsAffected)
{
    if (rowsAffected)
        *rowsAffected = 0;
    // While the journal holds rows, the next ones join them there: written
    // now, they would reach the database before the rows they follow (a file
    // row before its process row, a final count before the start row).
    if (RecordsJournal::isPending()) {
        RecordsJournal::keep(row.operation, row.sql, row.binds);
        return false;
    }
    QSqlError error;
    if (runOwnStatement(literal, row.operation, row.sql, row.binds, rowsAffected, &error))
        return true;
    // Only errors the journal counts as an unavailable database lead to a kept row. Any other
    // failure, already logged by the helpers, ends here with false.
    if (RecordsJournal::isUnavailable(error))
        RecordsJournal::keep(row.operation, row.sql, row.binds);
    return false;
}

namespace {

// Connection literal shared by the updates and several of the inserts below. Failures are logged
// under the row's operation, not under this literal, so sharing it does not blur the messages.
const QString kUpdateLiteral = QStringLiteral("OnUpdateProcessInfo");

} // namespace

bool LocalDb::OnInsertIntoVantorFileData(const QString& processId, const QString& fileName,
                                         const QString& filePath, const QString& fileStatus,
                                         const QString& startTime, const QString& endTime,
                                         const QString& fileSize, const QString& error)
{
    return runRecordStatement(
        QStringLiteral("InsertIntoVantorFileData"),
        RecordRows::fileItem(processId, fileName, filePath, fileStatus, startTime, endTime, fileSize, error));
}

bool LocalDb::OnInsertIntoBitVantorDeletedData(const QString& processId, const QString& driveLetter,
                                               const QString& driveLabel, qint64 totalUnusedSpace,
                                               qint64 erasedUnusedSpace, const QString& status,
                                               const QString& startTime, const QString& endTime)
{
    return runRecordStatement(kUpdateLiteral,
                              RecordRows::volumeItem(processId, driveLetter, driveLabel, totalUnusedSpace,
                                                     erasedUnusedSpace, status, startTime, endTime));
}

bool LocalDb::OnInsertIntoProcessInfo(const QString& processId, int totalFiles, int erased, int failed,
                                      const QString& startTime, const QString& endTime, int processType,
                                      int eraserType, const QString& status, int sendData)
{
    return runRecordStatement(QStringLiteral("OnInsertIntoProcessInfo"),
                              RecordRows::processStart(processId, totalFiles, erased, failed, startTime,
                                                       endTime, processType, eraserType, status, sendData));
}

bool LocalDb::OnUpdateProcessInfo(const QString& processId, int totalFiles, int erased, int failed,
                                  const QString& endTime, const QString& status, int sendData)
{
    int rows = 0;
    const bool ok = runRecordStatement(
        kUpdateLiteral,
        RecordRows::processEnd(processId, totalFiles, erased, failed, endTime, status, sendData), &rows);
    // The count is also 0 when the row went to the journal, but ok is false then. Testing ok first
    // keeps the warning for a statement that ran and matched nothing.
    if (ok && rows == 0) {
        // The final counts would otherwise vanish without a trace.
        qWarning().noquote() << "LocalDb: OnUpdateProcessInfo found no process" << processId;
        return false;
    }
    return ok;
}

// Runs directly, without the journal: a flag that cannot be written now is not written later. The
// run then keeps its old SendData, and as long as that is not "1", uploadStoredProcess takes it up
// again. An id that matches no process also gives false.
bool LocalDb::OnUpdateSendData(const QString& processId, int sendData)
{
    const RecordRow row = RecordRows::sendData(processId, sendData);
    int rows = 0;
    const bool ok = runOwnStatement(kUpdateLiteral, row.operation, row.sql, row.binds, &rows);
    return ok && rows > 0;
}

bool LocalDb::OnUpdateFileDataInfo(const QString& oldProcessId, const QString& newProcessId,
                                   bool alsoDeletedData, int sendData)
{
    Connection connection(kUpdateLiteral);
    if (!connectionReady(connection, "OnUpdateFileDataInfo"))
        return false;
    QSqlDatabase db = connection.db();
    // All rows of the process change together or not at all: a process left
    // half under the local id and half under the cloud's id could be neither
    // reported nor uploaded again.
    if (!db.transaction()) {
        qWarning().noquote() << "LocalDb: OnUpdateFileDataInfo cannot start a transaction:"
                             << db.lastError().text();
        return false;
    }
    bool ok = true;
    {
        // The query lives in a block of its own so that it is gone, with its statement finished,
        // before the transaction is committed or rolled back below.
        QSqlQuery query(db);
        const SqlBinds ids{named(":newProcessID", newProcessId), named(":oldProcessID", oldProcessId)};
        int rows = 0;
        // The id and SendData change in one statement. When a post failed, uploadStoredProcess
        // passes 0 here: Local12 becomes, say, 4711 with SendData 0, and the next upload goes
        // through uploadNumberedProcess and sends only the rest.
        ok = runStatement(
            query, "OnUpdateFileDataInfo",
            QStringLiteral("UPDATE ProcessInfo SET ProcessID = :newProcessID, SendData = :sendData "
                           "WHERE ProcessID = :oldProcessID"),
            ids + SqlBinds{named(":sendData", sendData)}, &rows);
        // Only ProcessInfo must have a matching row. The other tables may hold none for this
        // process, so their counts are not checked.
        if (ok && rows == 0) {
            qWarning().noquote() << "LocalDb: OnUpdateFileDataInfo found no process" << oldProcessId;
            ok = false;
        }
        // The marks of what the cloud took follow the process in the same
        // step: rows under the new id without them would be sent again.
        QStringList statements{
            QStringLiteral("UPDATE VantorFileData SET ProcessID=:newProcessID WHERE ProcessID=:oldProcessID"),
            QStringLiteral(
                "UPDATE VantorUserData SET ProcessID=:newProcessID WHERE ProcessID=:oldProcessID"),
            QStringLiteral("UPDATE CloudPosts SET ProcessID=:newProcessID WHERE ProcessID=:oldProcessID")};
        // uploadStoredProcess always asks for this table too. OnCreateOfflineString does so only
        // for process type "1", the type whose rows postStoredRows reads from it.
        if (alsoDeletedData)
            statements << QStringLiteral(
                "UPDATE VantorDeletedData SET ProcessID=:newProcessID WHERE ProcessID=:oldProcessID");
        // Stops at the first failure; the rollback below then undoes the statements that had
        // already succeeded.
        for (const QString& sql : statements) {
            if (!ok)
                break;
            ok = runStatement(query, "OnUpdateFileDataInfo", sql, ids);
        }
    }
    if (ok && !db.commit()) {
        qWarning().noquote() << "LocalDb: OnUpdateFileDataInfo cannot commit:" << db.lastError().text();
        ok = false;
    }
    // Also reached after a failed commit, which can leave the SQLite transaction open. Without the
    // rollback the changes would stay pending on the connection.
    if (!ok)
        db.rollback();
    return ok;
}

// Moves the rows of this one table only, as a single statement. It returns true even when the
// process has no such rows, since no count is asked for.
bool LocalDb::OnUpdateDeletedDataInfo(const QString& oldProcessId, const QString& newProcessId)
{
    return runOwnStatement(
        QStringLiteral("VantorDeletedData"), "OnUpdateDeletedDataInfo",
        QStringLiteral("UPDATE VantorDeletedData SET ProcessID=:newProcessID WHERE ProcessID=:oldProcessID"),
        {named(":newProcessID", newProcessId), named(":oldProcessID", oldProcessId)});
}

bool LocalDb::OnInsertIntoUserInfoData(const QString& userId, const QString& password)
{
    return runRecordStatement(kUpdateLiteral, RecordRows::userInfo(userId, password));
}

bool LocalDb::OnUpdateVantorUserData(const QString& digitalSignature, const QString& processId,
                                     const QString& digitalSignatureBase64)
{
    return runRecordStatement(kUpdateLiteral,
                              RecordRows::userSignature(digitalSignature, processId, digitalSignatureBase64));
}

bool LocalDb::OnInsertIntoVantorUserData(const QString& processId, int wipingAlgorithm, int verification,
                                         int productId, const QString& emailId, const QString& userId,
                                         const QString& softwareVersion, const QString& macAddress,
                                         const QString& domainProfile, const QString& osName,
                                         const QString& osVersion, const QString& computerName,
                                         const QString& digitalSignature, const QString& erasurePerson,
                                         const QString& validatorPerson, const QString& erasureProcess,
                                         const QString& departmentName, const QString& departmentAddress,
                                         const QString& manufacturer, const QString& computerType,
                                         const QString& digitalSignatureBase64)
{
    // After the three numbers come seventeen strings in a row, so two swapped arguments would
    // still compile and end up in each other's place. Keep the order in step with
    // RecordRows::userData.
    return runRecordStatement(
        kUpdateLiteral,
        RecordRows::userData(processId, wipingAlgorithm, verification, productId, emailId, userId,
                             softwareVersion, macAddress, domainProfile, osName, osVersion, computerName,
                             digitalSignature, erasurePerson, validatorPerson, erasureProcess, departmentName,
                             departmentAddress, manufacturer, computerType, digitalSignatureBase64));
}

// Returns one more than the highest number found in the database, the journal and the erasing
// lists, or -1 on failure. With Local9 and Local10 stored, 12 as the journal's highest and nothing
// higher in the lists, SUBSTR yields 9 and 10, the query returns 10, the maximum stays 12 and the
// result is 13. Without a stored row, lastProcessId is left untouched.
qint64 LocalDb::nextLocalProcessNumber(QString* lastProcessId)
{
    Connection connection(QStringLiteral("OngetFromProcessInfo"));
    if (!connectionReady(connection, "OngetFromProcessInfo"))
        return -1;
    QSqlQuery query(connection.db());
    // The number is what follows the five characters of "Local"; SQLite reads
    // it as a 64-bit integer (leading digits only, 0 when there are none) and
    // orders numerically, so Local10 comes after Local9.
    // Runs whose rows wait in the journal have their numbers too: they reach
    // the database later, and a number is never given twice.
    QSqlError error;
    // So have runs whose lists wait for the next start to give their items rows.
    qint64 highest = std::max(RecordsJournal::highestLocalNumber(), ErasingList::highestLocalNumber());
    if (!runStatement(query, "OngetFromProcessInfo",
                      QStringLiteral("SELECT ProcessID, CAST(SUBSTR(ProcessID, 6) AS INTEGER) AS Number "
                                     "FROM processinfo ORDER BY Number DESC LIMIT 1"),
                      {}, nullptr, &error)) {
        // A store without its tables holds no run: the count goes on from
        // the journal's, as it always does.
        if (!error.databaseText().startsWith(QLatin1String("no such table")))
            return -1;
    } else if (query.next()) {
        if (lastProcessId)
            *lastProcessId = query.value(0).toString();
        highest = qMax<qint64>(highest, query.value(1).toLongLong());
    }
    // Adding 1 to the largest 64-bit value would be signed overflow, which is undefined in C++.
    // SQLite's CAST yields exactly this value for digits too large for the type, so one oversized
    // id is enough to get here.
    if (highest == std::numeric_limits<qint64>::max()) {
        qWarning().noquote() << "LocalDb: no local process number is left after" << query.value(0).toString();
        return -1;
    }
    return highest + 1;
}

bool LocalDb::OngetFromProcessInfo(QString& nextProcessNumber)
{
    QString lastId;
    const qint64 next = nextLocalProcessNumber(&lastId);
    // Covers the -1 of a failure as well as a result of zero or below, so numbers handed out start
    // at 1. nextProcessNumber keeps its old content in that case.
    if (next < 1)
        return false;
    nextProcessNumber = QString::number(next);
    // The two values need not be neighbours: lastId comes from the database alone, while next may
    // follow a higher number from the journal or the erasing lists.
    qCDebug(lcVantor) << "Last ProcessID =" << lastId << ", New ProcessID =" << next;
    return true;
}
