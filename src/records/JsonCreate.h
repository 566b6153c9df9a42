#pragma once

#include <QJsonObject>
#include <QString>

// Builds the JSON records that travel to the cloud. It holds no state, so the
// GUI thread and the erasure worker may use it at the same time. The key names
// (spelling and case included) are the cloud API's.
class JsonCreate
{
public:
    JsonCreate() = default;

    // One erased file or folder item.
    QJsonObject OnCreateVantorFileData(const QString& fileName, const QString& filePath,
                                       const QString& status, const QString& startTime,
                                       const QString& endTime, const QString& fileSize, const QString& error,
                                       int processId) const;
    // One erased unused space of a volume.
    QJsonObject OnCreateVantorDeletedData(const QString& driveLetter, const QString& driveLabel,
                                          qint64 totalUnusedSpace, qint64 erasedUnusedSpace,
                                          const QString& status, const QString& startTime,
                                          const QString& endTime, int processId) const;
    // One process; an empty status is sent as "Completed".
    QJsonObject OnCreateProcessInfoData(int processId, int totalFiles, int successfullyErased,
                                        int failedToErase, const QString& processStartTime,
                                        const QString& processEndTime, int processType, int erasureType,
                                        const QString& status) const;
    // The computer and its user; the algorithm id is sent as the cloud's code.
    QJsonObject OnCreateVantorUserData(int processId, int algorithm, int verification, int productId,
                                       const QString& emailId, const QString& userId,
                                       const QString& softwareVersion, const QString& macAddress,
                                       const QString& domainProfile, const QString& osName,
                                       const QString& osVersion, const QString& computerName,
                                       const QString& digitalSignature, const QString& erasurePerson,
                                       const QString& validatorPerson, const QString& erasureProcess,
                                       const QString& departmentName, const QString& departmentAddress,
                                       const QString& manufacturer, const QString& computerType,
                                       const QString& digitalSignatureBase64) const;
    // The cloud user; the password is passed on as given (already scrambled by the caller).
    QJsonObject OnCreateUserInfoData(const QString& userId, const QString& password) const;

    // The cloud's code of one of the program's algorithm ids; ids it has no
    // code for are sent unchanged.
    static int cloudAlgorithmCode(int algorithm);
};
