#pragma once

#include <QFileInfo>
#include <QPair>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>

#include <sys/stat.h>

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

    bool isRealFolder() const { return S_ISDIR(st.st_mode); }
    bool isRegularFile() const { return S_ISREG(st.st_mode); }
    bool isLink() const { return S_ISLNK(st.st_mode); }
};

// Every entry below `folder` (not the folder itself), hidden and system ones
// too, each folder right before what lies below it; a link is visited as
// itself and never followed, and no folder is entered through a link. The
// walk stays on the mount of `folder`: a folder below it where something else
// is mounted is visited as a mount point and not entered, and a file mounted
// over a name below it is visited as a mount point. A `folder` that is
// a link (also written with a final "/") is not walked.
// A walk whose `stop` turns true ends at the next entry.
void below(const QString& folder, const std::function<void(const Entry&)>& visit,
           const std::atomic<bool>* stop = nullptr);

// The mount an open file or folder lies on, as the kernel numbers mounts (two
// bind mounts of one device are two mounts); 0 when it cannot be told.
quint64 mountIdOf(int fd);
// Whether an entry of mount id `inner` (from mountIdOf), met inside a folder
// of mount id `outer`, lies on another mount: something is mounted at it. An
// id that could not be told (0), on either side, counts as another mount:
// what cannot be told to be the folder's own is left alone.
bool onOtherMount(quint64 outer, quint64 inner);

// Whether something is mounted at the entry `path` (a link not followed): it
// lies on another mount than the folder that holds it. False when that cannot
// be told by its name; an opened file is asked by mountIdOf.
bool isMountedAt(const QString& path);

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
// all when it is in `counted`. 0 for anything but a real folder.
qint64 folderBytes(const QString& path, const QSet<QString>& skipped = {}, CountedFiles* counted = nullptr);

} // namespace FolderWalk
