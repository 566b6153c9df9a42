#pragma once

#include <QString>
#include <QStringList>

// The documents sent to the cloud, built from plain values in this one place:
// a run builds them from what the worker reports, the upload of a stored
// record from the rows that run stored, so a record uploaded later carries
// what its first post carried. Every document carries the cloud user it is
// filed under.
namespace CloudDocuments {

// The cloud user of a run: the user id and the password already scrambled.
struct CloudUser
{
    QString userId;
    QString scrambledPassword;
};

// The code the cloud expects for an item's stored status: "0" completed, "1"
// stopped (or any other text), "2" failed.
QString statusCode(const QString& status);

// One erased file or folder ("EraseFileData"), from its row's values; error is
// the item's note as its record keeps it.
QString fileDocument(const CloudUser& user, const QString& fileName, const QString& filePath,
                     const QString& status, const QString& startTime, const QString& endTime,
                     const QString& sizeText, int processId, const QString& error = QString());
// One erased unused space ("EraseDeletedData"), from its row's values.
QString deletedDocument(const CloudUser& user, const QString& volume, qint64 totalBytes, qint64 erasedBytes,
                        const QString& status, const QString& startTime, const QString& endTime,
                        int processId);
// The end of a process ("ProcessInfo"), from the process's status text: "0"
// for a completed run, "1" otherwise.
QString finalDocument(const CloudUser& user, int processId, int total, int completed, int failed,
                      const QString& startTime, const QString& endTime, int processType,
                      const QString& status, int eraserType = 1);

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
    // What a stored record adds when it is uploaded later; a run starting has none yet.
    int total = 0, completed = 0, failed = 0;
    QString status; // the process record's status code; empty sends "Completed"
    QString signature, signatureBase64;
};
QString initialDocument(const CloudUser& user, const InitialFacts& facts);
// Documents of one kind as one: their records in one list each, in order, and
// the cloud user of the first.
QString combined(const QStringList& documents);
// The cloud user alone ("UserInfoData").
QString userInfoDocument(const CloudUser& user);
// The digital identifier of a finished process.
QString userDataUpdateDocument(const CloudUser& user, int processId, const QString& signature,
                               const QString& signatureBase64);

} // namespace CloudDocuments
