#include "records/LocalDb.h"
#include "records/LocalDbStatement.h"
#include "platform/Logging.h"

#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString kRangeStatement =
    QStringLiteral("SELECT * FROM ProcessInfo WHERE ProcessStartTime >= :from AND ProcessStartTime <= :to");

// The process type each report-list filter stands for; -1 for "All".
int processTypeOfKind(int kind)
{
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
    query.setForwardOnly(true);
    if (!runStatement(query, operation, sql, binds))
        return false;
    while (query.next())
        sink(query.record());
    return true;
}

QString textOf(const QSqlRecord& row, const char* column)
{
    // A lookup that ignores case, as the columns are named by the table.
    return row.value(QString::fromLatin1(column)).toString();
}

bool selectProcesses(LocalDb& db, const char* operation, const QString& sql, const SqlBinds& binds)
{
    return selectRows(
        QStringLiteral("OnSelectFromUserInfo"), operation, sql, binds,
        [&db](const QSqlRecord& row) { db.m_processDataInfo.append(LocalDb::mapToProcessDataInfo(row)); });
}

} // namespace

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
    return selectRows(QStringLiteral("OnUpdateProcessInfo"), "OnSelectFromProcessInfo",
                      QStringLiteral("SELECT * FROM ProcessInfo WHERE ProcessId = ?"),
                      {{QString(), processId}},
                      [this](const QSqlRecord& row) { m_processDataInfo.append(mapToProcessDataInfo(row)); });
}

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
    return selectRows(QStringLiteral("VantorFileData"), "OnSelectFromFileDataInfo",
                      QStringLiteral("SELECT * FROM VantorFileData WHERE ProcessId = ?"),
                      {{QString(), processId}}, [this](const QSqlRecord& row) {
                          FileDataInfo info;
                          info.FileName = textOf(row, "FileName");
                          info.FilePath = textOf(row, "FilePath");
                          info.FileSize = textOf(row, "FileSize");
                          info.FileStatus = textOf(row, "FileStatus");
                          info.Error = textOf(row, "Error");
                          m_fileDataInfo.append(info);
                      });
}

bool LocalDb::OnSelectFromEraseDeletedDataInfo(const QString& processId)
{
    m_deletedDataInfo.clear();
    return selectRows(QStringLiteral("OnUpdateProcessInfo"), "OnSelectFromEraseDeletedDataInfo",
                      QStringLiteral("SELECT * FROM VantorDeletedData WHERE ProcessId = ?"),
                      {{QString(), processId}}, [this](const QSqlRecord& row) {
                          DeletedDataInfo info;
                          info.DriveLabel = textOf(row, "DriveLabel");
                          info.TotalUnusedSpace = textOf(row, "TotalUnusedSpace");
                          info.ErasedUnusedSpace = textOf(row, "ErasedUnusedSpace");
                          info.Status = textOf(row, "Status");
                          m_deletedDataInfo.append(info);
                      });
}

bool LocalDb::OnSelectAllDataForAll(const QString& from, const QString& to, int kind)
{
    qCDebug(lcVantor) << "OnSelectAllDataForAll" << from << to << kind;
    m_processDataInfo.clear();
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
    if (type >= 0) {
        sql += QStringLiteral(" AND ProcessType = :type");
        binds.append({QStringLiteral(":type"), type});
    }
    return selectProcesses(*this, "OnSelectAllData", sql, binds);
}
