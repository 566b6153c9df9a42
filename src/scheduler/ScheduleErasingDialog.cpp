#include "scheduler/ScheduleErasingDialog.h"

#include "app/VantorApp.h"
#include "engine/MainWipeThread.h"
#include "pages/WipingWizard.h"
#include "platform/FolderWalk.h"
#include "platform/RunLock.h"
#include "run/RunController.h"
#include "scheduler/SchedulerTask.h"

#include <QDebug>

int ScheduleErasingDialog::s_busyWaitMs = 30 * 60 * 1000;
int ScheduleErasingDialog::s_busyPollMs = 5000;
int ScheduleErasingDialog::s_settleWaitMs = 60 * 1000;

namespace {

// The eraser type of every record of a scheduled run.
const int kScheduledEraser = 2;

} // namespace

ScheduleErasingDialog::ScheduleErasingDialog(ScheduledKind kind, QObject* parent) : QObject(parent), m_kind(kind)
{
    m_busyTimer.setInterval(s_busyPollMs);
    connect(&m_busyTimer, &QTimer::timeout, this, &ScheduleErasingDialog::pollBusy);
}

ScheduleErasingDialog::~ScheduleErasingDialog()
{
    // A window whose run still goes is closed by its own completion; one that is
    // over goes with this object.
    if (m_window && !WipingWizard::runActive())
        delete m_window.data();
}

qint64 ScheduleErasingDialog::GetDirectorySize(const QString& path)
{
    return FolderWalk::folderBytes(path);
}

void ScheduleErasingDialog::InitScheduleProcess()
{
    VantorApp* app = VantorApp::GetInstance();
    const bool traces = m_kind == ScheduledKind::Traces;
    const bool files = m_kind == ScheduledKind::FilesFolders;
    app->ErasureKind = traces ? 0 : files ? 2 : 4;
    app->CurrentProcess = traces ? PageTraces : PageFilesFolders;
    app->m_processMode = kScheduledEraser;

    // The saved list is checked now, as a choice on the files page is: what it
    // may not erase stays in the run as failed items with their reasons.
    const QString list = files ? app->m_fileSchedulerPath : traces ? app->m_tracesSchedulerPath : QString();
    m_request = list.isEmpty()
                    ? EraseRequest()
                    : SchedulerTask::scheduledRun(list, traces, app->m_algorithmId, app->m_verification);

    if (RunLock::busy()) {
        // The open program is erasing: wait for it, but never for a person.
        qInfo() << "Scheduled erasure: another erasure runs; waiting for it to end.";
        m_waited.start();
        m_busyTimer.setInterval(s_busyPollMs);
        m_busyTimer.start();
        return;
    }
    startRun();
}

void ScheduleErasingDialog::pollBusy()
{
    if (!RunLock::busy()) {
        m_busyTimer.stop();
        startRun();
        return;
    }
    if (m_waited.elapsed() < s_busyWaitMs)
        return;
    m_busyTimer.stop();
    m_skipped = true;
    recordSkipped();
    finish();
}

void ScheduleErasingDialog::recordSkipped()
{
    VantorApp* app = VantorApp::GetInstance();
    // The run that did not happen is recorded by a run controller as any run is:
    // nothing of it is erased.
    RunController::Options options;
    options.processType = app->ErasureKind;
    options.eraserType = kScheduledEraser;
    RunController(m_request, options).recordSkipped();
    qWarning() << "Scheduled erasure skipped: another erasure was still running after"
               << s_busyWaitMs / 1000 << "seconds.";
}

void ScheduleErasingDialog::startRun()
{
    auto* window = new WipingWizard(m_request, nullptr);
    m_window = window;
    if (!window->started()) {
        // Another window of this process holds the run: treat it as a busy erasure.
        delete window;
        m_skipped = true;
        recordSkipped();
        finish();
        return;
    }
    connect(window, &WipingWizard::finished, this, &ScheduleErasingDialog::onRunFinished);
    window->show();
}

void ScheduleErasingDialog::onRunFinished()
{
    // The process ends with this run: its last documents must have had their
    // answer first, so the record says truly whether the cloud has them.
    RunController* run = m_window ? m_window->run() : nullptr;
    if (run && !run->cloudSettled()) {
        connect(run, &RunController::cloudSettledChanged, this, &ScheduleErasingDialog::finish);
        QTimer::singleShot(s_settleWaitMs, this, &ScheduleErasingDialog::finish);
        return;
    }
    finish();
}

void ScheduleErasingDialog::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_window)
        m_window->deleteLater();
    VantorApp::GetInstance()->m_bErasureRunning = false;
    emit finished();
}
