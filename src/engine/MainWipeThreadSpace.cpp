#include "engine/MainWipeThread.h"

#include "engine/CompressingFill.h"
#include "engine/WipeFs.h"
#include "engine/WipeNote.h"
#include "engine/WipeTypes.h"
#include "platform/FolderWalk.h"
#include "platform/Logging.h"
#include "platform/RunLock.h"
#include "platform/VolumeMaintenance.h"

#include <QDebug>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// How many names a fill's work folder tries when others took the first ones.
const int kMaxFillNames = 64;

// What a volume the fill has made full may still show a user as free: the
// last partial blocks no new file takes. Free blocks the fill did not write
// are another matter: the last pieces a file system keeps back are the small
// gaps between its files, just where small deleted files lay, so any of them
// left means old data may be left.
const qint64 kFullSlack = 1024 * 1024;

// The record of a lowered file-system reserve, kept in the work folder until
// the reserve is back, so the next start can put it back after a crash.
const char* const kReserveRecord = "reserve";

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

// False with errno, and the step in *step, when it could not be kept.
bool writeReserveRecord(const QByteArray& folder, const QByteArray& record, int* step)
{
    const QByteArray path = folder + '/' + kReserveRecord;
    *step = WipeStepOpen;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    *step = WipeStepWrite;
    const ssize_t n = ::write(fd, record.constData(), size_t(record.size()));
    if (n >= 0 && n != record.size())
        errno = ENOSPC;
    bool ok = n == record.size();
    if (ok) {
        *step = WipeStepFlush;
        ok = ::fsync(fd) == 0;
    }
    const int error = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(path.constData());
        errno = error;
    }
    return ok;
}

// Removes everything in the work folder but the record of a lowered reserve.
bool removeAllButRecord(const QByteArray& folder)
{
    const int dir = openFolderAt(AT_FDCWD, folder.constData());
    if (dir < 0)
        return false;
    std::vector<QByteArray> names;
    bool ok = listFolderAt(dir, names);
    for (const QByteArray& name : names) {
        if (name != kReserveRecord)
            ok = removeTreeAt(dir, name.constData()) && ok;
    }
    ::close(dir);
    return ok;
}

// Puts back a reserve the work folder says was lowered, then removes the
// folder with everything in it. A reserve that could not be put back keeps
// its record in the folder, so a later run puts it back (*reserveLeft).
bool clearWorkFolder(const QString& volume, const QByteArray& folder, bool* reserveLeft = nullptr)
{
    const QByteArray record = readReserveRecord(folder);
    if (!record.isEmpty() && !restoreReserve(volume, record)) {
        qWarning() << "MainWipeThread: cannot put back the reserve of" << volume << record;
        if (reserveLeft)
            *reserveLeft = true;
        removeAllButRecord(folder);
        return false;
    }
    return removeTreeAt(AT_FDCWD, folder.constData());
}

// The fill's own entries still in the work folder (its record left out).
qint64 entriesLeft(const QString& folder)
{
    qint64 count = 0;
    const QString record = folder + QLatin1Char('/') + QLatin1String(kReserveRecord);
    FolderWalk::below(folder, [&](const FolderWalk::Entry& entry) {
        if (!entry.isRealFolder() && entry.path != record)
            ++count;
    });
    return count;
}

} // namespace

bool MainWipeThread::OnWipeUnusedSpace(const QString& volume, qint64 size, int algorithm, int verification)
{
    qCDebug(lcVantor) << "MainWipeThread: unused space of" << volume;
    if (!hasPassSequence(algorithm) || !prepareBuffers())
        return false;
    if (!OnMakeandRemoveDir(volume, false))
        return false;
    // From here on the volume fills up: the run is not held inside the fill,
    // or a question left open would keep the volume full (its reserve
    // included) for everything else on it. It holds before the next item.
    m_holdInside = false;
    const auto holdAgain = qScopeGuard([this] { m_holdInside = true; });
    FillSteps steps;
    const QByteArray reserve = lowerReserveForFill(volume, &steps.recordFailure);
    // The log goes round first, while there is still room for the changes
    // that move it.
    steps.logRewritten = m_fill.rewriteJournal(volume);
    // Only a file system with a fixed inode table keeps what a freed inode held.
    const int work = openFolderAt(AT_FDCWD, QFile::encodeName(m_workFolder).constData());
    const int fillAlgorithm = CompressingFill::methodFor(work, algorithm);
    const bool inodeTable = work >= 0 && hasInodeTable(work);
    if (work >= 0)
        ::close(work);
    UnusedSpaceFill::FillResult fill = m_fill.FillDataInFile(volume, size, fillAlgorithm, verification);
    const int compressingNote = CompressingFill::noteFor(fill.neverFull, fillAlgorithm, algorithm);
    if (compressingNote != NoteNone)
        setNote(compressingNote, volume);
    if (!m_bStop.load() && !fill.failed && keepsSmallFilesInTrees(volume))
        fill.written += m_fill.fillTrees(volume, fill);
    const bool fileTable = keepsSmallFilesInFileTable(volume);
    if (!m_bStop.load() && !fill.failed && fileTable)
        fill.written += m_fill.fillFileTable(volume, fill, &steps.tableLeft);
    if (!m_bStop.load() && !fill.failed && inodeTable)
        fill.written += m_fill.fillFreeInodes(volume, fill, &steps.inodesLeft);
    if (!m_bStop.load() && !fill.failed)
        judgeFill(volume, fill, steps);
    // A failure says what failed, in its own words.
    if (m_fill.volumeGone()) {
        setNote(NoteVolumeGone, volume);
        // The fill files lie on the volume that was unmounted, still reached
        // through the work folder held open: they go from there, so the
        // volume is not left full wherever it is mounted next.
        std::vector<QByteArray> names;
        if (m_workLock >= 0 && listFolderAt(m_workLock, names)) {
            for (const QByteArray& name : names)
                removeTreeAt(m_workLock, name.constData());
        }
    } else if (fill.failed && fill.error != 0)
        setNote(NoteRefused, volume, failureCode(fill.error, fill.step));
    else if (fill.failed && fill.step == WipeStepCompare)
        setNote(NoteRefused, volume, failureCode(0, WipeStepCompare));
    const bool cleared = clearFill(volume, reserve, fill.released);
    qCDebug(lcVantor) << "MainWipeThread: wrote" << fill.written << "bytes of unused space";
    return !m_bStop.load() && !fill.failed && fill.written > 0 && cleared;
}

QByteArray MainWipeThread::lowerReserveForFill(const QString& volume, qint64* recordFailure)
{
    // What the file system keeps back from every file is given to the fill
    // too, where the user may change it; the record goes first, so a crash
    // cannot leave the volume without its reserve for good.
    QByteArray reserve = lowerReserve(volume);
    int recordStep = 0;
    if (!reserve.isEmpty() && !writeReserveRecord(QFile::encodeName(m_workFolder), reserve, &recordStep)) {
        *recordFailure = failureCode(errno, recordStep);
        if (!restoreReserve(volume, reserve))
            m_reserveLowered = volume;
        reserve.clear();
    }
    return reserve;
}

void MainWipeThread::judgeFill(const QString& volume, UnusedSpaceFill::FillResult& fill,
                               const FillSteps& steps)
{
    // While the fill holds every block a file can get, what is still
    // free is only what the file system keeps back.
    checkpointJournal(volume);
    discardFreeSpace(volume);
    // What the fill gave back itself holds nothing but the fill's bytes.
    const qint64 reported = unwrittenFreeBytes(volume);
    const qint64 left = reported < 0 ? reported : std::max<qint64>(0, reported - fill.released);
    struct statvfs vfs;
    // What the fill gave back for the steps after it is no room the user was kept from.
    const qint64 forUser = ::statvfs(QFile::encodeName(volume).constData(), &vfs) == 0
                               ? std::max<qint64>(0, qint64(vfs.f_bavail) * qint64(vfs.f_frsize) - fill.released)
                               : 0;
    qCDebug(lcVantor) << "MainWipeThread:" << left << "bytes left free after the fill of" << volume;
    if (left != 0 && (fill.quota || steps.recordFailure != 0)) {
        // Not what the file system keeps back: this user's quota ended
        // the fill, or the reserve could not be lowered safely.
        fill.failed = true;
        setNote(NoteRefused, volume, fill.quota ? failureCode(EDQUOT, WipeStepWrite) : steps.recordFailure);
    } else if (left != 0) {
        // Old data may lie in what nobody could write: never an erased volume.
        fill.failed = true;
        // The share the file system keeps for the administrator (ext4's
        // root share, XFS's reserve pool) is reached with his rights;
        // what else a file system keeps back nobody's fill reaches.
        const bool rootShare = ::geteuid() != 0 && forUser <= kFullSlack && hasAdministratorShare(volume);
        setNote(rootShare ? NoteReservedByUser : NoteUncovered, volume, std::max<qint64>(left, 0));
    } else if (steps.tableLeft != 0) {
        fill.failed = true;
        setNote(steps.tableLeft < 0 ? NoteTableUnchecked : NoteTableLeft, volume,
                std::max<qint64>(steps.tableLeft, 0));
    } else if (steps.inodesLeft != 0) {
        fill.failed = true;
        setNote(steps.inodesLeft < 0 ? NoteRefused : NoteInodesLeft, volume,
                steps.inodesLeft < 0 ? EIO : steps.inodesLeft);
    } else if (!steps.logRewritten) {
        fill.failed = true;
        setNote(NoteJournalKept, volume);
    } else if (keepsDeletedNamesInFolders(volume)) {
        // Every free block (and record) is overwritten, but a folder's
        // listing keeps the names it held in its unused entries, where
        // no fill reaches.
        setNote(NoteFolderNames, volume);
    }
}

bool MainWipeThread::clearFill(const QString& volume, const QByteArray& reserve, qint64 released)
{
    // A volume gone from its mount point: its path now leads to the volume
    // below, whose settings and folders are none of the fill's. The fill's
    // files went through the folder held open (see OnWipeUnusedSpace), and
    // the lowered reserve goes with the unmounted volume.
    if (m_fill.volumeGone()) {
        if (m_workLock >= 0)
            ::close(m_workLock);
        m_workLock = -1;
        return false;
    }
    bool reserveBack = reserve.isEmpty() || restoreReserve(volume, reserve);
    // The temporary files go whatever happened, a stop or an error included.
    // What the fill gave back on the way was written all the same.
    bool reserveLeft = false;
    const bool removed = OnMakeandRemoveDir(volume, true, &reserveLeft, released);
    // Put back by the second try, with the record: no longer lowered.
    reserveBack = reserveBack || !reserveLeft;
    const QString folder = m_workFolder;
    const qint64 left = removed ? 0 : entriesLeft(folder);
    // What the run could not undo goes before anything else it says: the
    // volume stays full, or keeps less back, until someone acts.
    if (left > 0) {
        qWarning() << "MainWipeThread:" << left << "fill files could not be removed from" << folder;
        clearNote();
        // Every free block counts, also those the file system keeps back for
        // the administrator: a user's share may be used up while a few
        // megabytes are still free.
        struct statvfs vfs;
        const qint64 free = ::statvfs(QFile::encodeName(volume).constData(), &vfs) == 0
                                ? qint64(vfs.f_bfree) * qint64(vfs.f_frsize)
                                : 0;
        setNote(NoteFillFilesLeft, folder, left, free);
    }
    if (!reserveBack) {
        if (m_note == NoteNone || !isFailureNote(m_note)) {
            clearNote();
            setNote(NoteReserveLowered, volume);
        } else {
            m_reserveLowered = volume;
        }
    }
    return reserveBack && (removed || left == 0) && m_reserveLowered.isEmpty();
}

QString MainWipeThread::ownWorkFolderName()
{
    return workFolderName() + QStringLiteral("-%1-%2").arg(::geteuid()).arg(::getpid());
}

namespace {

// The fill folder `name` of the volume's root folder `dir`: whether it is a
// fill's work folder, and whose (the user and process its name gives; a
// folder of the name earlier versions used names none).
enum class FillName { None, Earlier, Named };
FillName fillNameOf(const QByteArray& name, uint* user, qint64* process)
{
    const QByteArray earlier = MainWipeThread::workFolderName().toLatin1();
    if (name == earlier)
        return FillName::Earlier;
    if (!name.startsWith(earlier + '-'))
        return FillName::None;
    // <user>-<process>, and a number after them where that name was taken.
    const QList<QByteArray> owner = name.mid(earlier.size() + 1).split('-');
    bool userOk = false;
    bool processOk = false;
    bool numberOk = owner.size() == 2;
    if (owner.size() == 3)
        owner.at(2).toUInt(&numberOk);
    if (!numberOk)
        return FillName::None;
    *user = owner.at(0).toUInt(&userOk);
    *process = owner.at(1).toLongLong(&processOk);
    return userOk && processOk && *process > 0 ? FillName::Named : FillName::None;
}

// Whether the process still runs (one of another user counts as running).
bool processRuns(qint64 process)
{
    return ::kill(pid_t(process), 0) == 0 || errno == EPERM;
}

// The fills of this user on the volume whose owners have ended: their
// process is gone and nobody holds their lock. A fill folder of the name
// earlier versions used is one only while no run of another process holds
// the run lock. Each is cleared (its reserve put back) and removed; one
// that cannot be (a volume now read-only) is added to `left`, with why.
int clearEndedFills(const QString& volume, QStringList* left)
{
    const auto clear = [&volume, left](const QByteArray& folder) {
        if (clearWorkFolder(volume, folder))
            return 1;
        const int error = errno;
        qWarning().noquote() << "MainWipeThread: the fill an ended run left at" << QFile::decodeName(folder)
                             << "could not be removed:" << QString::fromLocal8Bit(std::strerror(error));
        if (left)
            *left << QStringLiteral("%1 (%2)").arg(QFile::decodeName(folder),
                                                   QString::fromLocal8Bit(std::strerror(error)));
        return 0;
    };
    const QByteArray root = QFile::encodeName(volume == QLatin1String("/") ? QString() : volume);
    const int dir = ::open(root.isEmpty() ? "/" : root.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return 0;
    std::vector<QByteArray> names;
    listFolderAt(dir, names);
    ::close(dir);
    int removed = 0;
    for (const QByteArray& name : names) {
        uint user = 0;
        qint64 process = 0;
        const FillName kind = fillNameOf(name, &user, &process);
        if (kind == FillName::None)
            continue;
        const QByteArray folder = root + '/' + name;
        if (!isOwnFolder(folder))
            continue;
        if (kind == FillName::Earlier) {
            RunLock probe;
            if (!RunLock::mayClearLeftovers(probe))
                continue;
            qCDebug(lcVantor) << "MainWipeThread: removing the work folder an earlier run left on" << volume;
            removed += clear(folder);
            continue;
        }
        if (user != ::geteuid() || processRuns(process))
            continue;
        // The lock is taken and kept while the folder goes: a fill that
        // holds it is working, whatever its process number says.
        const int lock = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (lock < 0)
            continue;
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
            qCDebug(lcVantor) << "MainWipeThread: removing the work folder of an ended fill on" << volume;
            removed += clear(folder);
        }
        ::close(lock);
    }
    return removed;
}

} // namespace

bool MainWipeThread::OnMakeandRemoveDir(const QString& volume, bool remove, bool* reserveLeft, qint64 released)
{
    const QString base = (volume.endsWith(QLatin1Char('/')) ? volume : volume + QLatin1Char('/')) + ownWorkFolderName();
    if (!remove) {
        // Unmounted since it was confirmed, the mount point lies on the volume
        // below: nothing of the fill goes there.
        if (!m_fill.fillVolumeThere(volume)) {
            setNote(NoteVolumeGone, volume);
            return false;
        }
        // A fill an ended run left still holds the volume's room: it goes
        // first. Another run's fill, at work, is never touched.
        clearEndedFills(volume, nullptr);
        // A name someone else took (a link, a file or a folder planted on a
        // shared volume) blocks nothing: the next free name is used.
        m_workFolder = base;
        for (int taken = 1; taken < kMaxFillNames; ++taken) {
            struct stat planted;
            const QByteArray name = QFile::encodeName(m_workFolder);
            if (::lstat(name.constData(), &planted) != 0 || (S_ISDIR(planted.st_mode) && planted.st_uid == ::geteuid()))
                break;
            m_workFolder = base + QStringLiteral("-%1").arg(taken);
        }
    }
    // Removed under the name it was made with.
    if (remove && !m_workFolder.startsWith(base))
        m_workFolder = base;
    const QByteArray native = QFile::encodeName(m_workFolder);
    struct stat st;
    if (!remove) {
        if (::mkdir(native.constData(), 0700) == 0)
            return lockWorkFolder(native);
        // The user is told why nothing could be written: a volume whose root
        // folder he may not write to is the common case for an ordinary user.
        const int error = errno;
        if (error == EACCES || error == EPERM) {
            setNote(NoteNoWriteAccess, volume);
            return false;
        }
        if (error != EEXIST) {
            setNote(NoteRefused, volume, error);
            return false;
        }
        // A folder left by an interrupted run still holds its fill: it goes
        // first (only a real folder of ours: a planted link or file is never
        // written through or removed), and the new fill starts afresh. While
        // another process runs, the folder may be its fill in progress.
        // A folder of this very process's name is this process's own.
        if (!isOwnFolder(native) || !clearWorkFolder(volume, native))
            return false;
        return ::mkdir(native.constData(), 0700) == 0 && lockWorkFolder(native);
    }
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    const qint64 written = FolderWalk::folderBytes(m_workFolder) + released;
    qCDebug(lcVantor) << "MainWipeThread: work folder" << m_workFolder << "holds" << written << "bytes";
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.type(i) != APPWIPINGINFO::UnusedSpace)
            continue;
        APPWIPINGINFO item = m_items.at(i);
        item.bytesWritten = written;
        m_items.replace(i, item);
    }
    const bool cleared = clearWorkFolder(volume, native, reserveLeft);
    if (m_workLock >= 0)
        ::close(m_workLock);
    m_workLock = -1;
    return cleared;
}

bool MainWipeThread::lockWorkFolder(const QByteArray& folder)
{
    if (m_workLock >= 0)
        ::close(m_workLock);
    m_workLock = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_workLock >= 0 && ::flock(m_workLock, LOCK_EX | LOCK_NB) == 0)
        return true;
    const int error = errno;
    if (m_workLock >= 0)
        ::close(m_workLock);
    m_workLock = -1;
    ::rmdir(folder.constData());
    setNote(NoteRefused, QFile::decodeName(folder), error);
    return false;
}

int MainWipeThread::removeLeftoverWork(const QStringList& mountPoints, QStringList* left)
{
    int removed = 0;
    for (const QString& volume : mountPoints)
        removed += clearEndedFills(volume, left);
    return removed;
}
