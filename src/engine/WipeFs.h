#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <utility>
#include <vector>

// Directory walks by descriptor and name bytes: names that are not valid
// UTF-8 stay reachable, and no walk ever follows a symbolic link.

// The names in an open folder, "." and ".." left out. False when it cannot be read.
bool listFolderAt(int dirFd, std::vector<QByteArray>& names);

// An entry of a folder listing: its name and, where the file system gives it
// with the name, its kind as the S_IFMT bits of a mode (0 = not given).
struct FolderEntry
{
    QByteArray name;
    unsigned mode = 0;
};

// The entries of an open folder, "." and ".." left out. False when it cannot be read.
bool listFolderEntriesAt(int dirFd, std::vector<FolderEntry>& entries);

// Removes the entry name in dirFd: a folder with everything in it, anything
// else (a symbolic link included) by itself. True when it is gone.
bool removeTreeAt(int dirFd, const char* name);


// Opens a folder for walking, never through a symbolic link; -1 on failure.
int openFolderAt(int dirFd, const char* name);

// Opens the folder that holds `path` and gives the last component in *leaf.
// Below `anchor` (a folder the user chose, which `path` lies inside) every
// step is opened with O_NOFOLLOW|O_DIRECTORY, so a folder on the way that was
// replaced by a symbolic link stops the walk instead of leading elsewhere.
// Without an anchor the parent is opened by its path as the user gave it.
// -1 on failure, errno says why (ELOOP or ENOTDIR: a step is not a real folder).
int openParentAnchored(const QByteArray& anchor, const QByteArray& path, QByteArray* leaf);

// True when the entry (not followed) has this device and inode.
bool isSameEntry(int dirFd, const char* name, quint64 device, quint64 inode);

// The ranges [start, end) of [from, to) that hold data: holes of a sparse
// file are skipped. A file system that cannot tell gives the whole range.
std::vector<std::pair<qint64, qint64>> dataRanges(int fd, qint64 from, qint64 to);

// What overwriting the open file in place does to the data on the medium.
enum class OverwriteReach {
    InPlace,       // the new bytes land where the old ones lay
    EarlierCopies, // earlier copies stay: a copy-on-write file system, or
                   // extents the file shares with another file or a snapshot
    Unknown,       // the file system does not show it: a network or user-space
                   // (FUSE) file system decides where bytes go
};
OverwriteReach overwriteReach(int fd);

// The mount point of the volume that holds path: its highest ancestor on the same device.
QByteArray mountPointOf(const QByteArray& path);
