#pragma once

#include "engine/WipeTypes.h"
#include "platform/RunLock.h"
#include "records/CloudProcessId.h"
#include "records/ErasingList.h"
#include "records/RecordsWriter.h"
#include "run/EraseRequest.h"
#include "run/RunFacts.h"

#include <QBitArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class QThread;
class QTimer;

// Owns one erasure run from start to end, with no window: the items (its own
// copy), the worker thread, the process id and cloud choice, the records
// writer (every row of the run: start, items, end, identifier, SendData), the
// digital identifier and the run's cloud posts. It reports what
// happens through signals; a window shows them and asks the questions, an
// unattended run just waits for finished().
//
// What the run is (kind, mode, method, verification, ids, times, counts, the
// people and cloud user) is its RunFacts, fixed when the controller is made and
// when the run starts; everything the run writes or shows is made from them.
//
// Only one run goes on at a time: start() refuses while another controller runs.
// Whoever wants to know about a run (its id, counts, times, whether it was
// stopped, its identifier) asks its controller: nothing of it is copied into
// VantorApp.
class RunController : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        int processType = 2; // the ErasureKind stored with the process: 0 traces, 1 free space, 2 files, 4 scheduled
        int eraserType = 1;  // the process mode; a scheduled run passes 2
        // The page the run came from (CurrentProcessPage); it picks the operation that
        // carries the cloud user at the start. Any other value posts none.
        int page = -1;
    };

    enum class Outcome { NotStarted, Running, Completed, Failed, Aborted, NothingErased };

    // The bytes of the items are counted here (one walk of each folder).
    RunController(const JobList& items, const Options& options, QObject* parent = nullptr);
    // A request from the request builder brings its items and its byte count.
    // Given as a temporary, its items are taken over, never copied.
    RunController(EraseRequest request, const Options& options, QObject* parent = nullptr);
    // A run still going is stopped and waited for.
    ~RunController() override;

    // Starts the run; returns at once. False (and nothing done) while another
    // run goes on: in this process, or elsewhere, holding the run mark (see
    // busyElsewhere()).

    bool start();
    // Whether start() refused because a run of another process holds the
    // run mark (a scheduled run, another instance of the program).
    bool busyElsewhere() const { return m_busyElsewhere; }
    // Asks the run to stop after the chunk in progress; the run still ends with finished().
    void requestStop();
    // Holds the run at its next safe point (where a stop would take effect,
    // so a file is left as a stop there would leave it) while the user is
    // asked whether to stop; false lets it go on. A stop ends the hold.
    void hold(bool held);
    // For a run that is not started because another erasure held the machine:
    // gives it a local id and stores its process row with the status "Skipped"
    // and its items counted. False when a run was started already.
    bool recordSkipped();

    // The run that is going, or nullptr.
    static RunController* active();

    // The bytes the run will erase: every byte once, for the progress percentage.
    qint64 totalBytes() const { return m_totalBytes; }
    // The items as handed in; after finished() each erased one carries its status.
    // While the worker runs it holds them, and the list is empty here.
    const JobList& items() const { return m_items; }
    // What a window shows of the run before the worker reports: the first
    // item's path (its name for a trace). Taken before start().
    QString firstItemText() const
    {
        if (m_items.isEmpty())
            return QString();
        const QString path = m_items.path(0);
        return path.isEmpty() ? m_items.first().name : path;
    }
    Outcome outcome() const { return m_outcome; }
    // Whether the run ended by a stop (also one asked for before the worker began).
    bool aborted() const { return m_aborted; }
    bool isFinished() const { return m_finished; }
    QString processId() const { return m_facts.processId; }
    bool postsToCloud() const { return m_facts.cloud; }
    // What the run is; complete once finished() was emitted.
    const RunFacts& facts() const { return m_facts; }
    // True while the run waits for the cloud's answer to its first post;
    // nothing is erased yet.
    bool isContactingCloud() const { return m_contactingCloud; }
    // Whether every item of a finished run was erased.
    bool everyItemCompleted() const;
    // True once every post of the run has been answered and SendData is written.
    bool cloudSettled() const { return m_settled; }
    // A cloud run whose documents did not all arrive (refused, unanswered, or
    // still waiting): the report list can send it again.
    bool cloudIncomplete() const { return m_facts.cloud && !m_nothingErased && (!m_settled || m_postRefused); }
    // The id the cloud gave this run when an earlier erasure's record had it
    // already; the run was then kept locally. Empty otherwise.
    QString cloudIdTaken() const
    {
        return m_cloudIdRefusal.verdict == CloudProcessId::Verdict::InUse ? m_cloudIdRefusal.id : QString();
    }
    // The cloud's answer to the run's first post when it took the run but gave
    // no number it gives (the run was then kept locally); empty otherwise.
    QString cloudIdUnusable() const
    {
        return m_cloudIdRefusal.verdict == CloudProcessId::Verdict::NotANumber ? m_cloudIdRefusal.answer
                                                                                : QString();
    }
    // The writer of the run's rows.
    const RecordsWriter& records() const { return m_writer; }
    // Why the run did not start although it was asked to (in English, as
    // the records keep it); empty when it started or another cause kept it.
    QString refusal() const { return m_refusal; }

    // Deletes the controller once the cloud has answered every post of its run
    // (at once when it already has); for an owner that goes away first.
    void deleteWhenSettled();

signals:
    // The worker began an item (its path, or the property list of a trace).
    void itemStarted(const QString& text);
    // The wait for the cloud's first answer began (true) or ended (false).
    void contactingCloudChanged(bool contacting);
    void progress(qint64 bytesDone, const QString& path);
    // A step of the run that is no item began (WipeStep) or ended (StepNone).
    void stepChanged(int step, const QString& volume);
    void itemFinished(const WipeItemOutcome& outcome);
    // The run holds as hold(true) asked; every item finished before was reported.
    void held();
    // The run is over: items carry their statuses, the records and the identifier are written.
    void finished();
    // Every post of the run was answered; sent says whether all were accepted
    // (the process row's SendData is then 1).
    void cloudSettledChanged(bool sent);

private slots:
    void finishRun();

private:
    void onPosterReply(quint64 ticket, const QString& operation, const QString& reply);
    void settleProcessAndStart(const QString& initialReply);
    void post(const QString& operation, const QString& json);
    void onItemsFinished(const WipeOutcomeBatch& outcomes);
    void recordItem(const WipeItemOutcome& outcome);
    void releaseWorker();
    // The run cannot keep its records: every item fails untouched, with the reason.
    void refuseStart();
    void checkSettled();

    JobList m_items;
    QStringList m_folders; // the paths the user chose, for the worker
    // The run mark a run started by hand takes for its length (a scheduled
    // run holds it already); it tells runs of other processes to wait.
    RunLock m_runMark;
    bool m_busyElsewhere = false;
    bool m_aborted = false;
    RunFacts m_facts;
    RecordsWriter m_writer;
    // The run's items, kept ahead of their erasure for the next start.
    std::shared_ptr<ErasingList> m_ahead;
    QString m_refusal;
    // Why the cloud's number was not taken, when it answered "Success" and was refused.
    CloudProcessId::Claim m_cloudIdRefusal;
    // Held from the cloud's number on until the last post of the run is done.
    std::shared_ptr<const CloudSendLock> m_sendLock;
    QBitArray m_itemsRecorded; // indexes whose row was handed to the writer
    int m_outcomesReceived = 0; // item reports that arrived from the worker, in its order
    // The same count, for the worker: what arrived it need not keep.
    std::shared_ptr<std::atomic<int>> m_outcomesTaken = std::make_shared<std::atomic<int>>(0);
    qint64 m_totalBytes = 0;
    QThread* m_worker = nullptr;
    QString m_resultStatus; // the process status the worker stored
    QSet<quint64> m_pendingPosts;
    quint64 m_initialTicket = 0;
    QTimer* m_initialLimit = nullptr;
    bool m_contactingCloud = false;
    Outcome m_outcome = Outcome::NotStarted;
    bool m_postRefused = false;
    bool m_workerStarted = false;
    bool m_stopRequested = false;
    bool m_held = false;
    bool m_nothingErased = false;
    bool m_finished = false;
    bool m_settled = false;
    bool m_deleteWhenSettled = false;
};
