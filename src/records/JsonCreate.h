#pragma once

#include <QJsonObject>
#include <QString>

// Builds the JSON documents of the records for the cloud. It holds no state.
class JsonCreate
{
public:
    JsonCreate() = default;

    QJsonObject OnCreateVantorFileData(const QString& fileName, const QString& filePath,
                                       const QString& status, const QString& fileStartTime,
                                       const QString& fileEndTime, const QString& fileSize,
                                       const QString& error, int processId) const;
    QJsonObject OnCreateVantorDeletedData(const QString& driveLetter, const QString& driveLabel,
                                          qint64 totalUnusedSpace, qint64 erasedUnusedSpace,
                                          const QString& status, const QString& fileStartTime,
                                          const QString& fileEndTime, int processId) const;
    // An empty status becomes "Completed".
    QJsonObject OnCreateProcessInfoData(int processId, int totalFiles, int successfullyErased,
                                        int failedToErase, const QString& processStartTime,
                                        const QString& processEndTime, int processType, int erasureType,
                                        const QString& status) const;
    QJsonObject OnCreateUserInfoData(const QString& userId, const QString& password) const;
};
