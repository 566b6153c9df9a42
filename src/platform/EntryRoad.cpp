#include "platform/EntryRoad.h"

#include "platform/AccessList.h"
#include "platform/FolderWalk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <deque>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Links followed on one road at most, as the kernel allows for one look-up.
constexpr int kMostLinks = 40;

// One folder below an open one, by its own name only: never through a link.
// openat2 refuses any link on the way whatever the flags; where the kernel
// lacks it, O_NOFOLLOW does the same for a single name.
int openStep(int dirFd, const char* name, int access = O_RDONLY)
{
    const int flags = access | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#ifdef SYS_openat2
    static std::atomic<bool> missing{false};
    if (!missing.load(std::memory_order_relaxed)) {
        struct open_how how = {};
        how.flags = flags;
        how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        const long fd = ::syscall(SYS_openat2, dirFd, name, &how, sizeof how);
        if (fd >= 0 || errno != ENOSYS)
            return int(fd);
        missing.store(true, std::memory_order_relaxed);
    }
#endif
    return ::openat(dirFd, name, flags);
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray parentOf(const QByteArray& folder)
{
    const int slash = folder.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : folder.left(slash);
}

bool readLink(int dirFd, const char* name, QByteArray* target)
{
    QByteArray buffer(256, '\0');
    for (;;) {
        const ssize_t got = ::readlinkat(dirFd, name, buffer.data(), size_t(buffer.size()));
        if (got < 0)
            return false;
        if (got < buffer.size()) {
            buffer.truncate(int(got));
            *target = buffer;
            return true;
        }
        if (buffer.size() > (1 << 20)) {
            errno = ENAMETOOLONG;
            return false;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Whether someone other than this user (or the administrator) may change
// what the folder holds: its owner, anyone its mode lets write, or a user or
// group other than this user's own that its access list lets write.
// readList reads that list as getxattr does.
bool othersMayChangeFolder(const struct stat& st, const std::function<ssize_t(char*, size_t)>& readList)
{
    if (!EntryRoad::ownedByUserOrRoot(st))
        return true;
    if (st.st_mode & S_ISVTX)
        return false;
    if ((st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && st.st_gid != ::getegid()))
        return true;
    if (!(st.st_mode & S_IWGRP))
        return false;
    // With an access list the group bits are its mask: another user or
    // group the list names may write there.
    QList<AccessList::Writer> writers;
    if (AccessList::writers(readList, &writers) != AccessList::Found::List)
        return false; // no list, or none readable: the mode said it all
    for (const AccessList::Writer& writer : qAsConst(writers)) {
        if (writer.group ? writer.id != ::getegid() : (writer.id != ::geteuid() && writer.id != 0))
            return true;
    }
    return false;
}

} // namespace

namespace EntryRoad {

const char* const kLinkOfOthers =
    QT_TRANSLATE_NOOP("WipeNote", "the link %1 on the way belongs to another user: it was not followed");
const char* const kLinkInOthersFolder =
    QT_TRANSLATE_NOOP("WipeNote", "the folder %1, which holds the link %2 on the way, may be changed by another "
                                  "user: the link was not followed");
const char* const kLinkOutOfOwn =
    QT_TRANSLATE_NOOP("WipeNote", "a link on the way to %1 leads out of the user's own folders: it was not followed");

bool ownedByUserOrRoot(const struct stat& st)
{
    return st.st_uid == ::geteuid() || st.st_uid == 0;
}

bool othersMayChange(int folderFd, const struct stat& st)
{
    return othersMayChangeFolder(st, [folderFd](char* buffer, size_t size) {
        const ssize_t got = ::fgetxattr(folderFd, AccessList::kAttribute, buffer, size);
        if (got >= 0 || errno != EBADF)
            return got;
        // A handle that only passes the folder (O_PATH) is asked through its
        // own name in /proc, which leads to that very folder.
        char name[64];
        std::snprintf(name, sizeof name, "/proc/self/fd/%d", folderFd);
        return ::getxattr(name, AccessList::kAttribute, buffer, size);
    });
}

bool othersMayChange(const QString& folder, const struct stat& st)
{
    const QByteArray native = QFile::encodeName(folder);
    return othersMayChangeFolder(st, [&native](char* buffer, size_t size) {
        return ::lgetxattr(native.constData(), AccessList::kAttribute, buffer, size);
    });
}

Reached reach(const QString& path, Scope scope)
{
    return reach(QFile::encodeName(path), scope);
}

Reached reach(const QByteArray& path, Scope scope)
{
    Reached out;
    QByteArray native = path;
    if (!native.startsWith('/'))
        native = QFile::encodeName(QDir::currentPath()) + '/' + native;
    std::deque<QByteArray> todo;
    for (const QByteArray& step : native.split('/')) {
        if (!step.isEmpty())
            todo.push_back(step);
    }
    // "name/" and "name/." stand for the entry itself.
    while (!todo.empty() && todo.back() == ".")
        todo.pop_back();
    const bool lastIsName = !todo.empty() && todo.back() != "..";

    const uid_t user = ::geteuid();
    int fd = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat here;
    if (fd < 0 || ::fstat(fd, &here) != 0) {
        out.error = errno;
        if (fd >= 0)
            ::close(fd);
        return out;
    }
    QByteArray text("/");
    int links = 0;
    // The folders on the way to the home folder, which a link back into the
    // home passes.
    const QByteArray home = QFile::encodeName(QDir::cleanPath(QDir::homePath()));
    auto aboveHome = [&home](const QByteArray& folder) {
        return folder == "/" || (home.startsWith(folder) && home.size() > folder.size() && home.at(folder.size()) == '/');
    };
    // Set once a link of the user's own folders was followed where only the
    // user's own folders may be reached.
    bool ownOnly = false;
    auto fail = [&](int error, const QString& refusal = QString()) {
        ::close(fd);
        out.error = error;
        out.refusal = refusal;
        return out;
    };
    auto enter = [&](int next, const QByteArray& nextText) -> bool {
        struct stat st;
        if (::fstat(next, &st) != 0) {
            const int error = errno;
            ::close(next);
            errno = error;
            return false;
        }
        ::close(fd);
        fd = next;
        here = st;
        text = nextText;
        if (out.othersFolder.isEmpty() && othersMayChange(fd, here))
            out.othersFolder = QFile::decodeName(text);
        return true;
    };
    while (todo.size() > (lastIsName ? 1u : 0u)) {
        const QByteArray step = todo.front();
        todo.pop_front();
        if (step == ".")
            continue;
        if (step == "..") {
            int next = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (next < 0 && errno == EACCES)
                next = ::openat(fd, "..", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (next < 0 || !enter(next, parentOf(text)))
                return fail(errno);
            continue;
        }
        struct stat st;
        if (::fstatat(fd, step.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return fail(errno);
        const QByteArray stepText = joined(text, step);
        if (S_ISLNK(st.st_mode)) {
            if (!ownedByUserOrRoot(st))
                return fail(ELOOP, QString::fromUtf8(kLinkOfOthers).arg(QFile::decodeName(stepText)));
            if (othersMayChange(fd, here))
                return fail(ELOOP, QString::fromUtf8(kLinkInOthersFolder)
                                       .arg(QFile::decodeName(text), QFile::decodeName(stepText)));
            QByteArray target;
            if (++links > kMostLinks || !readLink(fd, step.constData(), &target))
                return fail(links > kMostLinks ? ELOOP : errno);
            if (scope == Scope::OwnFolders && here.st_uid == user)
                ownOnly = true;
            const QList<QByteArray> targetSteps = target.split('/');
            for (auto it = targetSteps.crbegin(); it != targetSteps.crend(); ++it) {
                if (!it->isEmpty())
                    todo.push_front(*it);
            }
            if (target.startsWith('/')) {
                const int top = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (top < 0 || !enter(top, QByteArray("/")))
                    return fail(errno);
            }
            continue;
        }
        if (!S_ISDIR(st.st_mode))
            return fail(ENOTDIR);
        int next = openStep(fd, step.constData());
        // A folder on the way the user may pass but not list (mode 0711) is
        // passed as a look-up by path would pass it.
        if (next < 0 && errno == EACCES)
            next = openStep(fd, step.constData(), O_PATH);
        if (next < 0 || !enter(next, stepText))
            return fail(errno);
        // Replaced between the look and the open: the road changed under us.
        if (here.st_dev != st.st_dev || here.st_ino != st.st_ino)
            return fail(ELOOP);
        if (ownOnly && here.st_uid != user && !aboveHome(text))
            return fail(ELOOP, QString::fromUtf8(kLinkOutOfOwn).arg(QFile::decodeName(native)));
    }
    // The folder that holds the entry is opened for what is done in it, as
    // it always was; only the folders above it may be passed unread.
    const int mode = ::fcntl(fd, F_GETFL);
    if (mode >= 0 && (mode & O_PATH)) {
        const int readable = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (readable < 0)
            return fail(errno);
        ::close(fd);
        fd = readable;
    }
    out.folderFd = fd;
    out.name = lastIsName ? todo.front() : QByteArray(".");
    return out;
}

int openFolder(const QString& path, Scope scope, QString* refusal)
{
    return openFolder(QFile::encodeName(path), scope, refusal);
}

int openFolder(const QByteArray& path, Scope scope, QString* refusal)
{
    Reached reached = reach(path, scope);
    if (refusal)
        *refusal = reached.refusal;
    if (!reached.reached()) {
        errno = reached.error;
        return -1;
    }
    if (reached.name == ".")
        return reached.folderFd;
    const int fd = openStep(reached.folderFd, reached.name.constData());
    const int error = errno;
    ::close(reached.folderFd);
    errno = error;
    return fd;
}

Hold mayChange(const struct stat& entry, quint64 entryMount, quint64 folderMount, mode_t folderMode)
{
    if (FolderWalk::onOtherMount(folderMount, entryMount))
        return Hold::Mounted;
    // Another user's entry stays as it is, whatever its mode would allow (a
    // file open to all in a shared folder); the administrator may erase any
    // user's files.
    const uid_t user = ::geteuid();
    if (user != 0 && entry.st_uid != user)
        return (folderMode & S_ISVTX) ? Hold::OthersEntrySticky : Hold::OthersEntry;
    return Hold::None;
}

Hold mayChange(int folderFd, int entryFd, const struct stat* entry)
{
    // Not opened: its mount is told by an open descriptor only, so it is
    // asked once it is opened.
    const quint64 folderMount = entryFd >= 0 ? FolderWalk::mountIdOf(folderFd) : 1;
    const quint64 entryMount = entryFd >= 0 ? FolderWalk::mountIdOf(entryFd) : 1;
    if (!entry) {
        struct stat own = {};
        own.st_uid = ::geteuid();
        return mayChange(own, entryMount, folderMount, 0);
    }
    // The folder's sticky bit matters only for another user's entry.
    mode_t mode = 0;
    struct stat folder;
    if (::geteuid() != 0 && entry->st_uid != ::geteuid() && ::fstat(folderFd, &folder) == 0)
        mode = folder.st_mode;
    return mayChange(*entry, entryMount, folderMount, mode);
}

bool mayChangeAt(const QString& path, struct stat* st, Hold* hold)
{
    *hold = Hold::None;
    const Reached road = reach(path);
    if (!road.reached())
        return ::lstat(QFile::encodeName(path).constData(), st) == 0;
    bool there = ::fstatat(road.folderFd, road.name.constData(), st, AT_SYMLINK_NOFOLLOW) == 0;
    if (there) {
        // A name that is no folder is asked its mount without opening it:
        // opening a pipe or a device node is not harmless.
        quint64 entryMount = 0;
        const int fd = ::openat(road.folderFd, road.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            entryMount = FolderWalk::mountIdOf(fd);
            ::close(fd);
        }
        const quint64 folderMount = FolderWalk::mountIdOf(road.folderFd);
        struct stat folder;
        const mode_t mode = ::fstat(road.folderFd, &folder) == 0 ? folder.st_mode : 0;
        *hold = mayChange(*st, entryMount, folderMount, mode);
    }
    ::close(road.folderFd);
    return there;
}

} // namespace EntryRoad
