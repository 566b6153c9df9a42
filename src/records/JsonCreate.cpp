#include "records/JsonCreate.h"

QJsonObject JsonCreate::OnCreateVantorFileData(const QString& fileName, const QString& filePath,
                                               const QString& status, const QString& fileStartTime,
                                               const QString& fileEndTime, const QString& fileSize,
                                               const QString& error, int processId) const
{
    QJsonObject o;
    o.insert(QStringLiteral("FileName"), fileName);
    o.insert(QStringLiteral("FilePath"), filePath);
    o.insert(QStringLiteral("Status"), status);
    o.insert(QStringLiteral("FileStartTime"), fileStartTime);
    o.insert(QStringLiteral("FileEndTime"), fileEndTime);
    o.insert(QStringLiteral("FileSize"), fileSize);
    o.insert(QStringLiteral("Error"), error);
    o.insert(QStringLiteral("ProcessID"), processId);
    return o;
}

QJsonObject JsonCreate::OnCreateVantorDeletedData(const QString& driveLetter, const QString& driveLabel,
                                                  qint64 totalUnusedSpace, qint64 erasedUnusedSpace,
                                                  const QString& status, const QString& fileStartTime,
                                                  const QString& fileEndTime, int processId) const
{
    QJsonObject o;
    o.insert(QStringLiteral("DriveLetter"), driveLetter);
    o.insert(QStringLiteral("DriveLabel"), driveLabel);
    o.insert(QStringLiteral("TotalUnusedSpace"), static_cast<double>(totalUnusedSpace));
    o.insert(QStringLiteral("ErasedUnusedSpace"), static_cast<double>(erasedUnusedSpace));
    o.insert(QStringLiteral("Status"), status);
    o.insert(QStringLiteral("FileStartTime"), fileStartTime);
    o.insert(QStringLiteral("FileEndTime"), fileEndTime);
    o.insert(QStringLiteral("ProcessID"), processId);
    return o;
}

QJsonObject JsonCreate::OnCreateProcessInfoData(int processId, int totalFiles, int successfullyErased,
                                                int failedToErase, const QString& processStartTime,
                                                const QString& processEndTime, int processType,
                                                int erasureType, const QString& status) const
{
    QJsonObject o;
    o.insert(QStringLiteral("ProcessId"), processId);
    o.insert(QStringLiteral("TotalFiles"), totalFiles);
    o.insert(QStringLiteral("SuccesfullyErased"), successfullyErased);
    o.insert(QStringLiteral("FailedToErase"), failedToErase);
    o.insert(QStringLiteral("ProcessStartTime"), processStartTime);
    o.insert(QStringLiteral("ProcessEndTime"), processEndTime);
    o.insert(QStringLiteral("ProcessType"), processType);
    o.insert(QStringLiteral("ErasureType"), erasureType);
    o.insert(QStringLiteral("Status"), status.isEmpty() ? QStringLiteral("Completed") : status);
    return o;
}

QJsonObject JsonCreate::OnCreateUserInfoData(const QString& userId, const QString& password) const
{
    QJsonObject o;
    o.insert(QStringLiteral("UserId"), userId);
    o.insert(QStringLiteral("Password"), password);
    return o;
}
