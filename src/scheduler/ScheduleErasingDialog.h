#pragma once

#include "engine/WipeTypes.h"
#include "platform/RunLock.h"
#include "records/RecordsJournal.h"
#include "run/EraseRequest.h"
#include "widgets/FramelessWindow.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

class MessageBox;
class RunController;

namespace Ui {
class ScheduleErasingDialog;
}

// Which saved list a scheduled start runs; start-up reads it from the launcher's record.
enum class ScheduledKind { None, Traces, FilesFolders };

// The small window of an unattended run of a saved task, started by the
// launcher: it fills the job list from the task's saved list, hands it to a run
// controller (which owns the worker, the records and the cloud posts, as for an
// erasure started by hand), shows the progress with a Stop button, and closes
// when the run is over. There is no working window beside it and nobody to
// answer a question at its end: the process ends with it (finished()).
//
// Without a display the window is drawn offscreen and the run goes on all the
// same; what happened is in the records and in Scheduler.log.
class ScheduleErasingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ScheduleErasingDialog(ScheduledKind kind, QWidget* parent = nullptr);
    ~ScheduleErasingDialog() override;

    // Reads the saved list of the launcher's kind into the job list and starts
    // the run, or waits first while another erasure runs (see s_busyWaitMs).
    void InitScheduleProcess();
    qint64 GetDirectorySize(const QString& path);

    // The run this window shows; null before it starts and after it ended.
    RunController* run() const { return m_run; }
    // The bytes of the run, every byte once: the denominator of the percentage.
    qint64 totalBytes() const { return m_total; }
    bool isFinished() const { return m_finished; }
    // True when the run was given up because another erasure kept running.
    bool wasSkipped() const { return m_skipped; }

    // The Stop button: asks "Stop Process"; Yes stops the run as the Stop
    // button of an erasure started by hand does, No lets it go on. (Not a slot:
    // the form's automatic connections would look for an object of its name.)
    void on_StopButton_clicked();

    // How long a scheduled run waits for another erasure to end before it
    // records that it was skipped, and how often it looks; tests shorten them.
    static int s_busyWaitMs;
    static int s_busyPollMs;
    // How long the process stays after the run for the cloud's last answers.
    static int s_settleWaitMs;

signals:
    // The run is over, its records and posts are settled: the process may end.
    // (Hides QDialog::finished(int), which this window never emits.)
    void finished();

public slots:
    void StartWipingProcess(const QString& text);
    void CompleteWipingProcess();
    void UpdateWipingStatus(qint64 done, const QString& path);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyTheme(bool dark);
    void pollBusy();
    void startRun();
    void logStarted();
    // A cloud run not wholly sent says so, and how to send the rest.
    void logCloudOutcome();
    void logEnded();
    void onCloudContact(bool contacting);
    void showFirstItem();
    void recordSkipped();
    void settleThenFinish();
    void finish();

    const ScheduledKind m_kind;
    Ui::ScheduleErasingDialog* ui = nullptr;
    EraseRequest m_request; // the run's items, from the saved list
    RunController* m_run = nullptr;
    qint64 m_total = 0;
    qint64 m_doneBytes = 0; // the worker's last byte count, shown again with each new item
    QString m_shownPath;    // the path shown last
    QString m_stepText;     // a step that is no item, shown instead of the path while it lasts
    QString m_firstItem; // what the window shows before the worker reports
    QPointer<MessageBox> m_stopPrompt;
    WindowDrag m_drag;
    RecordsJournal::Mark m_recordsMark; // rows kept aside before this run
    RunLock m_runMark;                  // held from the start of the run to its end
    QTimer m_busyTimer;
    QElapsedTimer m_waited;
    bool m_stopRequested = false;
    bool m_completionPending = false;
    bool m_complete = false; // the run is over and the window closed
    bool m_finished = false; // ... and its cloud posts were answered: finished() was emitted
    bool m_skipped = false;
};
