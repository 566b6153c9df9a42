#include "app/VantorApp.h"
#include "records/LocalDb.h"
#include "records/LocalDbStatement.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>

bool runStatement(QSqlQuery& query, const char* operation, const QString& sql, const SqlBinds& binds,
                  int* rowsAffected)
{
    if (rowsAffected)
        *rowsAffected = 0;
    if (!query.prepare(sql)) {
        qWarning().noquote() << "LocalDb:" << operation
                             << "could not be prepared:" << query.lastError().text();
        return false;
    }
    for (const auto& bind : binds) {
        if (bind.first.isEmpty())
            query.addBindValue(bind.second);
        else
            query.bindValue(bind.first, bind.second);
    }
    if (!query.exec()) {
        qWarning().noquote() << "LocalDb:" << operation << "failed:" << query.lastError().text();
        return false;
    }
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
                     int* rowsAffected)
{
    LocalDb::Connection connection(literal);
    if (!connectionReady(connection, operation))
        return false;
    QSqlQuery query(connection.db());
    return runStatement(query, operation, sql, binds, rowsAffected);
}

namespace {

const QString kUpdateLiteral = QStringLiteral("OnUpdateProcessInfo");

QPair<QString, QVariant> at(const QVariant& value)
{
    return {QString(), value};
}

QPair<QString, QVariant> named(const char* name, const QVariant& value)
{
    return {QString::fromLatin1(name), value};
}

} // namespace

bool LocalDb::OnInsertIntoVantorFileData(const QString& processId, const QString& fileName,
                                         const QString& filePath, const QString& fileStatus,
                                         const QString& startTime, const QString& endTime,
                                         const QString& fileSize, const QString& error)
{
    return runOwnStatement(
        QStringLiteral("InsertIntoVantorFileData"), "OnInsertIntoVantorFileData",
        QStringLiteral("INSERT INTO VantorFileData (ProcessId, FileName, FilePath, FileStatus, "
                       "FileStartTime, FileEndTime, FileSize, Error) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {at(sqlText(processId)), at(sqlText(fileName)), at(sqlText(filePath)), at(sqlText(fileStatus)),
         at(sqlText(startTime)), at(sqlText(endTime)), at(sqlText(fileSize)), at(sqlText(error))});
}

bool LocalDb::OnInsertIntoBitVantorDeletedData(const QString& processId, const QString& driveLetter,
                                               const QString& driveLabel, qint64 totalUnusedSpace,
                                               qint64 erasedUnusedSpace, const QString& status,
                                               const QString& startTime, const QString& endTime)
{
    return runOwnStatement(
        kUpdateLiteral, "OnInsertIntoBitVantorDeletedData",
        QStringLiteral("INSERT INTO VantorDeletedData (ProcessId, DriveLetter, DriveLabel, "
                       "TotalUnusedSpace, ErasedUnusedSpace, Status, FileStartTime, FileEndTime) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {at(sqlText(processId)), at(sqlText(driveLetter)), at(sqlText(driveLabel)),
         at(QVariant::fromValue<qlonglong>(totalUnusedSpace)),
         at(QVariant::fromValue<qlonglong>(erasedUnusedSpace)), at(sqlText(status)), at(sqlText(startTime)),
         at(sqlText(endTime))});
}

bool LocalDb::OnInsertIntoProcessInfo(const QString& processId, int totalFiles, int erased, int failed,
                                      const QString& startTime, const QString& endTime, int processType,
                                      int eraserType, const QString& status, int sendData)
{
    // The total can never be below what was counted; 64-bit so large counts do not overflow.
    const qlonglong total = qMax<qlonglong>(totalFiles, qlonglong(erased) + qlonglong(failed));
    return runOwnStatement(
        QStringLiteral("OnInsertIntoProcessInfo"), "OnInsertIntoProcessInfo",
        QStringLiteral("INSERT INTO ProcessInfo (ProcessID, TotalFiles, SuccesfullErased, "
                       "FailedToErase, ProcessStartTime, ProcessEndTime, ProcessType, EraserType, "
                       "Status, SendData) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {at(sqlText(processId)), at(total), at(erased), at(failed), at(sqlText(startTime)),
         at(sqlText(endTime)), at(processType), at(eraserType), at(sqlText(status)), at(sendData)});
}

bool LocalDb::OnUpdateProcessInfo(const QString& processId, int totalFiles, int erased, int failed,
                                  const QString& endTime, const QString& status, int sendData)
{
    const QString stored = status.isEmpty() ? QStringLiteral("Completed") : status;
    int rows = 0;
    const bool ok = runOwnStatement(
        kUpdateLiteral, "OnUpdateProcessInfo",
        QStringLiteral(
            "UPDATE ProcessInfo SET TotalFiles = :TotalFiles, SuccesfullErased = :SuccesfullErased, "
            "FailedToErase = :FailedToErase, ProcessEndTime = :ProcessEndTime, Status = :Status, "
            "SendData = :SendData WHERE ProcessID = :ProcessID"),
        {named(":TotalFiles", totalFiles), named(":SuccesfullErased", erased),
         named(":FailedToErase", failed), named(":ProcessEndTime", sqlText(endTime)),
         named(":Status", stored), named(":SendData", sendData), named(":ProcessID", sqlText(processId))},
        &rows);
    if (ok && rows == 0) {
        // The final counts would otherwise vanish without a trace.
        qWarning().noquote() << "LocalDb: OnUpdateProcessInfo found no process" << processId;
        return false;
    }
    return ok;
}

bool LocalDb::OnUpdateSendData(const QString& processId, int sendData)
{
    int rows = 0;
    const bool ok = runOwnStatement(
        kUpdateLiteral, "OnUpdateSendData",
        QStringLiteral("UPDATE ProcessInfo SET SendData = :SendData WHERE ProcessID = :ProcessID"),
        {named(":SendData", sendData), named(":ProcessID", sqlText(processId))}, &rows);
    return ok && rows > 0;
}

bool LocalDb::OnUpdateFileDataInfo(const QString& oldProcessId, const QString& newProcessId,
                                   bool alsoDeletedData)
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
        QSqlQuery query(db);
        const SqlBinds ids{named(":newProcessID", newProcessId), named(":oldProcessID", oldProcessId)};
        int rows = 0;
        ok = runStatement(
            query, "OnUpdateFileDataInfo",
            QStringLiteral("UPDATE ProcessInfo SET ProcessID = :newProcessID, SendData = :sendData "
                           "WHERE ProcessID = :oldProcessID"),
            ids + SqlBinds{named(":sendData", 1)}, &rows);
        if (ok && rows == 0) {
            qWarning().noquote() << "LocalDb: OnUpdateFileDataInfo found no process" << oldProcessId;
            ok = false;
        }
        QStringList statements{
            QStringLiteral("UPDATE VantorFileData SET ProcessID=:newProcessID WHERE ProcessID=:oldProcessID"),
            QStringLiteral(
                "UPDATE VantorUserData SET ProcessID=:newProcessID WHERE ProcessID=:oldProcessID")};
        if (alsoDeletedData)
            statements << QStringLiteral(
                "UPDATE VantorDeletedData SET ProcessID=:newProcessID WHERE ProcessID=:oldProcessID");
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
    if (!ok)
        db.rollback();
    return ok;
}

bool LocalDb::OnUpdateDeletedDataInfo(const QString& oldProcessId, const QString& newProcessId)
{
    return runOwnStatement(
        QStringLiteral("VantorDeletedData"), "OnUpdateDeletedDataInfo",
        QStringLiteral("UPDATE VantorDeletedData SET ProcessID=:newProcessID WHERE ProcessID=:oldProcessID"),
        {named(":newProcessID", newProcessId), named(":oldProcessID", oldProcessId)});
}

bool LocalDb::OnInsertIntoUserInfoData(const QString& userId, const QString& password)
{
    return runOwnStatement(kUpdateLiteral, "OnInsertIntoUserInfoData",
                           QStringLiteral("INSERT INTO UserInfoData (UserID, Password) VALUES (?, ?)"),
                           {at(sqlText(userId)), at(sqlText(password))});
}

bool LocalDb::OnUpdateVantorUserData(const QString& digitalSignature, const QString& processId,
                                     const QString& digitalSignatureBase64)
{
    return runOwnStatement(kUpdateLiteral, "OnUpdateVantorUserData",
                           QStringLiteral("UPDATE VantorUserData SET DigitalSignature = :DigitalSignature, "
                                          "DigitalSignatureBase64 = :DigitalSignatureBase64 "
                                          "WHERE ProcessID = :ProcessID"),
                           {named(":DigitalSignature", sqlText(digitalSignature)),
                            named(":DigitalSignatureBase64", sqlText(digitalSignatureBase64)),
                            named(":ProcessID", sqlText(processId))});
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
    return runOwnStatement(
        kUpdateLiteral, "OnInsertIntoVantorUserData",
        QStringLiteral(
            "INSERT INTO VantorUserData (ProcessId, WipingAlgorithm, Verification, ProductID, EmailId, "
            "UserID, SoftwareVersion, MacAddress, DomainProfile, OSName, OSVersion, ComputerName, "
            "DigitalSignature, ErasurePerson, ValidatorPerson, ErasureProcess, DepartmentName, "
            "DepartmentAddress, Manufacturer, Computertype, DigitalSignatureBase64) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {at(sqlText(processId)),
         at(wipingAlgorithm),
         at(verification),
         at(productId),
         at(sqlText(emailId)),
         at(sqlText(userId)),
         at(sqlText(softwareVersion)),
         at(sqlText(macAddress)),
         at(sqlText(domainProfile)),
         at(sqlText(osName)),
         at(sqlText(osVersion)),
         at(sqlText(computerName)),
         at(sqlText(digitalSignature)),
         at(sqlText(erasurePerson)),
         at(sqlText(validatorPerson)),
         at(sqlText(erasureProcess)),
         at(sqlText(departmentName)),
         at(sqlText(departmentAddress)),
         at(sqlText(manufacturer)),
         at(sqlText(computerType)),
         at(sqlText(digitalSignatureBase64))});
}

qint64 LocalDb::nextLocalProcessNumber(QString* lastProcessId)
{
    Connection connection(QStringLiteral("OngetFromProcessInfo"));
    if (!connectionReady(connection, "OngetFromProcessInfo"))
        return -1;
    QSqlQuery query(connection.db());
    // The number is what follows the five characters of "Local"; SQLite reads
    // it as a 64-bit integer (leading digits only, 0 when there are none) and
    // orders numerically, so Local10 comes after Local9.
    if (!runStatement(query, "OngetFromProcessInfo",
                      QStringLiteral("SELECT ProcessID, CAST(SUBSTR(ProcessID, 6) AS INTEGER) AS Number "
                                     "FROM processinfo ORDER BY Number DESC LIMIT 1"),
                      {}))
        return -1;
    if (!query.next())
        return 1;
    if (lastProcessId)
        *lastProcessId = query.value(0).toString();
    const qint64 highest = qMax<qint64>(0, query.value(1).toLongLong());
    if (highest == std::numeric_limits<qint64>::max()) {
        qWarning().noquote() << "LocalDb: no local process number is left after" << query.value(0).toString();
        return -1;
    }
    return highest + 1;
}

bool LocalDb::OngetFromProcessInfo()
{
    QString lastId;
    const qint64 next = nextLocalProcessNumber(&lastId);
    if (next < 1)
        return false;
    VantorApp* app = VantorApp::GetInstance();
    app->m_lastStoredProcessId = lastId;
    app->m_nextProcessNumber = QString::number(next);
    qDebug() << "Last ProcessID =" << lastId << ", New ProcessID =" << next;
    return true;
}
