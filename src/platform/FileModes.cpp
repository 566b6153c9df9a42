/*
 * Creates folders and files with narrow permissions, checks who owns shared ones, and writes data
 * so that a reader finds either the old file or the complete new one. Checks that lead to a
 * permission change are made on the open descriptor, so the file examined is the file changed.
 * writeWhole() builds on makePath() and reports failures through errno, which is why it clears
 * errno before steps that may fail without setting it.
 */
#include "platform/FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The umask can only take bits away from this: 077 turns it into 0700.
constexpr mode_t kFolderMode = 0755;

bool ownedByUserOrRoot(const struct stat& st)
{
    return st.st_uid == ::geteuid() || st.st_uid == 0;
}

} // namespace

bool FileModes::makeFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (::mkdir(QFile::encodeName(path).constData(), kFolderMode) == 0)
        return true;
    // An existing folder counts as success, also when another process made it just before; isDir()
    // follows links, so a link to a folder passes too.
    return errno == EEXIST && QFileInfo(path).isDir();
}

bool FileModes::makePath(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Without the cleaning, the parent of "a/b/" would come out as "a/b" instead of "a".
    const QString clean = QDir::cleanPath(path);
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean && !makePath(parent))
        return false;
    return makeFolder(clean);
}

bool FileModes::ensurePrivateFile(const QString& path)
{
    // O_NONBLOCK: a FIFO at the path fails the open instead of waiting for a reader.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = false;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // Keeps the owner's bits as they are and drops the rest: 0644 becomes 0600, 0755 becomes
        // 0700.
        ok = (st.st_mode & 0077) == 0 || ::fchmod(fd, st.st_mode & 0700) == 0;
    }
    ::close(fd);
    return ok;
}

void FileModes::narrowToOwner(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 0077) != 0)
        ::fchmod(fd, st.st_mode & 0700);
    ::close(fd);
}

bool FileModes::isTrustedSharedFolder(const QString& folder)
{
    // lstat describes a link itself, so a link to a folder fails the S_ISDIR test below.
    struct stat st;
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && ownedByUserOrRoot(st);
}

bool FileModes::isTrustedSharedFile(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISREG(st.st_mode) && ownedByUserOrRoot(st) &&
           isTrustedSharedFolder(QFileInfo(path).absolutePath());
}

bool FileModes::writeAll(int fd, const QByteArray& data)
{
    qint64 done = 0;
    int interrupted = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        // An interruption is tried again, but a system that keeps
        // interrupting the call gets its error back, never a wait for ever.
        if (n < 0 && errno == EINTR && ++interrupted < kInterruptedRetries)
            continue;
        // A write that takes nothing ends the loop too, which could otherwise spin without
        // progress.
        if (n <= 0)
            return false;
        interrupted = 0;
        done += n;
    }
    return true;
}

bool FileModes::writeWhole(const QString& path, int mode, const std::function<bool(QIODevice&)>& write, int* error,
                           QString* where)
{
    const QString folder = QFileInfo(path).absolutePath();
    auto fail = [&](const QString& at, int reason) {
        if (error)
            *error = reason;
        if (where)
            *where = at;
        return false;
    };
    errno = 0;
    // A folder of the path that is a file leaves errno at EEXIST; say what it means.
    if (!makePath(folder))
        return fail(folder, errno == 0 || errno == EEXIST ? ENOTDIR : errno);
    const QByteArray target = QFile::encodeName(path);
    // Made in the target's own folder because rename cannot cross file systems; mkostemp puts the
    // real name into this buffer, which rename and unlink use later.
    QByteArray temp = QFile::encodeName(folder) + "/.tmp-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(path, errno);
    int reason = 0;
    // Keeps the reason of the first failed step, so a later failure, such as that of close, does
    // not hide it.
    auto step = [&reason](bool ok) {
        if (!ok && reason == 0)
            reason = errno ? errno : EIO;
        return ok;
    };
    errno = 0;
    bool ok = false;
    {
        // QFile must leave the descriptor open when this block ends, as fchmod and fsync still
        // need it.
        QFile file;
        ok = step(file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle));
        ok = ok && step(write(file)) && step(file.flush());
    }
    // The sync comes before the rename, so that after a crash the name does not lead to content
    // that never reached the disk.
    ok = ok && step(::fchmod(fd, mode_t(mode)) == 0) && step(::fsync(fd) == 0);
    // close stands before "&& ok" so that it runs after a failure as well.
    ok = step(::close(fd) == 0) && ok;
    ok = ok && step(::rename(temp.constData(), target.constData()) == 0);
    if (!ok) {
        ::unlink(temp.constData());
        return fail(path, reason);
    }
    return true;
}
