#include "run/RunController.h"

#include "app/VantorApp.h"
#include "cloud/VantorCloudService.h"
#include "engine/MainWipeThread.h"
#include "engine/WipeNote.h"
#include "records/LocalDb.h"
#include "records/RecordsJournal.h"
#include "run/CloudPoster.h"
#include "run/RunRecords.h"
#include "run/WipeWorkerLink.h"
#include "volumes/ErasableVolumes.h"

#include <QMetaMethod>
#include <QThread>
#include <QTimer>

#include <cerrno>

#include <algorithm>

namespace {

RunController* g_active = nullptr;

} // namespace

RunController::RunController(const JobList& items, const Options& options, QObject* parent)
    : RunController(EraseRequestBuilder::countBytes(items), options, parent)
{
}

RunController::RunController(EraseRequest request, const Options& options, QObject* parent)
    : QObject(parent), m_items(std::move(request.items)), m_folders(std::move(request.folders)),
      m_totalBytes(request.totalBytes)
{
    qRegisterMetaType<WipeItemOutcome>();
    qRegisterMetaType<WipeOutcomeBatch>();
    // The method and verification are those the request was made with: the
    // settings as they are now, at the user's confirmation.
    const VantorApp* app = VantorApp::GetInstance();
    m_facts.erasureKind = options.processType;
    m_facts.processMode = options.eraserType;
    m_facts.page = options.page;
    m_facts.algorithmId = app->m_algorithmId;
    m_facts.algorithmName = app->OnGetAlgorithm(app->m_algorithmId);
    m_facts.verification = app->effectiveVerification();
}

RunController::~RunController()
{
    releaseWorker();
    if (g_active == this) {
        g_active = nullptr;
        VantorApp::GetInstance()->m_bErasureRunning = false;
    }
}

RunController* RunController::active()
{
    return g_active;
}

bool RunController::everyItemCompleted() const
{
    if (!m_finished || m_outcome == Outcome::NothingErased)
        return false;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.type(i) != APPWIPINGINFO::PlistTrace && !m_items.completed(i))
            return false;
    }
    return true;
}

bool RunController::start()
{
    // One erasure at a time: a second run never starts a second worker.
    if (g_active || m_outcome != Outcome::NotStarted)
        return false;
    // A run by hand never erases beside another process's run: that one
    // holds the mark (a scheduled run of this process took it already).
    if (m_facts.processMode != 2 && !RunLock::heldHere() && !m_runMark.tryAcquire()) {
        m_busyElsewhere = true;
        return false;
    }
    g_active = this;
    m_outcome = Outcome::Running;
    VantorApp* app = VantorApp::GetInstance();
    app->m_bErasureRunning = true;

    // A volume can go away between the choice and the start; its free space is then not erased at all.
    bool volumesThere = true;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.type(i) == APPWIPINGINFO::UnusedSpace && !ErasableVolumes::findErasableVolume(m_items.path(i)))
            volumesThere = false;
    }
    m_worker = volumesThere ? WipeWorkerLink::create(this) : nullptr;
    if (!m_worker) {
        m_nothingErased = true;
        for (int i = 0; i < m_items.size(); ++i) {
            APPWIPINGINFO item = m_items.at(i);
            item.status = QStringLiteral("Failed");
            // Each item says why: its volume went away, or the erasure could not start at all.
            const bool gone =
                item.type == APPWIPINGINFO::UnusedSpace && !ErasableVolumes::findErasableVolume(item.path);
            item.note = gone ? NoteRefused : NoteIncomplete;
            item.noteSubject = item.type == APPWIPINGINFO::PlistTrace ? item.name : item.path;
            item.noteBytes = gone ? ENOENT : 0;
            m_items.replace(i, item);
        }
        QMetaObject::invokeMethod(this, &RunController::finishRun, Qt::QueuedConnection);
        return true;
    }
    WipeWorkerLink::resetBytes(m_worker);
    WipeWorkerLink::setHeld(m_worker, m_held);
    // The worker emits from its own thread; every handler runs queued on this object's thread.
    connect(m_worker, SIGNAL(WipingStart(QString)), this, SIGNAL(itemStarted(QString)));
    connect(m_worker, SIGNAL(WipingStatus(qint64, QString)), this, SIGNAL(progress(qint64, QString)));
    connect(m_worker, SIGNAL(WipingStep(int, QString)), this, SIGNAL(stepChanged(int, QString)));
    connect(m_worker, SIGNAL(WipingComplete()), this, SLOT(finishRun()));
    if (auto* wiper = qobject_cast<MainWipeThread*>(m_worker)) {
        connect(wiper, &MainWipeThread::ItemsFinished, this, &RunController::onItemsFinished);
        connect(wiper, &MainWipeThread::Holding, this, &RunController::held);
        connect(wiper, &MainWipeThread::OnSendLiveData, this,
                [this](const QString& json) { post(QLatin1String(RunRecords::liveOperation()), json); });
        connect(wiper, &MainWipeThread::OnSendDeletedData, this,
                [this](const QString& json) { post(QLatin1String(RunRecords::deletedOperation()), json); });
        connect(wiper, &MainWipeThread::OnSendFinalData, this,
                [this](const QString& json) { post(QLatin1String(RunRecords::finalOperation()), json); });
    }

    // The process id, the times and the start rows are settled before the worker
    // starts, so the worker gets a finished run context and files its rows under it.
    m_facts.processStartTime = VantorApp::OnChangeDateTime();
    m_facts.processEndTime = m_facts.processStartTime;
    RunRecords::takeUserFacts(&m_facts);
    if (app->cloudConnected() == 1) {
        connect(CloudPoster::instance(), &CloudPoster::replied, this, &RunController::onPosterReply);
        m_initialTicket = CloudPoster::instance()->post(
            QLatin1String(RunRecords::initialOperation()),
            CloudDocuments::initialDocument(RunRecords::cloudUser(m_facts), RunRecords::initialFacts(m_facts)));
        m_pendingPosts.insert(m_initialTicket);
        // The answer is waited for no longer than one post may take, even when
        // the post waits behind earlier ones: then the run goes on locally.
        m_initialLimit = new QTimer(this);
        m_initialLimit->setSingleShot(true);
        connect(m_initialLimit, &QTimer::timeout, this, [this] {
            if (m_workerStarted || m_finished || !m_pendingPosts.remove(m_initialTicket))
                return;
            settleProcessAndStart(QString());
            checkSettled();
        });
        m_initialLimit->start(VantorCloudService::postTimeLimitMs());
        m_contactingCloud = true;
        emit contactingCloudChanged(true);
    } else {
        settleProcessAndStart(QString());
    }
    return true;
}

void RunController::requestStop()
{
    if (m_finished || m_stopRequested)
        return;
    m_stopRequested = true;
    if (m_workerStarted) {
        // Stop first: a held worker leaves its hold for the stop, never for one more write.
        WipeWorkerLink::requestStop(m_worker);
        WipeWorkerLink::setHeld(m_worker, false);
    }
}

void RunController::hold(bool held)
{
    m_held = held;
    // A worker not started yet takes the hold with its items.
    if (m_worker)
        WipeWorkerLink::setHeld(m_worker, held && !m_stopRequested);
}

void RunController::onPosterReply(quint64 ticket, const QString& operation, const QString& reply)
{
    Q_UNUSED(operation);
    if (!m_pendingPosts.remove(ticket))
        return;
    if (ticket == m_initialTicket) {
        if (!m_workerStarted && !m_finished)
            settleProcessAndStart(reply);
    } else if (!CloudReply::accepted(reply)) {
        m_postRefused = true;
    }
    checkSettled();
}

void RunController::settleProcessAndStart(const QString& initialReply)
{
    if (m_initialLimit)
        m_initialLimit->stop();
    VantorApp* app = VantorApp::GetInstance();
    CloudProcessId::Claim claim;
    if (app->cloudConnected() == 1)
        claim = CloudProcessId::claim(initialReply);
    if (claim.accepted()) {
        app->setCloudConnected(1);
        m_facts.processId = claim.id;
        m_sendLock = claim.lock;
    } else {
        m_facts.processId = RunRecords::numberLocally();
        // The cloud took the run but its number cannot be used (an earlier
        // erasure's record has it, or it is no number the cloud gives):
        // filed under it, this run would mix with another or never be found
        // again. It keeps a record of its own under a local id, not sent, for
        // Upload. The account is still logged in: only this run's number was unusable.
        if (claim.verdict != CloudProcessId::Verdict::NotNumbered) {
            qWarning().noquote() << "Erasure: the cloud's answer" << claim.answer
                                 << "gives no number this run can take; it is kept locally as"
                                 << m_facts.processId;
            m_cloudIdRefusal = claim;
            m_cloudIdRefusal.lock.reset();
            app->setCloudConnected(1);
        }
    }
    m_facts.cloud = claim.accepted();
    // Before the run's first row: from its start on, the lock of its list
    // tells every start of the program that the run is going on. The room
    // to keep the items ahead is taken now, or nothing is erased.
    m_ahead = std::make_shared<ErasingList>();
    const bool aheadReady = m_ahead->begin(m_facts.processId, m_facts.processStartTime, m_facts.erasureKind,
                                           m_facts.processMode, m_items, &m_refusal);
    // A method nobody chose is not used: the settings file that holds the
    // user's choice could not be read, and nothing was chosen since.
    const QString unread = app->settingsUnread();
    const bool methodUnknown = aheadReady && !unread.isEmpty();
    if (methodUnknown)
        m_refusal = refusalText(Refusal::SettingsUnreadable, {app->m_settingsPath, unread});
    const int lostBefore = m_writer.rowsLost();
    // The run's row counts every item it was given from the start: a run
    // that never ends still shows them all.
    m_facts.total = 0;
    for (int i = 0; i < m_items.size(); ++i)
        m_facts.total += m_items.type(i) == APPWIPINGINFO::PlistTrace ? 0 : 1;
    RunRecords::insertInitialRows(m_writer, m_facts);
    // Neither the database nor its journal takes the run's rows: what it
    // erased would have no record, so it erases nothing.
    if (aheadReady && !methodUnknown && m_writer.rowsLost() > lostBefore)
        m_refusal = QStringLiteral("the records of this erasure can be written neither to %1 nor to %2")
                        .arg(LocalDb::databasePath(), RecordsJournal::path());
    // Told once the run has its id and knows whether the cloud takes its records.
    if (m_contactingCloud) {
        m_contactingCloud = false;
        emit contactingCloudChanged(false);
    }
    if (m_facts.cloud) {
        const CloudDocuments::CloudUser user = RunRecords::cloudUser(m_facts);
        if (m_facts.page == PageFilesFolders || m_facts.page == PageTraces)
            post(QLatin1String(RunRecords::liveOperation()), CloudDocuments::userInfoDocument(user));
        else if (m_facts.page == PageUnusedSpace)
            post(QLatin1String(RunRecords::deletedOperation()), CloudDocuments::userInfoDocument(user));
    }

    if (m_stopRequested) {
        m_ahead->end(true);
        m_ahead.reset();
        // Stopped while the process id was being settled: nothing was touched,
        // and every chosen item is recorded as not erased.
        const QString now = VantorApp::OnChangeDateTime();
        int left = 0;
        for (int i = 0; i < m_items.size(); ++i) {
            if (m_items.type(i) == APPWIPINGINFO::PlistTrace)
                continue;
            ++left;
            APPWIPINGINFO item = m_items.at(i);
            recordItem(MainWipeThread::notReached(i, item, now));
            m_items.replace(i, item);
        }
        m_facts.total = left;
        m_facts.completed = 0;
        m_facts.failed = left;
        m_facts.processEndTime = now;
        m_writer.write(
            RecordRows::processEnd(m_facts.processId, left, 0, left, now, QStringLiteral("Aborted"), 0));
        QMetaObject::invokeMethod(this, &RunController::finishRun, Qt::QueuedConnection);
        return;
    }
    if (!aheadReady || methodUnknown || m_writer.rowsLost() > lostBefore) {
        refuseStart();
        return;
    }
    m_workerStarted = true;
    WipeRunContext context;
    context.ahead = m_ahead;
    context.folders = m_folders;
    context.outcomesTaken = m_outcomesTaken;
    if (m_facts.cloud)
        context.documents = RunRecords::workerDocuments(m_facts);
    // Sized once for every item: the worker has the items until it is released.
    m_itemsRecorded.resize(int(m_items.size()));
    WipeWorkerLink::setRun(m_worker, context, &m_items);
    m_worker->start(QThread::HighestPriority);
}

void RunController::refuseStart()
{
    // Nothing was erased: nothing is left for the next start to record.
    if (m_ahead)
        m_ahead->end(true);
    m_ahead.reset();
    m_nothingErased = true;
    qWarning().noquote() << QStringLiteral("Erasure %1 not started: %2; nothing was erased.")
                                .arg(m_facts.processId, m_refusal);
    const QString now = VantorApp::OnChangeDateTime();
    int refused = 0;
    for (int i = 0; i < m_items.size(); ++i)
        refused += m_items.type(i) == APPWIPINGINFO::PlistTrace ? 0 : 1;
    m_resultStatus = MainWipeThread::outcomeText(MainWipeThread::Failed);
    // The run's own status first, on its own: where room is short, it is the
    // one row that has to get in.
    m_writer.write(RecordRows::processEnd(m_facts.processId, refused, 0, refused, now, m_resultStatus, 0));
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.type(i) == APPWIPINGINFO::PlistTrace)
            continue;
        APPWIPINGINFO item = m_items.at(i);
        item.status = MainWipeThread::outcomeText(MainWipeThread::Failed);
        item.note = NoteRejected;
        item.noteSubject = m_refusal;
        item.noteBytes = 0;
        m_items.replace(i, item);
        WipeItemOutcome outcome{i, item, now, now, MainWipeThread::sizeText(0), item.path, 0};
        if (item.type == APPWIPINGINFO::UnusedSpace)
            outcome.fileName.clear();
        recordItem(outcome);
    }
    m_facts.total = refused;
    m_facts.completed = 0;
    m_facts.failed = refused;
    m_facts.processEndTime = now;
    QMetaObject::invokeMethod(this, &RunController::finishRun, Qt::QueuedConnection);
}

void RunController::post(const QString& operation, const QString& json)
{
    if (!m_facts.cloud || json.isEmpty())
        return;
    if (m_pendingPosts.isEmpty() && m_initialTicket == 0)
        connect(CloudPoster::instance(), &CloudPoster::replied, this, &RunController::onPosterReply,
                Qt::UniqueConnection);
    m_pendingPosts.insert(CloudPoster::instance()->post(operation, json, m_facts.processId, m_sendLock));
}

void RunController::onItemsFinished(const WipeOutcomeBatch& outcomes)
{
    // The single outcomes are told only to a receiver there is: asked once a
    // batch, not for each of thousands of files.
    static const QMetaMethod single = QMetaMethod::fromSignal(&RunController::itemFinished);
    const bool told = isSignalConnected(single);
    for (const WipeItemOutcome& outcome : outcomes) {
        // The items themselves are taken from the worker when it is released:
        // copying each one here as well would keep a second list of them all.
        ++m_outcomesReceived;
        recordItem(outcome);
        if (told)
            emit itemFinished(outcome);
    }
    m_outcomesTaken->store(m_outcomesReceived);
}

void RunController::recordItem(const WipeItemOutcome& outcome)
{
    // An item erased after all, later in the run: its row says so now.
    if (outcome.revised) {
        m_writer.add(RecordRows::itemRevision(m_facts.processId, outcome));
        return;
    }
    // Each item once: an outcome still queued when the worker was released has
    // been written from the worker's own list already.
    if (outcome.index >= 0) {
        if (outcome.index >= m_itemsRecorded.size())
            m_itemsRecorded.resize(std::max(outcome.index + 1, int(m_items.size())));
        if (m_itemsRecorded.testBit(outcome.index))
            return;
        m_itemsRecorded.setBit(outcome.index);
    }
    m_writer.addItem(m_facts.processId, outcome);
}

bool RunController::recordSkipped()
{
    if (m_outcome != Outcome::NotStarted)
        return false;
    m_facts.processStartTime = VantorApp::OnChangeDateTime();
    m_facts.processEndTime = m_facts.processStartTime;
    m_facts.status = QStringLiteral("Skipped");
    m_facts.processId = RunRecords::numberLocally();
    return m_writer.write(RecordRows::processStart(
        m_facts.processId, m_items.size(), 0, 0, m_facts.processStartTime, m_facts.processEndTime,
        m_facts.erasureKind, m_facts.processMode, m_facts.status, 0));
}

void RunController::releaseWorker()
{
    if (!m_worker)
        return;
    QThread* worker = m_worker;
    m_worker = nullptr;
    disconnect(worker, nullptr, this, nullptr);
    WipeWorkerLink::requestStop(worker);
    worker->wait();
    JobList items;
    WipeRunResult result;
    QList<WipeItemOutcome> outcomes;
    if (WipeWorkerLink::takeResult(worker, &items, &result, &outcomes, m_outcomesReceived) &&
        m_workerStarted) {
        // The rows of items whose report had not arrived yet, then the process's end.
        for (const WipeItemOutcome& outcome : qAsConst(outcomes))
            recordItem(outcome);
        // A run some of whose rows are lost is no completed run, whatever its items did.
        m_writer.flush();
        if (m_writer.rowsLost() > 0 &&
            result.status == MainWipeThread::outcomeText(MainWipeThread::Completed))
            result.status = MainWipeThread::outcomeText(MainWipeThread::Failed);
        m_writer.add(RecordRows::runEnd(m_facts.processId, result));
        m_writer.flush();
        m_items = std::move(items);
        m_facts.total = result.total;
        m_facts.completed = result.completed;
        m_facts.failed = result.failed;
        if (!result.processEndTime.isEmpty())
            m_facts.processEndTime = result.processEndTime;
        m_resultStatus = result.status;
    }
    delete worker;
}

void RunController::finishRun()
{
    if (m_finished || m_outcome == Outcome::NotStarted)
        return;
    m_finished = true;
    releaseWorker();
    m_runMark.release();

    // A stop asked for before the worker began still makes this a stopped run.
    const bool aborted = m_stopRequested;
    m_aborted = aborted;
    if (aborted) {
        // Items the worker never reached were not erased.
        for (int i = 0; i < m_items.size(); ++i) {
            if (!m_items.status(i).isEmpty() || m_items.type(i) == APPWIPINGINFO::PlistTrace)
                continue;
            APPWIPINGINFO item = m_items.at(i);
            MainWipeThread::markNotReached(item);
            m_items.replace(i, item);
        }
    }
    if (m_nothingErased) {
        m_outcome = Outcome::NothingErased;
    } else {
        // The identifier describes the process as its row was stored at the end, status included
        // (a run with a failed item is "Failed", not "Completed"), always in English.
        m_facts.status = m_resultStatus;
        if (m_facts.status.isEmpty())
            m_facts.status = aborted ? QStringLiteral("Aborted") : QStringLiteral("Completed");
        RunRecords::signRun(&m_facts, m_writer);
        if (m_facts.cloud)
            post(QLatin1String(RunRecords::userDataOperation()),
                 CloudDocuments::userDataUpdateDocument(RunRecords::cloudUser(m_facts),
                                                      m_facts.processId.toInt(), m_facts.digitalSignature,
                                                      m_facts.digitalSignatureBase64));
        if (aborted)
            m_outcome = Outcome::Aborted;
        else
            m_outcome =
                everyItemCompleted() && m_writer.rowsLost() == 0 ? Outcome::Completed : Outcome::Failed;
    }

    // Every row of the run is stored (or kept aside) before anyone hears the run is over.
    m_writer.flush();
    // The items kept ahead go once every row is stored; otherwise the next
    // start records them from there.
    // A run whose rows could not all be stored leaves them there, with how it
    // ended as the user was told then: it ran to its end.
    if (m_ahead) {
        const QString told = m_outcome == Outcome::Completed ? QStringLiteral("Completed")
                             : m_outcome == Outcome::Aborted ? QStringLiteral("Aborted")
                             : m_outcome == Outcome::Failed  ? QStringLiteral("Failed")
                                                             : QString();
        m_ahead->end(m_writer.rowsLost() == 0, told, m_facts.processEndTime);
    }
    VantorApp::GetInstance()->m_bErasureRunning = false;
    if (g_active == this)
        g_active = nullptr;
    emit finished();
    checkSettled();
}

void RunController::checkSettled()
{
    if (!m_finished || m_settled || !m_pendingPosts.isEmpty())
        return;
    m_settled = true;
    // Marked as sent only when the cloud took every document of the run: a run
    // with one lost post stays unsent, so the upload of stored records can send it again.
    const bool sent = m_facts.cloud && !m_postRefused && !m_nothingErased;
    if (sent)
        m_writer.write(RecordRows::sendData(m_facts.processId, 1));
    // Every post is done and the records say so: another sender may take over.
    m_sendLock.reset();
    emit cloudSettledChanged(sent);
    if (m_deleteWhenSettled)
        deleteLater();
}

void RunController::deleteWhenSettled()
{
    setParent(nullptr);
    m_deleteWhenSettled = true;
    // Nobody reads the items any more; only the cloud's answers may still come.
    m_items = decltype(m_items)();
    if (m_settled || m_outcome == Outcome::NotStarted)
        deleteLater();
}
