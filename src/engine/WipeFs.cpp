#include "engine/WipeFs.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <algorithm>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

int openFolderAt(int dirFd, const char* name)
{
    return ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

namespace {

template <typename Take> bool readFolderAt(int dirFd, Take take)
{
    // fdopendir takes the descriptor over, so it gets a copy of its own.
    const int copy = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return false;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return false;
    }
    ::rewinddir(dir);
    errno = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            take(*e);
    }
    const bool ok = errno == 0;
    ::closedir(dir);
    return ok;
}

} // namespace

bool listFolderAt(int dirFd, std::vector<QByteArray>& names)
{
    return readFolderAt(dirFd, [&](const dirent& e) { names.emplace_back(e.d_name); });
}

bool listFolderEntriesAt(int dirFd, std::vector<FolderEntry>& entries)
{
    return readFolderAt(dirFd, [&](const dirent& e) {
        const unsigned mode = e.d_type == DT_UNKNOWN ? 0u : DTTOIF(e.d_type);
        entries.push_back(FolderEntry{QByteArray(e.d_name), mode});
    });
}

bool removeTreeAt(int dirFd, const char* name)
{
    struct stat st;
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (S_ISDIR(st.st_mode)) {
        const int fd = openFolderAt(dirFd, name);
        if (fd >= 0) {
            std::vector<QByteArray> names;
            listFolderAt(fd, names);
            for (const QByteArray& child : names)
                removeTreeAt(fd, child.constData());
            ::close(fd);
        }
        return ::unlinkat(dirFd, name, AT_REMOVEDIR) == 0;
    }
    return ::unlinkat(dirFd, name, 0) == 0;
}

int openParentAnchored(const QByteArray& anchor, const QByteArray& path, QByteArray* leaf)
{
    const int slash = path.lastIndexOf('/');
    *leaf = slash >= 0 ? path.mid(slash + 1) : path;
    const bool below = !anchor.isEmpty() && path.size() > anchor.size() + 1 && path.startsWith(anchor) &&
                       (anchor.endsWith('/') || path.at(anchor.size()) == '/');
    if (!below) {
        const QByteArray parent = slash > 0 ? path.left(slash) : QByteArray(slash == 0 ? "/" : ".");
        return ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    int fd = ::open(anchor.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const QList<QByteArray> steps = path.mid(anchor.size()).split('/');
    for (int i = 0; fd >= 0 && i + 1 < steps.size(); ++i) {
        if (steps.at(i).isEmpty() || steps.at(i) == ".")
            continue;
        const int next = steps.at(i) == ".." ? (errno = ELOOP, -1) : openFolderAt(fd, steps.at(i).constData());
        const int saved = errno;
        ::close(fd);
        errno = saved;
        fd = next;
    }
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

OverwriteReach overwriteReach(int fd)
{
    struct statfs fs;
    if (::fstatfs(fd, &fs) == 0) {
        switch (static_cast<unsigned long>(fs.f_type)) {
        case 0x9123683EUL: // btrfs
        case 0x2FC12FC1UL: // zfs
        case 0xCA451A4EUL: // bcachefs
            return OverwriteReach::EarlierCopies;
        case 0x6969UL:     // nfs
        case 0x517BUL:     // smb
        case 0xFF534D42UL: // cifs
        case 0xFE534D42UL: // smb2
        case 0x65735546UL: // fuse
        case 0x01021997UL: // 9p
        case 0x00C36400UL: // ceph
        case 0x6B414653UL: // afs
        case 0x73757245UL: // coda
            return OverwriteReach::Unknown;
        default:
            break;
        }
    }
    // Extents shared with another file (a reflink copy, a snapshot): writing
    // through this file gives it new blocks and leaves the shared ones.
    constexpr unsigned kBatch = 64;
    std::vector<char> buffer(sizeof(struct fiemap) + kBatch * sizeof(struct fiemap_extent));
    auto* map = reinterpret_cast<struct fiemap*>(buffer.data());
    quint64 start = 0;
    for (;;) {
        std::fill(buffer.begin(), buffer.end(), 0);
        map->fm_start = start;
        map->fm_length = ~0ULL;
        map->fm_extent_count = kBatch;
        if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0 || map->fm_mapped_extents == 0)
            return OverwriteReach::InPlace;
        for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
            const struct fiemap_extent& e = map->fm_extents[i];
            if (e.fe_flags & FIEMAP_EXTENT_SHARED)
                return OverwriteReach::EarlierCopies;
            if (e.fe_flags & FIEMAP_EXTENT_LAST)
                return OverwriteReach::InPlace;
            start = e.fe_logical + e.fe_length;
        }
    }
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
