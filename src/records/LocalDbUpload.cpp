#include "records/CloudDocuments.h"
#include "records/CloudPosts.h"
#include "records/CloudSendLock.h"
#include "records/ErasingList.h"
#include "records/LocalDb.h"
#include "platform/Logging.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace {

std::atomic<const LocalDb::CloudLink*> g_cloud{nullptr};

// Rows sent in one post at most: a big run goes in several posts, each
// small enough for the service to take in its time.
constexpr int kRowsPerPost = 500;

// The link of a logged-in account, or null: nothing leaves the machine otherwise.
const LocalDb::CloudLink* loggedInCloud()
{
    const LocalDb::CloudLink* cloud = g_cloud.load();
    return cloud && cloud->loggedIn() ? cloud : nullptr;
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

CloudDocuments::CloudUser userOf(const LocalDb::CloudLink& cloud)
{
    return {cloud.userId(), cloud.scrambledPassword()};
}

// Takes one mark of the key, if there is one left.
bool takeMark(QHash<QString, int>& marks, const QString& key)
{
    auto it = marks.find(key);
    if (it == marks.end() || it.value() <= 0)
        return false;
    --it.value();
    return true;
}

} // namespace

// What came of the posts of one upload.
struct LocalDb::PostTally
{
    bool allTaken = true;
    int onItsWay = 0; // records sent before without an answer, not sent again
    CloudReply refusal; // the last post the cloud did not take
    QString lastReply;
    void add(const CloudReply& reply)
    {
        lastReply = reply.text;
        if (!reply.accepted()) {
            allTaken = false;
            refusal = reply;
        }
    }
};

namespace {

using Tally = LocalDb::PostTally;

// The documents of a process's stored rows, in the order they were stored,
// made from every value the row keeps.
QStringList storedRowDocuments(const QString& recordId, bool freeSpace, const CloudDocuments::CloudUser& user,
                               int cloudNumber)
{
    LocalDb::Connection connection(QStringLiteral("uploadRows"));
    QSqlQuery query(connection.db());
    query.prepare(freeSpace ? QStringLiteral("SELECT DriveLabel, TotalUnusedSpace, ErasedUnusedSpace, Status, "
                                             "FileStartTime, FileEndTime FROM VantorDeletedData "
                                             "WHERE ProcessID = ? ORDER BY rowid")
                            : QStringLiteral("SELECT FileName, FilePath, FileStatus, FileStartTime, FileEndTime, "
                                             "FileSize, Error FROM VantorFileData WHERE ProcessID = ? ORDER BY rowid"));
    query.addBindValue(recordId);
    QStringList documents;
    if (!query.exec()) {
        qWarning().noquote() << "LocalDb: the rows of" << recordId << "cannot be read:" << query.lastError().text();
        return documents;
    }
    auto text = [&query](int column) { return query.value(column).toString(); };
    while (query.next()) {
        documents << (freeSpace ? CloudDocuments::deletedDocument(user, text(0), text(1).toLongLong(),
                                                                  text(2).toLongLong(), text(3), text(4), text(5),
                                                                  cloudNumber)
                                : CloudDocuments::fileDocument(user, text(0), text(1), text(2), text(3), text(4),
                                                               text(5), cloudNumber, text(6)));
    }
    return documents;
}

// One post, its records marked in the records before it leaves and after its answer.
CloudReply postMarked(const LocalDb::CloudLink& cloud, const QString& recordId, const QString& operation,
                      const QString& json)
{
    const QStringList keys = CloudPosts::keys(operation, json);
    if (!CloudPosts::markSending(recordId, keys))
        return CloudReply(); // unmarked, it could be sent twice later: not sent
    const CloudReply reply = cloud.post(operation, json);
    CloudPosts::markOutcome(recordId, keys, reply);
    return reply;
}

// Posts a document unless the cloud took it (or may have) already, or an
// earlier post of the same upload failed: the cloud that did not take one
// post is not asked again within the upload, each time costing the same
// failure (a whole time-out for a silent one). The rest goes with the next upload.
void postUnlessMarked(const LocalDb::CloudLink& cloud, const QString& recordId, const QString& operation,
                      const QString& json, CloudPosts::Marks* marks, Tally* tally)
{
    const QString key = CloudPosts::keys(operation, json).value(0);
    if (takeMark(marks->taken, key))
        return;
    if (takeMark(marks->onItsWay, key)) {
        ++tally->onItsWay;
        return;
    }
    if (tally->allTaken)
        tally->add(postMarked(cloud, recordId, operation, json));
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

    CloudDocuments::InitialFacts f;
    f.processType = oneOf(process.ProcessType, {0, 1, 2, 4});
    const bool typeKnown = f.processType != 0 || process.ProcessType == QLatin1String("0");
    f.total = typeKnown ? process.TotalFiles.toInt() : 0;
    f.completed = process.SuccesfullErased.toInt();
    f.failed = process.FailedToErase.toInt();
    f.processStartTime = process.ProcessStartTime;
    f.processEndTime = process.ProcessEndTime;
    f.eraserType = oneOf(process.EraserType, {0, 1, 2});
    f.status = process.Status == QLatin1String("Aborted") ? QStringLiteral("1") : QStringLiteral("0");
    f.algorithm = user.WipingAlgorithm.toInt();
    f.verification = user.Verification.toInt();
    f.macAddress = user.MacAddress;
    f.osName = user.OSName;
    f.osVersion = user.OSVersion;
    f.computerName = user.ComputerName;
    f.manufacturer = user.Manufacturer;
    f.computerType = user.ComputerType;
    f.erasurePerson = user.ErasurePerson;
    f.validatorPerson = user.ValidatorPerson;
    f.erasureDepartment = user.DepartmentName;
    f.validatorDepartment = user.DepartmentAddress;
    f.signature = user.DigitalSignature;
    f.signatureBase64 = user.DigitalSignatureBase64;
    const QString reply =
        cloud->post(QStringLiteral("VantorFileInitialData"), CloudDocuments::initialDocument(userOf(*cloud), f))
            .text;
    qCDebug(lcVantor) << "OnCreateInitialString reply:" << reply;
    return reply;
}

QString LocalDb::OnCreateOfflineString(const QString& localId, const QString& cloudId)
{
    // One outcome per process is left in m_uploadSynced for the window to tell.
    m_uploadSynced.clear();
    const CloudLink* cloud = loggedInCloud();
    if (m_processDataInfo.isEmpty() || !postsRows(m_processDataInfo.last()))
        return QString();
    // Without a log-in, or without a number the rows may be filed under, they
    // stay local for a later attempt.
    const CloudProcessId::Claim claim = CloudProcessId::claimNumber(cloudId);
    if (!cloud || !claim.accepted()) {
        m_uploadSynced << false;
        return QString();
    }
    Tally tally;
    postStoredRows(*cloud, localId, cloudId.toInt(), &tally);
    const bool freeSpace = m_processDataInfo.last().ProcessType == QLatin1String("1");
    const bool synced = tally.allTaken && OnUpdateFileDataInfo(localId, cloudId, freeSpace);
    m_uploadSynced << synced;
    return tally.lastReply;
}

bool LocalDb::postsRows(const ProcessDataInfo& process)
{
    const QString& type = process.ProcessType;
    return type == QLatin1String("0") || type == QLatin1String("1") || type == QLatin1String("2") ||
           type == QLatin1String("4");
}

namespace {

LocalDb::UploadResult resultOf(LocalDb::UploadResult upload, const Tally& tally)
{
    upload.reply = tally.lastReply;
    upload.onItsWay = tally.onItsWay;
    upload.refusal = tally.refusal;
    return upload;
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
    // One sender per run: while the run's own posts may still leave (from
    // this process or another) or another upload sends it, nothing is sent
    // here, and what the records say is read only once it is ours.
    const CloudSendLock lock(processId);
    if (lock.state() != CloudSendLock::State::Held) {
        if (lock.state() == CloudSendLock::State::Failed)
            qWarning().noquote() << "LocalDb: the upload of" << processId << "cannot be locked:" << lock.error();
        upload.outcome = lock.state() == CloudSendLock::State::Busy ? UploadOutcome::BeingSent
                                                                    : UploadOutcome::RecordsLocked;
        return upload;
    }
    // A run still erasing (here or in another process, a scheduled one
    // say) is sent once it is over: its rows yet to come would be filed under
    // the id it has now, beside a process renamed to the cloud's number.
    if (ErasingList::isLive(processId)) {
        upload.outcome = UploadOutcome::BeingSent;
        return upload;
    }
    OnSelectFromProcessInfo(processId);
    if (m_processDataInfo.isEmpty())
        return upload;
    // Only what the cloud took whole is left alone: a run whose posts failed
    // after the cloud numbered it sends the rest under that number.
    if (m_processDataInfo.last().SendData == QLatin1String("1")) {
        upload.outcome = UploadOutcome::AlreadySynced;
        return upload;
    }
    if (!processId.startsWith(QLatin1String("Local")))
        return uploadNumberedProcess(processId);

    const QString reply = OnCreateInitialString(processId);
    const CloudProcessId::Claim claim = CloudProcessId::claim(reply);
    if (!claim.accepted()) {
        upload.reply = reply;
        upload.refusal = CloudReply(reply);
        switch (claim.verdict) {
        case CloudProcessId::Verdict::NotNumbered:
            break;
        case CloudProcessId::Verdict::Unlocked:
            upload.outcome = UploadOutcome::RecordsLocked;
            break;
        default:
            // The cloud took the process but its number cannot be taken: the
            // rows are not filed under it, and the run stays local.
            qWarning().noquote() << "LocalDb: process" << processId << "keeps its id: the cloud answered"
                                 << claim.answer;
            upload.outcome = UploadOutcome::IdRefused;
            upload.idVerdict = claim.verdict;
            upload.cloudId = claim.id;
            upload.idAnswer = claim.answer;
            break;
        }
        return upload;
    }
    upload.cloudId = claim.id;
    Tally tally;
    if (postsRows(m_processDataInfo.last()))
        postStoredRows(*cloud, processId, claim.id.toInt(), &tally);
    upload = resultOf(upload, tally);
    // The rows take the cloud's number even when a post failed: a retry then
    // sends only the rest, never a second initial record.
    if (OnUpdateFileDataInfo(processId, claim.id, true, tally.allTaken ? 1 : 0)) {
        upload.outcome = tally.allTaken ? UploadOutcome::Synced : UploadOutcome::Failed;
        return upload;
    }
    qWarning().noquote() << "LocalDb: process" << processId << "cannot take the cloud's id" << claim.id;
    upload.cloudId = processId;
    upload.outcome = UploadOutcome::RecordsLocked;
    return upload;
}

LocalDb::UploadResult LocalDb::uploadNumberedProcess(const QString& processId)
{
    UploadResult upload;
    upload.cloudId = processId;
    const CloudLink* cloud = loggedInCloud();
    if (!cloud || m_processDataInfo.isEmpty())
        return upload;
    // A number an older version took as it came: nothing is filed under it.
    if (!CloudProcessId::isServiceNumber(processId)) {
        upload.outcome = UploadOutcome::IdRefused;
        upload.idVerdict = CloudProcessId::Verdict::NotANumber;
        upload.idAnswer = processId.left(40);
        return upload;
    }
    const int number = processId.toInt();
    const ProcessDataInfo process = m_processDataInfo.last();
    OnSelectFromUserDataInfo(processId);
    const UserDataInfo user = m_userDataInfo.isEmpty() ? UserDataInfo() : m_userDataInfo.last();

    // The rows the cloud has not taken, then the process's final counts and
    // the run's digital identifier, as the run itself sends them at its end.
    Tally tally;
    if (postsRows(process))
        postStoredRows(*cloud, processId, number, &tally);
    CloudPosts::Marks marks = CloudPosts::marksOf(processId);
    const CloudDocuments::CloudUser cloudUser = userOf(*cloud);
    postUnlessMarked(*cloud, processId, QStringLiteral("VantorFinalData"),
                     CloudDocuments::finalDocument(cloudUser, number, process.TotalFiles.toInt(),
                                                   process.SuccesfullErased.toInt(), process.FailedToErase.toInt(),
                                                   process.ProcessStartTime, process.ProcessEndTime,
                                                   oneOf(process.ProcessType, {0, 1, 2, 4}), process.Status,
                                                   oneOf(process.EraserType, {0, 1, 2})),
                     &marks, &tally);
    if (!user.DigitalSignature.isEmpty() || !user.DigitalSignatureBase64.isEmpty())
        postUnlessMarked(*cloud, processId, QStringLiteral("UpdateVantorUserData"),
                         CloudDocuments::userDataUpdateDocument(cloudUser, number, user.DigitalSignature,
                                                                user.DigitalSignatureBase64),
                         &marks, &tally);
    upload = resultOf(upload, tally);
    if (tally.allTaken && OnUpdateSendData(processId, 1))
        upload.outcome = UploadOutcome::Synced;
    return upload;
}

void LocalDb::postStoredRows(const CloudLink& cloud, const QString& recordId, int cloudNumber, PostTally* tally)
{
    const CloudDocuments::CloudUser user = userOf(cloud);
    const bool freeSpace = m_processDataInfo.last().ProcessType == QLatin1String("1");
    const QString operation = freeSpace ? QStringLiteral("VantorDeletedData") : QStringLiteral("VantorFileLiveData");
    // Each row as its own post carried it, so the cloud gets the same values
    // and the records' marks know it again.
    const QStringList documents = storedRowDocuments(recordId, freeSpace, user, cloudNumber);
    CloudPosts::Marks marks = CloudPosts::marksOf(recordId);
    QStringList rest;
    auto send = [&] {
        // As in postUnlessMarked: nothing more after a post the cloud did not take.
        if (!rest.isEmpty() && tally->allTaken)
            tally->add(postMarked(cloud, recordId, operation, CloudDocuments::combined(rest)));
        rest.clear();
    };
    for (const QString& document : qAsConst(documents)) {
        const QString key = CloudPosts::keys(operation, document).value(0);
        if (takeMark(marks.taken, key))
            continue;
        if (takeMark(marks.onItsWay, key)) {
            ++tally->onItsWay;
            continue;
        }
        rest << document;
        if (rest.size() == kRowsPerPost)
            send();
    }
    send();
}
