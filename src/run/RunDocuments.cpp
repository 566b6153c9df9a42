/*
 * Builds the JSON texts that report an erasure to the cloud, from plain arguments and without
 * keeping any state. JsonCreate makes the single records; document() puts one of them beside the
 * cloud user, and most public functions differ just in the list name and the record they hand it.
 * initialDocument() assembles its own object because it carries two records beside the user. Each
 * public function returns the finished text, and sending it is left to the caller.
 */
#include "run/RunDocuments.h"

#include "records/JsonCreate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Goes out in the user-data record of initialDocument(); userDataUpdateDocument() leaves that
// place empty.
const char* const kJsonVersion = "6.0.0.0";

QJsonObject userObject(const RunDocuments::CloudUser& user)
{
    return JsonCreate().OnCreateUserInfoData(user.userId, user.scrambledPassword);
}

// A document holds each record in a list of one, and the cloud user beside it.
QString document(const char* listKey, const QJsonObject& record, const RunDocuments::CloudUser& user)
{
    // QJsonObject keeps its keys sorted, so the order of the inserts has no effect on the text.
    QJsonObject doc;
    // A null key means there is no record to send: record is ignored and the document holds
    // UserInfoData alone, which is what userInfoDocument() relies on.
    if (listKey)
        doc.insert(QLatin1String(listKey), QJsonArray{record});
    doc.insert(QStringLiteral("UserInfoData"), QJsonArray{userObject(user)});
    return QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Indented));
}

} // namespace

namespace RunDocuments {

QString fileDocument(const CloudUser& user, const QString& fileName, const QString& filePath,
                     const QString& statusCode, const QString& startTime, const QString& endTime,
                     const QString& sizeText, int processId, const QString& error)
{
    // The error text is last in this signature but stands before processId in the record call.
    return document("EraseFileData",
                    JsonCreate().OnCreateVantorFileData(fileName, filePath, statusCode, startTime, endTime,
                                                        sizeText, error, processId),
                    user);
}

QString deletedDocument(const CloudUser& user, const QString& driveLetter, const QString& volume,
                        qint64 totalBytes, qint64 erasedBytes, const QString& statusCode,
                        const QString& startTime, const QString& endTime, int processId)
{
    return document("EraseDeletedData",
                    JsonCreate().OnCreateVantorDeletedData(driveLetter, volume, totalBytes, erasedBytes,
                                                           statusCode, startTime, endTime, processId),
                    user);
}

QString finalDocument(const CloudUser& user, int processId, int total, int completed, int failed,
                      const QString& startTime, const QString& endTime, int processType,
                      const QString& statusCode, int eraserType)
{
    // The record takes eraserType before statusCode, this function after it. The type and the
    // counts are all plain ints, so two of them swapped would still compile.
    return document("ProcessInfo",
                    JsonCreate().OnCreateProcessInfoData(processId, total, completed, failed, startTime,
                                                         endTime, processType, eraserType, statusCode),
                    user);
}

QString initialDocument(const CloudUser& user, const InitialFacts& f)
{
    const JsonCreate json;
    QJsonObject doc;
    // Process id, total, completed and failed all go out as 0 and the status empty; just the times
    // and the two types come from the facts.
    doc.insert(QStringLiteral("ProcessInfo"),
               QJsonArray{json.OnCreateProcessInfoData(0, 0, 0, 0, f.processStartTime, f.processEndTime,
                                                       f.processType, f.eraserType, QString())});
    // The arguments are told apart by position alone, and the empty strings hold places open. A
    // value added or dropped here shifts all those after it.
    doc.insert(QStringLiteral("VantorUserData"),
               QJsonArray{json.OnCreateVantorUserData(
                   0, f.algorithm, f.verification, 0, QString(), user.userId, QString::fromLatin1(kJsonVersion),
                   f.macAddress, QString(), f.osName, f.osVersion, f.computerName, QString(),
                   f.erasurePerson, f.validatorPerson, QString(), f.erasureDepartment, f.validatorDepartment,
                   f.manufacturer, f.computerType, QString())});
    doc.insert(QStringLiteral("UserInfoData"), QJsonArray{userObject(user)});
    return QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Indented));
}

QString userInfoDocument(const CloudUser& user)
{
    return document(nullptr, QJsonObject(), user);
}

QString userDataUpdateDocument(const CloudUser& user, int processId, const QString& signature,
                               const QString& signatureBase64)
{
    // The signature is the 13th argument and its Base64 text the 21st, two places that
    // initialDocument() leaves empty. Algorithm and verification are passed as 0 here, not as the
    // run's values.
    return document("VantorUserData",
                    JsonCreate().OnCreateVantorUserData(processId, 0, 0, 0, QString(), QString(), QString(),
                                                        QString(), QString(), QString(), QString(), QString(),
                                                        signature, QString(), QString(), QString(), QString(),
                                                        QString(), QString(), QString(), signatureBase64),
                    user);
}

} // namespace RunDocuments
