/*
 * Reads the stored records back, as lists kept in the LocalDb object, as rows handed to a
 * callback, or as counts. Short results go through selectRows, which runs one statement and passes
 * on each record while that statement is still open. File and free-space rows go through
 * forEachRowOf, which pages by rowid and ends each statement before handing its rows out. The
 * readers that fill a member list clear it first, so a result lasts until the next call that uses
 * the same list. They take no lock around these lists, so one object's lists must not be filled
 * from two threads at once.
 */
#include "records/LocalDb.h"
#include "records/LocalDbStatement.h"
#include "platform/Logging.h"

#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// OnSelectAllData appends a further AND condition to a copy of this text, so it has to end inside
// the WHERE clause, with no ORDER BY or LIMIT.
const QString kRangeStatement =
    QStringLiteral("SELECT * FROM ProcessInfo WHERE ProcessStartTime >= :from AND ProcessStartTime <= :to");

// The process type each report-list filter stands for; -1 for "All".
int processTypeOfKind(int kind)
{
    // Filter numbers and stored types are two different scales, and 0 is a real type: kind 2 gives
    // type 0. Callers must therefore test for >= 0, not for non-zero.
    switch (kind) {
    case 1:
        return 2; // files and folders
    case 2:
        return 0; // traces
    case 3:
        return 1; // unused space
    default:
        return -1;
    }
}

// Runs one select on a connection of its own and hands every row to the sink.
template <typename Sink>
bool selectRows(const QString& literal, const char* operation, const QString& sql, const SqlBinds& binds,
                Sink sink)
{
    LocalDb::Connection connection(literal);
    if (!connectionReady(connection, operation))
        return false;
    QSqlQuery query(connection.db());
    // Rows are read once from first to last, so Qt need not cache the ones already passed.
    query.setForwardOnly(true);
    if (!runStatement(query, operation, sql, binds))
        return false;
    // The sink runs while the statement still holds its read on the database, so it should be
    // quick and should not write to the database.
    while (query.next())
        sink(query.record());
    // Finding no row is also a success; false stands for a connection or statement that failed.
    return true;
}

// Appends to the process list without emptying it; both callers clear it beforehand.
bool selectProcesses(LocalDb& db, const char* operation, const QString& sql, const SqlBinds& binds)
{
    return selectRows(
        QStringLiteral("OnSelectFromUserInfo"), operation, sql, binds,
        [&db](const QSqlRecord& row) { db.m_processDataInfo.append(LocalDb::mapToProcessDataInfo(row)); });
}

} // namespace

// Columns are matched by name, so the order of SELECT * does not matter, unknown columns are
// skipped and absent ones leave their field empty. The comparison is case-sensitive, unlike
// SQLite's own handling of column names, which is why the id is accepted in two spellings.
ProcessDataInfo LocalDb::mapToProcessDataInfo(const QSqlRecord& row)
{
    ProcessDataInfo info;
    for (int i = 0; i < row.count(); ++i) {
        const QString name = row.fieldName(i);
        const QString value = row.value(i).toString();
        if (name == QLatin1String("SuccesfullErased"))
            info.SuccesfullErased = value;
        else if (name == QLatin1String("TotalFiles"))
            info.TotalFiles = value;
        else if (name == QLatin1String("FailedToErase"))
            info.FailedToErase = value;
        else if (name == QLatin1String("ProcessStartTime"))
            info.ProcessStartTime = value;
        else if (name == QLatin1String("ProcessEndTime"))
            info.ProcessEndTime = value;
        else if (name == QLatin1String("ProcessID") || name == QLatin1String("ProcessId"))
            info.ProcessID = value;
        else if (name == QLatin1String("ProcessType"))
            info.ProcessType = value;
        else if (name == QLatin1String("EraserType"))
            info.EraserType = value;
        else if (name == QLatin1String("Status"))
            info.Status = value;
        else if (name == QLatin1String("SendData"))
            info.SendData = value;
    }
    return info;
}

UserDataInfo LocalDb::mapToUserDataInfo(const QSqlRecord& row)
{
    UserDataInfo info;
    // Pairs each column name with the member that receives it. A new field needs one entry here; a
    // column without an entry, such as the process id, is dropped.
    const QPair<const char*, QString UserDataInfo::*> fields[] = {
        {"SoftwareVersion", &UserDataInfo::SoftwareVersion},
        {"MacAddress", &UserDataInfo::MacAddress},
        {"OSName", &UserDataInfo::OSName},
        {"OSVersion", &UserDataInfo::OSVersion},
        {"ComputerName", &UserDataInfo::ComputerName},
        {"DigitalSignature", &UserDataInfo::DigitalSignature},
        {"ErasurePerson", &UserDataInfo::ErasurePerson},
        {"ValidatorPerson", &UserDataInfo::ValidatorPerson},
        {"DepartmentAddress", &UserDataInfo::DepartmentAddress},
        {"DepartmentName", &UserDataInfo::DepartmentName},
        {"WipingAlgorithm", &UserDataInfo::WipingAlgorithm},
        {"Verification", &UserDataInfo::Verification},
        {"ProductID", &UserDataInfo::ProductID},
        {"Manufacturer", &UserDataInfo::Manufacturer},
        {"ComputerType", &UserDataInfo::ComputerType},
        {"DigitalSignatureBase64", &UserDataInfo::DigitalSignatureBase64},
    };
    for (int i = 0; i < row.count(); ++i) {
        const QString name = row.fieldName(i);
        for (const auto& field : fields) {
            if (name == QLatin1String(field.first)) {
                info.*(field.second) = row.value(i).toString();
                break;
            }
        }
    }
    return info;
}

bool LocalDb::OnSelectFromProcessInfo(const QString& processId)
{
    m_processDataInfo.clear();
    // The first text only starts the connection's name, and the counter behind it keeps names
    // unique although several readers use the same one. An empty bind name goes with a positional
    // "?".
    return selectRows(QStringLiteral("OnUpdateProcessInfo"), "OnSelectFromProcessInfo",
                      QStringLiteral("SELECT * FROM ProcessInfo WHERE ProcessId = ?"),
                      {{QString(), processId}},
                      [this](const QSqlRecord& row) { m_processDataInfo.append(mapToProcessDataInfo(row)); });
}

// A process without a user-data row gives true and an empty list, so check the size before taking
// the first entry.
bool LocalDb::OnSelectFromUserDataInfo(const QString& processId)
{
    m_userDataInfo.clear();
    return selectRows(QStringLiteral("OnUpdateProcessInfo"), "OnSelectFromUserDataInfo",
                      QStringLiteral("SELECT * FROM VantorUserData WHERE ProcessId = ?"),
                      {{QString(), processId}},
                      [this](const QSqlRecord& row) { m_userDataInfo.append(mapToUserDataInfo(row)); });
}

bool LocalDb::OnSelectFromFileDataInfo(const QString& processId)
{
    m_fileDataInfo.clear();
    // This callback never stops the reading, so false from here means that the connection or a
    // statement failed. The whole result is held in memory; forEachFileRow suits large runs
    // better.
    return forEachFileRow(processId, [this](const FileDataInfo& info) {
        m_fileDataInfo.append(info);
        return true;
    });
}

bool LocalDb::OnSelectFromEraseDeletedDataInfo(const QString& processId)
{
    m_deletedDataInfo.clear();
    return forEachDeletedRow(processId, [this](const DeletedDataInfo& info) {
        m_deletedDataInfo.append(info);
        return true;
    });
}

namespace {

// Rows read by one statement of a batched reading.
const int kRowBatch = 500;

// Reads the rows of a process from a table in batches by rowid, the order
// they were stored in. Each batch is made into values by `make` (from the
// query, `columns` after the rowid) and the statement lets go of the database
// before `row` gets them.
template <typename Info>
bool forEachRowOf(const char* literal, const char* table, const char* columns, const QString& processId,
                  Info (*make)(const QSqlQuery&), const std::function<bool(const Info&)>& row)
{
    LocalDb::Connection connection{QString::fromLatin1(literal)};
    if (!connectionReady(connection, literal))
        return false;
    QSqlQuery query(connection.db());
    query.setForwardOnly(true);
    // Table and column names cannot be bound, so they are pasted into the text and must be
    // constants of this code; the process id and the last rowid are bound.
    const QString sql =
        QStringLiteral("SELECT rowid, %1 FROM %2 WHERE ProcessId = ? AND rowid > ? ORDER BY rowid LIMIT %3")
            .arg(QLatin1String(columns), QLatin1String(table))
            .arg(kRowBatch);
    QVector<Info> batch;
    batch.reserve(kRowBatch);
    // Lies below the rowids SQLite assigns by itself, which start at 1, so the first batch begins
    // with the first row.
    qint64 last = -1;
    for (;;) {
        if (!runStatement(query, literal, sql, {{QString(), processId}, {QString(), last}}))
            return false;
        batch.clear();
        while (query.next()) {
            // Rows come in ascending rowid, so after the loop this holds the highest one read and
            // the next batch resumes right behind it. Rows deleted meanwhile do not shift the
            // position, as they would with an OFFSET.
            last = query.value(0).toLongLong();
            batch.append(make(query));
        }
        // Ends the read before the callbacks run; otherwise a slow callback would keep the
        // database busy for writers.
        query.finish();
        for (const Info& info : qAsConst(batch)) {
            // The reference is good only during the call, since the batch is reused; a callback
            // that keeps the row must copy it. Stopping returns the same false as a failed
            // statement, so a caller that stops on purpose has to remember that itself.
            if (!row(info))
                return false;
        }
        // A short batch is the last one. 1200 rows take three statements (500, 500, 200); exactly
        // 1000 also take three, the third finding nothing.
        if (batch.size() < kRowBatch)
            return true;
    }
}

// Position 0 is the rowid, so the fields start at 1 and follow the order of kFileColumns.
FileDataInfo fileRowOf(const QSqlQuery& q)
{
    FileDataInfo info;
    info.FileName = q.value(1).toString();
    info.FilePath = q.value(2).toString();
    info.FileSize = q.value(3).toString();
    info.FileStatus = q.value(4).toString();
    info.Error = q.value(5).toString();
    return info;
}

// Reads by position after the rowid, in the column order that forEachDeletedRow passes.
DeletedDataInfo deletedRowOf(const QSqlQuery& q)
{
    DeletedDataInfo info;
    info.DriveLabel = q.value(1).toString();
    info.TotalUnusedSpace = q.value(2).toString();
    info.ErasedUnusedSpace = q.value(3).toString();
    info.Status = q.value(4).toString();
    return info;
}

// Used by both forEachFileRow and selectFileNotes; any change of order here must be made in
// fileRowOf as well.
const char kFileColumns[] = "FileName, FilePath, FileSize, FileStatus, Error";

qint64 countRowsOf(const char* literal, const char* table, const QString& processId)
{
    // count(*) yields one row even for an unknown process, which then counts as 0; the -1 survives
    // only when the select could not be run.
    qint64 count = -1;
    selectRows(QString::fromLatin1(literal), literal,
               QStringLiteral("SELECT count(*) FROM %1 WHERE ProcessId = ?").arg(QLatin1String(table)),
               {{QString(), processId}}, [&count](const QSqlRecord& row) { count = row.value(0).toLongLong(); });
    return count;
}

} // namespace

bool LocalDb::forEachFileRow(const QString& processId, const std::function<bool(const FileDataInfo&)>& row)
{
    return forEachRowOf("VantorFileData", "VantorFileData", kFileColumns, processId, &fileRowOf, row);
}

bool LocalDb::forEachDeletedRow(const QString& processId, const std::function<bool(const DeletedDataInfo&)>& row)
{
    return forEachRowOf("OnUpdateProcessInfo", "VantorDeletedData",
                        "DriveLabel, TotalUnusedSpace, ErasedUnusedSpace, Status", processId, &deletedRowOf, row);
}

qint64 LocalDb::countFileRows(const QString& processId)
{
    return countRowsOf("VantorFileData", "VantorFileData", processId);
}

qint64 LocalDb::countDeletedRows(const QString& processId)
{
    return countRowsOf("OnUpdateProcessInfo", "VantorDeletedData", processId);
}

bool LocalDb::selectFileNotes(const QString& processId, QVector<FileDataInfo>* rows)
{
    rows->clear();
    LocalDb::Connection connection(QStringLiteral("VantorFileData"));
    if (!connectionReady(connection, "selectFileNotes"))
        return false;
    QSqlQuery query(connection.db());
    query.setForwardOnly(true);
    // The inner select takes the lowest rowid of each distinct note, the outer one fetches those
    // rows. With notes "locked" in row 3, none in row 5, "denied" in row 7 and "locked" again in
    // row 9, rows 3 and 7 come back. The <> '' test drops NULL notes too.
    const QString sql =
        QStringLiteral("SELECT rowid, %1 FROM VantorFileData WHERE rowid IN (SELECT min(rowid) FROM "
                       "VantorFileData WHERE ProcessId = ? AND Error <> '' GROUP BY Error) ORDER BY rowid")
            .arg(QLatin1String(kFileColumns));
    if (!runStatement(query, "selectFileNotes", sql, {{QString(), processId}}))
        return false;
    while (query.next())
        rows->append(fileRowOf(query));
    return true;
}

bool LocalDb::OnSelectAllDataForAll(const QString& from, const QString& to, int kind)
{
    qCDebug(lcVantor) << "OnSelectAllDataForAll" << from << to << kind;
    m_processDataInfo.clear();
    // Handled here because OnSelectAllData would apply the date range to kind 0 as well.
    if (kind == 0)
        return selectProcesses(*this, "OnSelectAllDataForAll", QStringLiteral("SELECT * FROM ProcessInfo"),
                               {});
    return OnSelectAllData(from, to, kind);
}

bool LocalDb::OnSelectAllData(const QString& from, const QString& to, int kind)
{
    qCDebug(lcVantor) << "OnSelectAllData" << from << to << kind;
    m_processDataInfo.clear();
    if (kind < 0 || kind > 3) {
        // No such filter: nothing is selected, but the connection number is used
        // up as for any other search.
        LocalDb::Connection unused(QStringLiteral("OnSelectFromUserInfo"));
        return true;
    }
    SqlBinds binds{{QStringLiteral(":from"), from}, {QStringLiteral(":to"), to}};
    QString sql = kRangeStatement;
    const int type = processTypeOfKind(kind);
    // Kind 0 maps to -1 and keeps the date range alone; kind 2 maps to 0 and adds ProcessType = 0.
    // The :type value is bound only together with its placeholder, so text and binds stay in step.
    if (type >= 0) {
        sql += QStringLiteral(" AND ProcessType = :type");
        binds.append({QStringLiteral(":type"), type});
    }
    return selectProcesses(*this, "OnSelectAllData", sql, binds);
}
