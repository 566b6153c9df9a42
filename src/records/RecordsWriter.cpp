#include "records/RecordsWriter.h"

#include "engine/WipeNote.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

int RecordsWriter::s_flushDelayMs = 250;

namespace {

QPair<QString, QVariant> at(const QVariant& value)
{
    return {QString(), value};
}

} // namespace

namespace RecordRows {

RecordRow processStart(const QString& processId, int totalFiles, int erased, int failed,
                       const QString& startTime, const QString& endTime, int processType, int eraserType,
                       const QString& status, int sendData)
{
    // The total can never be below what was counted; 64-bit so large counts do not overflow.
    const qlonglong total = qMax<qlonglong>(totalFiles, qlonglong(erased) + qlonglong(failed));
    return {"OnInsertIntoProcessInfo",
            QStringLiteral("INSERT INTO ProcessInfo (ProcessID, TotalFiles, SuccesfullErased, "
                           "FailedToErase, ProcessStartTime, ProcessEndTime, ProcessType, EraserType, "
                           "Status, SendData) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {at(sqlText(processId)), at(total), at(erased), at(failed), at(sqlText(startTime)),
             at(sqlText(endTime)), at(processType), at(eraserType), at(sqlText(status)), at(sendData)}};
}

RecordRow processEnd(const QString& processId, int totalFiles, int erased, int failed, const QString& endTime,
                     const QString& status, int sendData)
{
    const QString stored = status.isEmpty() ? QStringLiteral("Completed") : status;
    return {"OnUpdateProcessInfo",
            QStringLiteral(
                "UPDATE ProcessInfo SET TotalFiles = :TotalFiles, SuccesfullErased = :SuccesfullErased, "
                "FailedToErase = :FailedToErase, ProcessEndTime = :ProcessEndTime, Status = :Status, "
                "SendData = :SendData WHERE ProcessID = :ProcessID"),
            {named(":TotalFiles", totalFiles), named(":SuccesfullErased", erased),
             named(":FailedToErase", failed), named(":ProcessEndTime", sqlText(endTime)),
             named(":Status", stored), named(":SendData", sendData), named(":ProcessID", sqlText(processId))},
            true};
}

RecordRow sendData(const QString& processId, int sendData)
{
    return {"OnUpdateSendData",
            QStringLiteral("UPDATE ProcessInfo SET SendData = :SendData WHERE ProcessID = :ProcessID"),
            {named(":SendData", sendData), named(":ProcessID", sqlText(processId))},
            true};
}

RecordRow fileItem(const QString& processId, const QString& fileName, const QString& filePath,
                   const QString& fileStatus, const QString& startTime, const QString& endTime,
                   const QString& fileSize, const QString& error)
{
    return {"OnInsertIntoVantorFileData",
            QStringLiteral("INSERT INTO VantorFileData (ProcessId, FileName, FilePath, FileStatus, "
                           "FileStartTime, FileEndTime, FileSize, Error) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {at(sqlText(processId)), at(sqlText(fileName)), at(sqlText(filePath)), at(sqlText(fileStatus)),
             at(sqlText(startTime)), at(sqlText(endTime)), at(sqlText(fileSize)), at(sqlText(error))}};
}

RecordRow volumeItem(const QString& processId, const QString& driveLetter, const QString& driveLabel,
                     qint64 totalUnusedSpace, qint64 erasedUnusedSpace, const QString& status,
                     const QString& startTime, const QString& endTime)
{
    return {"OnInsertIntoBitVantorDeletedData",
            QStringLiteral("INSERT INTO VantorDeletedData (ProcessId, DriveLetter, DriveLabel, "
                           "TotalUnusedSpace, ErasedUnusedSpace, Status, FileStartTime, FileEndTime) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {at(sqlText(processId)), at(sqlText(driveLetter)), at(sqlText(driveLabel)),
             at(QVariant::fromValue<qlonglong>(totalUnusedSpace)),
             at(QVariant::fromValue<qlonglong>(erasedUnusedSpace)), at(sqlText(status)),
             at(sqlText(startTime)), at(sqlText(endTime))}};
}

RecordRow userInfo(const QString& userId, const QString& password)
{
    return {"OnInsertIntoUserInfoData",
            QStringLiteral("INSERT INTO UserInfoData (UserID, Password) VALUES (?, ?)"),
            {at(sqlText(userId)), at(sqlText(password))}};
}

RecordRow userSignature(const QString& digitalSignature, const QString& processId,
                        const QString& digitalSignatureBase64)
{
    return {"OnUpdateVantorUserData",
            QStringLiteral("UPDATE VantorUserData SET DigitalSignature = :DigitalSignature, "
                           "DigitalSignatureBase64 = :DigitalSignatureBase64 "
                           "WHERE ProcessID = :ProcessID"),
            {named(":DigitalSignature", sqlText(digitalSignature)),
             named(":DigitalSignatureBase64", sqlText(digitalSignatureBase64)),
             named(":ProcessID", sqlText(processId))}};
}

RecordRow userData(const QString& processId, int wipingAlgorithm, int verification, int productId,
                   const QString& emailId, const QString& userId, const QString& softwareVersion,
                   const QString& macAddress, const QString& domainProfile, const QString& osName,
                   const QString& osVersion, const QString& computerName, const QString& digitalSignature,
                   const QString& erasurePerson, const QString& validatorPerson,
                   const QString& erasureProcess, const QString& departmentName,
                   const QString& departmentAddress, const QString& manufacturer, const QString& computerType,
                   const QString& digitalSignatureBase64)
{
    return {"OnInsertIntoVantorUserData",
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
             at(sqlText(digitalSignatureBase64))}};
}

bool itemRow(const QString& processId, const WipeItemOutcome& outcome, RecordRow* row)
{
    const APPWIPINGINFO& item = outcome.item;
    switch (item.type) {
    case APPWIPINGINFO::File:
    case APPWIPINGINFO::Folder:
        // A file's note (what the overwrite could not reach, why it was
        // left) stands beside its status in the record and its reports.
        *row = fileItem(processId, outcome.fileName, item.path, item.status, outcome.startTime,
                        outcome.endTime, outcome.sizeText, wipeNoteRecordText(item));
        return true;
    case APPWIPINGINFO::UnusedSpace:
        // The volume's path names it twice: there is no drive letter here.
        *row = volumeItem(processId, item.path, item.path, item.size, outcome.erasedBytes, item.status,
                          outcome.startTime, outcome.endTime);
        return true;
    default:
        return false;
    }
}

RecordRow runEnd(const QString& processId, const WipeRunResult& result)
{
    return processEnd(processId, result.total, result.completed, result.failed, result.processEndTime,
                      result.status, 0);
}

} // namespace RecordRows

RecordsWriter::RecordsWriter(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecordsWriter::flush);
}

RecordsWriter::~RecordsWriter()
{
    flush();
}

void RecordsWriter::add(const RecordRow& row)
{
    m_rows.append(row);
    if (m_rows.size() >= kBatchRows)
        flush();
    else if (!m_timer.isActive())
        m_timer.start(s_flushDelayMs);
}

bool RecordsWriter::write(const RecordRow& row)
{
    m_rows.append(row);
    return flush();
}

bool RecordsWriter::openConnection()
{
    if (m_connection && m_connection->isOpen())
        return true;
    // A connection that could not be opened is dropped; the next batch tries again.
    m_connection.reset();
    m_connection = std::make_unique<LocalDb::Connection>(QStringLiteral("RecordsWriter"));
    ++m_opened;
    return connectionReady(*m_connection, "RecordsWriter");
}

void RecordsWriter::keepInJournal(const QVector<RecordRow>& rows)
{
    for (const RecordRow& row : rows)
        RecordsJournal::keep(row.operation, row.sql, row.binds);
}

bool RecordsWriter::flush()
{
    m_timer.stop();
    if (m_rows.isEmpty())
        return true;
    const QVector<RecordRow> rows = std::move(m_rows);
    m_rows.clear();
    // While the journal holds rows, the next ones join them there: written
    // now, they would reach the database before the rows they follow.
    if (RecordsJournal::isPending() || !openConnection()) {
        keepInJournal(rows);
        return false;
    }
    QSqlDatabase db = m_connection->db();
    if (!db.transaction()) {
        qWarning().noquote() << "RecordsWriter: cannot start a transaction:" << db.lastError().text();
        keepInJournal(rows);
        return false;
    }
    bool unavailable = false;
    {
        QSqlQuery query(db);
        QString prepared; // the statement query holds, when the last row went in
        for (const RecordRow& row : rows) {
            QSqlError error;
            int changed = 0;
            const bool ok = row.sql == prepared
                                ? runPrepared(query, row.operation, row.binds, &changed, &error)
                                : runStatement(query, row.operation, row.sql, row.binds, &changed, &error);
            prepared = ok ? row.sql : QString();
            if (ok) {
                if (row.mustChangeRow && changed == 0)
                    qWarning().noquote() << "RecordsWriter:" << row.operation << "found no process row";
            } else if (RecordsJournal::isUnavailable(error)) {
                unavailable = true;
                break;
            }
            // Any other failure is the row's own; the rows after it still go in.
        }
    }
    if (!unavailable && db.commit())
        return true;
    if (!unavailable)
        qWarning().noquote() << "RecordsWriter: cannot commit:" << db.lastError().text();
    db.rollback();
    // Nothing of the batch is in the database now: all of it waits for the next start.
    keepInJournal(rows);
    return false;
}
