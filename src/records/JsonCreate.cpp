#include "records/JsonCreate.h"

QJsonObject JsonCreate::OnCreateVantorFileData(const QString& fileName, const QString& filePath,
                                               const QString& status, const QString& startTime,
                                               const QString& endTime, const QString& fileSize,
                                               const QString& error, int processId) const
{
    QJsonObject o;
    o.insert(QStringLiteral("FileName"), fileName);
    o.insert(QStringLiteral("FilePath"), filePath);
    o.insert(QStringLiteral("Status"), status);
    o.insert(QStringLiteral("FileStartTime"), startTime);
    o.insert(QStringLiteral("FileEndTime"), endTime);
    o.insert(QStringLiteral("FileSize"), fileSize);
    o.insert(QStringLiteral("Error"), error);
    o.insert(QStringLiteral("ProcessID"), processId);
    return o;
}

QJsonObject JsonCreate::OnCreateVantorDeletedData(const QString& driveLetter, const QString& driveLabel,
                                                  qint64 totalUnusedSpace, qint64 erasedUnusedSpace,
                                                  const QString& status, const QString& startTime,
                                                  const QString& endTime, int processId) const
{
    QJsonObject o;
    o.insert(QStringLiteral("DriveLetter"), driveLetter);
    o.insert(QStringLiteral("DriveLabel"), driveLabel);
    o.insert(QStringLiteral("TotalUnusedSpace"), double(totalUnusedSpace));
    o.insert(QStringLiteral("ErasedUnusedSpace"), double(erasedUnusedSpace));
    o.insert(QStringLiteral("Status"), status);
    o.insert(QStringLiteral("FileStartTime"), startTime);
    o.insert(QStringLiteral("FileEndTime"), endTime);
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

int JsonCreate::cloudAlgorithmCode(int algorithm)
{
    static const int kCodes[18] = {18, 16, 8, 15, 9, 12, 1, 3, 14, 10, 4, 7, 2, 5, 6, 11, 13, 0};
    return algorithm >= 0 && algorithm <= 17 ? kCodes[algorithm] : algorithm;
}

QJsonObject JsonCreate::OnCreateVantorUserData(
    int processId, int algorithm, int verification, int productId, const QString& emailId,
    const QString& userId, const QString& softwareVersion, const QString& macAddress,
    const QString& domainProfile, const QString& osName, const QString& osVersion,
    const QString& computerName, const QString& digitalSignature, const QString& erasurePerson,
    const QString& validatorPerson, const QString& erasureProcess, const QString& departmentName,
    const QString& departmentAddress, const QString& manufacturer, const QString& computerType,
    const QString& digitalSignatureBase64) const
{
    QJsonObject o;
    o.insert(QStringLiteral("ProcessId"), processId);
    o.insert(QStringLiteral("WipingAlgorithm"), cloudAlgorithmCode(algorithm));
    o.insert(QStringLiteral("Verification"), verification);
    o.insert(QStringLiteral("ProductID"), productId);
    o.insert(QStringLiteral("EmailId"), emailId);
    o.insert(QStringLiteral("UserID"), userId);
    o.insert(QStringLiteral("SoftwareVersion"), softwareVersion);
    o.insert(QStringLiteral("MacAddress"), macAddress);
    o.insert(QStringLiteral("DomainProfile"), domainProfile);
    o.insert(QStringLiteral("OSName"), osName);
    o.insert(QStringLiteral("OSVersion"), osVersion);
    o.insert(QStringLiteral("ComputerName"), computerName);
    o.insert(QStringLiteral("DigitalSignature"), digitalSignature);
    o.insert(QStringLiteral("ErasurePerson"), erasurePerson);
    o.insert(QStringLiteral("ValidatorPerson"), validatorPerson);
    o.insert(QStringLiteral("ErasureProcesse"), erasureProcess);
    o.insert(QStringLiteral("DepartmentName"), departmentName);
    o.insert(QStringLiteral("DepartmentAddress"), departmentAddress);
    // The maker of the computer the erasure ran on, as the system reports it.
    o.insert(QStringLiteral("Manufacturer"), manufacturer);
    o.insert(QStringLiteral("ComputerType"), computerType);
    o.insert(QStringLiteral("DigitalSignatureBase64"), digitalSignatureBase64);
    return o;
}

QJsonObject JsonCreate::OnCreateUserInfoData(const QString& userId, const QString& password) const
{
    QJsonObject o;
    o.insert(QStringLiteral("UserId"), userId);
    o.insert(QStringLiteral("Password"), password);
    return o;
}
