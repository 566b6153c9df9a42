#pragma once

#include "engine/WipeTypes.h"
#include "run/EraseRequest.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class WipingWizard;

// Which saved list a scheduled start runs; start-up reads it from the launcher's record.
enum class ScheduledKind { None, Traces, FilesFolders };

// The unattended run of a saved task, started by the launcher: it fills the
// job list from the task's saved list and runs it in the program's progress
// window, the same run an erasure started by hand goes through, only without a
// working window and without questions at its end. When the window closes the
// run is over and the process may end (finished()).
class ScheduleErasingDialog : public QObject
{
    Q_OBJECT
public:
    explicit ScheduleErasingDialog(ScheduledKind kind, QObject* parent = nullptr);
    ~ScheduleErasingDialog() override;

    // Reads the saved list of the launcher's kind into the job list and starts
    // the run, or waits first while another erasure runs (see kBusyWaitMs).
    void InitScheduleProcess();
    qint64 GetDirectorySize(const QString& path);

    // The progress window of the run; null before the run starts and after it ends.
    WipingWizard* progressWindow() const { return m_window; }
    bool isFinished() const { return m_finished; }
    // True when the run was given up because another erasure kept running.
    bool wasSkipped() const { return m_skipped; }

    // How long a scheduled run waits for another erasure to end before it
    // records that it was skipped, and how often it looks; tests shorten them.
    static int s_busyWaitMs;
    static int s_busyPollMs;
    // How long the process stays after the run for the cloud's last answers.
    static int s_settleWaitMs;

signals:
    void finished();

private:
    void pollBusy();
    void startRun();
    void onRunFinished();
    void recordSkipped();
    void finish();

    const ScheduledKind m_kind;
    EraseRequest m_request; // the run's items, from the saved list
    QPointer<WipingWizard> m_window;
    QTimer m_busyTimer;
    QElapsedTimer m_waited;
    bool m_finished = false;
    bool m_skipped = false;
};
