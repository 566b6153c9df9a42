#include "engine/MainWipeThread.h"

#include "app/VantorApp.h"
#include "engine/WipeFs.h"
#include "engine/WipeNote.h"
#include "engine/WipeTypes.h"
#include "platform/RunLock.h"
#include "platform/VolumeMaintenance.h"

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

const int kMaxFillFiles = 4096;

// Free space a full volume may still show without old data being left in it
// worth speaking of: the last partial blocks and what the file system needs
// for its own bookkeeping while the fill files are removed.
const qint64 kUncoveredSlack = 1024 * 1024;

// The record of a lowered file-system reserve, kept in the work folder until
// the reserve is back, so the next start can put it back after a crash.
const char* const kReserveRecord = "reserve";

QByteArray joinPath(const QString& folder, const char* name)
{
    return QFile::encodeName(folder) + '/' + name;
}

// A real folder owned by this user, not a link or anything planted.
bool isOwnFolder(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

QByteArray readReserveRecord(const QByteArray& folder)
{
    const int dir = openFolderAt(AT_FDCWD, folder.constData());
    if (dir < 0)
        return QByteArray();
    QByteArray record;
    const int fd = ::openat(dir, kReserveRecord, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_size < 256) {
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            record = QByteArray(buffer, int(n));
    }
    if (fd >= 0)
        ::close(fd);
    ::close(dir);
    return record;
}

bool writeReserveRecord(const QByteArray& folder, const QByteArray& record)
{
    const QByteArray path = folder + '/' + kReserveRecord;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, record.constData(), size_t(record.size())) == record.size() && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Puts back a reserve the work folder says was lowered, then removes the
// folder with everything in it.
bool clearWorkFolder(const QString& volume, const QByteArray& folder)
{
    const QByteArray record = readReserveRecord(folder);
    if (!record.isEmpty() && !restoreReserve(volume, record))
        qWarning() << "MainWipeThread: cannot put back the reserve of" << volume << record;
    return removeTreeAt(AT_FDCWD, folder.constData());
}

qint64 freeBytes(const QString& volume)
{
    struct statvfs vfs;
    if (::statvfs(QFile::encodeName(volume).constData(), &vfs) != 0)
        return 0;
    return static_cast<qint64>(vfs.f_bavail) * static_cast<qint64>(vfs.f_frsize);
}

// The bytes the volume holds in all, free or not.
qint64 capacityBytes(const QString& volume)
{
    struct statvfs vfs;
    if (::statvfs(QFile::encodeName(volume).constData(), &vfs) != 0)
        return 0;
    return static_cast<qint64>(vfs.f_blocks) * static_cast<qint64>(vfs.f_frsize);
}

} // namespace

bool MainWipeThread::OnWipeUnusedSpace(const QString& volume, qint64 size, int algorithm, int verification)
{
    qDebug() << "MainWipeThread: unused space of" << volume;
    if (!hasPassSequence(algorithm) || !prepareBuffers())
        return false;
    if (!OnMakeandRemoveDir(volume, false))
        return false;
    // What the file system keeps back from every file is given to the fill
    // too, where the user may change it; the record goes first, so a crash
    // cannot leave the volume without its reserve for good.
    const QByteArray reserve = lowerReserve(volume);
    if (!reserve.isEmpty() && !writeReserveRecord(QFile::encodeName(m_workFolder), reserve))
        restoreReserve(volume, reserve);
    FillResult fill = FillDataInFile(volume, size, algorithm, verification);
    if (!m_bStop.load() && !fill.failed) {
        // While the fill holds every block a file can get, what is still
        // free is only what the file system keeps back.
        checkpointJournal(volume);
        discardFreeSpace(volume);
        struct statvfs vfs;
        if (::statvfs(QFile::encodeName(volume).constData(), &vfs) == 0) {
            const qint64 left = qint64(vfs.f_bfree) * qint64(vfs.f_frsize);
            const qint64 forUser = qint64(vfs.f_bavail) * qint64(vfs.f_frsize);
            qDebug() << "MainWipeThread:" << left << "bytes left free after the fill of" << volume;
            if (left > kUncoveredSlack) {
                // Old data may lie in what nobody could write: never an erased volume.
                fill.failed = true;
                // ext4 keeps its share for the superuser, who can reach it; what
                // other file systems keep back nobody's fill reaches.
                struct statfs fs;
                const bool rootShare = ::statfs(QFile::encodeName(volume).constData(), &fs) == 0 &&
                                       fs.f_type == 0xEF53 && ::geteuid() != 0 && forUser <= kUncoveredSlack;
                setNote(rootShare ? NoteReservedByUser : NoteUncovered, volume, left);
            }
        }
    }
    if (!reserve.isEmpty())
        restoreReserve(volume, reserve);
    // The temporary files go whatever happened, a stop or an error included.
    const bool removed = OnMakeandRemoveDir(volume, true);
    qDebug() << "MainWipeThread: wrote" << fill.written << "bytes of unused space";
    return !m_bStop.load() && !fill.failed && fill.written > 0 && removed;
}

bool MainWipeThread::OnMakeandRemoveDir(const QString& volume, bool remove)
{
    m_workFolder =
        (volume.endsWith(QLatin1Char('/')) ? volume : volume + QLatin1Char('/')) + workFolderName();
    const QByteArray native = QFile::encodeName(m_workFolder);
    struct stat st;
    if (!remove) {
        if (::mkdir(native.constData(), 0700) == 0)
            return true;
        // A folder left by an interrupted run still holds its fill: it goes
        // first (only a real folder of ours: a planted link or file is never
        // written through or removed), and the new fill starts afresh. While
        // another process runs, the folder may be its fill in progress.
        RunLock probe;
        if (errno != EEXIST || !isOwnFolder(native) || !RunLock::mayClearLeftovers(probe) ||
            !clearWorkFolder(volume, native))
            return false;
        return ::mkdir(native.constData(), 0700) == 0;
    }
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    const qint64 written = dirSize(m_workFolder);
    qDebug() << "MainWipeThread: work folder" << m_workFolder << "holds" << written << "bytes";
    for (APPWIPINGINFO& item : m_items) {
        if (item.type == APPWIPINGINFO::UnusedSpace)
            item.bytesWritten = written;
    }
    return clearWorkFolder(volume, native);
}

int MainWipeThread::removeLeftoverWork(const QStringList& mountPoints)
{
    // A work folder is left over only while no run of another process is
    // going on: that run may be filling the volume right now.
    RunLock probe;
    if (!RunLock::mayClearLeftovers(probe))
        return 0;
    int removed = 0;
    for (const QString& volume : mountPoints) {
        const QByteArray folder = joinPath(volume == QLatin1String("/") ? QString() : volume,
                                           workFolderName().toLatin1().constData());
        if (!isOwnFolder(folder))
            continue;
        qDebug() << "MainWipeThread: removing the work folder an earlier run left on" << volume;
        if (clearWorkFolder(volume, folder))
            ++removed;
    }
    return removed;
}

int MainWipeThread::OnCreateFile(QString* createdPath)
{
    // A fresh name each time; O_EXCL makes sure the file is new and ours.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString path =
            m_workFolder + QLatin1Char('/') + tempFilePrefix() + QString::number(m_ctx.rng.next() >> 33);
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            *createdPath = path;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

MainWipeThread::FillResult MainWipeThread::FillDataInFile(const QString& volume, qint64 size, int algorithm,
                                                          int verification)
{
    // The volume is filled until it is full: the requested size is the free
    // space as it was when the request was made and only sets the check
    // schedule. After a full volume or a file size limit the fill goes on in
    // a new file for as long as new files still take bytes: once the data of
    // a file is on the medium, the file system often finds room it had held
    // back for writes in flight. The number of files is bounded all the same.
    FillResult result;
    int files = 0;
    const qint64 chunk = m_bufferSize;
    qint64 basis = size > 0 ? size : freeBytes(volume);
    // No fill can honestly write more than the whole volume holds. A file
    // system that compresses or deduplicates takes such a fill without ever
    // running full, and its free blocks are not overwritten: the fill ends
    // there and is not taken for an erased volume.
    const qint64 capacity = capacityBytes(volume);
    bool hardError = false;
    while (!m_bStop.load() && !hardError && files++ < kMaxFillFiles) {
        QString path;
        const int fd = OnCreateFile(&path);
        if (fd < 0) {
            // No room for one more directory entry is a full volume too.
            if (errno != ENOSPC && result.written == 0)
                result.failed = true;
            break;
        }
        m_ctx.fd = fd;
        m_ctx.mayEndShort = true;
        m_ctx.volumeFull = false;
        m_ctx.fileLimitHit = false;
        ChunkSchedule schedule(basis, chunk, verification);
        qint64 offset = 0;
        while (!m_bStop.load()) {
            if (capacity > 0 && result.written >= capacity) {
                qWarning() << "MainWipeThread:" << volume << "took" << result.written
                           << "bytes without running full";
                result.failed = true;
                hardError = true;
                break;
            }
            const ChunkPlan plan = schedule.plan(offset);
            qint64 length = chunk;
            bool sequenceOk = false;
            const bool counted = runChunk(offset, length, algorithm, verification, plan, volume, &sequenceOk);
            if (counted) {
                result.written += length;
            } else if (length > 0 || !(m_ctx.volumeFull || m_ctx.fileLimitHit)) {
                // Not the normal end of a full volume: a write or a check failed.
                qWarning() << "MainWipeThread: the fill of" << volume << "failed at" << offset << "after"
                           << result.written << "bytes:" << ::strerror(m_ctx.lastError);
                result.failed = true;
                hardError = true;
                break;
            }
            if (length > 0 && !sequenceOk) {
                qWarning() << "MainWipeThread: a fill chunk of" << volume << "was saved by the fallback write:"
                           << ::strerror(m_ctx.lastError);
                result.failed = true;
            }
            schedule.advance(plan);
            offset += length;
            if (m_ctx.volumeFull || m_ctx.fileLimitHit)
                break;
        }
        m_ctx.fd = -1;
        m_ctx.mayEndShort = false;
        OnCloseDisk(fd);
        if (!m_ctx.volumeFull && !m_ctx.fileLimitHit)
            break; // stopped, or a failure
        if (offset == 0)
            break; // a new file took nothing: the volume is full
        basis = std::max<qint64>(freeBytes(volume), chunk);
    }
    return result;
}
