/*
 * Turns plain values into the indented JSON texts posted to the cloud. A builder for one record
 * has JsonCreate make the object, and document() puts it in a list of one beside the cloud user;
 * initialDocument() puts two records side by side itself. combined() works on finished texts
 * instead: it parses them and joins their lists. Nothing is kept between calls, so the functions
 * can be called in any order.
 */
#include "records/CloudDocuments.h"

#include "records/JsonCreate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char* const kJsonVersion = "6.0.0.0";

QJsonObject userObject(const CloudDocuments::CloudUser& user)
{
    return JsonCreate().OnCreateUserInfoData(user.userId, user.scrambledPassword);
}

// A document holds each record in a list of one, and the cloud user beside it.
QString document(const char* listKey, const QJsonObject& record, const CloudDocuments::CloudUser& user)
{
    QJsonObject doc;
    // A null key leaves the record out, which is how userInfoDocument() gets a document with the
    // cloud user alone.
    if (listKey)
        doc.insert(QLatin1String(listKey), QJsonArray{record});
    doc.insert(QStringLiteral("UserInfoData"), QJsonArray{userObject(user)});
    return QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Indented));
}

} // namespace

namespace CloudDocuments {

QString statusCode(const QString& status)
{
    // Two spellings count as done. The comparison is exact and case-sensitive, so "completed"
    // falls through to "1".
    if (status == QLatin1String("Completed") || status == QLatin1String("Successful"))
        return QStringLiteral("0");
    if (status == QLatin1String("Failed"))
        return QStringLiteral("2");
    return QStringLiteral("1");
}

QString fileDocument(const CloudUser& user, const QString& fileName, const QString& filePath,
                     const QString& status, const QString& startTime, const QString& endTime,
                     const QString& sizeText, int processId, const QString& error)
{
    // JsonCreate takes the error before the process id, the reverse of this function's own
    // parameters.
    return document("EraseFileData",
                    JsonCreate().OnCreateVantorFileData(fileName, filePath, statusCode(status), startTime, endTime,
                                                        sizeText, error, processId),
                    user);
}

QString deletedDocument(const CloudUser& user, const QString& volume, qint64 totalBytes, qint64 erasedBytes,
                        const QString& status, const QString& startTime, const QString& endTime, int processId)
{
    // The cloud tells a volume erased whole ("D") from one that was not ("C").
    const QString driveLetter =
        status == QLatin1String("Completed") ? QStringLiteral("D") : QStringLiteral("C");
    return document("EraseDeletedData",
                    JsonCreate().OnCreateVantorDeletedData(driveLetter, volume, totalBytes, erasedBytes,
                                                           statusCode(status), startTime, endTime, processId),
                    user);
}

QString finalDocument(const CloudUser& user, int processId, int total, int completed, int failed,
                      const QString& startTime, const QString& endTime, int processType,
                      const QString& status, int eraserType)
{
    // statusCode() is not used for a whole process: here "Failed" gives "1", where an item with
    // that status gets "2".
    const QString code = status == QLatin1String("Completed") ? QStringLiteral("0") : QStringLiteral("1");
    return document("ProcessInfo",
                    JsonCreate().OnCreateProcessInfoData(processId, total, completed, failed, startTime,
                                                         endTime, processType, eraserType, code),
                    user);
}

QString initialDocument(const CloudUser& user, const InitialFacts& f)
{
    const JsonCreate json;
    QJsonObject doc;
    // The process id is 0 because the cloud gives its number only in the answer to this post.
    // f.status is already a code and goes in as it is, unlike the status text finalDocument()
    // maps.
    doc.insert(QStringLiteral("ProcessInfo"),
               QJsonArray{json.OnCreateProcessInfoData(0, f.total, f.completed, f.failed, f.processStartTime,
                                                       f.processEndTime, f.processType, f.eraserType, f.status)});
    // Many neighbouring arguments are strings, so the compiler cannot catch two that are swapped.
    // The empty ones hold places in the order and cannot be dropped.
    doc.insert(QStringLiteral("VantorUserData"),
               QJsonArray{json.OnCreateVantorUserData(
                   0, f.algorithm, f.verification, 0, QString(), user.userId, QString::fromLatin1(kJsonVersion),
                   f.macAddress, QString(), f.osName, f.osVersion, f.computerName, f.signature,
                   f.erasurePerson, f.validatorPerson, QString(), f.erasureDepartment, f.validatorDepartment,
                   f.manufacturer, f.computerType, f.signatureBase64)});
    doc.insert(QStringLiteral("UserInfoData"), QJsonArray{userObject(user)});
    return QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Indented));
}

// Merges by key: two file documents with one record each become one "EraseFileData" list of two,
// in the order given, with a single "UserInfoData". An empty list gives an empty JSON object.
QString combined(const QStringList& documents)
{
    QJsonObject whole;
    for (const QString& text : documents) {
        // A text that does not parse gives an empty object, so it adds nothing and the others are
        // still joined.
        const QJsonObject doc = QJsonDocument::fromJson(text.toUtf8()).object();
        for (auto it = doc.constBegin(); it != doc.constEnd(); ++it) {
            // Without this skip the user would be listed once per document. The first one met is
            // kept, even if a later document names another.
            if (it.key() == QLatin1String("UserInfoData") && whole.contains(it.key()))
                continue;
            // This is a copy, empty for a key not met before, so the longer list has to be
            // inserted again below.
            QJsonArray records = whole.value(it.key()).toArray();
            for (const QJsonValue& record : it.value().toArray())
                records.append(record);
            whole.insert(it.key(), records);
        }
    }
    return QString::fromUtf8(QJsonDocument(whole).toJson(QJsonDocument::Indented));
}

QString userInfoDocument(const CloudUser& user)
{
    return document(nullptr, QJsonObject(), user);
}

QString userDataUpdateDocument(const CloudUser& user, int processId, const QString& signature,
                               const QString& signatureBase64)
{
    // Only the process id and the two signature texts are filled. They must keep the places
    // initialDocument() gives them: 1st, 13th and 21st.
    return document("VantorUserData",
                    JsonCreate().OnCreateVantorUserData(processId, 0, 0, 0, QString(), QString(), QString(),
                                                        QString(), QString(), QString(), QString(), QString(),
                                                        signature, QString(), QString(), QString(), QString(),
                                                        QString(), QString(), QString(), signatureBase64),
                    user);
}

} // namespace CloudDocuments
