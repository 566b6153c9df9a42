#include "scheduler/ScheduleErasingDialog.h"
#include "ui_ScheduleErasingDialog.h"

#include "app/VantorApp.h"
#include "engine/WipeNote.h"
#include "platform/FolderWalk.h"
#include "platform/Logging.h"
#include "platform/RunLock.h"
#include "run/RunController.h"
#include "run/SignalStop.h"
#include "scheduler/SchedulerTask.h"
#include "theme/Images.h"
#include "theme/Theme.h"
#include "widgets/MessageBox.h"
#include "widgets/PageFormat.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QPixmap>

int ScheduleErasingDialog::s_busyWaitMs = 30 * 60 * 1000;
int ScheduleErasingDialog::s_busyPollMs = 5000;
int ScheduleErasingDialog::s_settleWaitMs = 60 * 1000;

namespace {

// The eraser type of every record of a scheduled run.
const int kScheduledEraser = 2;

const char* kindText(ScheduledKind kind)
{
    switch (kind) {
    case ScheduledKind::Traces:
        return "traces";
    case ScheduledKind::FilesFolders:
        return "files and folders";
    default:
        return "no task";
    }
}

} // namespace

ScheduleErasingDialog::ScheduleErasingDialog(ScheduledKind kind, QWidget* parent)
    : QDialog(parent), m_kind(kind), ui(new Ui::ScheduleErasingDialog)
{
    ui->setupUi(this);
    ui->label_2->setPixmap(Images::pixmap(QStringLiteral(":/images/images/TitleBar/Vantor logo.png")));
    Theme::applyFormSheets(this, QStringLiteral("ScheduleErasingDialog"));
    // The form's sizes are the pixel sizes it was drawn with: a point is
    // larger on this desktop and would not fit the fixed label heights.
    for (QLabel* label : {ui->label_ScheduleErasing, ui->label_3, ui->TotalErasing_Label})
        label->setFont(PageFormat::pageFont(12));
    ui->Schedulewiping_label->setFont(PageFormat::pageFont(13));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Kept above the window it is opened from, and minimised with it.
    Frameless::keepWithOwner(this);
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    // The line under the title strip, drawn in both looks.
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(0, 30, 670, 2);
    line->setStyleSheet(Theme::sheet(QStringLiteral("ScheduleErasingDialog/line")));
    applyTheme(Theme::isDark());
    Frameless::placeRightOfCentre(this);
    connect(ui->pushButton_Stop, &QPushButton::clicked, this, &ScheduleErasingDialog::on_StopButton_clicked);

    m_busyTimer.setInterval(s_busyPollMs);
    connect(&m_busyTimer, &QTimer::timeout, this, &ScheduleErasingDialog::pollBusy);
}

ScheduleErasingDialog::~ScheduleErasingDialog()
{
    if (m_stopPrompt)
        m_stopPrompt->done(3);
    if (m_run) {
        disconnect(m_run, nullptr, this, nullptr);
        if (m_run->isFinished()) {
            // Its last documents may still be on their way: the controller waits
            // for the cloud's answers, marks the process as sent, then goes.
            m_run->deleteWhenSettled();
        } else {
            delete m_run; // stops the worker and waits for it
        }
    }
    delete ui;
}

void ScheduleErasingDialog::applyTheme(bool dark)
{
    const Theme::Sheets sheet("ScheduleErasingDialog", dark);
    setStyleSheet(sheet("surface"));
    ui->widget_2->setStyleSheet(sheet("surface"));
    ui->widget->setStyleSheet(sheet("title"));
    for (QLabel* label :
         {ui->label_ScheduleErasing, ui->label_3, ui->TotalErasing_Label, ui->Schedulewiping_label})
        label->setStyleSheet(sheet("label"));
    ui->pushButton_Stop->setStyleSheet(sheet("stop"));
    ui->label->setPixmap(Images::pixmap(dark ? QStringLiteral(":/images/images/Traces/Erase file U.png")
                                             : QStringLiteral(":/images/images/Traces/Erase-TracesUnselect.png")));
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
    // A long list takes a while to check: the window goes on drawing meanwhile
    // (what the user does to it waits: the run is not there to stop yet).
    QElapsedTimer sinceDrawn;
    sinceDrawn.start();
    const auto keepDrawing = [&sinceDrawn] {
        if (sinceDrawn.elapsed() < 40)
            return;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sinceDrawn.restart();
    };
    int entries = 0;
    m_request = list.isEmpty() ? EraseRequest()
                               : SchedulerTask::scheduledRun(list, traces, app->m_algorithmId,
                                                             app->m_verification, keepDrawing, &entries);
    // The items the list's entries stand for (a folder is all it holds), told
    // apart from those the check refused: a list of nothing is no item to erase.
    int refused = 0;
    for (int i = 0; i < m_request.items.size(); ++i)
        refused += m_request.items.noted(i) && isLeftUntouched(m_request.items.at(i).note) ? 1 : 0;
    // The entries counted as the list holds them (a folder is one); the
    // items are what they stand for.
    Logging::event(QStringLiteral("Scheduled erasure of %1: %2 entr%3 in the task list; %4 item(s) to erase from "
                                  "them, %5 refused, %6 byte(s).")
                       .arg(QLatin1String(kindText(m_kind)))
                       .arg(entries)
                       .arg(entries == 1 ? QStringLiteral("y") : QStringLiteral("ies"))
                       .arg(m_request.items.size() - refused)
                       .arg(refused)
                       .arg(m_request.totalBytes));

    // The mark is taken here and kept until the run is over, not only looked
    // at: two scheduled runs of this user due in the same minute would both
    // find it free and erase side by side, under one process number.
    if (!m_runMark.tryAcquire()) {
        // Another erasure is running: wait for it, but never for a person.
        Logging::event(
            QStringLiteral("Another erasure is running; the scheduled erasure waits for it to end."));
        m_waited.start();
        m_busyTimer.setInterval(s_busyPollMs);
        m_busyTimer.start();
        return;
    }
    startRun();
}

void ScheduleErasingDialog::pollBusy()
{
    if (m_runMark.tryAcquire()) {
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
    RunController skipped(m_request, options);
    skipped.recordSkipped();
    Logging::event(QStringLiteral("Run %1 skipped: another erasure was still running after %2 seconds; "
                                  "nothing was erased.")
                       .arg(skipped.processId())
                       .arg(s_busyWaitMs / 1000));
}

void ScheduleErasingDialog::startRun()
{
    VantorApp* app = VantorApp::GetInstance();
    RunController::Options options;
    options.processType = app->ErasureKind;
    options.eraserType = app->m_processMode;
    options.page = app->CurrentProcess;
    m_run = new RunController(m_request, options, this);
    m_total = m_run->totalBytes();
    connect(m_run, &RunController::itemStarted, this, &ScheduleErasingDialog::StartWipingProcess);
    connect(m_run, &RunController::progress, this, &ScheduleErasingDialog::UpdateWipingStatus);
    connect(m_run, &RunController::stepChanged, this, [this](int step, const QString& volume) {
        m_stepText = wipeStepText(step, volume);
        UpdateWipingStatus(m_doneBytes, m_shownPath);
    });
    connect(m_run, &RunController::finished, this, &ScheduleErasingDialog::CompleteWipingProcess);
    connect(m_run, &RunController::contactingCloudChanged, this, &ScheduleErasingDialog::onCloudContact);
    m_recordsMark = RecordsJournal::mark();
    // The worker holds the items while it runs: the first one is taken now.
    m_firstItem = m_run->firstItemText();
    if (!m_run->start()) {
        // Another window of this process holds the run: as with a busy erasure.
        delete m_run;
        m_run = nullptr;
        m_skipped = true;
        recordSkipped();
        finish();
        return;
    }
    // The first line of the run names it: a run the cloud numbers is logged
    // once the number came (or the wait for it ended).
    // A run refused before anything was erased says so when it ends, never that it started.
    if (!m_run->refusal().isEmpty())
        return;
    if (!m_run->isContactingCloud()) {
        logStarted();
        showFirstItem();
    } else {
        Logging::event(QStringLiteral("Waiting for the Vantor Cloud to number the run."));
    }
}

void ScheduleErasingDialog::onCloudContact(bool contacting)
{
    if (!contacting && m_run && m_run->refusal().isEmpty()) {
        logStarted();
        showFirstItem();
    }
}

void ScheduleErasingDialog::showFirstItem()
{
    // From its first moment the window shows what the progress window of an
    // erasure started by hand shows: the share done and the first item,
    // before the worker reports anything.
    if (!m_firstItem.isEmpty())
        UpdateWipingStatus(m_doneBytes, m_firstItem);
}

void ScheduleErasingDialog::logStarted()
{
    QString cloud = m_run->postsToCloud()
                        ? QStringLiteral("its records go to the Vantor Cloud too")
                        : QStringLiteral("its records stay on this computer (not sent to the Vantor Cloud)");
    // The cloud took the run, but its number could not be used: said, so the run is uploaded later.
    if (!m_run->cloudIdTaken().isEmpty())
        cloud += QStringLiteral(": the Vantor Cloud numbered it %1, which an earlier erasure on this computer "
                                "already has; upload it from the Reports page")
                     .arg(m_run->cloudIdTaken());
    else if (!m_run->cloudIdUnusable().isEmpty())
        cloud += QStringLiteral(": the Vantor Cloud gave no number this program can use (it answered \"%1\"); "
                                "upload it from the Reports page")
                     .arg(m_run->cloudIdUnusable());
    Logging::event(QStringLiteral("Run %1 started, %2.").arg(m_run->processId(), cloud));
}

void ScheduleErasingDialog::logCloudOutcome()
{
    if (!m_run || !m_run->cloudIncomplete())
        return;
    Logging::event(QStringLiteral("Run %1: %2 Upload it from the Reports page of Vantor File Eraser to send "
                                  "the rest.")
                       .arg(m_run->processId(),
                            m_run->cloudSettled()
                                ? QStringLiteral("the Vantor Cloud did not take all of its records.")
                                : QStringLiteral("some of its records were still waiting for the Vantor Cloud "
                                                 "when the run's program ended.")));
}

void ScheduleErasingDialog::logEnded()
{
    const RunFacts& facts = m_run->facts();
    QString how;
    switch (m_run->outcome()) {
    case RunController::Outcome::Completed:
        how = QStringLiteral("Completed");
        break;
    case RunController::Outcome::Aborted:
        if (SignalStop::pendingSignal() != 0)
            how = QStringLiteral("Aborted (the process was told to end, signal %1)")
                      .arg(SignalStop::pendingSignal());
        else if (m_stopRequested)
            how = QStringLiteral("Aborted (stopped with the Stop button)");
        else
            how = QStringLiteral("Aborted");
        break;
    case RunController::Outcome::NothingErased:
        how = m_run->refusal().isEmpty()
                  ? QStringLiteral("Failed (the erasure could not start)")
                  : QStringLiteral("Failed (the erasure could not start: %1)").arg(m_run->refusal());
        break;
    default:
        how = m_run->records().rowsLost() > 0
                  ? QStringLiteral("Failed (not every record of it could be stored)")
                  : QStringLiteral("Failed (some items could not be erased)");
        break;
    }
    SchedulerTask::logRunEnd(facts.processId, how, facts.completed, facts.failed, facts.total,
                             m_run->records().rowsLost());
    // What the user chose and did not get erased, each with the reason its record keeps.
    for (const APPWIPINGINFO& item : m_run->items()) {
        if (item.type == APPWIPINGINFO::PlistTrace || item.status.isEmpty() ||
            item.status == QLatin1String("Completed"))
            continue;
        // The path is said once, at the front.
        const QString why = wipeNoteRecordText(item).replace(item.path + QStringLiteral(": "), QString());
        Logging::event(QStringLiteral("Run %1: %2 %3%4")
                           .arg(facts.processId, item.status, item.path,
                                why.isEmpty() ? QStringLiteral(".") : QStringLiteral(" - ") + why));
    }
}

void ScheduleErasingDialog::StartWipingProcess(const QString& text)
{
    // A new item shows at once with the share done so far: a short run that
    // never reports bytes still shows what it erases, shortened as every path is.
    UpdateWipingStatus(m_doneBytes, text);
}

void ScheduleErasingDialog::UpdateWipingStatus(qint64 done, const QString& path)
{
    m_doneBytes = done;
    // Bytes done over the run's total; never past 100 when a file grew meanwhile.
    const int percent = PageFormat::progressPercent(done, m_total);
    ui->TotalErasing_Label->setText(QStringLiteral("Erasing In Progress ") + QStringLiteral("[ ") +
                                    QString::number(percent) + QStringLiteral("% ]"));
    ui->progressBar->setValue(percent);
    m_shownPath = path;
    ui->Schedulewiping_label->setText(!m_stepText.isEmpty() ? m_stepText
                                                            : QStringLiteral("Path: ") + PageFormat::shortenPath(path));
    ui->progressBar->repaint();
}

void ScheduleErasingDialog::on_StopButton_clicked()
{
    if (!m_run || m_complete || m_stopRequested || m_stopPrompt)
        return;
    m_stopPrompt = new MessageBox(tr("Stop Process"), tr("Do you want to stop the current process?"),
                                  MessageIcon::Information, ButtonRole::YesNo, nullptr);
    const int answer = m_stopPrompt->exec();
    delete m_stopPrompt.data();
    if (m_completionPending) {
        // The run ended while the question was open: the answer no longer matters.
        m_completionPending = false;
        CompleteWipingProcess();
        return;
    }
    if (answer != 2 || m_complete || !m_run)
        return;
    m_stopRequested = true;
    ui->pushButton_Stop->setEnabled(false);
    Logging::event(QStringLiteral("Stop asked for: run %1 winds up after the piece in progress.")
                       .arg(m_run->processId()));
    m_run->requestStop();
}

void ScheduleErasingDialog::CompleteWipingProcess()
{
    if (m_complete || !m_run || !m_run->isFinished())
        return;
    if (m_stopPrompt) {
        m_completionPending = true;
        m_stopPrompt->done(3);
        return;
    }
    m_complete = true;
    ui->pushButton_Stop->setEnabled(false);
    VantorApp::GetInstance()->m_bErasureRunning = false;
    // Rows of this run the records database did not take: nobody is there to
    // click a message away, so the log says it; the rows wait in the journal.
    const QString recordsNotice = RecordsJournal::noticeSince(m_recordsMark);
    if (!recordsNotice.isEmpty())
        qWarning().noquote() << QStringLiteral("Erasure Records: ") + recordsNotice;
    logEnded();
    hide();
    close();
    settleThenFinish();
}

void ScheduleErasingDialog::settleThenFinish()
{
    // The process ends with this run: its last documents must have had their
    // answer first, so the record says truly whether the cloud has them.
    if (m_run && !m_run->cloudSettled()) {
        connect(m_run, &RunController::cloudSettledChanged, this, &ScheduleErasingDialog::finish);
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
    m_complete = true;
    m_runMark.release();
    logCloudOutcome();
    VantorApp::GetInstance()->m_bErasureRunning = false;
    if (isVisible())
        hide();
    emit finished();
}

void ScheduleErasingDialog::mousePressEvent(QMouseEvent* event)
{
    QDialog::mousePressEvent(event);
    m_drag.press(this, event);
}

void ScheduleErasingDialog::mouseReleaseEvent(QMouseEvent* event)
{
    QDialog::mouseReleaseEvent(event);
    m_drag.release(event);
}

void ScheduleErasingDialog::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
    m_drag.move(this, event);
}

void ScheduleErasingDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is not handled and no other key does anything: the window ends
    // only with its run, or through the Stop button.
    Frameless::handleKey(event);
}

void ScheduleErasingDialog::closeEvent(QCloseEvent* event)
{
    // The desktop's close (a shortcut of the window manager) would hide the
    // window of a run that goes on; the run is stopped only through Stop.
    if (!m_complete) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ScheduleErasingDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && VantorApp::GetInstance()->m_bStartupComplete) {
        // The percentage and the path are not form texts: they stay until the next update.
        const QString total = ui->TotalErasing_Label->text();
        const QString path = ui->Schedulewiping_label->text();
        ui->retranslateUi(this);
        if (m_doneBytes > 0 || !path.isEmpty()) {
            ui->TotalErasing_Label->setText(total);
            ui->Schedulewiping_label->setText(path);
        }
    }
    QDialog::changeEvent(event);
}
