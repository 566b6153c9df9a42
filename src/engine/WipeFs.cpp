#include "engine/WipeFs.h"

#include "platform/EntryRoad.h"
#include "platform/FolderWalk.h"

#include "platform/DiskTool.h"
#include "platform/FileSystemType.h"

#include <QFile>
#include <QRandomGenerator>
#include <QVarLengthArray>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <algorithm>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/btrfs.h>
#include <linux/btrfs_tree.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

int openFolderAt(int dirFd, const char* name)
{
    return ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool listFolderAt(int dirFd, std::vector<QByteArray>& names)
{
    return FolderWalk::readNames(dirFd, [&](const char* name, size_t length, unsigned char) {
        names.emplace_back(name, int(length));
    });
}

bool removeTreeAt(int dirFd, const char* name)
{
    struct stat st;
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlinkat(dirFd, name, 0) == 0;
    const int fd = openFolderAt(dirFd, name);
    if (fd < 0)
        return false;
    // What is mounted below is never removed: the folder holding it stays.
    // The trees removed here are the program's own (its work folders), whose
    // owner a file system without owners of its own (NTFS, FAT through
    // FUSE) may show as another user.
    FolderWalk::Visitor remove;
    remove.entry = [](const FolderWalk::Entry& entry) {
        if (entry.hold == EntryRoad::Hold::Mounted)
            return FolderWalk::Step::Skip;
        if (!entry.isRealFolder())
            ::unlinkat(entry.folderFd, entry.name, 0);
        return FolderWalk::Step::Go;
    };
    remove.leave = [](const FolderWalk::Left& left) { ::unlinkat(left.folderFd, left.name, AT_REMOVEDIR); };
    FolderWalk::walk(fd, QString(), remove);
    ::close(fd);
    return ::unlinkat(dirFd, name, AT_REMOVEDIR) == 0;
}

int openParentAnchored(const QByteArray& anchor, const QByteArray& path, QByteArray* leaf)
{
    const int slash = path.lastIndexOf('/');
    *leaf = slash >= 0 ? path.mid(slash + 1) : path;
    const bool below = !anchor.isEmpty() && path.size() > anchor.size() + 1 && path.startsWith(anchor) &&
                       (anchor.endsWith('/') || path.at(anchor.size()) == '/');
    if (!below) {
        // The folders above the entry are passed by the one rule for them.
        const EntryRoad::Reached road = EntryRoad::reach(path);
        errno = road.error;
        return road.folderFd;
    }
    int fd = EntryRoad::openFolder(anchor);
    // Every step stays on the chosen folder's own mount: a folder on the way
    // where something else is mounted stops the walk (EXDEV).
    const QList<QByteArray> steps = path.mid(anchor.size()).split('/');
    for (int i = 0; fd >= 0 && i + 1 < steps.size(); ++i) {
        if (steps.at(i).isEmpty() || steps.at(i) == ".")
            continue;
        int next = steps.at(i) == ".." ? (errno = ELOOP, -1) : openFolderAt(fd, steps.at(i).constData());
        if (next >= 0 && EntryRoad::mayChange(fd, next, nullptr) == EntryRoad::Hold::Mounted) {
            ::close(next);
            next = -1;
            errno = EXDEV;
        }
        const int saved = errno;
        ::close(fd);
        errno = saved;
        fd = next;
    }
    return fd;
}

void AnchoredFolders::clear()
{
    for (const Mark& mark : m_marks)
        ::close(mark.fd);
    m_marks.clear();
    m_anchor.clear();
    m_path.clear();
}

namespace {
// The folders a walk down holds before it lets go of some: the thinning keeps
// about two a binary digit of the depth, so this is reached only on the way down.
constexpr size_t kMostMarks = 40;
} // namespace

void AnchoredFolders::thin()
{
    // The deepest folder and the anchor stay; between them a folder stays
    // when it lies at least twice as far above the next one kept as that
    // one lay above its own.
    if (m_marks.size() <= 2)
        return;
    std::vector<Mark> kept;
    kept.push_back(m_marks.back());
    int gap = 1;
    for (size_t i = m_marks.size() - 1; i-- > 0;) {
        const Mark& mark = m_marks[i];
        if (i == 0 || kept.back().level - mark.level >= gap) {
            kept.push_back(mark);
            gap *= 2;
        } else {
            ::close(mark.fd);
        }
    }
    m_marks.assign(kept.rbegin(), kept.rend());
}

int AnchoredFolders::openParent(const QByteArray& anchor, const QByteArray& path, QByteArray* leaf)
{
    const int slash = path.lastIndexOf('/');
    const bool below = !anchor.isEmpty() && path.size() > anchor.size() + 1 && path.startsWith(anchor) &&
                       (anchor.endsWith('/') || path.at(anchor.size()) == '/');
    if (!below)
        return openParentAnchored(anchor, path, leaf);
    *leaf = path.mid(slash + 1);
    if (anchor != m_anchor)
        clear();
    if (m_marks.empty()) {
        const int fd = EntryRoad::openFolder(anchor);
        if (fd < 0)
            return -1;
        m_anchor = anchor;
        m_path = anchor;
        m_marks.push_back(Mark{int(anchor.size()), 0, fd});
    }
    // The folders held that lie on the way to this item's folder: those
    // whose text begins it, up to a slash or its end.
    const int parentLength = slash;
    int common = 0;
    const int most = std::min(int(m_path.size()), parentLength);
    while (common < most && m_path.at(common) == path.at(common))
        ++common;
    while (m_marks.size() > 1) {
        const Mark& deepest = m_marks.back();
        if (deepest.length <= common && (deepest.length == parentLength || path.at(deepest.length) == '/'))
            break;
        ::close(deepest.fd);
        m_marks.pop_back();
    }
    int pos = m_marks.back().length;
    m_path = path.left(pos);
    while (pos < parentLength) {
        if (path.at(pos) == '/') {
            ++pos;
            continue;
        }
        int end = path.indexOf('/', pos);
        if (end < 0 || end > parentLength)
            end = parentLength;
        const QByteArray step = path.mid(pos, end - pos);
        pos = end;
        if (step == ".")
            continue;
        const Mark& from = m_marks.back();
        int next = step == ".." ? (errno = ELOOP, -1) : openFolderAt(from.fd, step.constData());
        if (next < 0 && (errno == EMFILE || errno == ENFILE) && m_marks.size() > 2) {
            // Short of descriptors: only the anchor and this folder stay open, and the step is tried again.
            for (size_t k = 1; k + 1 < m_marks.size(); ++k)
                ::close(m_marks[k].fd);
            m_marks.erase(m_marks.begin() + 1, m_marks.end() - 1);
            next = openFolderAt(m_marks.back().fd, step.constData());
        }
        if (next >= 0 && EntryRoad::mayChange(m_marks.back().fd, next, nullptr) == EntryRoad::Hold::Mounted) {
            ::close(next);
            next = -1;
            errno = EXDEV;
        }
        if (next < 0) {
            const int saved = errno;
            thin();
            errno = saved;
            return -1;
        }
        m_marks.push_back(Mark{end, m_marks.back().level + 1, next});
        m_path = path.left(end);
        // However far down this walk goes, it holds no more folders than it keeps.
        if (m_marks.size() > kMostMarks)
            thin();
    }
    const int fd = ::fcntl(m_marks.back().fd, F_DUPFD_CLOEXEC, 0);
    const int saved = errno;
    thin();
    errno = saved;
    return fd;
}

bool isSameEntry(int dirFd, const char* name, quint64 device, quint64 inode)
{
    struct stat st;
    return ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && quint64(st.st_dev) == device &&
           quint64(st.st_ino) == inode;
}

std::vector<std::pair<qint64, qint64>> dataRanges(int fd, qint64 from, qint64 to)
{
    std::vector<std::pair<qint64, qint64>> ranges;
    qint64 pos = from;
    while (pos < to) {
        const off_t data = ::lseek(fd, pos, SEEK_DATA);
        if (data < 0) {
            if (errno != ENXIO) // no way to tell holes from data: all of it
                ranges.emplace_back(pos, to);
            break;
        }
        if (data >= to)
            break;
        off_t hole = ::lseek(fd, data, SEEK_HOLE);
        if (hole < 0 || hole > to)
            hole = to;
        ranges.emplace_back(data, hole);
        pos = hole;
    }
    return ranges;
}

namespace {

// A name of letters and digits only, so it never reads as a hidden file, a
// path or anything a shell or a listing would treat specially.
void randomNameInto(char* name, int length)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int i = 0; i < length; ++i)
        name[i] = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    name[length] = '\0';
}


QByteArray readSmallFile(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    QByteArray text;
    char buffer[8192];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, int(n));
    ::close(fd);
    return text;
}

// The value of one option of a comma-separated option list (empty when absent).
QByteArray optionValue(const QByteArray& options, const QByteArray& key, bool* present = nullptr)
{
    // Commas inside a value are escaped with a backslash by the overlay.
    QList<QByteArray> parts;
    QByteArray current;
    for (int i = 0; i < options.size(); ++i) {
        if (options.at(i) == '\\' && i + 1 < options.size() && options.at(i + 1) == ',') {
            current.append(',');
            ++i;
        } else if (options.at(i) == ',') {
            parts << current;
            current.clear();
        } else {
            current.append(options.at(i));
        }
    }
    parts << current;
    for (const QByteArray& part : qAsConst(parts)) {
        if (part == key || part.startsWith(key + '=')) {
            if (present)
                *present = true;
            return part.mid(key.size() + 1);
        }
    }
    if (present)
        *present = false;
    return QByteArray();
}

// Where the file behind fd lies as the process sees it, without following
// anything: the kernel's own name for the open file.
QByteArray pathOfDescriptor(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX + 1];
    const ssize_t n = ::readlink(link, target, PATH_MAX);
    if (n <= 0)
        return QByteArray();
    return QByteArray(target, int(n));
}

// The original a file on an overlay was copied up from: the same path below
// the mount in the first lower layer that has it. Empty when no lower layer
// that the program can see has the file.
QByteArray lowerOriginal(int fd, const MountFacts& mount, bool* layersSeen)
{
    *layersSeen = false;
    const QByteArray path = pathOfDescriptor(fd);
    if (!path.startsWith(mount.mountPoint))
        return QByteArray();
    QByteArray relative = path.mid(mount.mountPoint.size());
    if (!relative.startsWith('/'))
        relative.prepend('/');
    // Layers are separated by colons, a colon in a path escaped by a backslash;
    // "::" marks the data-only layers, which hold no names of their own.
    const QByteArray lower = optionValue(mount.superOptions, "lowerdir");
    QList<QByteArray> layers;
    QByteArray current;
    for (int i = 0; i < lower.size(); ++i) {
        if (lower.at(i) == '\\' && i + 1 < lower.size()) {
            current.append(lower.at(++i));
        } else if (lower.at(i) == ':') {
            if (current.isEmpty())
                break;
            layers << current;
            current.clear();
        } else {
            current.append(lower.at(i));
        }
    }
    if (!current.isEmpty())
        layers << current;
    for (const QByteArray& layer : qAsConst(layers)) {
        struct stat st;
        if (::stat(layer.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        *layersSeen = true;
        const QByteArray candidate = layer + relative;
        if (::lstat(candidate.constData(), &st) == 0)
            return candidate;
    }
    return QByteArray();
}

// True when any extent of the file is shared with another file or a snapshot.
bool sharesExtents(int fd)
{
    constexpr unsigned kBatch = 64;
    // On the stack: every file erased asks this once.
    alignas(struct fiemap) char buffer[sizeof(struct fiemap) + kBatch * sizeof(struct fiemap_extent)];
    auto* map = reinterpret_cast<struct fiemap*>(buffer);
    quint64 start = 0;
    for (;;) {
        // The kernel reads only the head and fills the extents it reports.
        std::memset(map, 0, sizeof(struct fiemap));
        map->fm_start = start;
        map->fm_length = ~0ULL - start;
        map->fm_extent_count = kBatch;
        if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0 || map->fm_mapped_extents == 0)
            return false;
        for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
            const struct fiemap_extent& e = map->fm_extents[i];
            if (e.fe_flags & FIEMAP_EXTENT_SHARED)
                return true;
            if (e.fe_flags & FIEMAP_EXTENT_LAST)
                return false;
            start = e.fe_logical + e.fe_length;
        }
    }
}

// True when a snapshot of the btrfs subvolume that holds the file exists, or
// the subvolume is itself a snapshot whose origin is still there: the other
// one keeps every block the two have in common, small files kept inside the
// trees included, which no extent map shows. Listing the subvolumes needs
// the superuser; without him, false.
bool subvolumeHasTwin(int fd)
{
    // The subvolume of the file: the tree its first inode number belongs to.
    struct btrfs_ioctl_ino_lookup_args lookup;
    std::memset(&lookup, 0, sizeof lookup);
    lookup.objectid = BTRFS_FIRST_FREE_OBJECTID;
    if (::ioctl(fd, BTRFS_IOC_INO_LOOKUP, &lookup) != 0 || lookup.treeid == 0)
        return false;
    // Every subvolume's identity and the identity of the one it was taken
    // from, as the root items keep them (packed on disk).
    constexpr quint32 kUuidAt = 247;
    constexpr quint32 kParentUuidAt = kUuidAt + BTRFS_UUID_SIZE;
    struct Root
    {
        quint64 id;
        QByteArray uuid;
        QByteArray parentUuid;
    };
    std::vector<Root> roots;
    struct btrfs_ioctl_search_args args;
    std::memset(&args, 0, sizeof args);
    btrfs_ioctl_search_key& key = args.key;
    key.tree_id = BTRFS_ROOT_TREE_OBJECTID;
    key.min_objectid = BTRFS_FS_TREE_OBJECTID;
    key.max_objectid = BTRFS_LAST_FREE_OBJECTID;
    key.min_type = BTRFS_ROOT_ITEM_KEY;
    key.max_type = BTRFS_ROOT_ITEM_KEY;
    key.max_offset = ~0ULL;
    key.max_transid = ~0ULL;
    for (int rounds = 0; rounds < 4096; ++rounds) {
        key.nr_items = 4096;
        if (::ioctl(fd, BTRFS_IOC_TREE_SEARCH, &args) != 0)
            return false;
        if (key.nr_items == 0)
            break;
        quint64 at = 0;
        btrfs_ioctl_search_header header;
        for (quint32 i = 0; i < key.nr_items; ++i) {
            std::memcpy(&header, args.buf + at, sizeof header);
            const char* item = args.buf + at + sizeof header;
            at += sizeof header + header.len;
            // The key range also holds the references between subvolumes.
            if (header.type != BTRFS_ROOT_ITEM_KEY || header.len < kParentUuidAt + BTRFS_UUID_SIZE)
                continue;
            roots.push_back(Root{header.objectid, QByteArray(item + kUuidAt, BTRFS_UUID_SIZE),
                                 QByteArray(item + kParentUuidAt, BTRFS_UUID_SIZE)});
        }
        if (header.offset < ~0ULL) {
            key.min_objectid = header.objectid;
            key.min_type = header.type;
            key.min_offset = header.offset + 1;
        } else if (header.objectid < key.max_objectid) {
            key.min_objectid = header.objectid + 1;
            key.min_type = BTRFS_ROOT_ITEM_KEY;
            key.min_offset = 0;
        } else {
            break;
        }
    }
    const auto own = std::find_if(roots.begin(), roots.end(), [&](const Root& r) { return r.id == lookup.treeid; });
    if (own == roots.end())
        return false;
    const QByteArray none(BTRFS_UUID_SIZE, '\0');
    for (const Root& other : roots) {
        if (other.id == own->id)
            continue;
        if (other.parentUuid == own->uuid || (own->parentUuid != none && other.uuid == own->parentUuid))
            return true;
    }
    return false;
}

} // namespace

QByteArray randomName(int length)
{
    QByteArray name(length, 'a');
    randomNameInto(name.data(), length);
    return name;
}

MountFacts mountFactsOf(int fd)
{
    MountFacts facts;
    const quint64 mount = FolderWalk::mountIdOf(fd);
    if (mount == 0)
        return facts;
    const QByteArray id = QByteArray::number(mount);
    for (const QByteArray& line : readSmallFile("/proc/self/mountinfo").split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() < 7 || f.at(0) != id)
            continue;
        const int sep = f.indexOf("-", 6);
        if (sep < 0 || sep + 3 >= f.size())
            continue;
        facts.found = true;
        facts.mountPoint = DiskTool::unescapeOctalBytes(f.at(4));
        facts.fsType = f.at(sep + 1);
        facts.superOptions = DiskTool::unescapeOctalBytes(f.at(sep + 3));
        break;
    }
    return facts;
}

bool keptInLowerLayer(int fd, QByteArray* lower)
{
    lower->clear();
    if (FileSystemType::of(fd) != FileSystemType::kOverlay)
        return false;
    const MountFacts mount = mountFactsOf(fd);
    bool layersSeen = false;
    if (mount.found)
        *lower = lowerOriginal(fd, mount, &layersSeen);
    return !lower->isEmpty() || !layersSeen;
}

OverwriteReach reachByFileSystemType(unsigned long type)
{
    switch (type) {
    case 0x6969UL:     // nfs
    case 0x517BUL:     // smb
    case 0xFF534D42UL: // cifs
    case 0xFE534D42UL: // smb2
    case FileSystemType::kFuse:
    case 0x01021997UL: // 9p
    case 0x00C36400UL: // ceph
    case 0x6B414653UL: // afs
    case 0x73757245UL: // coda
        return OverwriteReach::Unknown;
    case FileSystemType::kBtrfs:
    case 0x2FC12FC1UL: // zfs
    case 0xCA451A4EUL: // bcachefs
    case FileSystemType::kF2fs:
    case FileSystemType::kNilfs:
        // Copy-on-write and log-structured file systems write every change
        // to new blocks: the old ones keep the data until they are reused.
        return OverwriteReach::EarlierCopies;
    default:
        return OverwriteReach::InPlace;
    }
}

ReachFacts overwriteReach(int fd, ReachCache* cache, quint64 device)
{
    ReachFacts facts;
    struct stat st;
    if (device == 0)
        device = ::fstat(fd, &st) == 0 ? quint64(st.st_dev) : 0;
    // Asks once per device when there is a cache to keep the answer.
    const auto once = [&](QHash<quint64, bool> ReachCache::*table, const auto& ask) {
        if (!cache || device == 0)
            return bool(ask());
        QHash<quint64, bool>& known = cache->*table;
        const auto it = known.constFind(device);
        if (it != known.constEnd())
            return it.value();
        const bool answer = ask();
        known.insert(device, answer);
        return answer;
    };
    const unsigned long type = FileSystemType::of(fd);
    if (type == FileSystemType::kOverlay) {
        // Writing through the overlay copied the file up: the new bytes land
        // in the upper layer, the original below is never touched. A file
        // that only ever lived in the upper layer is overwritten where it is.
        if (keptInLowerLayer(fd, &facts.lowerFile))
            facts.reach = OverwriteReach::LowerLayer;
        return facts;
    }
    const OverwriteReach byType = reachByFileSystemType(type);
    if (byType == OverwriteReach::Unknown) {
        facts.reach = byType;
        return facts;
    }
    // Extents shared with another file (a reflink copy, a snapshot): writing
    // through this file gives it new blocks and leaves the shared ones.
    if (sharesExtents(fd) ||
        (type == FileSystemType::kBtrfs && once(&ReachCache::twins, [fd] { return subvolumeHasTwin(fd); }))) {
        facts.reach = OverwriteReach::SharedBlocks;
        return facts;
    }
    if (byType == OverwriteReach::EarlierCopies) {
        facts.reach = byType;
        return facts;
    }
    switch (type) {
    case FileSystemType::kExt: {
        // With data=journal (for the volume, or for this file by its own
        // flag) every write goes through the journal first, the old contents
        // included when the file was written.
        int flags = 0;
        const bool fileFlag = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_JOURNAL_DATA_FL);
        if (fileFlag || once(&ReachCache::journalsData, [fd] {
                return optionValue(mountFactsOf(fd).superOptions, "data") == "journal";
            }))
            facts.reach = OverwriteReach::JournalCopies;
        // Contents kept inside the inode are metadata, which the journal
        // copies in every mode.
        else if (flags & FS_INLINE_DATA_FL)
            facts.reach = OverwriteReach::InlineJournalCopies;
        return facts;
    }
    default:
        return facts;
    }
}

bool compressesWrites(int dirFd)
{
    // A folder marked for compression passes the mark on to what is made in it.
    int flags = 0;
    if (::ioctl(dirFd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_COMPR_FL))
        return true;
    if (FileSystemType::of(dirFd) != FileSystemType::kBtrfs)
        return false;
    // btrfs compresses by a mount option, or by a property of the folder.
    char algorithm[16];
    if (::fgetxattr(dirFd, "btrfs.compression", algorithm, sizeof algorithm) > 0)
        return true;
    const QByteArray options = mountFactsOf(dirFd).superOptions;
    bool compress = false;
    bool force = false;
    const QByteArray chosen = optionValue(options, "compress", &compress);
    const QByteArray forced = optionValue(options, "compress-force", &force);
    return (compress && !chosen.startsWith("no")) || (force && !forced.startsWith("no"));
}

bool hasInodeTable(int fd)
{
    return FileSystemType::of(fd) == FileSystemType::kExt;
}

bool keepsRemovedNames(int dirFd)
{
    switch (FileSystemType::of(dirFd)) {
    case FileSystemType::kExt:
    case FileSystemType::kXfs:
    case FileSystemType::kBtrfs:
    case FileSystemType::kNtfs3:
    case FileSystemType::kExfat:
    case FileSystemType::kFat:
    case FileSystemType::kF2fs:
    case FileSystemType::kNilfs:
        return true;
    case FileSystemType::kFuse:
        // A FUSE file system on a disk (ntfs-3g, exfat-fuse), not one on a network.
        return mountFactsOf(dirFd).fsType == "fuseblk";
    default:
        return false;
    }
}

bool keepsEntriesInPlace(int dirFd)
{
    switch (FileSystemType::of(dirFd)) {
    case FileSystemType::kExfat:
    case FileSystemType::kFat:
        return true;
    case FileSystemType::kFuse:
        return mountFactsOf(dirFd).fsType == "fuseblk";
    default:
        return false;
    }
}

void fillFreeEntries(int dirFd)
{
    struct stat before;
    if (::fstat(dirFd, &before) != 0 || !S_ISDIR(before.st_mode))
        return;
    // Names of up to 15 letters take the fewest entries (three on exFAT), so
    // they fit every gap a removed name left. Once the folder has grown, no
    // gap is left before its end.
    const qint64 limit = before.st_size / 32 / 3 + 64;
    std::vector<QByteArray> made;
    int clashes = 0;
    while (qint64(made.size()) < limit && clashes < 64) {
        const QByteArray name = randomName(15);
        const int fd = ::openat(dirFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno != EEXIST)
                break;
            ++clashes;
            continue;
        }
        ::close(fd);
        made.push_back(name);
        struct stat now;
        if (::fstat(dirFd, &now) != 0 || now.st_size > before.st_size)
            break;
    }
    for (const QByteArray& name : made)
        ::unlinkat(dirFd, name.constData(), 0);
}

namespace {

int renameNoReplace(int dirFd, const char* from, const char* to, bool* flagWorks)
{
    if (*flagWorks) {
        const int rc = ::renameat2(dirFd, from, dirFd, to, RENAME_NOREPLACE);
        if (rc == 0 || (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP))
            return rc;
        *flagWorks = false; // a file system that cannot promise it: look first
    }
    struct stat st;
    if (::fstatat(dirFd, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(dirFd, from, dirFd, to);
}

} // namespace

bool restoreName(int dirFd, const QByteArray& now, const QByteArray& name)
{
    bool flagWorks = true;
    return now == name || renameNoReplace(dirFd, now.constData(), name.constData(), &flagWorks) == 0;
}

int overwriteName(int dirFd, const QByteArray& name, QByteArray& now)
{
    int refusal = 0; // why the first rename that could not be had was refused
    constexpr int kTries = 8;
    // The names tried are made in two buffers in turn, the one the entry has
    // now and the next: a file's renames take no room from the heap.
    const int size = name.size();
    QVarLengthArray<char, 2 * (NAME_MAX + 1)> room(2 * (size + 1));
    const char* current = name.constData();
    int currentLength = size;
    char* next = room.data();
    bool noReplaceFlag = true;
    // The same length first (the name's own bytes are written over where the
    // folder keeps names in place), then one shorter, which takes the slot
    // the old name left, then halves down to one letter.
    for (int length = size; length >= 1; length = length == size ? length - 1 : length / 2) {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            randomNameInto(next, length);
            if (length == currentLength && std::memcmp(next, current, size_t(length)) == 0)
                continue;
            const int rc = renameNoReplace(dirFd, current, next, &noReplaceFlag);
            if (rc == 0) {
                current = next;
                currentLength = length;
                next = next == room.data() ? room.data() + size + 1 : room.data();
                break;
            }
            if (errno != EEXIST) {
                if (refusal == 0)
                    refusal = errno;
                break; // this length cannot be had (or no rename at all): the next one
            }
        }
    }
    if (current == name.constData()) {
        now = name;
        return refusal != 0 ? refusal : EEXIST;
    }
    // Into the caller's array, which keeps its room from one entry to the next.
    now.resize(currentLength);
    std::memcpy(now.data(), current, size_t(currentLength));
    return 0;
}

QByteArray mountPointOf(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return QByteArray();
    QByteArray best = path;
    QByteArray at = path;
    while (at.size() > 1) {
        const int slash = at.lastIndexOf('/');
        at = slash > 0 ? at.left(slash) : QByteArray("/");
        struct stat up;
        if (::stat(at.constData(), &up) != 0 || up.st_dev != st.st_dev)
            break;
        best = at;
    }
    return best;
}

QString volumeOf(const QString& path)
{
    return QFile::decodeName(mountPointOf(QFile::encodeName(path)));
}

bool holdsAttributeBlocks(int fd, bool* blocks)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    *blocks = st.st_blocks > 0;
    return true;
}
