#include "engine/UnusedSpaceFill.h"

#include "engine/CompressingFill.h"
#include "engine/FreeInodeFill.h"
#include "engine/WipeFs.h"
#include "engine/WipeNote.h"
#include "engine/WipeTypes.h"
#include "platform/EntryRoad.h"
#include "platform/Logging.h"
#include "platform/VolumeMaintenance.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

const int kMaxFillFiles = 4096;

// The data room the small files of a tree fill are written through, and how
// many are written between two commits (each holds a data block until then).
const qint64 kTreeRoom = 8 * 1024 * 1024;
const quint64 kTreeFilesPerCommit = 512;
// The sizes of a tree fill's files: data btrfs keeps inline (up to 2048
// bytes unless mounted otherwise), the longest name, and an attribute that
// takes most of a default 16 KiB tree block.
const int kInlineBytes = 2000;
const int kTreeNameBytes = 255;
const int kTreeAttributeBytes = 15000;

// The room each round of a file-table fill gives the folder that holds its
// files, whose listing grows with them; the rounds there may be at most; the
// length of the names of its files.
const qint64 kTableRoom = 8 * 1024 * 1024;
const int kTableRounds = 16;
const int kTableNameBytes = 16;

// The most content a new file in the open folder, with a name of the given
// length, keeps inside its record of the file table: the largest that takes
// no block of the volume. The name takes room in the same record.
int contentInsideRecord(int dir, int recordSize, int nameBytes)
{
    const QByteArray name(nameBytes, 'p');
    const char* const probe = name.constData();
    const QByteArray zeros(recordSize > 0 ? recordSize : 4096, '\0');
    const auto staysInside = [&](int bytes) {
        const int fd = ::openat(dir, probe, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        struct statvfs before;
        struct statvfs after;
        const bool inside = ::fstatvfs(fd, &before) == 0 &&
                            ::write(fd, zeros.constData(), size_t(bytes)) == bytes && ::fsync(fd) == 0 &&
                            ::fstatvfs(fd, &after) == 0 && after.f_bfree >= before.f_bfree;
        ::close(fd);
        ::unlinkat(dir, probe, 0);
        return inside;
    };
    int low = 0;
    int high = zeros.size();
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (staysInside(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

qint64 freeBytes(const QString& volume)
{
    struct statvfs vfs;
    if (::statvfs(QFile::encodeName(volume).constData(), &vfs) != 0)
        return 0;
    return static_cast<qint64>(vfs.f_bavail) * static_cast<qint64>(vfs.f_frsize);
}

} // namespace

UnusedSpaceFill::UnusedSpaceFill(Run& run, const WipeRunShared& shared, const QString& workFolder)
    : m_run(run), m_shared(shared), m_workFolder(workFolder)
{
}

UnusedSpaceFill::FillResult UnusedSpaceFill::FillDataInFile(const QString& volume, qint64 size, int algorithm,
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
    const qint64 chunk = m_shared.io.chunkSize;
    qint64 basis = size > 0 ? size : freeBytes(volume);
    const CompressingFill compressing(volume);
    bool hardError = false;
    while (!m_shared.stop.load() && !hardError && files++ < kMaxFillFiles) {
        QString path;
        const int fd = OnCreateFile(&path);
        if (fd < 0 && m_fillVolumeGone) {
            result.failed = true;
            break;
        }
        if (fd < 0) {
            // No room for one more directory entry is a full volume too.
            if (!isNoRoomError(errno) && result.written == 0) {
                result.failed = true;
                result.error = errno;
                result.step = WipeStepOpen;
            }
            result.quota = result.quota || errno == EDQUOT;
            break;
        }
        const qint64 offset =
            fillFile(fd, volume, basis, algorithm, verification, compressing, result, hardError);
        m_shared.io.mayEndShort = false;
        OnCloseDisk(fd);
        result.quota = result.quota || (m_shared.io.volumeFull && m_shared.io.lastError == EDQUOT);
        if (!m_shared.io.volumeFull && !m_shared.io.fileLimitHit)
            break; // stopped, or a failure
        if (offset > result.largestSize) {
            result.largest = path;
            result.largestSize = offset;
        }
        if (offset == 0)
            break; // a new file took nothing: the volume is full
        basis = std::max<qint64>(freeBytes(volume), chunk);
    }
    return result;
}

qint64 UnusedSpaceFill::fillFile(int fd, const QString& volume, qint64 basis, int algorithm, int verification,
                                 const CompressingFill& compressing, FillResult& result, bool& hardError)
{
    const qint64 chunk = m_shared.io.chunkSize;
    m_shared.io.fd = fd;
    m_shared.io.mayEndShort = true;
    m_shared.io.volumeFull = false;
    m_shared.io.fileLimitHit = false;
    m_shared.io.lastError = 0;
    m_shared.io.lastStep = WipeStepNone;
    ChunkSchedule schedule(basis, chunk, verification);
    qint64 offset = 0;
    while (!m_shared.stop.load()) {
        if (compressing.tookAll(result.written)) {
            qWarning() << "MainWipeThread:" << volume << "took" << result.written
                       << "bytes without running full";
            result.failed = true;
            result.neverFull = true;
            hardError = true;
            break;
        }
        const ChunkPlan plan = schedule.plan(offset);
        qint64 length = chunk;
        bool sequenceOk = false;
        const bool counted =
            m_run.runChunk(offset, length, algorithm, verification, plan, volume, &sequenceOk);
        if (counted) {
            result.written += length;
        } else if (length > 0 || !(m_shared.io.volumeFull || m_shared.io.fileLimitHit)) {
            // Not the normal end of a full volume: a write or a check failed,
            // or a stop cut the chunk short, which the run reports itself.
            if (!m_shared.stop.load())
                qWarning() << "MainWipeThread: the fill of" << volume << "failed at" << offset << "after"
                           << result.written << "bytes:" << ::strerror(m_shared.io.lastError);
            result.failed = true;
            result.error = m_shared.stop.load() ? 0 : m_shared.io.lastError;
            result.step = m_shared.io.lastStep;
            hardError = true;
            break;
        }
        if (length > 0 && !sequenceOk) {
            qWarning() << "MainWipeThread: a fill chunk of" << volume
                       << "was saved by the fallback write:" << ::strerror(m_shared.io.lastError);
            result.failed = true;
            result.error = m_shared.io.lastError;
            result.step = m_shared.io.lastStep;
        }
        schedule.advance(plan);
        offset += length;
        if (m_shared.io.volumeFull || m_shared.io.fileLimitHit)
            break;
    }
    m_shared.io.fd = -1;
    return offset;
}

int UnusedSpaceFill::OnCreateFile(QString* createdPath)
{
    // A fresh name each time; O_EXCL makes sure the file is new and ours.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString path =
            m_workFolder + QLatin1Char('/') + filePrefix() + QString::number(m_shared.io.rng.next() >> 33);
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        struct stat st;
        if (fd >= 0 && m_fillDevice != 0 && (::fstat(fd, &st) != 0 || quint64(st.st_dev) != m_fillDevice)) {
            // The work folder no longer lies on the confirmed volume: the
            // file goes again, empty, and the fill ends.
            ::unlinkat(AT_FDCWD, QFile::encodeName(path).constData(), 0);
            ::close(fd);
            m_fillVolumeGone = true;
            errno = ENODEV;
            return -1;
        }
        if (fd >= 0) {
            *createdPath = path;
            return fd;
        }
        if (errno != EEXIST) {
            // The work folder is not where it was: the volume went away.
            if (errno == ENOENT && !fillVolumeThere(QFileInfo(m_workFolder).path()))
                errno = ENODEV;
            return -1;
        }
    }
    return -1;
}

bool UnusedSpaceFill::fillVolumeThere(const QString& volume)
{
    if (m_fillDevice == 0)
        return true;
    const int fd = EntryRoad::openFolder(volume);
    struct stat st;
    const bool there = fd >= 0 && ::fstat(fd, &st) == 0 && quint64(st.st_dev) == m_fillDevice;
    if (fd >= 0)
        ::close(fd);
    m_fillVolumeGone = m_fillVolumeGone || !there;
    return there;
}

void UnusedSpaceFill::FillResult::fail(int errorNumber, int failedStep)
{
    if (failed)
        return;
    failed = true;
    error = errorNumber;
    step = failedStep;
}

bool UnusedSpaceFill::FillResult::flush(int dir)
{
    if (::syncfs(dir) == 0)
        return true;
    fail(errno, WipeStepFlush);
    return false;
}

bool UnusedSpaceFill::rewriteJournal(const QString& volume)
{
    qint64 startRound = 0;
    qint64 startUnit = 0;
    if (!keepsChangesInLogRing(volume))
        return true; // no log of that kind: nothing to go round
    if (!journalHead(volume, &startRound, &startUnit))
        return false;
    // Changes to the extended attributes of a few files of our own fill the
    // log fastest: a value too large to sit beside its name (more than three
    // quarters of a block) is replaced whole each time, and a flush now and
    // then writes what gathered.
    const QByteArray folder = QFile::encodeName(m_workFolder) + "/log";
    if (::mkdir(folder.constData(), 0700) != 0)
        return false;
    constexpr int kFiles = 64;
    std::vector<int> files;
    for (int i = 0; i < kFiles; ++i) {
        const QByteArray path = folder + '/' + QByteArray::number(i);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            break;
        files.push_back(fd);
    }
    QByteArray value(3500, '\0');
    bool done = false;
    bool failed = files.size() != size_t(kFiles);
    qint64 lastRound = startRound;
    qint64 lastUnit = startUnit;
    int still = 0; // flushes after which the log did not move
    for (quint64 n = 0; !done && !failed && !m_shared.stop.load(); ++n) {
        const int fd = files[n % kFiles];
        m_shared.io.rng.fill(reinterpret_cast<unsigned char*>(value.data()), value.size());
        if (::fsetxattr(fd, "user.v", value.constData(), size_t(value.size()), 0) != 0) {
            qWarning() << "MainWipeThread: cannot write the log of" << volume << ::strerror(errno);
            failed = true;
            break;
        }
        countWritten(volume, value.size());
        if (n % kFiles != kFiles - 1)
            continue;
        qint64 round = 0;
        qint64 unit = 0;
        if (::fsync(fd) != 0 || !journalHead(volume, &round, &unit)) {
            failed = true;
            break;
        }
        done = round > startRound + 1 || (round > startRound && unit >= startUnit);
        still = round == lastRound && unit == lastUnit ? still + 1 : 0;
        failed = still > 64;
        lastRound = round;
        lastUnit = unit;
    }
    for (const int fd : files)
        ::close(fd);
    removeTreeAt(AT_FDCWD, folder.constData());
    qCDebug(lcVantor) << "MainWipeThread: the log of" << volume << (done ? "went round" : "did not go round");
    return done;
}

qint64 UnusedSpaceFill::fillTrees(const QString& volume, FillResult& fill)
{
    // btrfs keeps names, and the data of a file of up to about two
    // kilobytes, in its trees; the room they take up again when freed is
    // no data fill's. Small files of our own fill it until none fits.
    const QByteArray folder = QFile::encodeName(m_workFolder) + "/trees";
    if (::mkdir(folder.constData(), 0700) != 0)
        return 0;
    const int dir = openFolderAt(AT_FDCWD, folder.constData());
    if (dir < 0)
        return 0;
    // Until it is stored in the tree, each small file's data holds a data
    // block in reserve; the full volume has none left, so the end of the
    // largest fill file (its blocks hold nothing but the fill) is given
    // back for that. A commit now and then returns the reservations.
    if (releaseFillRoom(fill, kTreeRoom) > 0 && !fill.flush(dir)) {
        ::close(dir);
        return 0;
    }
    QByteArray content(kInlineBytes, '\0');
    QByteArray name(kTreeNameBytes, '\0');
    // Each file also gets an attribute as large as a tree block takes: far
    // fewer files then fill the trees, and near a full tree, where btrfs
    // works hard for every change it still lets in, that counts. Once no
    // attribute fits, plain small files fill the last gaps.
    QByteArray attribute(kTreeAttributeBytes, '\0');
    qint64 written = 0;
    quint64 made = 0;
    // A commit often gives back room kept for changes in flight, so after a
    // full tree there is one more round for as long as a round still adds.
    for (quint64 before = ~0ULL; made != before && !m_shared.stop.load();) {
        before = made;
        while (!m_shared.stop.load()) {
            m_shared.io.rng.fill(reinterpret_cast<unsigned char*>(content.data()), content.size());
            const QByteArray number = QByteArray::number(made, 36) + '-';
            for (int i = 0; i < name.size(); ++i)
                name[i] = i < number.size() ? number.at(i) : char('a' + (m_shared.io.rng.next() % 26));
            const int fd =
                ::openat(dir, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0)
                break;
            bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
            if (ok) {
                written += content.size();
                countWritten(volume, content.size());
            }
            while (ok && !attribute.isEmpty()) {
                m_shared.io.rng.fill(reinterpret_cast<unsigned char*>(attribute.data()), attribute.size());
                if (::fsetxattr(fd, "user.v", attribute.constData(), size_t(attribute.size()), 0) == 0) {
                    written += attribute.size();
                    countWritten(volume, attribute.size());
                    break;
                }
                // Too large for this tree's blocks: smaller; no room or no
                // attributes at all: none from now on.
                attribute.resize(errno == E2BIG || errno == ERANGE ? attribute.size() / 2 : 0);
                if (attribute.size() < kInlineBytes)
                    attribute.clear();
            }
            ::close(fd);
            if (!ok)
                break;
            ++made;
            if (made % kTreeFilesPerCommit == 0 && !fill.flush(dir))
                break;
        }
        if (!fill.flush(dir))
            break;
    }
    ::close(dir);
    qCDebug(lcVantor) << "MainWipeThread:" << made << "small files filled the trees of" << m_workFolder;
    return written;
}

void UnusedSpaceFill::countWritten(const QString& volume, qint64 bytes)
{
    // The bar moves with every byte the erasure writes, also with those that
    // go to the file system's log, trees or file table and not to a fill file.
    m_shared.bytesDone += bytes;
    m_run.reportProgress(volume, m_shared.bytesDone.load(), false);
}

qint64 UnusedSpaceFill::releaseFillRoom(FillResult& fill, qint64 bytes)
{
    const qint64 spare = std::min(bytes, fill.largestSize);
    if (spare <= 0 || ::truncate(QFile::encodeName(fill.largest).constData(), fill.largestSize - spare) != 0)
        return 0;
    fill.largestSize -= spare;
    fill.released += spare;
    return spare;
}

qint64 UnusedSpaceFill::fillFileTable(const QString& volume, FillResult& fill, qint64* left)
{
    // NTFS keeps a file of up to several hundred bytes, and every name,
    // inside the file's record of its file table; a deleted file's record
    // keeps both until a new file is given that record, and no data fill
    // ever is. Small files of our own, each with as much content as its
    // record holds, take every free record. Their folder's listing needs
    // room of its own as it grows: each round gives it some of the fill's
    // room first, and a round ends when no file can be made any more.
    *left = -1;
    // The full volume has no room left even for the folder itself.
    releaseFillRoom(fill, kTableRoom);
    const QByteArray folder = QFile::encodeName(m_workFolder) + "/table";
    const int dir = ::mkdir(folder.constData(), 0700) == 0 ? openFolderAt(AT_FDCWD, folder.constData()) : -1;
    if (dir < 0) {
        qWarning() << "MainWipeThread: no folder for the file-table fill of" << volume << ::strerror(errno);
        *left = fileTableRecordsLeft(volume); // none to fill is no failure
        return 0;
    }
    qint64 written = 0;
    quint64 made = 0;
    QByteArray content;
    for (int round = 0; round < kTableRounds && !m_shared.stop.load(); ++round) {
        if (round > 0 && releaseFillRoom(fill, kTableRoom) == 0)
            break;
        if (round == 0)
            content.resize(contentInsideRecord(dir, fileTableRecordSize(volume), kTableNameBytes));
        const quint64 before = made;
        while (!m_shared.stop.load()) {
            const QByteArray name = QByteArray::number(made).rightJustified(kTableNameBytes, '0');
            const int fd =
                ::openat(dir, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0)
                break; // no free record, or no room for the name in the listing
            m_shared.io.rng.fill(reinterpret_cast<unsigned char*>(content.data()), content.size());
            const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
            ::close(fd);
            ++made;
            if (!ok)
                break;
            written += content.size();
            countWritten(volume, content.size());
        }
        // Only where the table shows no freed record with a deleted file's
        // remains is it overwritten.
        *left = fileTableRecordsLeft(volume);
        if (*left <= 0 || made == before)
            break;
    }
    ::close(dir);
    qCDebug(lcVantor) << "MainWipeThread:" << made << "small files of" << content.size()
                      << "bytes filled the file table of" << volume << "-" << *left << "records left";
    return written;
}

qint64 UnusedSpaceFill::fillFreeInodes(const QString& volume, FillResult& fill, qint64* left)
{
    // A long step on a large volume: the window names it.
    m_run.volumeStep(StepClearingEntries, volume);
    const auto told = qScopeGuard([this] { m_run.volumeStep(StepNone, QString()); });
    FreeInodeFill inodes(QFile::encodeName(m_workFolder) + "/inodes", m_shared.stop);
    const FreeInodeFill::Result taken = inodes.run([&] { return releaseFillRoom(fill, kTableRoom); },
                                                   [&](qint64 bytes) { countWritten(volume, bytes); });
    if (taken.flushError != 0)
        fill.fail(taken.flushError, WipeStepFlush);
    *left = taken.left;
    qCDebug(lcVantor) << "MainWipeThread: the free inodes of" << volume << "taken -" << *left << "left";
    return taken.written;
}
