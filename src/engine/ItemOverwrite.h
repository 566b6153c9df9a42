#pragma once

#include "engine/JobList.h"
#include "engine/WipeFs.h"
#include "engine/WipeIo.h"
#include "engine/WipeTypes.h"
#include "engine/XfsAttributeCover.h"

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <utility>

#include <sys/stat.h>

// One file's erasure inside a run: the look at the entry, its passes, its
// emptying and the removal of its name; the removal of an entry whose name
// goes after its name was written over; and what a run keeps across its
// files for that: the census of names of files with several, the volumes
// where removed names may stay readable, the folders whose free entries are
// written over at the end, and the XFS files held open until their
// attributes' cover is written home.
//
// The run it is part of (the worker) owns one. The overwrite asks the run
// through Run, and is given the run's shared state, its context and its item
// at work when it is made; it reaches nothing else of the run.
class ItemOverwrite
{
public:
    // What the overwrite asks of the run it is part of.
    class Run
    {
    public:
        // A safe point: the run holds here for as long as it is asked to.
        virtual void holdIfAsked() = 0;
        // The bytes done so far, shown beside path; now: the progress clock
        // as just read, or -1 to read it.
        virtual void reportProgress(const QString& path, qint64 bytes, bool force, qint64 now = -1) = 0;
        // A reason of the item at work (WipeNote), with what it speaks of.
        virtual void setNote(int note, const QString& subject, qint64 bytes = 0, qint64 figure = 0) = 0;
        // The I/O buffers, at the run's chunk length; false when memory is short.
        virtual bool prepareBuffers() = 0;
        // The file at work has had every pass: its mark in the list ahead
        // says so before its name goes.
        virtual void markFileDone() = 0;
        // The run waits for the volume to write home the files held there;
        // an empty text when the wait ended.
        virtual void waitingForVolume(const QString& volume) = 0;
        // An item recorded before whose attributes' cover was not seen
        // written home: its row is told so now, where it said nothing else.
        virtual void attributesStay(int item, const QString& volume) = 0;

    protected:
        ~Run() = default;
    };

    // context: the run's, for the list ahead that keeps the held files'
    // marks; itemAtWork: the run's item at work, -1 outside a run.
    ItemOverwrite(Run& run, const WipeRunShared& shared, const WipeRunContext& context,
                  const int& itemAtWork);
    ItemOverwrite(const ItemOverwrite&) = delete;
    ItemOverwrite& operator=(const ItemOverwrite&) = delete;

    // What wipeFileAt found of a file and did to it.
    struct FileErasure
    {
        qint64 bytes = 0;   // the size of the regular file it found (0: none)
        quint64 device = 0; // the identity of the file it overwrote and removed (inode 0: none)
        quint64 inode = 0;
    };
    // Erases the entry `name` of the open folder dirFd: a regular file is
    // overwritten, emptied and removed, anything else goes by its name.
    // listedRegular: a folder listing gave the name as a regular file. A
    // non-zero inode is the identity the name must still have.
    bool wipeFileAt(int dirFd, const QByteArray& name, const QString& displayPath, int algorithm,
                    int verification, FileErasure& done, bool listedRegular = false, quint64 device = 0,
                    quint64 inode = 0);
    // Whether the item's method is one the program has and the buffers are
    // there; the note says why not, before anything is written.
    bool readyToOverwrite(int algorithm, const QString& displayPath);
    // One chunk with progress inside it; a counted chunk adds to bytes done.
    bool runChunk(qint64 offset, qint64& length, int algorithm, int verification, const ChunkPlan& plan,
                  const QString& progressPath, bool* sequenceOk);

    // Removes the entry (flags as for unlinkat) after writing its name over;
    // when it has to stay, it keeps its own name. A non-zero inode is the one
    // the entry must still have. False with errno when it stays.
    bool removeEntryAt(int dirFd, const QByteArray& name, int flags, const QString& displayPath,
                       quint64 inode = 0);
    // The note of an entry that could not be removed (errno error): where it
    // now lies when it could not get its name back, else the refusal.
    void noteNotRemoved(const QString& displayPath, int error);
    // After an entry was removed: the note that its name could not be
    // overwritten first, when no rename of it was allowed.
    void noteNameKept(const QString& displayPath);
    // The folder the run keeps open for the files that follow (-1: none):
    // its device is asked once while it stays the same.
    void setKeptFolder(int fd);

    // The volume where the item at work removed a name that may stay
    // readable (empty: none), handed over once and then forgotten.
    QString takeNamesVolume() { return std::exchange(m_itemNamesVolume, QString()); }
    void forgetNamesVolume() { m_itemNamesVolume.clear(); }
    // Whether that volume keeps names inside folders' inodes (XFS).
    bool keepsNamesInInodes(const QString& volume) const { return m_namesInInodes.contains(volume); }
    // Writes over the free entries of the folders that lost entries on file
    // systems that keep removed entries in place.
    void fillFreedEntries();

    // Counts the names the job list gives every file that has more than one,
    // so a file is overwritten only when all its names are being erased.
    void takeLinkCensus(const JobList& items);
    // A run's census of its items, taken by the first file that has more
    // than one name; items stays the run's until endCensus().
    void beginCensus(const JobList& items);
    // Called on its own, a folder's own names are the selection: its census
    // waits for the first file with several names, unless a census is known
    // already. True when it is the folder's own (dropped by dropCensus()).
    bool beginFolderCensus(int parent, const QByteArray& leaf, const QByteArray& path);
    void dropCensus() { m_pendingCensus = nullptr; }
    // The run ended: no census is taken any more, and the names go.
    void endCensus();

    // Closes the held files whose cover the file system has written home
    // (XfsAttributeCover::release); an item whose cover could not be seen
    // home says so in its note, or its row is revised to say it.
    void releaseHeldFiles(bool waitForAll = true);
    bool holdsFiles() const { return !m_attributeCover.isEmpty(); }

private:
    // What lookAtEntry found: a refusal (the note says why), an entry that
    // goes by its name alone and was removed, or a regular file to overwrite.
    enum class EntryLook { Refused, Removed, RegularFile };
    // Looks at the entry before anything of it changes; a link, pipe,
    // socket or device node goes by its name here. A regular file comes with
    // its status in st and, when it was opened already, its descriptor in fd
    // (-1: not yet). device, inode: as wipeFileAt's.
    EntryLook lookAtEntry(int dirFd, const QByteArray& name, const QString& displayPath, bool listedRegular,
                          quint64 device, quint64 inode, struct stat& st, int& fd);
    // Opens the regular file `st` for its overwrite; -1 (the note says why)
    // when it cannot be, or is no longer that file. opened: its status.
    int openToOverwrite(int dirFd, const QByteArray& name, const QString& displayPath, const struct stat& st,
                        struct stat& opened);
    // Overwrites the open file whole, and what it grew by meanwhile; false
    // (the note says why) when stopped, still growing or not overwritten as
    // asked. opened: its status, looked at again after the passes.
    bool overwriteWhole(int fd, const QString& displayPath, int algorithm, int verification,
                        struct stat& opened);
    // Overwrites the data of [from, to) of the open file, holes left out.
    // False when a chunk did not count or a stop came.
    bool overwriteData(qint64 from, qint64 to, qint64 sizeBasis, int algorithm, int verification,
                       const QString& displayPath, bool& stopped);
    // The note of what an overwrite in place could not reach.
    void noteReach(const ReachFacts& reach, const QString& displayPath);
    // After the overwrite: the file emptied, its attributes erased, its name
    // removed while it still names the file `st`; fd is closed or held.
    bool removeOverwritten(int dirFd, const QByteArray& name, const QString& displayPath, int fd,
                           const struct stat& st, quint64 openedDevice, FileErasure& done);
    // Whether the entry `st` of the open folder dirFd, opened as fd (or not
    // opened, fd < 0), may be written or removed by this run: a file mounted
    // over the name and another user's entry never are. Asked right before
    // the first change; when it says no, the item's note tells why.
    bool mayChangeEntry(int dirFd, int fd, const struct stat& st, const QString& displayPath);
    // Keeps the erased file open until the cover of its attributes is
    // written home (XfsAttributeCover::hold); when that cannot be followed,
    // the item's note says its attributes may stay.
    void holdUntilWrittenHome(int fd, int dirFd, quint64 device, const QString& volume);
    int namesAccounted(quint64 device, quint64 inode);

    Run& m_run;
    WipeRunShared m_shared;
    const WipeRunContext& m_context;
    const int& m_itemAtWork;
    ReachCache m_reachCache;
    // What the last removeEntryAt met: the error that refused every rename
    // of the name (0: renamed), and the name an entry it could not remove
    // was left under when its own could not be given back (empty: none).
    int m_renameRefusal = 0;
    QByteArray m_strandedName;
    QByteArray m_entryName; // the name an entry has while it is removed
    int m_keptFolderFd = -1;
    quint64 m_keptFolderDevice = 0; // its device once asked, 0: not yet
    // The volume where the item removed a name that may stay readable, and
    // for each device whether it is such a volume (its mount point) or not
    // (empty).
    QString m_itemNamesVolume;
    QHash<quint64, QString> m_namesVolumes;
    QSet<QString> m_namesInInodes; // of those, the ones that keep names inside folders' inodes (XFS)
    // Folders on file systems that keep removed entries in place (by
    // device), and the folders of this run that lost entries there.
    QHash<quint64, bool> m_entriesInPlace;
    QSet<QByteArray> m_slotFolders;
    // The chosen names of each file that has several, each known by the
    // identity of its folder and its bytes there, never by a path.
    QHash<QPair<quint64, quint64>, QSet<QByteArray>> m_linkNames;
    bool m_censusTaken = false;
    // The census still to take, run by the first file that has more than one name.
    std::function<void()> m_pendingCensus;
    XfsAttributeCover m_attributeCover; // uses the generator of the run's I/O state
};
