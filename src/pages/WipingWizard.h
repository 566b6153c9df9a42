#pragma once

#include "records/RecordsJournal.h"
#include "widgets/FramelessWindow.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class MessageBox;
class QLabel;
class QProgressBar;
class QPushButton;
class RunController;
struct RunSummary;
struct EraseRequest;

// The small window of one interactive erasure: it hands the job list to a run
// controller, shows its progress, asks before stopping and reports the outcome.
class WipingWizard : public QWidget
{
    Q_OBJECT
public:
    // Runs a request made by the request builder (its bytes are already counted).
    // Given as a temporary, its items go to the run without a copy.
    explicit WipingWizard(EraseRequest request, QWidget* parent = nullptr);
    ~WipingWizard() override;

    qint64 GetDirectorySize(const QString& path);
    qint64 totalBytes() const { return m_totalBytes; }
    bool isComplete() const { return m_complete; }
    // The run this window shows; null when the window was refused.
    RunController* run() const { return m_run; }
    // The run's items with their statuses and whether it was stopped, for its summary page.
    RunSummary summary() const;
    // Whether an erasure started by a progress window is still going.
    static bool runActive();
    // The progress window of the erasure that is going, or nullptr.
    static WipingWizard* activeRun();
    // False when this window was refused because another run was going.
    bool started() const { return m_started; }

    // Asks whether to restart after a traces run; true means restart now.
    using RestartPrompt = std::function<bool(const QString& message)>;
    // Replaces the question (nullptr restores the built-in one).
    static void setRestartPrompt(RestartPrompt prompt);

signals:
    void languageChanged();
    // The run is over and the job list holds each item's status: the working
    // window shows the summary page now.
    void processCompleted();
    // Everything is done, the result message included.
    void finished();

public slots:
    void StartWipingProcess(const QString& text);
    void CompleteWipingProcess();
    void UpdateWipingStatus(qint64 done, const QString& path);
    void on_StopButton_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void applyTitle();
    // A cloud run whose documents did not all arrive says so and how to send the rest.
    void tellUnsentRecords();
    void showOutcome();
    // While the run waits for the cloud's first answer, the window says so.
    void showCloudContact(bool contacting);

    QWidget* header_widget = nullptr;
    QLabel* Application_logo = nullptr;
    QLabel* Application_name_lbl = nullptr;
    QWidget* central_widget = nullptr;
    QLabel* ErasingLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* WipingLabel = nullptr;
    QPushButton* StopButton = nullptr;

    RunController* m_run = nullptr;
    QString m_firstItem; // what the window shows before the worker reports
    qint64 m_totalBytes = 0;
    qint64 m_doneBytes = 0; // the worker's last byte count, shown again with each new item
    QString m_shownPath;    // the path shown last
    QString m_stepText;     // a step that is no item, shown instead of the path while it lasts
    RecordsJournal::Mark m_recordsMark; // rows kept aside before this run
    QPointer<MessageBox> m_stopQuestion;
    WindowDrag m_drag;
    bool m_started = false;
    bool m_stopRequested = false;
    bool m_completionPending = false;
    bool m_complete = false;
};
