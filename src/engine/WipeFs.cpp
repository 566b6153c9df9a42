#include "engine/WipeFs.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int openFolderAt(int dirFd, const char* name)
{
    return ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool listFolderAt(int dirFd, std::vector<QByteArray>& names)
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
            names.emplace_back(e->d_name);
    }
    const bool ok = errno == 0;
    ::closedir(dir);
    return ok;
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

qint64 treeSizeAt(int dirFd, const char* name)
{
    struct stat st;
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    if (S_ISREG(st.st_mode))
        return st.st_size;
    if (!S_ISDIR(st.st_mode))
        return 0;
    const int fd = openFolderAt(dirFd, name);
    if (fd < 0)
        return 0;
    std::vector<QByteArray> names;
    listFolderAt(fd, names);
    qint64 total = 0;
    for (const QByteArray& child : names)
        total += treeSizeAt(fd, child.constData());
    ::close(fd);
    return total;
}
