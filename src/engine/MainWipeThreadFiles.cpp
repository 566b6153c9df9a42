#include "engine/MainWipeThread.h"

#include "engine/WipeFs.h"
#include "platform/CommandRunner.h"
#include "platform/SystemFacts.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kFilePrefix = QStringLiteral("File Path: ");
const QString kFolderPrefix = QStringLiteral("Folder Path: ");
const QString kPlistPrefix = QStringLiteral("Plist Path: ");
const QString kMissing = QStringLiteral(" | Either the file doesn't exist or it is in use");
const QString kPlistMissing = QStringLiteral(" | Either the plist file doesn't exist or it is in use.");
const QString kAccessDenied = QStringLiteral(" | Access denied");
const QString kSuccess = QStringLiteral(" | Erasure successful");
const QString kFailure = QStringLiteral(" | Erasure failed");

// Property lists are handed to the preferences daemon's world: they are
// deleted, not overwritten. Only a name that ends in ".plist" counts.
bool isPlistName(const QString& path)
{
    return QFileInfo(path).fileName().endsWith(QLatin1String(".plist"));
}

QString childPath(const QString& parent, const QByteArray& name)
{
    return parent + QLatin1Char('/') + QFile::decodeName(name);
}

} // namespace

qint64 dirSize(const QString& path)
{
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return 0;
    return treeSizeAt(AT_FDCWD, native.constData());
}

bool MainWipeThread::OnFileWipeNow(const QString& path, int algorithm, int verification)
{
    return wipeFileAt(AT_FDCWD, QFile::encodeName(path), path, algorithm, verification, true);
}

bool MainWipeThread::wipeFileAt(int dirFd, const QByteArray& name, const QString& displayPath, int algorithm,
                                int verification, bool logLine)
{
    auto finish = [&](bool ok, const QString& outcome) {
        if (logLine)
            logItem(kFilePrefix, displayPath, outcome);
        return ok;
    };

    struct stat st;
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return finish(false, kMissing);
    if (S_ISLNK(st.st_mode)) {
        // The link itself is what was chosen; whatever it points to stays.
        const bool removed = ::unlinkat(dirFd, name.constData(), 0) == 0;
        return finish(removed, removed ? kSuccess : kFailure);
    }
    if (!S_ISREG(st.st_mode))
        return finish(false, kAccessDenied);
    if (isPlistName(displayPath)) {
        const bool removed = removeTreeAt(dirFd, name.constData());
        SystemCmd(QStringLiteral("killall"),
                  {QStringLiteral("-u"), SystemFacts::userName(), QStringLiteral("cfprefsd")});
        logItem(kPlistPrefix, displayPath, removed ? kSuccess : kFailure);
        return removed;
    }
    if (!hasPassSequence(algorithm) || !prepareBuffers())
        return finish(false, kFailure); // nothing was written; the file stays as it is

    reportProgress(displayPath, m_bytesDone.load(), false);
    const int fd = OnOpenDiskAt(dirFd, name.constData());
    if (fd < 0)
        return finish(false, kAccessDenied);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        OnCloseDisk(fd);
        return finish(false, kAccessDenied);
    }

    const qint64 size = st.st_size;
    const qint64 chunk = m_bufferSize;
    ChunkSchedule schedule(size, chunk, verification);
    bool allCounted = true;
    bool stopped = false;
    m_ctx.fd = fd;
    m_ctx.mayEndShort = false;
    for (qint64 offset = 0; offset < size; offset += chunk) {
        if (m_bStop.load()) {
            stopped = true;
            break;
        }
        const ChunkPlan plan = schedule.plan(offset);
        qint64 length = std::min(chunk, size - offset);
        bool sequenceOk = false;
        const bool counted =
            runChunk(offset, length, algorithm, verification, plan, displayPath, &sequenceOk);
        // A chunk rescued by the fallback write did not get the chosen passes.
        allCounted = allCounted && counted && sequenceOk;
        schedule.advance(plan);
    }
    m_ctx.fd = -1;

    // Cut to zero length before the name goes, so no later owner of the name
    // can see any of the old size.
    if (::ftruncate(fd, 0) != 0)
        qDebug() << "MainWipeThread: cannot truncate" << displayPath;
    OnCloseDisk(fd);
    const bool removed = ::unlinkat(dirFd, name.constData(), 0) == 0;
    if (displayPath.contains(QLatin1String("com.apple.LSSharedFileList.")))
        SystemCmd(QStringLiteral("killall"), {QStringLiteral("sharedfilelistd")});

    const bool ok = removed && allCounted && !stopped;
    return finish(ok, ok ? kSuccess : kFailure);
}

bool MainWipeThread::wipeTreeAt(int dirFd, const QString& displayPath, int algorithm, int verification,
                                bool& stopped)
{
    std::vector<QByteArray> names;
    bool ok = listFolderAt(dirFd, names);
    for (const QByteArray& name : names) {
        if (m_bStop.load()) {
            stopped = true;
            return false;
        }
        const QString child = childPath(displayPath, name);
        struct stat st;
        if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const int sub = openFolderAt(dirFd, name.constData());
            if (sub < 0) {
                ok = false;
                continue;
            }
            ok = wipeTreeAt(sub, child, algorithm, verification, stopped) && ok;
            ::close(sub);
            if (stopped)
                return false;
            ok = ::unlinkat(dirFd, name.constData(), AT_REMOVEDIR) == 0 && ok;
        } else if (S_ISREG(st.st_mode)) {
            ok = wipeFileAt(dirFd, name, child, algorithm, verification, true) && ok;
        } else {
            // Links, pipes, sockets and device nodes hold no data of their
            // own: the entry goes, whatever it points to stays.
            ok = ::unlinkat(dirFd, name.constData(), 0) == 0 && ok;
        }
    }
    return ok;
}

bool MainWipeThread::OnDirWipeNow(const QString& path, int algorithm, int verification)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0) {
        logItem(kFolderPrefix, path, kFailure);
        return false;
    }
    if (!S_ISDIR(st.st_mode))
        return OnFileWipeNow(path, algorithm, verification);
    if (!hasPassSequence(algorithm) || !prepareBuffers()) {
        logItem(kFolderPrefix, path, kFailure);
        return false;
    }
    const int fd = openFolderAt(AT_FDCWD, native.constData());
    if (fd < 0) {
        logItem(kFolderPrefix, path, kFailure);
        return false;
    }
    bool stopped = false;
    bool ok = wipeTreeAt(fd, path, algorithm, verification, stopped);
    ::close(fd);
    if (stopped || m_bStop.load()) {
        logItem(kFolderPrefix, path, kFailure);
        return false;
    }
    // A folder is erased only when nothing of it is left.
    ok = ::rmdir(native.constData()) == 0 && ok;
    logItem(kFolderPrefix, path, ok ? kSuccess : kFailure);
    return ok;
}

bool MainWipeThread::OnWipePlist(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0) {
        logItem(kPlistPrefix, path, kPlistMissing);
        return false;
    }
    const bool removed = removeTreeAt(AT_FDCWD, native.constData());
    // The daemon caches property lists; it reloads them when restarted.
    SystemCmd(QStringLiteral("killall"),
              {QStringLiteral("-u"), SystemFacts::userName(), QStringLiteral("cfprefsd")});
    logItem(kPlistPrefix, path, removed ? kSuccess : kFailure);
    return removed;
}

void MainWipeThread::removeAllFolders(const QStringList& folders)
{
    if (folders.isEmpty()) {
        qDebug() << "No folders to remove.";
        return;
    }
    for (const QString& path : folders) {
        qDebug() << "Checking:" << path;
        const QFileInfo info(path);
        if (!info.isDir() || info.isSymLink()) {
            qDebug() << "Path does not exist:" << path;
            continue;
        }
        if (!QDir(path)
                 .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                 .isEmpty()) {
            qDebug() << "Folder not empty, skipping remove:" << path;
            continue;
        }
        if (QDir().rmdir(path))
            qDebug() << "Folder removed:" << path;
        else
            qWarning() << "Failed to remove folder:" << path;
    }
}
