#pragma once

#include <QString>

class JsonCreate;

// The documents an erasure run sends to the cloud, built from plain values:
// the worker reports what happened, the run controller asks for the document
// and posts it. Every document carries the cloud user it is filed under.
namespace RunDocuments {

// The cloud user of a run: the user id and the password already scrambled.
struct CloudUser
{
    QString userId;
    QString scrambledPassword;
};

// One erased file or folder ("EraseFileData"); status is the outcome code 0, 1 or 2,
// error the item's note as its record keeps it.
QString fileDocument(const CloudUser& user, const QString& fileName, const QString& filePath,
                     const QString& statusCode, const QString& startTime, const QString& endTime,
                     const QString& sizeText, int processId, const QString& error = QString());
// One erased unused space ("EraseDeletedData").
QString deletedDocument(const CloudUser& user, const QString& driveLetter, const QString& volume,
                        qint64 totalBytes, qint64 erasedBytes, const QString& statusCode,
                        const QString& startTime, const QString& endTime, int processId);
// The end of a process ("ProcessInfo"); status "0" for a completed run, "1" otherwise.
QString finalDocument(const CloudUser& user, int processId, int total, int completed, int failed,
                      const QString& startTime, const QString& endTime, int processType,
                      const QString& statusCode, int eraserType = 1);

// The start of a run: process, computer and user data, cloud user.
struct InitialFacts
{
    QString processStartTime;
    QString processEndTime;
    int processType = 0;
    int eraserType = 1; // 1 standard, 2 scheduled
    int algorithm = 0;
    int verification = 0;
    QString macAddress, osName, osVersion, computerName, manufacturer, computerType;
    QString erasurePerson, validatorPerson, erasureDepartment, validatorDepartment;
};
QString initialDocument(const CloudUser& user, const InitialFacts& facts);
// The cloud user alone ("UserInfoData").
QString userInfoDocument(const CloudUser& user);
// The digital identifier of a finished process.
QString userDataUpdateDocument(const CloudUser& user, int processId, const QString& signature,
                               const QString& signatureBase64);

} // namespace RunDocuments
