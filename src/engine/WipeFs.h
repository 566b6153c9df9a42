#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QtGlobal>

#include <utility>
#include <vector>

// Directory walks by descriptor and name bytes: names that are not valid
// UTF-8 stay reachable, and no walk ever follows a symbolic link.

// The names in an open folder, "." and ".." left out. False when it cannot be read.
bool listFolderAt(int dirFd, std::vector<QByteArray>& names);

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
// Below the anchor no step leaves the anchor's mount.
// -1 on failure, errno says why (ELOOP or ENOTDIR: a step is not a real
// folder; EXDEV: something else is mounted on a step).
int openParentAnchored(const QByteArray& anchor, const QByteArray& path, QByteArray* leaf);

// openParentAnchored for one item after another: the folders opened on the
// way to the last item's folder stay open, a few of them (the nearer the last
// folder, the closer together; about twice the number of binary digits of
// the depth), and the next item's folder is opened from the deepest of them
// that lies on its way. A run over a chain of nested folders, deepest first,
// then opens a few folders an item instead of every folder above it, and the
// folders it reaches again are the very ones it opened, by their handles.
class AnchoredFolders
{
public:
    AnchoredFolders() = default;
    ~AnchoredFolders() { clear(); }
    AnchoredFolders(const AnchoredFolders&) = delete;
    AnchoredFolders& operator=(const AnchoredFolders&) = delete;

    // As openParentAnchored; the descriptor returned is the caller's to close.
    int openParent(const QByteArray& anchor, const QByteArray& path, QByteArray* leaf);
    // Closes every folder held.
    void clear();

private:
    struct Mark
    {
        int length; // of the folder's text in m_path
        int level;  // steps below the anchor
        int fd;
    };
    void thin();

    QByteArray m_anchor;
    QByteArray m_path; // the folder the last item lay in; each mark is a folder on its way
    std::vector<Mark> m_marks; // from the anchor down
};

// True when the entry (not followed) has this device and inode.
bool isSameEntry(int dirFd, const char* name, quint64 device, quint64 inode);

// The ranges [start, end) of [from, to) that hold data: holes of a sparse
// file are skipped. A file system that cannot tell gives the whole range.
std::vector<std::pair<qint64, qint64>> dataRanges(int fd, qint64 from, qint64 to);

// What overwriting the open file in place does to the data on the medium.
enum class OverwriteReach {
    InPlace,       // the new bytes land where the old ones lay
    EarlierCopies, // a copy-on-write file system keeps earlier copies in its unused space
    SharedBlocks,  // another file or a snapshot shares the blocks: writing through
                   // this file gives it new ones and the shared ones keep the data
    JournalCopies, // the file system also wrote the contents into its journal (ext4 data=journal)
    InlineJournalCopies, // the contents lie inside the inode (ext4 inline_data), which the journal copies
    LowerLayer,    // an overlay: the file is copied up, the original stays in a lower layer
    Unknown,       // the file system does not show it: a network or user-space
                   // (FUSE) file system decides where bytes go
};

struct ReachFacts
{
    OverwriteReach reach = OverwriteReach::InPlace;
    QByteArray lowerFile; // LowerLayer: the original in the lower layer, when it can be seen
};

// What overwriting a file in place does on a file system of this type (the
// magic number statfs gives), as far as the type alone tells: InPlace for a
// file system that may still keep copies for other reasons (shared blocks,
// a journal of contents, an overlay's lower layer).
OverwriteReach reachByFileSystemType(unsigned long type);

// Where an overwrite of the open file would land, asked before the first
// pass: once a pass has run, a file whose blocks were shared already lies in
// blocks of its own and shows no sharing any more.
// What a run learns once per volume (by device), so a folder of many files
// asks the file system once: whether its btrfs subvolume has a twin, and
// whether an ext4 volume journals file contents.
struct ReachCache
{
    QHash<quint64, bool> twins;
    QHash<quint64, bool> journalsData;
};
// A non-zero device is the open file's, known already.
ReachFacts overwriteReach(int fd, ReachCache* cache = nullptr, quint64 device = 0);

// True when the open file or folder lies on an overlay and its original is
// kept in a lower layer (or the lower layers cannot be seen); *lower is that
// original where it can be seen, else empty.
bool keptInLowerLayer(int fd, QByteArray* lower);

// What /proc/self/mountinfo says of the mount that holds the open descriptor.
struct MountFacts
{
    bool found = false;
    QByteArray mountPoint;
    QByteArray fsType;
    QByteArray superOptions;
};
MountFacts mountFactsOf(int fd);

// True when the file system of the open folder compresses what is written
// in it (a btrfs mount option or folder property, a compression mark): a
// fill of constant patterns then never runs the volume full.
bool compressesWrites(int dirFd);

// True for a file system with a fixed table of inodes (ext2/3/4), whose
// freed inodes keep small files' contents and attributes until reused.
bool hasInodeTable(int fd);

// True when names of removed entries may stay readable on the volume of the
// open folder, in a journal or log that has not come round yet or in the
// deleted entries its folders keep (ext4, XFS, btrfs, NTFS, exFAT and other
// file systems on a disk through FUSE).
bool keepsRemovedNames(int dirFd);

// A random name of the length given, of letters and digits only.
QByteArray randomName(int length);

// Gives the entry `name` of the open folder a random name of the same
// length, then ever shorter ones, so what the folder held of the old name is
// written over before the entry goes; never replaces another entry and never
// follows a link. `now` gets the name the entry has now (the old one when no
// rename worked); an array used again keeps its room. Returns 0, or when no
// rename worked at all the error that refused it.
int overwriteName(int dirFd, const QByteArray& name, QByteArray& now);
// True for a file system whose folders keep a removed entry, name and all,
// until a new entry takes its place (FAT, exFAT, and what a FUSE driver
// keeps on a disk). A rename there may land anywhere in the folder.
bool keepsEntriesInPlace(int dirFd);
// Takes every free entry of the open folder with new entries of random
// names, then removes them: what removed entries left there is written over.
void fillFreeEntries(int dirFd);

// Gives the entry `now` its name back, never replacing another entry.
bool restoreName(int dirFd, const QByteArray& now, const QByteArray& name);

// The mount point of the volume that holds path: its highest ancestor on the same device.
QByteArray mountPointOf(const QByteArray& path);
// The same for a path as the notes show it.
QString volumeOf(const QString& path);

// Whether the open file, emptied by now, still has blocks: any it has hold
// its extended attributes. False when it cannot be asked.
bool holdsAttributeBlocks(int fd, bool* blocks);
