#pragma once

#include "engine/WipeIo.h"
#include "engine/WipeTypes.h"

#include <QString>

class CompressingFill;

// The writing of an unused-space erasure: the fill files that take every
// free block of the volume, the small files that take the room a file
// system keeps in its own trees or file table, the empty files that take
// its free inodes, and the round of its log. Each writes into the run's
// work folder on the volume the user confirmed, and nowhere else.
//
// The worker owns one; it makes and removes the work folder, puts the
// reserve back and judges what the fill left. The fill asks the run through
// Run, and is given the run's shared state and work folder when it is made;
// it reaches nothing else of the run.
class UnusedSpaceFill
{
public:
    // What the fill asks of the run it is part of.
    class Run
    {
    public:
        // The bytes done so far, shown beside path; now: the progress clock
        // as just read, or -1 to read it.
        virtual void reportProgress(const QString& path, qint64 bytes, bool force, qint64 now = -1) = 0;
        // One chunk of the open file (the I/O state's fd) with progress
        // inside it; a counted chunk adds to bytes done.
        virtual bool runChunk(qint64 offset, qint64& length, int algorithm, int verification,
                              const ChunkPlan& plan, const QString& progressPath, bool* sequenceOk) = 0;
        // A step that is no item began on the volume (WipeStep), or ended (StepNone).
        virtual void volumeStep(int step, const QString& volume) = 0;

    protected:
        ~Run() = default;
    };

    // workFolder: the fill's work folder, made by the run.
    UnusedSpaceFill(Run& run, const WipeRunShared& shared, const QString& workFolder);
    UnusedSpaceFill(const UnusedSpaceFill&) = delete;
    UnusedSpaceFill& operator=(const UnusedSpaceFill&) = delete;

    // The name every fill file starts with.
    static QString filePrefix() { return QStringLiteral("$$SWUSTEMP"); }

    // What a fill wrote, and how it ended.
    struct FillResult
    {
        qint64 written = 0;
        bool failed = false;
        int error = 0; // why it failed: the errno and the FailedStep (failureCode)
        int step = 0;
        bool quota = false; // it ended at this user's disk quota, not at a full volume
        QString largest;    // the fill file that took the most
        qint64 largestSize = 0;
        qint64 released = 0;    // bytes of the fill given back before the end
        bool neverFull = false; // the volume took more than it holds without running full
        // Marks the fill failed with its reason, unless it failed before.
        void fail(int errorNumber, int failedStep);
        // Flushes the volume of the open folder dir, which the small files
        // of a fill's later steps are on the medium only after; a flush that
        // fails fails the fill, with its reason.
        bool flush(int dir);
    };
    // Fills the volume with fill files until it is full, a failure or a
    // stop ends it; size: the free space the request saw, for the check
    // schedule.
    FillResult FillDataInFile(const QString& volume, qint64 size, int algorithm, int verification);
    // Makes the volume's log (XFS) come round once, so what it kept of
    // earlier changes, names of deleted files among them, is written over.
    // True when it came round or the volume has no such log.
    bool rewriteJournal(const QString& volume);
    // Fills the free room of the file system's own trees (btrfs) with small
    // files in the work folder; the bytes they hold.
    qint64 fillTrees(const QString& volume, FillResult& fill);
    // Gives every free record of the file table (NTFS) to a small file of
    // the work folder; the bytes they hold, and in *left how many free
    // records still hold a deleted file afterwards (-1: not known).
    qint64 fillFileTable(const QString& volume, FillResult& fill, qint64* left);
    // Gives every free inode to an empty file of the fill's own
    // (FreeInodeFill), for a volume with a table of inodes (hasInodeTable).
    // *left: the free inodes it could not take (-1: the step could not start).
    qint64 fillFreeInodes(const QString& volume, FillResult& fill, qint64* left);

    // The volume the user confirmed for the item, by its device (0: not
    // known); the fill writes nowhere else.
    void setVolume(quint64 device)
    {
        m_fillDevice = device;
        m_fillVolumeGone = false;
    }
    // Whether that volume is still the one at its mount point.
    bool fillVolumeThere(const QString& volume);
    // The volume was found gone from its mount point during the item.
    bool volumeGone() const { return m_fillVolumeGone; }

private:
    // Fills the open fill file fd until the volume (or the file size limit)
    // ends it, a failure or a stop; basis: the size the check schedule
    // works on. The bytes it took; a failure that ends the fill sets hardError.
    qint64 fillFile(int fd, const QString& volume, qint64 basis, int algorithm, int verification,
                    const CompressingFill& compressing, FillResult& result, bool& hardError);
    int OnCreateFile(QString* createdPath);
    // Adds bytes an unused-space erasure wrote besides its fill files to the
    // progress, which shows them.
    void countWritten(const QString& volume, qint64 bytes);
    // Gives the end of the largest fill file back to the volume, for the
    // bookkeeping of the small files that follow; the bytes given back.
    qint64 releaseFillRoom(FillResult& fill, qint64 bytes);

    Run& m_run;
    WipeRunShared m_shared;
    const QString& m_workFolder;
    quint64 m_fillDevice = 0; // the confirmed volume's device; 0: not known
    bool m_fillVolumeGone = false;
};
