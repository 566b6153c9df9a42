#pragma once

#include <QFileInfo>
#include <QPair>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>

#include <sys/stat.h>

#include "platform/EntryRoad.h"

// The program's one walk below a folder, and the one count of bytes made from
// it: the sizes the files and scheduler pages show, the bytes of a request,
// and what a folder item's record says it held all come from here, so they
// agree.
namespace FolderWalk {

// One entry met by the walk: its whole path and what lstat says of it (its
// kind, device, inode, owner, links and size; the other fields are 0). The
// walk goes from folder to folder through opened folders, so an entry is met
// however long its path is (past PATH_MAX, where a look-up by path fails).
struct Entry
{
    QString path;
    struct stat st;
    // A real folder (never a link to one) with no entry at all; false when it
    // could not be opened to tell.
    bool emptyFolder = false;
    // A folder where another file system, or another view of one (a bind
    // mount), is mounted: met, never entered; or a file mounted over a name
    // of its folder. What it shows lives elsewhere.
    bool mountPoint = false;
    // How many entries of the same folder the walk meets after this one at
    // most (some may be gone by then): room for them can be made at once.
    size_t laterInFolder = 0;
    // What keeps this run's hands off the entry (EntryRoad::mayChange); for a
    // folder something is mounted at, Mounted.
    EntryRoad::Hold hold = EntryRoad::Hold::None;
    // The open folder that holds the entry, and its name there: valid while
    // the entry is visited.
    int folderFd = -1;
    const char* name = nullptr;
    // A real folder that was not entered: why (ESTALE: its name led to
    // another folder than the one listed by the time it was opened); 0 when
    // it was, or is no folder.
    int enterError = 0;
    // The caller's own mark for a folder it enters, handed back when the
    // walk leaves it.
    mutable qint64 mark = -1;

    bool isRealFolder() const { return S_ISDIR(st.st_mode); }
    bool isRegularFile() const { return S_ISREG(st.st_mode); }
    bool isLink() const { return S_ISLNK(st.st_mode); }
};

// A folder the walk entered and is done with: everything in it was visited.
struct Left
{
    QString path;
    // The folder that holds it, open, and its name there.
    int folderFd = -1;
    const char* name = nullptr;
    dev_t device = 0;
    ino_t inode = 0;
    // The caller's mark from its entry.
    qint64 mark = -1;
};

// What the walk does next with the entry just visited.
enum class Step {
    Go,   // on: a real folder is entered
    Skip, // on, but the folder is not entered
    Stop, // the walk ends here; no folder is left by `leave`
};

// What the caller does at each point of a walk. Only `entry` is needed.
struct Visitor
{
    // Each entry below the folder, each folder right before what lies in it.
    std::function<Step(const Entry&)> entry;
    // A folder entered is done, after everything in it: the place to remove it.
    std::function<void(const Left&)> leave;
    // The listing of a folder (the top one too) ended early with the error:
    // what it holds beyond what was read is not known.
    std::function<void(const QString& path, int error)> unlisted;
    // The walk could not go back to the folder (moved away meanwhile:
    // ESTALE, or no descriptor left): nothing more of it is visited, nor is
    // it or any folder above it left by `leave`.
    std::function<void(const QString& path, int error)> lost;
};

// The walk itself, from the open folder `folderFd` (the caller's, not
// closed) whose path is `path`: every entry below it, hidden and system ones
// too, each folder right before what lies below it, and after it when the
// visitor asks. A link is visited as itself and never followed, no folder is
// entered through a link, a folder is entered only while its name still
// leads to the folder listed, and nothing where another mount begins is
// entered (an entry there is visited with mountPoint set). The descriptors
// held stay few whatever the depth: folders far up are let go of and opened
// again from below, by "..", when the walk comes back to them. False when a
// listing ended early.
bool walk(int folderFd, const QString& path, const Visitor& visitor, const std::atomic<bool>* stop = nullptr);

// Every entry below `folder` (not the folder itself), as walk gives them;
// `folder` is reached as every chosen entry is (EntryRoad), and is not walked
// when it is a link (also written with a final "/"). A walk whose `stop`
// turns true ends at the next entry. False when a listing ended early, or
// the folder could not be opened: what it holds is not known whole.
bool below(const QString& folder, const std::function<void(const Entry&)>& visit,
           const std::atomic<bool>* stop = nullptr);

// The mount an open file or folder lies on, as the kernel numbers mounts (two
// bind mounts of one device are two mounts); 0 when it cannot be told.
quint64 mountIdOf(int fd);
// Whether an entry of mount id `inner` (from mountIdOf), met inside a folder
// of mount id `outer`, lies on another mount: something is mounted at it. An
// id that could not be told (0), on either side, counts as another mount:
// what cannot be told to be the folder's own is left alone.
bool onOtherMount(quint64 outer, quint64 inner);

// Reads the names of the open folder `dirFd` from its start, "." and ".."
// left out, giving each with its kind as the listing tells it (a DT_ value,
// DT_UNKNOWN when the file system does not say). No other descriptor is
// opened, so a process with none left can still read the folders it holds.
// False, errno set, when the folder could not be read to its end.
bool readNames(int dirFd, const std::function<void(const char* name, size_t length, unsigned char type)>& take);

// The entry a chosen path names, as text: a final "/" or "/." (any number of
// them) is dropped, so that a link named "link/" is the link itself, never the
// folder it points to. The root stays "/". Nothing else is changed.
QString entryItself(const QString& path);

// A folder, not a link to one.
bool isRealFolder(const QFileInfo& info);
// A folder with no entry at all, hidden ones included.
bool isEmptyFolder(const QString& path);

// The files of several names (device, inode) whose bytes are counted already.
using CountedFiles = QSet<QPair<quint64, quint64>>;
// Whether the bytes of a file (as lstat saw it) were counted already under
// another of its names; the first name of a file of several is remembered.
bool countedBefore(const struct stat& st, CountedFiles& counted);
// The bytes of the regular file at `path` unless counted before; 0 for
// anything else (a link, a folder, a device, a path that is gone).
qint64 entryBytes(const QString& path, CountedFiles& counted);
// The same for an entry the walk met.
qint64 entryBytes(const Entry& entry, CountedFiles& counted);
// The bytes of the regular files below a real folder, links not followed,
// `skipped` paths left out; a file of several names counts once, and not at
// all when it is in `counted`. 0 for anything but a real folder. *complete
// (when given) is false when a listing ended early: the sum is then only
// what could be read.
qint64 folderBytes(const QString& path, const QSet<QString>& skipped = {}, CountedFiles* counted = nullptr,
                   bool* complete = nullptr);

} // namespace FolderWalk
