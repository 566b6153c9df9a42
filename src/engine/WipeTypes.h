#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <atomic>
#include <memory>

// A reason an item ended as it did beyond its first one (see WipeNote.h).
struct WipeItemNote
{
    int note = 0;
    QString subject;
    qint64 bytes = 0;
    qint64 figure = 0;
};

// One item of the erasure job list.
struct APPWIPINGINFO
{
    enum Type { File = 0, Folder = 1, PlistTrace = 2, UnusedSpace = 3 };

    QString name;          // for a property-list trace: the path of the property list
    int type = File;
    int algorithmId = 0;
    int verification = 0;  // 0 none, 1 random, 2 total
    qint64 bytesWritten = 0;
    QString category;
    QString path;          // for unused space: the volume's mount point
    qint64 size = 0;       // bytes; for unused space the volume's free bytes
    qint64 totalSize = 0;  // unused space only: the volume's total bytes
    int count = 0;
    QString status;        // stored English text: "Completed", "Aborted" or "Failed"

    // The file-system identity the request saw when it listed the item
    // (0 = not known). The worker erases the item only when the path still
    // leads to that same entry.
    quint64 device = 0;
    quint64 inode = 0;

    // Why the item ended as it did, beyond its stored status; the summary and
    // the closing message show it (see WipeNote.h).
    int note = 0;
    QString noteSubject; // the path or volume the note speaks of
    qint64 noteBytes = 0;
    qint64 noteFigure = 0; // a second figure some notes give (the free bytes a volume was left with)
    // The item's further reasons, each of another kind than the note and
    // each other, in the order they came: all of them reach its record.
    QVector<WipeItemNote> moreNotes;
    // What the item leaves on its volume beyond itself (NoteNamesKept): said
    // once per volume in a run, by the first item that removed a name there.
    int volumeNote = 0;
    QString volumeNoteSubject;
};

// One item as the worker left it: the item with its status, and when it was worked on.
struct WipeItemOutcome
{
    int index = -1;
    APPWIPINGINFO item;
    QString startTime;
    QString endTime;
    QString sizeText; // the size as the records store it
    QString fileName; // a file or folder: its name as the records store it (the whole path when it failed)
    qint64 erasedBytes = 0; // unused space: the bytes that were overwritten
    // The item's outcome once more, changed: an item that failed was erased
    // later in the run, through the opened folder that held it.
    bool revised = false;
};

// Both are texts and numbers only, so a batch may move them as plain bytes.
Q_DECLARE_TYPEINFO(WipeItemNote, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(APPWIPINGINFO, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(WipeItemOutcome, Q_MOVABLE_TYPE);

// The outcomes the worker sends together. Each outcome lies in the batch's
// one block: a run of many small files makes no allocation per outcome.
using WipeOutcomeBatch = QVector<WipeItemOutcome>;

// The end of a run as the worker counted it.
struct WipeRunResult
{
    int total = 0;
    int completed = 0;
    int failed = 0;
    QString processEndTime;
    QString status; // "Completed", "Aborted" or "Failed"
};

// Makes the cloud documents of a run, as JSON text, from what the worker
// reports. The worker calls it on its own thread, so it answers from values
// fixed before the run.
class WipeDocuments
{
public:
    virtual ~WipeDocuments() = default;
    // A file or folder item (OnSendLiveData).
    virtual QString liveDocument(const WipeItemOutcome& outcome) const = 0;
    // An unused-space item (OnSendDeletedData).
    virtual QString deletedDocument(const WipeItemOutcome& outcome) const = 0;
    // The end of the run (OnSendFinalData).
    virtual QString finalDocument(const WipeRunResult& result) const = 0;
};

class JobList;

// Keeps, on the medium, the items the worker is about to erase, before it
// touches the first of them: a run that ends without a word (killed, the
// power gone) still leaves what it may have erased for the next start to
// record. The worker calls it on its own thread.
class WipeAhead
{
public:
    virtual ~WipeAhead() = default;
    // Items [from, to) of the list are about to be erased. False when they
    // could not be kept: then none of them may be touched.
    virtual bool keep(const JobList& items, int from, int to) = 0;
    // An entry the walk of a chosen folder found that was not listed (added
    // meanwhile) is about to be erased: kept first, marked as reached. False
    // when it could not be kept (no room): then it must not be touched.
    virtual bool keepFound(const QString& path, bool folder, qint64 size) = 0;
    // Item `index` of the list gets its first write now.
    virtual void reached(int index) = 0;
    // Where the item reached last (or the entry found last) is marked, for
    // done(); -1 when it has no mark.
    virtual qint64 reachedMark() const = 0;
    // Every pass over that item (and the read-back, when chosen) is done:
    // only its name is left to go. A start after a kill counts an item as
    // erased only with this mark; without it a gone item was taken away by
    // someone else, partly overwritten.
    virtual void done(qint64 mark) = 0;
    // The item reached last stays held open after its erasure (until its
    // volume has written the erasure home): marked so, and the mark returned
    // for releaseMark() once that is done (-1: none).
    virtual qint64 holdMark() = 0;
    virtual void releaseMark(qint64 mark) = 0;
    // Why the last keep() or keepFound() that failed did (failureCode: the
    // errno and the FailedStep of the call), for the rows of what it left.
    virtual qint64 failure() const = 0;
};

// What the owner of a run fixes before the worker starts.
struct WipeRunContext
{
    // The paths the user chose: a path below one is opened from it, and those
    // left as empty folders are removed after the run.
    QStringList folders;
    // The run's cloud documents; none when the run does not post to the cloud.
    std::shared_ptr<const WipeDocuments> documents;
    // How many item outcomes, in the order they were reported, the owner has
    // taken in; the worker need not keep those for outcomes(). None: it keeps all.
    std::shared_ptr<std::atomic<int>> outcomesTaken;
    // Where the items are kept before they are erased; none: not kept.
    std::shared_ptr<WipeAhead> ahead;
};

struct WipeContext;
// What a run shares with the parts of its erasure it hands work to: its I/O
// state, its stop request and its count of bytes done, which stay where the
// run keeps them.
struct WipeRunShared
{
    WipeContext& io;
    const std::atomic<bool>& stop;
    std::atomic<qint64>& bytesDone;
};

Q_DECLARE_METATYPE(WipeItemOutcome)
