#pragma once

#include "engine/ItemOverwrite.h"
#include "engine/JobList.h"
#include "engine/UnusedSpaceFill.h"
#include "engine/WipeFs.h"
#include "engine/WipeIo.h"
#include "engine/WipeTypes.h"
#include "platform/FolderWalk.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <atomic>
#include <memory>
#include <vector>

// The worker thread of one erasure run. It walks the items it was given (its
// own copy: no other thread reads or changes them while it runs), erases each,
// and reports each item's outcome and progress through its signals; its owner
// (the run controller) writes the records from them. The owner starts it once
// and stops it by requestStop() and wait(); WipingComplete() is always its last
// act, whatever happened before, and the items, outcomes and result may be read
// once it has finished. Each file's own erasure is its ItemOverwrite's, the
// writing of a volume's unused space its UnusedSpaceFill's.
class MainWipeThread : public QThread, private ItemOverwrite::Run, private UnusedSpaceFill::Run
{
    Q_OBJECT

public:
    enum Outcome { Completed = 0, Aborted = 1, Failed = 2 };

    explicit MainWipeThread(QObject* parent = nullptr);
    ~MainWipeThread() override;

    // Asks the worker to stop after the chunk in progress.
    void requestStop() { m_bStop.store(true); }
    bool isStopRequested() const { return m_bStop.load(); }
    // Holds the run at its next safe point, one of the places where a stop
    // takes effect (before a block is written, before the next entry or
    // item), until it is released; a file is then left as a stop there would
    // leave it. The fill of a volume's unused space goes on to its end and
    // the run holds before the next item. A stop ends the hold.
    void setHeld(bool held) { m_bHold.store(held); }
    void setBytesDone(qint64 bytes) { m_bytesDone.store(bytes); }
    // The chosen paths and the cloud documents of the run, fixed by the owner
    // before start(); without it there are no chosen paths and no documents.
    void setRunContext(const WipeRunContext& context) { m_run = context; }
    // The items to erase, in order; read them back after the run for their statuses.
    void setItems(const JobList& items) { m_items = items; }
    void setItems(JobList&& items) { m_items = std::move(items); }
    const JobList& items() const { return m_items; }
    // The items handed back whole, for an owner that keeps them after the worker goes.
    JobList takeItems()
    {
        JobList items;
        items.swap(m_items);
        return items;
    }
    // The counters, end time and status of the finished run.
    const WipeRunResult& result() const { return m_result; }
    // Every item outcome of the run, in the order ItemFinished reported them,
    // the first `skip` left out. With an owner that says what it took in
    // (WipeRunContext::outcomesTaken), those it took in are no longer kept.
    QList<WipeItemOutcome> outcomes(int skip = 0) const;
    qint64 bytesDone() const { return m_bytesDone.load(); }

    // The chunk length the pass table and the check schedule work on.
    static constexpr qint64 kDefaultChunkSize = 256LL * 1024 * 1024;
    void setChunkSize(qint64 bytes);
    qint64 chunkSize() const { return m_bufferSize; }
    // The I/O state: buffers, the generator and the test seams.
    WipeContext& context() { return m_ctx; }

    // Pauses of the run, in milliseconds; tests shorten them.
    static int s_startPauseMs;   // before the first item
    static int s_livePauseMs;    // after each item document
    static int s_deletedPauseMs; // after each unused-space document
    // Shortest time between two progress signals.
    static int s_progressIntervalMs;

    // The stored outcome texts, exactly as records and peers expect them.
    static QString outcomeText(Outcome outcome);
    // The outcome text in the language of the interface, for display only.
    static QString outcomeDisplayText(const QString& storedText);
    // The size text of a record: kilobytes of 1000 bytes, to the byte below one kilobyte.
    static QString sizeText(qint64 bytes);
    // A folder's: whole kilobytes of what it held.
    static QString folderSizeText(qint64 bytes);
    // Marks an item the run never reached: "Aborted", with the note that it was not reached.
    static void markNotReached(APPWIPINGINFO& item);
    // An item a stop came before: marked "Aborted" with the note that it
    // was not reached (nothing of it was touched), and its outcome for the
    // records at `time`. A stopped run records every chosen item, so its
    // totals count them all and its failed count holds the unreached ones.
    static WipeItemOutcome notReached(int index, APPWIPINGINFO& item, const QString& time);

    // ---- item handlers ----
    bool OnFileWipeNow(const QString& path, int algorithm, int verification);
    bool OnDirWipeNow(const QString& path, int algorithm, int verification);
    bool OnWipePlist(const QString& path);
    // The chosen folders a run left because something was still in them,
    // which a later item may have emptied: each is removed at the end of the
    // run through the folder the run held for it, only while that folder
    // still holds this very one, never by its path looked up again.
    void holdChosenFolder(int parent, const QByteArray& leaf, const QString& path, const struct stat& st);
    void removeHeldFolders();

    // The note of the last item handled (WipeNote), with what it speaks of.
    int note() const { return m_note; }
    QString noteSubject() const { return m_noteSubject; }
    qint64 noteBytes() const { return m_noteBytes; }
    const QVector<WipeItemNote>& moreNotes() const { return m_moreNotes; }
    void clearNote();

    // Removes the work folders an earlier run left on these volumes (after a
    // crash or a power cut): only a real folder of our name owned by this
    // user, and the file-system reserve it had lowered is put back. A fill
    // is left over once its owner no longer holds its lock; one of the name
    // earlier versions used, while no run of another process holds the run
    // lock. Returns how many were removed; those that could not be (a volume
    // now read-only) are added to `left`, each with why.
    static int removeLeftoverWork(const QStringList& mountPoints, QStringList* left = nullptr);

    // ---- unused space ----
    bool OnWipeUnusedSpace(const QString& volume, qint64 size, int algorithm, int verification);
    // remove = false creates the work folder; remove = true measures it, stores
    // the figure in the job list and deletes it with everything in it;
    // released: the bytes the fill gave back before, which it wrote all the same.
    bool OnMakeandRemoveDir(const QString& volume, bool remove, bool* reserveLeft = nullptr, qint64 released = 0);
    // After the fill: the reserve put back and the work folder removed; what
    // could not be is noted (the fill files left, the reserve still lowered).
    bool clearFill(const QString& volume, const QByteArray& reserve, qint64 released);
    // Takes the lock of the new work folder, which shows the fill at work.
    bool lockWorkFolder(const QByteArray& folder);
    QString workFolder() const { return m_workFolder; }
    // The name earlier versions gave every fill, whoever ran it.
    static QString workFolderName() { return QStringLiteral("$$RUZA5658465553"); }
    // The work folder of this process's fills: it names its owner (user and
    // process), and the fill holds a lock on it while it works.
    static QString ownWorkFolderName();
    static QString tempFilePrefix() { return UnusedSpaceFill::filePrefix(); }

signals:
    void WipingStart(QString path);
    void WipingStatus(qint64 bytesDone, QString path);
    void WipingComplete();
    // One item is done: its status, times and size. Sent only when a
    // receiver was connected before the run began.
    void ItemFinished(WipeItemOutcome outcome);
    // The same outcomes gathered, at most a few times a second and once more
    // before WipingComplete: one wake-up of the owner's thread per batch, not per file.
    void ItemsFinished(QVector<WipeItemOutcome> outcomes);
    void OnSendLiveData(QString json);
    void OnSendFinalData(QString json);
    void OnSendDeletedData(QString json);
    // The run holds: nothing more is written until it is released, and every
    // item that finished before has been reported (ItemsFinished came first).
    void Holding();
    // A step that is no item began on the volume (WipeStep), or ended (StepNone).
    void WipingStep(int step, QString volume);

protected:
    void run() override;

private:
    // What the run knows of a file or folder item before its erasure, handed
    // down the calls that erase it.
    struct ItemWork
    {
        quint64 device = 0;   // the identity the listing saw (0: not known); a
        quint64 inode = 0;    // path that leads elsewhere now fails
        int folder = -1;      // its folder's number in the run's list (-1: not from the list)
        int nameLength = 0;   // the length of its name, with a folder number
        bool special = false; // listed as a pipe, socket or device node: never opened, not even to look
        qint64 bytes = 0;     // what its erasure found: the size of the file (a file item)
    };
    bool wipeFileItem(const QString& path, int algorithm, int verification, ItemWork& work);
    bool wipeFolderItem(const QString& path, int algorithm, int verification, ItemWork& work);
    // The open folder that holds the item's path, with the item's status in
    // *st; -1 when it cannot be opened or looked at (the note says why).
    int openItemParent(const QString& path, const QByteArray& anchor, QByteArray* leaf, struct stat* st);
    // Removes the folder whose walk ended (ok: all of it erased), and notes
    // where an overlay keeps its original (keptBelow, lowerFolder).
    bool removeWalkedFolder(int parent, const QByteArray& leaf, const QString& path, bool ok, bool keptBelow,
                            const QByteArray& lowerFolder);
    // A tree's erasure, through the program's one walk: what is done at
    // each entry (a folder is entered: Go; ok turns false when the entry
    // stays), and the removal of a folder once everything in it went.
    FolderWalk::Step eraseTreeEntry(const FolderWalk::Entry& entry, int algorithm, int verification, bool& ok);
    bool leaveTreeFolder(const FolderWalk::Left& left);

    // How the walk through the items went, for the end of the run.
    struct RunWalk
    {
        bool anyAborted = false;
        bool itemsLeft = false;   // items were left untouched (a stop, or the list ahead failed)
        bool aheadFailed = false; // the items left could not be kept ahead: failed, not stopped
        int firstLeft = 0;        // the first of them
        int lastShown = -1;       // the last item the walk showed
    };
    // The run's order: its start, the walk through the items, its end.
    void beginRun();
    RunWalk wipeItems();
    // Erases item i of the list and records its outcome; Completed for an
    // item that is not recorded.
    Outcome wipeItem(int i);
    Outcome wipeFileOrFolder(int i, APPWIPINGINFO& item);
    // A file several traces share, of which only the parts the item names go
    // (ContentErase); what held them is overwritten and removed like any file.
    Outcome wipeContentItem(int i, APPWIPINGINFO& item);
    // Lets the held files go, removes the chosen folders, records the items
    // the walk left and the run's own outcome (anyFailed: failed already).
    void endRun(const RunWalk& walk, bool anyFailed);
    // Records the items from firstLeft on as not reached, or with
    // aheadFailed as not kept ahead.
    void recordItemsLeft(int firstLeft, bool aheadFailed);

    // What the steps of an unused-space erasure besides its data fill left,
    // for judgeFill.
    struct FillSteps
    {
        qint64 recordFailure = 0; // why the reserve could not be lowered for the fill (failureCode)
        bool logRewritten = true; // the volume's log came round (or it has none)
        qint64 tableLeft = 0;     // free records of the file table left (-1: not known)
        qint64 inodesLeft = 0;    // free inodes left (-1: the step could not start)
    };
    // Lowers the reserve of the volume for the fill, once its record is
    // kept in the work folder; the reserve to put back (empty: none), and
    // in *recordFailure why the record could not be kept.
    QByteArray lowerReserveForFill(const QString& volume, qint64* recordFailure);
    // Once the fill holds every block it could get: whether the volume's
    // unused space is erased, and the note that says what is left.
    void judgeFill(const QString& volume, UnusedSpaceFill::FillResult& fill, const FillSteps& steps);

    // What the item overwrite asks of the run (ItemOverwrite::Run).
    bool prepareBuffers() override;
    void markFileDone() override;
    void waitingForVolume(const QString& volume) override;
    void attributesStay(int index, const QString& volume) override;
    // What the unused-space fill asks of the run (UnusedSpaceFill::Run).
    bool runChunk(qint64 offset, qint64& length, int algorithm, int verification, const ChunkPlan& plan,
                  const QString& progressPath, bool* sequenceOk) override;
    void volumeStep(int step, const QString& volume) override;
    // The end of the batch of items kept ahead that starts at from.
    int aheadBatchEnd(int from) const;
    void pause(int ms);
    void holdIfAsked() override;
    // now: the progress clock as just read, or -1 to read it.
    void reportProgress(const QString& path, qint64 bytes, bool force, qint64 now = -1) override;

    // The open folder that holds path (kept for the next file of the same
    // folder), and the last component's bytes in *leaf; -1 with errno on
    // failure. folder, nameLength: the item's (ItemWork), -1 for none.
    int parentFolderOf(const QString& path, QByteArray* leaf, int folder, int nameLength);
    void releaseParentFolder();
    // The folder that holds `path`, as openParentAnchored opens it; a run
    // reaches it from the folders it opened for the items before.
    int openParentOf(const QByteArray& anchor, const QByteArray& path, QByteArray* leaf);
    // Shows the item that starts now, unless items go by faster than anyone can read.
    void announceItem(const QString& path);
    void setNote(int note, const QString& subject, qint64 bytes = 0, qint64 figure = 0) override;
    // Erases everything below the open folder dirFd; a folder below it on
    // another mount is left alone.
    bool wipeTreeAt(int dirFd, const QString& displayPath, int algorithm, int verification, bool& stopped);
    // Whether the path is one the user chose (or no chosen paths are known).
    bool isChosenPath(const QString& path) const;
    // A tree walk removed this entry: the item of the run that failed before
    // on this very entry (its identity, and born before the run began:
    // failedItemBirth) is revised to "Completed", and any other entry gets a
    // row of its own, with the note given.
    void treeRemoved(const QString& displayPath, quint64 device, quint64 inode, bool folder, qint64 bytes,
                     qint64 birth, int note = 0);
    // When the entry was made (ns; -1: not told, or it is not that entry).
    static qint64 birthOf(int dirFd, const char* name, quint64 device, quint64 inode);
    // The same, asked only of an entry a failed item has the identity of (-1 otherwise).
    qint64 failedItemBirth(int dirFd, const char* name, quint64 device, quint64 inode) const;
    // An item recorded before whose outcome changed since (erased after all by
    // a later walk, a note it earned later): it is stored, and its row told
    // again, as of `time`.
    void reviseItem(int index, const APPWIPINGINFO& item, const QString& time);

    // Outcomes: one per file, folder and volume item, and the run's result at
    // the end. The owner files them as records; the worker writes no rows.
    void applyOutcome(APPWIPINGINFO& item, Outcome outcome);
    // The item (the run's copy of list entry index) gets its outcome, in the list too.
    // nameLength: the length of its name, when known (-1: not known).
    void recordFileItem(int index, APPWIPINGINFO& item, Outcome outcome, const QString& sizeText,
                        int nameLength = -1);
    // An entry a walk of a chosen folder found unlisted is kept ahead before
    // it is touched; false (and its row says why) when it cannot be.
    bool keepFound(const QString& displayPath, bool folder);
    // The entry of that mark (WipeAhead::reachedMark) has had every pass:
    // marked so in the list ahead before its name goes (-1: no mark).
    void markDone(qint64 mark);
    void recordVolumeItem(int index, APPWIPINGINFO& item, Outcome outcome);
    // A new outcome at the end of the batch to send, made in place; then
    // reportOutcome() reports it.
    WipeItemOutcome& newOutcome();
    void reportOutcome();
    void sendOutcomes();
    void recordProcessEnd(const QString& processStatus);

    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bHold{false};
    bool m_holdInside = true; // false while an item must not be held in the middle
    qint64 m_bufferSize = kDefaultChunkSize;
    std::atomic<qint64> m_bytesDone{0};
    QString m_workFolder;
    int m_workLock = -1; // the work folder, locked for as long as the fill works
    QString m_secondString;

    WipeContext m_ctx;
    QElapsedTimer m_progressClock;
    qint64 m_lastProgressMs = -1;
    qint64 m_lastShownBytes = 0; // the byte count the last progress signal carried
    QString m_currentPath;
    WipeRunContext m_run;
    // The file and folder items that failed, by the identity the listing saw.
    QHash<QPair<quint64, quint64>, int> m_failedItems;
    qint64 m_runBegan = 0; // the real-time clock when the run began (ns), as the file system stamps births
    struct HeldFolder
    {
        int parentFd = -1;
        QByteArray leaf;
        QString path;
        quint64 device = 0;
        quint64 inode = 0;
    };
    std::vector<HeldFolder> m_heldFolders;
    bool m_walkRows = false;    // the folder walked was listed item by item
    int m_aheadEnd = 0; // the items before it were kept ahead of their erasure
    qint64 m_doneMark = -1; // the list mark of the file at work, marked done after its last pass

    // The volumes where an item removed a name that may stay readable whose
    // note the run already gave.
    QSet<QString> m_namesNoted;
    QString m_lastNamesNoted;
    int m_note = 0;
    QString m_noteSubject;
    qint64 m_noteBytes = 0;
    qint64 m_noteFigure = 0;
    QVector<WipeItemNote> m_moreNotes; // the item's reasons beyond m_note
    // The volume whose reserve could not be put back, told beside the item's own note.
    QString m_reserveLowered;
    bool m_keepParentFolder = false; // only a run keeps it, and closes it at its end
    int m_parentFd = -1;
    // The folders on the way to the last item's folder, while a run lasts.
    AnchoredFolders m_anchoredFolders;
    QString m_parentText; // the text of the folder m_parentFd holds open
    int m_parentFolder = -1;    // its number in the run's list, -1: not known
    QByteArray m_leaf;          // the name of the file item at work, in bytes
    int m_itemIndex = -1;       // the run's item at work, -1 outside a run
    // Each file's erasure and the unused-space fill; after the state of the
    // run they are given.
    ItemOverwrite m_overwrite;
    UnusedSpaceFill m_fill;
    JobList m_items;
    // What an outcome adds to its item, kept small: a run may have a hundred
    // thousand of them. outcomes() puts the two together again.
    struct OutcomeNote
    {
        int index = -1;
        QString startTime;
        QString endTime;
        QString sizeText;
        qint64 erasedBytes = 0;
        // A revised outcome, or one of an entry that is no item of the list: kept whole.
        std::shared_ptr<const WipeItemOutcome> whole;
    };
    QVector<OutcomeNote> m_outcomes; // only for a run whose owner says nothing of what it took in
    int m_outcomesReported = 0;
    WipeOutcomeBatch m_unsentOutcomes;
    // Batches sent that the owner may not have taken in yet, each with the
    // count of outcomes reported up to its end.
    QList<QPair<int, WipeOutcomeBatch>> m_sentBatches;
    bool m_singleOutcomes = false; // ItemFinished has a receiver
    qint64 m_outcomesSentMs = -1;
    qint64 m_outcomeReportedMs = -1; // the progress clock when the last outcome was reported
    WipeRunResult m_result;
    QString m_itemStartTime;
    QString m_itemEndTime;
};
