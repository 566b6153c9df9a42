#pragma once

#include "engine/JobList.h"
#include "engine/WipeTypes.h"
#include "platform/EntryRoad.h"
#include "platform/FolderWalk.h"
#include "traces/SharedTraces.h"
#include "traces/TraceTypes.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

#include <sys/types.h>

struct stat;

// One erase request as a value: the job items of a run in order, the bytes
// they hold (each byte once, found by one walk of each folder) and, for
// traces, the entries of the traces schedule list. Nothing on disk is changed
// by making it.
struct EraseRequest
{
    JobList items;
    qint64 totalBytes = 0;
    QStringList schedulerEntries; // "SchedulerFilePath"<n> values, in order
    // The paths the user chose, as chosen; the run opens what lies below them
    // from them, and removes those left as empty folders.
    QStringList folders;
    // A request the administrator makes for traces: the accounts, other than
    // the administrator's, that the traces it erases belong to, in the order met.
    QStringList tracesOf;
};

// Turns a selection into an EraseRequest: files and folders of the files page
// or of a scheduled files task, the path entries of checked traces, or volumes
// for their free space. Only what is really a file or a folder becomes an
// item; a symbolic link goes as itself (size 0: the link is removed, never
// what it points to); a FIFO, a socket or a device node is an item whose name
// alone is removed (it is never opened); a path that has gone is left alone.
// An item is taken once: "a//b" and "a/b" are one file, and the first item
// for a path stays, but for a mount point met below a chosen folder, which
// gives way to the same path chosen itself, in either order. This is the
// only place that rule is kept.
class EraseRequestBuilder
{
public:
    // Every item gets the algorithm and verification mode given here.
    EraseRequestBuilder(int algorithm, int verification);

    // One checked entry of the files page with the size the page found. False
    // when it is not a file, folder or link (nothing is added then).
    bool addFileSelection(const QString& path, qint64 size);
    // A path the user chose: a checked row of the files page or an entry of a
    // scheduled files task, both erased alike. A file or link is one item. A
    // folder is walked (links not followed, hidden entries included): its
    // files, links and empty folders first, then its other folders deepest
    // first, so each is empty when its turn comes, and the folder itself last,
    // which takes whatever the walk could not name. False when the path is not
    // a file, folder or link (nothing is added then).
    bool addChosenPath(const QString& path);
    // An entry that may not be erased (why says so), or that is gone (why is
    // empty): a file item that fails without being touched. An entry that is
    // no path at all (asWritten) is known by its text as it is: never cleaned
    // into another entry's path and never taken for a repeat of one.
    void addRefused(const QString& path, const QString& why, bool asWritten = false);
    // The catalog's entries the request leaves alone: every one whose text
    // (as schedulerEntries words it) is not among chosen, expanded now as a
    // checked one is. Given before the checked traces are added: a trace
    // folder walked for them takes nothing at or below what these name, and
    // no folder on the way to it is made an item (its other contents are).
    // What a checked entry names itself, or names below one of these, is
    // still erased: the entry that names a path most closely decides.
    void spareTraces(const QVector<PATHINFO>& catalog, const QStringList& chosen);
    // One entry of a checked trace as the catalog words it: a path or pattern,
    // and/or a property list. The pattern is kept for the traces task list
    // and expanded now (TraceCatalog::ExpandPattern), each path it names
    // added as addTraceEntry adds it. home is the user's home folder, for the
    // preferences two applications keep aside.
    void addTracePath(const PATHINFO& node, const QString& home);
    // One path a trace pattern names now. "<folder>/*" is the folder's
    // contents: every entry below it is an item of its own, the folder
    // stays. A folder goes whole, each entry below it an item of its own,
    // the folder last. A file or a link is one item; anything else, or a
    // path that is not there, is nothing to erase.
    void addTraceEntry(const QString& path);
    // The free space of a mounted volume.
    void addVolume(const QString& mountPoint, qint64 freeBytes, qint64 volumeBytes, const QString& label,
                   int count);

    // The request: the items so far and their bytes. A folder adds the bytes of the
    // files below it that are not items of their own, counted in the one walk made
    // for it here.
    EraseRequest finish() const;

    // A request of items made elsewhere (a saved schedule, a test), with their bytes
    // counted as finish() counts them.
    static EraseRequest countBytes(const JobList& items);
    // What a chosen path holds: its folders and other entries (links count as
    // files, never followed) and the bytes of its files, each file once, as
    // FolderWalk::folderBytes counts them. A file or link alone is one entry.
    struct Contents
    {
        qint64 folders = 0;
        qint64 files = 0;
        qint64 bytes = 0;
        // False when a listing below ended early: the counts are only what could be read.
        bool complete = true;
    };
    static Contents contentsOf(const QString& path);
    // The mount points below the chosen folders (folders, and files mounted
    // over a name) and chosen files mounted over a name, that the run leaves
    // as they are, with what they show, in the order of the items.
    static QStringList mountPointsLeft(const JobList& items);
    // How many entries of other users the run leaves as they are.
    static int othersEntriesLeft(const JobList& items);

private:
    APPWIPINGINFO makeItem(int type, const QString& path, qint64 size) const;
    // Whether a link or folder on the way to the entry is not to be trusted
    // (see EntryRoad); the entry then has its row saying which and why.
    bool refusedOnTheWay(const QString& path, EntryRoad::Scope scope);
    // addFileSelection for an entry whose road was found good.
    bool addReachedSelection(const QString& path, qint64 size);
    // One entry as lstat saw it; false when it is no file, folder or link.
    // cleanPath: the path is known to be as QDir::cleanPath gives it.
    // leftNote: why the run keeps its hands off it (holdNote), NoteNone when it may erase it.
    bool addEntry(const QString& path, const struct stat& seen, qint64 size, bool cleanPath, int leftNote);
    bool append(const APPWIPINGINFO& item, bool cleanPath = false);
    // Whether an item of that key was taken; takeKey also takes it.
    bool hasKey(const QString& key, bool named) const;
    bool takeKey(const QString& key, bool named);
    // The walk of a chosen or trace folder: every entry below it an item, the
    // folder itself last unless contentsOnly. False when it is no folder.
    bool addWalked(const QString& path, bool contentsOnly);
    void addTraceFolder(const QString& folder, bool contentsOnly);
    // One path spareTraces keeps, as written and through the real folders above it.
    void spare(const QString& path);
    // The spared paths there are now strictly below a folder.
    QStringList sparedBelow(const QString& folder) const;
    // The owner of a trace the administrator erases, when another account.
    void noteTraceOwner(const QString& path);
    // A folder below a chosen one where something else is mounted: an item
    // that fails untouched, so it has its row, unless it is chosen itself.
    void addMountPoint(const QString& path, bool cleanPath, int note);
    // An entry the run leaves untouched (note: why), with its row.
    void addLeftEntry(const QString& path, const struct stat& seen, int note, bool cleanPath);
    void addPlain(const QString& path);
    // Room for `more` items yet to come, in the list and the key table.
    void makeRoom(size_t more);
    void addPreferenceRemovals(const QString& path, const QString& home);
    // Parts of a file several traces share: one item for the file, naming
    // every part chosen of it (see SharedTraces).
    void addTracePart(const QString& file, const QList<SharedTraces::Part>& parts);

    int m_algorithm;
    int m_verification;
    uid_t m_user; // the effective user the request is made for
    // Room kept for items still to come is given back by finish().
    mutable EraseRequest m_request;
    // The items taken, by a 64-bit hash of their key: the first item of each
    // hash, in an open table that takes no allocation per item. Keys of the
    // same hash as another are kept whole (almost never).
    class KeyTable
    {
    public:
        // The item taken under the hash, or -1.
        int find(quint64 hash) const;
        void insert(quint64 hash, int item);
        // Room for `items` items in all without growing again.
        void reserve(size_t items);

    private:
        struct Slot
        {
            quint64 hash = 0;
            int item = -1; // -1: free
        };
        void grow(size_t size);

        std::vector<Slot> m_slots;
        int m_used = 0;
    };
    KeyTable m_keys;
    size_t m_room = 0; // the items room was made for
    QSet<QString> m_otherKeys;
    // Folders below a chosen path (and the path itself) whose entries were all
    // made items by its walk, by their items' numbers: their bytes are those of the items.
    QSet<int> m_listedFolders;
    FolderWalk::CountedFiles m_counted;   // files of several names taken so far
    // The mount points met below chosen folders, by key, with their items.
    QHash<QString, int> m_mountPoints;
    QSet<QString> m_contentsWalked; // trace folders whose contents were walked, by key
    QSet<QString> m_spared;         // clean paths the traces of the request leave alone (spareTraces)
    QSet<uid_t> m_traceOwners;
};
