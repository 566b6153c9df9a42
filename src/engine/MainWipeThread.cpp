#include "engine/MainWipeThread.h"

#include "app/VantorApp.h"
#include "engine/WipeTypes.h"
#include "platform/Root.h"
#include "platform/RunLock.h"
#include "platform/SystemFacts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

QStringList RootFolderPath;

int MainWipeThread::s_startPauseMs = 3000;
int MainWipeThread::s_livePauseMs = 100;
int MainWipeThread::s_deletedPauseMs = 200;
int MainWipeThread::s_progressIntervalMs = 100;

namespace {

const char* const kOutcomeTexts[] = {
    QT_TRANSLATE_NOOP("QThread", "Completed"),
    QT_TRANSLATE_NOOP("QThread", "Aborted"),
    QT_TRANSLATE_NOOP("QThread", "Failed"),
};

// The code of an outcome in the item documents.
QString itemCode(MainWipeThread::Outcome outcome)
{
    return QString::number(static_cast<int>(outcome));
}

QString userInfoPassword(VantorApp* app)
{
    return app->encryptPassToXOR(app->m_activeCloudPassword);
}

QString documentText(const char* listKey, const QJsonObject& object, VantorApp* app)
{
    QJsonObject doc;
    doc.insert(QLatin1String(listKey), QJsonArray{object});
    doc.insert(QStringLiteral("UserInfoData"), QJsonArray{app->m_jsonCreate.OnCreateUserInfoData(
                                                   app->m_activeCloudUser, userInfoPassword(app))});
    return QString::fromUtf8(QJsonDocument(doc).toJson());
}

// On the newer macOS releases the start-up volume's free space lives on its
// data volume; elsewhere a volume path is used as it is.
QString volumePathForSystem(const QString& path)
{
    if (path != QLatin1String("/") ||
        !SystemFacts::osName().contains(QLatin1String("mac"), Qt::CaseInsensitive))
        return path;
    const QString version = SystemFacts::osVersion();
    qDebug() << "MainWipeThread: system version" << version;
    for (const char* major : {"14.", "15.", "26."}) {
        if (version.startsWith(QLatin1String(major)))
            return Root::path(QStringLiteral("/System/Volumes/Data"));
    }
    return path;
}

} // namespace

MainWipeThread::MainWipeThread(QObject* parent) : QThread(parent)
{
    m_ctx.stopFlag = &m_bStop;
    m_progressClock.start();
}

MainWipeThread::~MainWipeThread() = default;

void MainWipeThread::setChunkSize(qint64 bytes)
{
    // A multiple of the I/O block keeps every pattern in phase from block to block.
    m_bufferSize = std::max(m_ctx.blockSize, bytes / m_ctx.blockSize * m_ctx.blockSize);
    m_ctx.chunkSize = m_bufferSize;
}

QString MainWipeThread::outcomeText(Outcome outcome)
{
    return QString::fromLatin1(kOutcomeTexts[static_cast<int>(outcome)]);
}

QString MainWipeThread::outcomeDisplayText(const QString& storedText)
{
    for (const char* text : kOutcomeTexts) {
        if (storedText == QLatin1String(text))
            return QCoreApplication::translate("QThread", text);
    }
    return storedText;
}

QString MainWipeThread::sizeText(qint64 bytes)
{
    const double kb = double(bytes) / 1000.0;
    if (bytes < 1000)
        return QString::number(kb, 'f', 2);
    return QString::number(static_cast<qint64>(kb));
}

bool MainWipeThread::prepareBuffers()
{
    m_ctx.chunkSize = m_bufferSize;
    return m_ctx.allocate();
}

void MainWipeThread::pause(int ms)
{
    QElapsedTimer t;
    t.start();
    while (!m_bStop.load() && t.elapsed() < ms)
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(20, ms - t.elapsed())));
}

void MainWipeThread::reportProgress(const QString& path, qint64 bytes, bool force)
{
    const qint64 now = m_progressClock.elapsed();
    if (!force && m_lastProgressMs >= 0 && now - m_lastProgressMs < s_progressIntervalMs)
        return;
    m_lastProgressMs = now;
    emit WipingStatus(bytes, path);
}

bool MainWipeThread::runChunk(qint64 offset, qint64& length, int algorithm, int verification,
                              const ChunkPlan& plan, const QString& progressPath, bool* sequenceOk)
{
    const qint64 base = m_bytesDone.load();
    const qint64 planned = length;
    m_ctx.onBlockWritten = [&](double done) {
        reportProgress(progressPath, base + static_cast<qint64>(done * double(planned)), false);
    };
    const bool counted = wipeChunk(m_ctx, offset, length, algorithm, verification, plan, sequenceOk);
    m_ctx.onBlockWritten = nullptr;
    if (counted) {
        m_bytesDone += length;
        reportProgress(progressPath, m_bytesDone.load(), false);
    }
    return counted;
}

void MainWipeThread::logItem(const QString& prefix, const QString& path, const QString& outcome)
{
    VantorApp::GetInstance()->CreateLogFile(
        prefix + path + outcome +
        QDateTime::currentDateTime().toString(QStringLiteral(" dd/MM/yyyy|hh:mm:ss ")));
}

void MainWipeThread::run()
{
    VantorApp* app = VantorApp::GetInstance();
    app->m_bErasureRunning = true;
    // Tells a scheduled run started meanwhile by another process to wait for this one.
    RunLock runningMark;
    runningMark.tryAcquire();
    // Cleared before the pause, so a Stop pressed during it still counts as one.
    app->m_bAborted = false;
    app->m_completed = 0;
    app->m_total = 0;
    app->m_failed = 0;
    if (!m_hasRunContext) {
        m_runProcessId = app->m_processId;
        m_runCloud = app->m_cloudConnected.load();
    }
    pause(s_startPauseMs);

    m_ctx.rng.reseedFromSystem();
    const bool buffersReady = prepareBuffers();
    bool anyFailed = !buffersReady;
    bool anyAborted = false;
    bool itemsLeft = false;

    QList<APPWIPINGINFO>& list = app->m_wipingList;
    for (int i = 0; buffersReady && i < list.size(); ++i) {
        if (m_bStop.load()) {
            itemsLeft = true;
            break;
        }
        APPWIPINGINFO& item = list[i];
        Outcome outcome = Completed;
        bool recorded = true;
        switch (item.type) {
        case APPWIPINGINFO::File:
        case APPWIPINGINFO::Folder: {
            const bool folder = item.type == APPWIPINGINFO::Folder;
            const QFileInfo info(item.path);
            const QString size =
                folder ? QString::number(static_cast<qint64>(double(dirSize(item.path)) / 1000.0))
                       : sizeText(info.isFile() && !info.isSymLink() ? info.size() : 0);
            emit WipingStart(item.path);
            // The start is taken before the work, so records show how long it took.
            app->m_itemStartTime = VantorApp::OnChangeDateTime();
            const bool ok = folder ? OnDirWipeNow(item.path, item.algorithmId, item.verification)
                                   : OnFileWipeNow(item.path, item.algorithmId, item.verification);
            outcome = ok ? Completed : (app->m_bAborted ? Aborted : Failed);
            recordFileItem(item, outcome, size);
            break;
        }
        case APPWIPINGINFO::PlistTrace:
            emit WipingStart(item.name);
            OnWipePlist(item.name);
            recorded = false;
            break;
        case APPWIPINGINFO::UnusedSpace: {
            item.path = volumePathForSystem(item.path);
            emit WipingStart(item.path);
            app->m_itemStartTime = VantorApp::OnChangeDateTime();
            const bool ok = OnWipeUnusedSpace(item.path, item.size, item.algorithmId, item.verification);
            outcome = ok ? Completed : (app->m_bAborted ? Aborted : Failed);
            recordVolumeItem(item, outcome);
            break;
        }
        default:
            recorded = false;
            break;
        }
        if (recorded) {
            anyFailed = anyFailed || outcome == Failed;
            anyAborted = anyAborted || outcome == Aborted;
        }
        reportProgress(item.type == APPWIPINGINFO::PlistTrace ? item.name : item.path, m_bytesDone.load(),
                       true);
    }

    removeAllFolders(RootFolderPath);

    // The run is only as good as its worst item; items a Stop left untouched
    // make it Aborted (or Failed when the stop did not come from the user's abort).
    if (itemsLeft)
        (app->m_bAborted ? anyAborted : anyFailed) = true;
    const Outcome processOutcome = anyAborted ? Aborted : (anyFailed ? Failed : Completed);
    recordProcessEnd(outcomeText(processOutcome));

    m_ctx.release();
    emit WipingComplete();
}

// ---------------------------------------------------------------- records

// The outcome goes into the item and the run's counters; the item's end time is now.
QString MainWipeThread::applyOutcome(APPWIPINGINFO& item, Outcome outcome)
{
    VantorApp* app = VantorApp::GetInstance();
    item.status = outcomeText(outcome);
    ++app->m_total;
    ++(outcome == Completed ? app->m_completed : app->m_failed);
    app->m_itemEndTime = VantorApp::OnChangeDateTime();
    return item.status;
}

void MainWipeThread::recordFileItem(APPWIPINGINFO& item, Outcome outcome, const QString& sizeText)
{
    VantorApp* app = VantorApp::GetInstance();
    const QString status = applyOutcome(item, outcome);
    const QString fileName = outcome == Failed ? item.path : QFileInfo(item.path).fileName();

    if (m_runCloud == 1) {
        const QJsonObject file = app->m_jsonCreate.OnCreateVantorFileData(
            fileName, item.path, itemCode(outcome), app->m_itemStartTime, app->m_itemEndTime, sizeText,
            QString(), m_runProcessId.toInt());
        emit OnSendLiveData(documentText("EraseFileData", file, app));
        pause(s_livePauseMs);
    }
    app->m_localDb.OnInsertIntoVantorFileData(m_runProcessId, fileName, item.path, status,
                                              app->m_itemStartTime, app->m_itemEndTime, sizeText, QString());
}

void MainWipeThread::recordVolumeItem(APPWIPINGINFO& item, Outcome outcome)
{
    VantorApp* app = VantorApp::GetInstance();
    const QString status = applyOutcome(item, outcome);
    const qint64 erased = outcome == Completed ? item.size : item.bytesWritten;
    const QString letter = outcome == Completed ? QStringLiteral("D") : QStringLiteral("C");

    if (m_runCloud == 1) {
        const QJsonObject space = app->m_jsonCreate.OnCreateVantorDeletedData(
            letter, item.path, item.size, erased, itemCode(outcome), app->m_itemStartTime, app->m_itemEndTime,
            m_runProcessId.toInt());
        emit OnSendDeletedData(documentText("EraseDeletedData", space, app));
        pause(s_deletedPauseMs);
    }
    app->m_localDb.OnInsertIntoBitVantorDeletedData(m_runProcessId, item.path, item.path, item.size, erased,
                                                    status, app->m_itemStartTime, app->m_itemEndTime);
}

void MainWipeThread::recordProcessEnd(const QString& processStatus)
{
    VantorApp* app = VantorApp::GetInstance();
    app->m_total = std::max(app->m_total, app->m_completed + app->m_failed);
    app->m_processEndTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const int cloud = m_runCloud;
    app->m_localDb.OnUpdateProcessInfo(m_runProcessId, app->m_total, app->m_completed, app->m_failed,
                                       app->m_processEndTime, processStatus, cloud);
    if (cloud == 1) {
        const QString code =
            processStatus == outcomeText(Completed) ? QStringLiteral("0") : QStringLiteral("1");
        const QJsonObject process = app->m_jsonCreate.OnCreateProcessInfoData(
            m_runProcessId.toInt(), app->m_total, app->m_completed, app->m_failed, app->m_processStartTime,
            app->m_processEndTime, app->ErasureKind, app->m_processMode, code);
        emit OnSendFinalData(documentText("ProcessInfo", process, app));
    }
}
