#include "records/JsonCreate.h"
#include "records/LocalDb.h"
#include "platform/Logging.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<const LocalDb::CloudLink*> g_cloud{nullptr};

// The link of a logged-in account, or null: nothing leaves the machine otherwise.
const LocalDb::CloudLink* loggedInCloud()
{
    const LocalDb::CloudLink* cloud = g_cloud.load();
    return cloud && cloud->loggedIn() ? cloud : nullptr;
}

// The status code the cloud expects for a stored file or free-space status.
QString statusCode(const QString& status)
{
    if (status == QLatin1String("Successful") || status == QLatin1String("Completed"))
        return QStringLiteral("0");
    if (status == QLatin1String("Failed"))
        return QStringLiteral("2");
    return QStringLiteral("1");
}

// The value of a stored text among the allowed ones, else 0.
int oneOf(const QString& text, std::initializer_list<int> allowed)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return 0;
    for (int a : allowed) {
        if (a == value && text == QString::number(a))
            return value;
    }
    return 0;
}

QJsonObject cloudUser(const LocalDb::CloudLink& cloud)
{
    return JsonCreate().OnCreateUserInfoData(cloud.userId(), cloud.scrambledPassword());
}

QString post(const LocalDb::CloudLink& cloud, const QString& operation, const QJsonObject& document)
{
    return cloud.post(operation, QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented)));
}

} // namespace

void LocalDb::setCloudLink(const CloudLink* link)
{
    g_cloud.store(link);
}

QString LocalDb::OnCreateInitialString(const QString& processId)
{
    // The rows are read whatever happens next: the second step of the upload
    // works on the process list left here, and a list left by an earlier
    // search would make it report on other processes.
    OnSelectFromProcessInfo(processId);
    OnSelectFromUserDataInfo(processId);
    // Nothing leaves the machine unless a cloud account is logged in.
    const CloudLink* cloud = loggedInCloud();
    if (!cloud)
        return QString();
    const ProcessDataInfo process =
        m_processDataInfo.isEmpty() ? ProcessDataInfo() : m_processDataInfo.last();
    const UserDataInfo user = m_userDataInfo.isEmpty() ? UserDataInfo() : m_userDataInfo.last();

    const int processType = oneOf(process.ProcessType, {0, 1, 2, 4});
    const bool typeKnown = processType != 0 || process.ProcessType == QLatin1String("0");
    const JsonCreate json;
    const QJsonObject processRecord = json.OnCreateProcessInfoData(
        0, typeKnown ? process.TotalFiles.toInt() : 0, process.SuccesfullErased.toInt(),
        process.FailedToErase.toInt(), process.ProcessStartTime, process.ProcessEndTime, processType,
        oneOf(process.EraserType, {0, 1, 2}),
        process.Status == QLatin1String("Aborted") ? QStringLiteral("1") : QStringLiteral("0"));
    const QJsonObject userRecord = json.OnCreateVantorUserData(
        0, user.WipingAlgorithm.toInt(), user.Verification.toInt(), 0, QString(), cloud->userId(),
        QStringLiteral("6.0.0.0"), user.MacAddress, QString(), user.OSName, user.OSVersion, user.ComputerName,
        user.DigitalSignature, user.ErasurePerson, user.ValidatorPerson, QString(), user.DepartmentName,
        user.DepartmentAddress, user.Manufacturer, user.ComputerType, user.DigitalSignatureBase64);

    QJsonObject document;
    document.insert(QStringLiteral("ProcessInfo"), QJsonArray{processRecord});
    document.insert(QStringLiteral("VantorUserData"), QJsonArray{userRecord});
    document.insert(QStringLiteral("UserInfoData"), QJsonArray{cloudUser(*cloud)});
    const QString reply = post(*cloud, QStringLiteral("VantorFileInitialData"), document);
    qCDebug(lcVantor) << "OnCreateInitialString reply:" << reply;
    return reply;
}

QString LocalDb::OnCreateOfflineString(const QString& localId, const QString& cloudId)
{
    // One outcome per process is left in m_uploadSynced for the window to tell.
    QVector<bool> outcomes;
    return postStoredRows(localId, cloudId, &outcomes, true);
}

namespace {

bool allTrue(const QVector<bool>& outcomes)
{
    return !outcomes.isEmpty() && std::all_of(outcomes.cbegin(), outcomes.cend(), [](bool b) { return b; });
}

bool acceptedReply(const QString& reply)
{
    return reply.trimmed().startsWith(QLatin1String("Success"));
}

} // namespace

LocalDb::UploadResult LocalDb::uploadStoredProcess(const QString& processId)
{
    UploadResult upload;
    const CloudLink* cloud = loggedInCloud();
    if (!cloud) {
        upload.outcome = UploadOutcome::NotLoggedIn;
        return upload;
    }
    OnSelectFromProcessInfo(processId);
    if (m_processDataInfo.isEmpty())
        return upload;
    // Only what the cloud took whole is left alone: a run whose posts failed
    // after the cloud numbered it is sent again under that number.
    if (m_processDataInfo.last().SendData == QLatin1String("1")) {
        upload.outcome = UploadOutcome::AlreadySynced;
        return upload;
    }
    if (!processId.startsWith(QLatin1String("Local")))
        return uploadNumberedProcess(processId);

    const QString reply = OnCreateInitialString(processId);
    upload.cloudId = cloud->processIdFromInitialReply(reply);
    QVector<bool> outcomes;
    upload.reply = postStoredRows(processId, upload.cloudId, &outcomes, false);
    if (upload.cloudId.isEmpty())
        return upload;
    const bool allSynced = allTrue(outcomes);
    // The rows take the cloud's number even when a post failed: a retry then
    // sends only the documents, never a second initial record.
    if (OnUpdateFileDataInfo(processId, upload.cloudId, true, allSynced ? 1 : 0)) {
        upload.outcome = allSynced ? UploadOutcome::Synced : UploadOutcome::Failed;
        return upload;
    }
    // The number is held by another stored run (from another account or an
    // earlier cloud): this run keeps its local id. The cloud has what it took.
    qWarning().noquote() << "LocalDb: process" << processId << "keeps its id: the cloud's id" << upload.cloudId
                         << "is already used by another stored run";
    upload.cloudId = processId;
    if (allSynced && OnUpdateSendData(processId, 1))
        upload.outcome = UploadOutcome::Synced;
    return upload;
}

LocalDb::UploadResult LocalDb::uploadNumberedProcess(const QString& processId)
{
    UploadResult upload;
    upload.cloudId = processId;
    const CloudLink* cloud = loggedInCloud();
    bool numeric = false;
    const int number = processId.toInt(&numeric);
    if (!cloud || !numeric || m_processDataInfo.isEmpty())
        return upload;
    const ProcessDataInfo process = m_processDataInfo.last();
    OnSelectFromUserDataInfo(processId);
    const UserDataInfo user = m_userDataInfo.isEmpty() ? UserDataInfo() : m_userDataInfo.last();

    QVector<bool> outcomes;
    postStoredRows(processId, processId, &outcomes, false);
    // The process's final counts and the run's digital identifier, as the run
    // itself sends them at its end.
    const JsonCreate json;
    QJsonObject final;
    final.insert(QStringLiteral("ProcessInfo"),
                 QJsonArray{json.OnCreateProcessInfoData(
                     number, process.TotalFiles.toInt(), process.SuccesfullErased.toInt(),
                     process.FailedToErase.toInt(), process.ProcessStartTime, process.ProcessEndTime,
                     oneOf(process.ProcessType, {0, 1, 2, 4}), oneOf(process.EraserType, {0, 1, 2}),
                     process.Status == QLatin1String("Completed") ? QStringLiteral("0") : QStringLiteral("1"))});
    final.insert(QStringLiteral("UserInfoData"), QJsonArray{cloudUser(*cloud)});
    upload.reply = post(*cloud, QStringLiteral("VantorFinalData"), final);
    outcomes.append(acceptedReply(upload.reply));
    if (!user.DigitalSignature.isEmpty() || !user.DigitalSignatureBase64.isEmpty()) {
        QJsonObject signature;
        signature.insert(QStringLiteral("VantorUserData"),
                         QJsonArray{json.OnCreateVantorUserData(
                             number, 0, 0, 0, QString(), QString(), QString(), QString(), QString(), QString(),
                             QString(), QString(), user.DigitalSignature, QString(), QString(), QString(),
                             QString(), QString(), QString(), QString(), user.DigitalSignatureBase64)});
        signature.insert(QStringLiteral("UserInfoData"), QJsonArray{cloudUser(*cloud)});
        upload.reply = post(*cloud, QStringLiteral("UpdateVantorUserData"), signature);
        outcomes.append(acceptedReply(upload.reply));
    }
    if (allTrue(outcomes) && OnUpdateSendData(processId, 1))
        upload.outcome = UploadOutcome::Synced;
    return upload;
}

QString LocalDb::postStoredRows(const QString& localId, const QString& cloudId, QVector<bool>* outcomes,
                               bool rename)
{
    const JsonCreate json;
    bool numeric = false;
    const int cloudNumber = cloudId.toInt(&numeric);
    QString result;
    m_uploadSynced.clear();
    const QVector<ProcessDataInfo> processes = m_processDataInfo;
    for (const ProcessDataInfo& process : processes) {
        const QString& type = process.ProcessType;
        const bool files =
            type == QLatin1String("2") || type == QLatin1String("0") || type == QLatin1String("4");
        const bool freeSpace = type == QLatin1String("1");
        if (!files && !freeSpace)
            continue;

        QJsonArray records;
        if (files) {
            OnSelectFromFileDataInfo(localId);
            for (const FileDataInfo& file : qAsConst(m_fileDataInfo)) {
                // The upload has always sent backslashes doubled; the stored record keeps its path.
                QString path = file.FilePath;
                path.replace(QLatin1String("\\"), QLatin1String("\\\\"));
                records.append(json.OnCreateVantorFileData(file.FileName, path, statusCode(file.FileStatus),
                                                           QString(), QString(), file.FileSize, file.Error,
                                                           cloudNumber));
            }
        } else {
            OnSelectFromEraseDeletedDataInfo(localId);
            for (const DeletedDataInfo& space : qAsConst(m_deletedDataInfo)) {
                const qint64 total = space.TotalUnusedSpace.toLongLong();
                const qint64 erased = space.ErasedUnusedSpace.toLongLong();
                qCDebug(lcVantor) << "Unused space" << total << erased;
                records.append(json.OnCreateVantorDeletedData(space.DriveLetter, space.DriveLabel, total,
                                                              erased, statusCode(space.Status), QString(),
                                                              QString(), cloudNumber));
            }
        }
        QJsonObject document;
        if (!records.isEmpty())
            document.insert(files ? QStringLiteral("EraseFileData") : QStringLiteral("EraseDeletedData"),
                            records);

        // Without a log-in, or without an id from the cloud, the rows cannot be
        // filed under a cloud process: they stay local for a later attempt.
        const CloudLink* cloud = loggedInCloud();
        if (!cloud || !numeric || cloudId.isEmpty()) {
            outcomes->append(false);
            m_uploadSynced << false;
            continue;
        }
        document.insert(QStringLiteral("UserInfoData"), QJsonArray{cloudUser(*cloud)});
        result =
            post(*cloud, files ? QStringLiteral("VantorFileLiveData") : QStringLiteral("VantorDeletedData"),
                 document);
        const bool synced = result == QLatin1String("Success") &&
                            (!rename || OnUpdateFileDataInfo(localId, cloudId, freeSpace));
        outcomes->append(synced);
        m_uploadSynced << synced;
    }
    return result;
}
