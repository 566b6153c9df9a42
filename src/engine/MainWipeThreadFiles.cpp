#include "engine/MainWipeThread.h"

#include "engine/AttributeErasure.h"
#include "engine/WipeFs.h"
#include "engine/WipeNote.h"
#include "engine/WipeTypes.h"
#include "platform/FileNames.h"
#include "platform/FileSystemType.h"
#include "platform/EntryRoad.h"
#include "platform/FolderWalk.h"
#include "platform/Logging.h"
#include "platform/ProcessLimits.h"
#include "platform/VolumeMaintenance.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <algorithm>
#include <utility>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

QString childPath(const QString& parent, const QByteArray& name)
{
    return parent + QLatin1Char('/') + QFile::decodeName(name);
}

} // namespace

namespace {

// How often a file that grows during its erasure is overwritten again
// before the worker gives up on it.
const int kGrowthRounds = 4;

// The anchor of a path: the deepest folder the user chose that holds it.
QByteArray anchorOf(const QStringList& folders, const QByteArray& path)
{
    QByteArray best;
    for (const QString& root : folders) {
        const QByteArray native = QFile::encodeName(root);
        if (native.size() > best.size() && path.size() > native.size() + 1 && path.startsWith(native) &&
            path.at(native.size()) == '/')
            best = native;
    }
    return best;
}

// Why the road to `path` is not to be trusted now (a link someone else may
// change or replace on it); empty when that is not what stopped it.
QString roadRefusal(const QString& path)
{
    const EntryRoad::Reached road = EntryRoad::reach(path);
    if (road.reached())
        ::close(road.folderFd);
    return road.refusal;
}

// The folder on the way from the deepest chosen folder to `path` where
// something else is mounted now; empty when there is none.
QString mountOnTheWay(const QStringList& folders, const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    QByteArray at = anchorOf(folders, native);
    if (at.isEmpty())
        return QString();
    int fd = ::open(at.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const QList<QByteArray> steps = native.mid(at.size() + 1).split('/');
    QString found;
    for (int i = 0; fd >= 0 && i + 1 < steps.size() && found.isEmpty(); ++i) {
        if (steps.at(i).isEmpty())
            continue;
        at += '/' + steps.at(i);
        const int next = openFolderAt(fd, steps.at(i).constData());
        if (next >= 0 && EntryRoad::mayChange(fd, next, nullptr) == EntryRoad::Hold::Mounted)
            found = QFile::decodeName(at);
        ::close(fd);
        fd = next;
    }
    if (fd >= 0)
        ::close(fd);
    return found;
}

QString volumeOf(const QString& path)
{
    return QFile::decodeName(mountPointOf(QFile::encodeName(path)));
}

} // namespace

void MainWipeThread::clearNote()
{
    m_itemNamesVolume.clear();
    m_note = NoteNone;
    m_noteSubject.clear();
    m_noteBytes = 0;
    m_noteFigure = 0;
    m_moreNotes.clear();
}

void MainWipeThread::setNote(int note, const QString& subject, qint64 bytes, qint64 figure)
{
    // The first reason of an item leads; only a stop, which ends the item,
    // speaks louder (the user has to know what was left half done), and the
    // reason an item failed goes before what an overwrite could not reach.
    // Every other reason is kept after it, each kind once: a folder of many
    // files refused alike says it once, not once a file.
    // A refusal for want of descriptors says so, with the limit and what
    // the program held open when it met it, wherever the open failed.
    // EMFILE means the process had all it may have open; ENFILE, that the
    // system's table was full, with what the process held then.
    const int error = int(bytes & 0xffff);
    if (note == NoteRefused && ProcessLimits::outOfDescriptors(error)) {
        note = NoteTooDeep;
        bytes = qint64(ProcessLimits::openFileLimit());
        figure = error == EMFILE ? bytes : qint64(ProcessLimits::openFileCount());
    }
    WipeItemNote incoming{note, subject, bytes, figure};
    if (m_note == NoteNone) {
        m_note = note;
        m_noteSubject = subject;
        m_noteBytes = bytes;
        m_noteFigure = figure;
        return;
    }
    if (note == NoteLeftPartly || (isFailureNote(note) && !isFailureNote(m_note))) {
        std::swap(incoming.note, m_note);
        std::swap(incoming.subject, m_noteSubject);
        std::swap(incoming.bytes, m_noteBytes);
        std::swap(incoming.figure, m_noteFigure);
    }
    if (incoming.note == m_note)
        return;
    for (const WipeItemNote& more : m_moreNotes) {
        if (more.note == incoming.note)
            return;
    }
    m_moreNotes.append(incoming);
}

void MainWipeThread::noteNotRemoved(const QString& displayPath, int error)
{
    if (!m_strandedName.isEmpty()) {
        const QString folder = QFileInfo(displayPath).path();
        setNote(NoteLeftUnderName, childPath(folder, m_strandedName), failureCode(error, WipeStepRemove));
        return;
    }
    setNote(NoteRefused, displayPath, failureCode(error, WipeStepRemove));
}

void MainWipeThread::noteNameKept(const QString& displayPath)
{
    if (m_renameRefusal != 0)
        setNote(NoteNameNotOverwritten, displayPath, failureCode(m_renameRefusal, WipeStepRename));
}

bool MainWipeThread::removeEntryAt(int dirFd, const QByteArray& name, int flags, const QString& displayPath,
                                   quint64 inode)
{
    // The name is written over first, so what the folder kept of it goes too.
    QByteArray& now = m_entryName;
    m_strandedName.clear();
    const int refusal = overwriteName(dirFd, name, now);
    // Another entry of that name came first (EEXIST every time) is no refusal to tell.
    m_renameRefusal = refusal == EEXIST ? 0 : refusal;
    // A rename that went to another entry than the one looked at (something
    // swapped it in between) is undone, and nothing is removed.
    if (inode != 0 && now != name) {
        struct stat st;
        if (::fstatat(dirFd, now.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || quint64(st.st_ino) != inode) {
            if (!restoreName(dirFd, now, name))
                m_strandedName = now;
            errno = ESTALE;
            return false;
        }
    }
    if (::unlinkat(dirFd, now.constData(), flags) != 0) {
        // What stays keeps the name the user knows it by; where it cannot,
        // the row says where it is.
        const int error = errno;
        if (!restoreName(dirFd, now, name))
            m_strandedName = now;
        errno = error;
        return false;
    }
    // The folder's own device, asked once for the folder kept open: a file's
    // device is not always its folder's (an overlay reports a file's from
    // the layer that holds it), and what is kept per device below is the
    // folder's answer.
    quint64 device = dirFd == m_parentFd ? m_parentDevice : 0;
    if (device == 0) {
        struct stat folder;
        if (::fstat(dirFd, &folder) != 0)
            return true;
        device = quint64(folder.st_dev);
        if (dirFd == m_parentFd)
            m_parentDevice = device;
    }
    // Folders that keep removed entries in place get their free entries
    // written over at the end of the run, once nothing more goes there.
    auto inPlace = m_entriesInPlace.constFind(device);
    if (inPlace == m_entriesInPlace.constEnd())
        inPlace = m_entriesInPlace.insert(device, keepsEntriesInPlace(dirFd));
    if (inPlace.value())
        m_slotFolders.insert(QFile::encodeName(QFileInfo(displayPath).path()));
    // The volume where names may stay readable, told once per item.
    if (m_itemNamesVolume.isEmpty()) {
        auto known = m_namesVolumes.constFind(device);
        if (known == m_namesVolumes.constEnd()) {
            known = m_namesVolumes.insert(
                device, keepsRemovedNames(dirFd) ? volumeOf(QFileInfo(displayPath).path()) : QString());
            // XFS keeps a small folder's listing inside the folder's inode,
            // where a removed name stays past the listing's end.
            if (!known.value().isEmpty() && FileSystemType::of(dirFd) == FileSystemType::kXfs)
                m_namesInInodes.insert(known.value());
        }
        m_itemNamesVolume = known.value();
    }
    return true;
}

int MainWipeThread::namesAccounted(quint64 device, quint64 inode)
{
    // The census walks everything chosen once more, so it waits for the first
    // file that has other names at all; until then no such file was touched,
    // so every name it counts is still there.
    if (m_pendingCensus) {
        const std::function<void()> census = std::move(m_pendingCensus);
        m_pendingCensus = nullptr;
        census();
    }
    return std::max(1, m_linkNames.value(qMakePair(device, inode)).size());
}

namespace {

// The names below a chosen path of every file that has several; names on
// another mount below it are no part of the selection. The program's one
// walk goes through any depth.
void collectNames(int dirFd, const char* name, const QByteArray& path,
                  QHash<QPair<quint64, quint64>, QSet<QByteArray>>& names)
{
    struct stat st;
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (S_ISREG(st.st_mode) && st.st_nlink > 1) {
        names[qMakePair(quint64(st.st_dev), quint64(st.st_ino))].insert(path);
        return;
    }
    if (!S_ISDIR(st.st_mode))
        return;
    FolderWalk::below(QFile::decodeName(path), [&](const FolderWalk::Entry& entry) {
        if (entry.isRegularFile() && entry.st.st_nlink > 1 && !entry.mountPoint)
            names[qMakePair(quint64(entry.st.st_dev), quint64(entry.st.st_ino))].insert(
                QFile::encodeName(entry.path));
    });
}

} // namespace

void MainWipeThread::takeLinkCensus(const JobList& items)
{
    m_linkNames.clear();
    m_censusTaken = true;
    QSet<QByteArray> walked;
    for (int i = 0; i < items.size(); ++i) {
        const int type = items.type(i);
        if (type != APPWIPINGINFO::File && type != APPWIPINGINFO::Folder)
            continue;
        // An entry that is left untouched (refused, or a mount point that
        // shows what lies elsewhere) adds no name to what is erased.
        if (items.noted(i)) {
            const int note = items.at(i).note;
            if (isLeftUntouched(note))
                continue;
        }
        const QByteArray path = QFile::encodeName(items.path(i));
        // A folder inside one already walked adds no name.
        bool inside = false;
        for (const QByteArray& done : qAsConst(walked))
            inside = inside || path == done || path.startsWith(done + '/');
        if (inside)
            continue;
        collectNames(AT_FDCWD, path.constData(), path, m_linkNames);
        if (type == APPWIPINGINFO::Folder)
            walked.insert(path);
    }
}

int MainWipeThread::parentFolderOf(const QString& path, QByteArray* leaf, int folder, int nameLength)
{
    // The folder is known by its text: a name's bytes and its text stand
    // for each other one to one, and the files of one folder then need only
    // their own names made into bytes. An item of the run's list says by
    // its folder's number whether its folder is the open one.
    if (m_parentFd >= 0 && folder >= 0 && folder == m_parentFolder) {
        FileNames::encodeInto(QStringView(path).right(nameLength), *leaf);
        return m_parentFd;
    }
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    if (m_parentFd >= 0 && slash >= 0 && (folder < 0 || m_parentFolder < 0) &&
        QStringView(path).left(slash) == QStringView(m_parentText)) {
        FileNames::encodeInto(QStringView(path).mid(slash + 1), *leaf);
        return m_parentFd;
    }
    releaseParentFolder();
    const QByteArray native = FileNames::encode(path);
    const int fd = openParentOf(anchorOf(m_run.folders, native), native, leaf);
    if (fd >= 0 && slash >= 0 && m_keepParentFolder) {
        m_parentFd = fd;
        m_parentText = path.left(slash);
        m_parentFolder = folder;
        m_parentDevice = 0;
    }
    return fd;
}

void MainWipeThread::fillFreedEntries()
{
    for (const QByteArray& path : qAsConst(m_slotFolders)) {
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue; // gone with the erasure: its entries lie in free space now
        fillFreeEntries(fd);
        ::close(fd);
    }
    m_slotFolders.clear();
}

int MainWipeThread::openParentOf(const QByteArray& anchor, const QByteArray& path, QByteArray* leaf)
{
    return m_keepParentFolder ? m_anchoredFolders.openParent(anchor, path, leaf)
                              : openParentAnchored(anchor, path, leaf);
}

void MainWipeThread::releaseParentFolder()
{
    if (m_parentFd >= 0)
        ::close(m_parentFd);
    m_parentFd = -1;
    m_parentText.clear();
    m_parentFolder = -1;
    m_parentDevice = 0;
}

bool MainWipeThread::OnFileWipeNow(const QString& path, int algorithm, int verification)
{
    ItemWork work;
    return wipeFileItem(path, algorithm, verification, work);
}

bool MainWipeThread::wipeFileItem(const QString& path, int algorithm, int verification, ItemWork& work)
{
    // Files of one folder follow each other in a job list: their folder is
    // opened (step by step from the chosen folder) once for all of them.
    // The name's bytes go where the last file's went: no new room for
    // each of the files that follow one another.
    QByteArray& leaf = m_leaf;
    const int parent = parentFolderOf(path, &leaf, work.folder, work.nameLength);
    if (parent < 0) {
        const int error = errno;
        // EXDEV: a folder on the way has something else mounted on it.
        const QString mounted = error == EXDEV ? mountOnTheWay(m_run.folders, path) : QString();
        const bool changed = error == ELOOP || error == ENOTDIR || error == EXDEV;
        const QString untrusted = changed ? roadRefusal(path) : QString();
        if (!mounted.isEmpty())
            setNote(NoteMountedHere, mounted);
        else if (!untrusted.isEmpty())
            setNote(NoteRejected, untrusted);
        else if (changed)
            setNote(NotePathChanged, path);
        else
            setNote(NoteRefused, path, error);
        return false;
    }
    // An item the listing saw is a regular file or a link (it makes nothing
    // else a file item): it is opened at once, as a file met in a folder
    // walk is, and known by its descriptor. A link, or anything put in its
    // place since, is never followed (the open refuses a link, and opens a
    // pipe or device node without waiting for it) and is then looked at by
    // name; the identity decides either way.
    FileErasure done;
    const bool ok = wipeFileAt(parent, leaf, path, algorithm, verification, done,
                               work.inode != 0 && !work.special, work.device, work.inode);
    work.bytes = done.bytes;
    if (parent != m_parentFd)
        ::close(parent);
    // Outside a run, the file is let go before its outcome is read.
    if (!m_keepParentFolder)
        releaseHeldFiles();
    return ok;
}

bool MainWipeThread::overwriteData(qint64 from, qint64 to, qint64 sizeBasis, int algorithm, int verification,
                                   const QString& displayPath, bool& stopped)
{
    const qint64 chunk = m_bufferSize;
    ChunkSchedule schedule(sizeBasis, chunk, verification);
    bool allCounted = true;
    // Only what holds data is written: a hole has nothing to erase, and
    // filling it could take more room than the volume has left.
    for (const auto& range : dataRanges(m_ctx.fd, from, to)) {
        for (qint64 offset = range.first; offset < range.second; offset += chunk) {
            holdIfAsked();
            if (m_bStop.load()) {
                stopped = true;
                return false;
            }
            const ChunkPlan plan = schedule.plan(offset);
            qint64 length = std::min(chunk, range.second - offset);
            bool sequenceOk = false;
            const bool counted =
                runChunk(offset, length, algorithm, verification, plan, displayPath, &sequenceOk);
            // A chunk rescued by the fallback write did not get the chosen passes.
            allCounted = allCounted && counted && sequenceOk;
            schedule.advance(plan);
            if (m_ctx.stopped) {
                stopped = true;
                return false;
            }
        }
    }
    return allCounted;
}

void MainWipeThread::holdUntilWrittenHome(int fd, int dirFd, quint64 device, const QString& volume)
{
    if (!m_attributeCover.hold(fd, dirFd, device, volume, m_itemIndex, m_run.ahead.get())) {
        setNote(NoteAttributesStay, volume);
        return;
    }
    // Those written home by now go; with too many still open, the run waits
    // for them here and goes on.
    releaseHeldFiles(m_attributeCover.isFull());
}

bool MainWipeThread::wipeFileAt(int dirFd, const QByteArray& name, const QString& displayPath, int algorithm,
                                int verification, FileErasure& done, bool listedRegular, quint64 device,
                                quint64 inode)
{
    struct stat st;
    int fd = -1;
    const EntryLook look = lookAtEntry(dirFd, name, displayPath, listedRegular, device, inode, st, fd);
    if (look != EntryLook::RegularFile)
        return look == EntryLook::Removed;
    const auto refuse = [&] {
        OnCloseDisk(fd);
        return false;
    };
    done.bytes = st.st_size;
    // Another name of this file outside the selection would lose its content
    // with this one: such a file is left as it is.
    if (st.st_nlink > 1 && int(st.st_nlink) > namesAccounted(quint64(st.st_dev), quint64(st.st_ino))) {
        setNote(NoteOtherNames, displayPath);
        return refuse();
    }
    // Nothing was written in these cases; the file stays as it is.
    if (!readyToOverwrite(algorithm, displayPath))
        return refuse();

    reportProgress(displayPath, m_bytesDone.load(), false);
    struct stat opened = st;
    if (fd < 0) {
        fd = openToOverwrite(dirFd, name, displayPath, st, opened);
        if (fd < 0)
            return false;
    }
    // Asked before the first pass: afterwards a file whose blocks were shared
    // already lies in new blocks of its own and shows no sharing any more.
    const ReachFacts reach = overwriteReach(fd, &m_reachCache, quint64(opened.st_dev));
    if (!overwriteWhole(fd, displayPath, algorithm, verification, opened)) {
        // Stopped, still growing, or not overwritten as asked: the file stays
        // under its name, so the user can see it and erase it again; cutting
        // it now would only hide what is left of it on the medium, with no
        // name left to erase it by.
        return refuse();
    }
    noteReach(reach, displayPath);
    markDone(std::exchange(m_doneMark, -1));
    return removeOverwritten(dirFd, name, displayPath, fd, st, quint64(opened.st_dev), done);
}

bool MainWipeThread::readyToOverwrite(int algorithm, const QString& displayPath)
{
    if (!hasPassSequence(algorithm)) {
        setNote(NoteUnknownMethod, displayPath);
        return false;
    }
    if (!prepareBuffers()) {
        setNote(NoteRefused, displayPath, ENOMEM);
        return false;
    }
    return true;
}

MainWipeThread::EntryLook MainWipeThread::lookAtEntry(int dirFd, const QByteArray& name, const QString& displayPath,
                                                      bool listedRegular, quint64 device, quint64 inode,
                                                      struct stat& st, int& fd)
{
    // A name the folder listing gave as a regular file is opened at once and
    // looked at through its descriptor: one look-up per file. Anything else
    // is looked at by name first, since opening a device node or a pipe is
    // not harmless.
    fd = listedRegular ? OnOpenDiskAt(dirFd, name.constData()) : -1;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        OnCloseDisk(fd);
        fd = -1;
    }
    if (fd < 0 && ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        setNote(NoteRefused, displayPath, errno);
        return EntryLook::Refused;
    }
    // Every way out that fails says why, in the item's note.
    const auto refuse = [&] {
        OnCloseDisk(fd);
        fd = -1;
        return EntryLook::Refused;
    };
    // A file mounted over the name since it was listed is no longer what
    // the listing saw either, and is told as what it is.
    if (fd >= 0 && !mayChangeEntry(dirFd, fd, st, displayPath))
        return refuse();
    // The name must still lead to what the listing saw.
    if (inode != 0 && (quint64(st.st_dev) != device || quint64(st.st_ino) != inode)) {
        setNote(NotePathChanged, displayPath);
        return refuse();
    }
    if (fd >= 0)
        return EntryLook::RegularFile;
    if (!mayChangeEntry(dirFd, -1, st, displayPath))
        return EntryLook::Refused;
    if (S_ISREG(st.st_mode))
        return EntryLook::RegularFile;
    if (S_ISDIR(st.st_mode)) {
        setNote(NoteIncomplete, displayPath);
        return EntryLook::Refused;
    }
    // A link is what was chosen, whatever it points to stays; a pipe,
    // socket or device node holds no data of its own: it is never opened,
    // and its name goes as any other entry's.
    const bool link = S_ISLNK(st.st_mode);
    // Nothing of it to overwrite: only its name is left to go.
    markDone(std::exchange(m_doneMark, -1));
    if (!removeEntryAt(dirFd, name, 0, displayPath, link ? 0 : quint64(st.st_ino))) {
        noteNotRemoved(displayPath, errno);
        return EntryLook::Refused;
    }
    noteNameKept(displayPath);
    if (!link)
        setNote(NoteSpecialFile, displayPath);
    return EntryLook::Removed;
}

int MainWipeThread::openToOverwrite(int dirFd, const QByteArray& name, const QString& displayPath,
                                    const struct stat& st, struct stat& opened)
{
    const int fd = OnOpenDiskAt(dirFd, name.constData());
    const auto refused = [&](int error) {
        OnCloseDisk(fd);
        setNote(NoteRefused, displayPath, error);
        return -1;
    };
    if (fd < 0) {
        // Something else put at the name since it was looked at is not what
        // the listing saw, and was not opened.
        const int error = errno;
        if (!isSameEntry(dirFd, name.constData(), quint64(st.st_dev), quint64(st.st_ino))) {
            setNote(NotePathChanged, displayPath);
            return -1;
        }
        return refused(int(failureCode(error, WipeStepOpen)));
    }
    if (::fstat(fd, &opened) != 0)
        return refused(int(failureCode(errno, WipeStepStat)));
    if (!S_ISREG(opened.st_mode) || opened.st_ino != st.st_ino || opened.st_dev != st.st_dev) {
        OnCloseDisk(fd);
        setNote(NotePathChanged, displayPath);
        return -1;
    }
    if (!mayChangeEntry(dirFd, fd, opened, displayPath)) {
        OnCloseDisk(fd);
        return -1;
    }
    return fd;
}

bool MainWipeThread::overwriteWhole(int fd, const QString& displayPath, int algorithm, int verification,
                                    struct stat& opened)
{
    m_ctx.lastError = 0;
    m_ctx.lastStep = WipeStepNone;
    m_ctx.wroteAny = false;
    m_ctx.fd = fd;
    m_ctx.mayEndShort = false;
    m_ctx.stopped = false;
    bool stopped = false;
    qint64 covered = opened.st_size;
    bool allCounted = overwriteData(0, covered, covered, algorithm, verification, displayPath, stopped);
    // Whatever was added while the passes ran is on the medium too: it is
    // overwritten as well, for as long as the file keeps still enough.
    bool settled = false;
    int sizeUnknown = 0; // the error that kept the size from being looked at again
    for (int round = 0; !stopped && round <= kGrowthRounds; ++round) {
        if (::fstat(fd, &opened) != 0) {
            sizeUnknown = errno;
            break;
        }
        if (opened.st_size <= covered) {
            settled = true;
            break;
        }
        if (round == kGrowthRounds)
            break;
        allCounted = overwriteData(covered, opened.st_size, opened.st_size - covered, algorithm, verification,
                                   displayPath, stopped) &&
                     allCounted;
        covered = opened.st_size;
    }
    m_ctx.fd = -1;
    if (!stopped && settled && allCounted)
        return true;
    // Stopped, still growing, or not overwritten as asked (a write, a flush
    // or a check failed, or the device did not keep what it was given).
    if (stopped)
        setNote(NoteLeftPartly, displayPath);
    else if (sizeUnknown != 0)
        setNote(NoteLeftAfterError, displayPath, failureCode(sizeUnknown, WipeStepStat));
    else if (!settled)
        setNote(NoteKeptGrowing, displayPath);
    else if (m_ctx.lastError == 0 && m_ctx.lastStep != WipeStepCompare)
        setNote(NoteIncomplete, displayPath);
    else
        setNote(m_ctx.wroteAny ? NoteLeftAfterError : NoteRefused, displayPath,
                failureCode(m_ctx.lastError, m_ctx.lastStep));
    return false;
}

void MainWipeThread::noteReach(const ReachFacts& reach, const QString& displayPath)
{
    switch (reach.reach) {
    case OverwriteReach::InPlace:
        break;
    case OverwriteReach::EarlierCopies:
        setNote(NoteCopyOnWrite, volumeOf(displayPath));
        break;
    case OverwriteReach::SharedBlocks:
        setNote(NoteSharedBlocks, volumeOf(displayPath));
        break;
    case OverwriteReach::JournalCopies:
        setNote(NoteJournalData, volumeOf(displayPath));
        break;
    case OverwriteReach::InlineJournalCopies:
        setNote(NoteInlineJournal, volumeOf(displayPath));
        break;
    case OverwriteReach::LowerLayer:
        if (reach.lowerFile.isEmpty())
            setNote(NoteLowerLayerHidden, volumeOf(displayPath));
        else
            setNote(NoteLowerLayer, QFile::decodeName(reach.lowerFile));
        break;
    case OverwriteReach::Unknown:
        setNote(NoteUnconfirmed, volumeOf(displayPath));
        break;
    }
}

bool MainWipeThread::removeOverwritten(int dirFd, const QByteArray& name, const QString& displayPath, int fd,
                                       const struct stat& st, quint64 openedDevice, FileErasure& done)
{
    // Cut to zero length before the name goes, so no later owner of the name
    // can see any of the old size. A file that cannot be emptied keeps its
    // name, so the user sees it and can erase it again.
    if (::ftruncate(fd, 0) != 0) {
        const int error = errno;
        OnCloseDisk(fd);
        setNote(NoteLeftAfterError, displayPath, failureCode(error, WipeStepTruncate));
        return false;
    }
    // What programs noted about the file (the address it was downloaded
    // from, a comment) goes with it.
    int attributePlaces = NoteNone;
    bool hold = false;
    QByteArrayList valued;
    const QByteArrayList attributesKept =
        eraseAttributes(fd, m_attributeCover, m_ctx.rng, &attributePlaces, &hold, &valued);
    if (!attributesKept.isEmpty())
        setNote(NoteAttributesKept,
                displayPath + QLatin1String(": ") + QString::fromUtf8(attributesKept.join(", ")));
    if (attributePlaces != NoteNone)
        setNote(attributePlaces, volumeOf(displayPath));
    if (!valued.isEmpty())
        setNote(NoteAttributeValuesStay, QString::fromUtf8(valued.join(", ")));
    // Named while the file still has its name.
    const QString heldVolume = hold ? volumeOf(displayPath) : QString();
    if (!hold)
        OnCloseDisk(fd);
    // The name goes only while it still names the file that was overwritten.
    errno = 0;
    const bool same = isSameEntry(dirFd, name.constData(), quint64(st.st_dev), quint64(st.st_ino));
    const int lookError = same ? 0 : errno; // 0: the name leads to another entry now
    const bool removed = same && removeEntryAt(dirFd, name, 0, displayPath, quint64(st.st_ino));
    const int error = errno;
    if (hold)
        holdUntilWrittenHome(fd, dirFd, openedDevice, heldVolume);
    // From here on the contents are gone, whatever fails: the row says so.
    if (!same && lookError != 0 && lookError != ENOENT && lookError != ENOTDIR)
        setNote(NoteEmptiedNotRemoved, displayPath, failureCode(lookError, WipeStepStat));
    else if (!same)
        // Moved or replaced meanwhile: the name no longer leads to the file emptied.
        setNote(NoteEmptiedNotRemoved, displayPath, failureCode(ENOENT, WipeStepRemove));
    else if (!removed && m_strandedName.isEmpty() && (error == EPERM || error == EACCES || error == EROFS))
        // The contents are gone; what is left is the name its folder keeps.
        setNote(NoteNameKept, QFileInfo(displayPath).path());
    else if (!removed && m_strandedName.isEmpty())
        setNote(NoteEmptiedNotRemoved, displayPath, failureCode(error, WipeStepRemove));
    else if (!removed)
        noteNotRemoved(displayPath, error);
    else
        noteNameKept(displayPath);
    if (removed) {
        done.device = quint64(st.st_dev);
        done.inode = quint64(st.st_ino);
    }
    return removed;
}

bool MainWipeThread::mayChangeEntry(int dirFd, int fd, const struct stat& st, const QString& displayPath)
{
    // A file mounted over a name of the folder shows data that lives
    // elsewhere: told by the opened file's own mount, so a mount made
    // meanwhile counts too. Another user's entry stays as it is.
    const int note = holdNote(EntryRoad::mayChange(dirFd, fd, &st), false);
    if (note == NoteNone)
        return true;
    setNote(note, displayPath);
    return false;
}

bool MainWipeThread::wipeTreeAt(int dirFd, const QString& displayPath, int algorithm, int verification,
                                bool& stopped)
{
    // The program's one walk goes through the tree; what is done at each
    // entry is the erasure's.
    bool ok = true;
    FolderWalk::Visitor erase;
    erase.entry = [&](const FolderWalk::Entry& entry) {
        holdIfAsked();
        if (m_bStop.load()) {
            stopped = true;
            return FolderWalk::Step::Stop;
        }
        const FolderWalk::Step step = eraseTreeEntry(entry, algorithm, verification, ok);
        if (step == FolderWalk::Step::Stop)
            stopped = true;
        return step;
    };
    erase.leave = [&](const FolderWalk::Left& left) { ok = leaveTreeFolder(left) && ok; };
    erase.unlisted = [&](const QString& path, int error) {
        // A folder that cannot be read to its end stays, and says why.
        setNote(NoteRefused, path, failureCode(error, WipeStepRead));
        ok = false;
    };
    erase.lost = [&](const QString& path, int error) {
        // Moved away meanwhile, or no descriptor left to go back to it:
        // nothing more of it is erased.
        if (ProcessLimits::outOfDescriptors(error))
            setNote(NoteRefused, path, error);
        else
            setNote(NotePathChanged, path);
        ok = false;
    };
    FolderWalk::walk(dirFd, displayPath, erase);
    return ok && !stopped;
}

bool MainWipeThread::leaveTreeFolder(const FolderWalk::Left& left)
{
    // Everything in it went: only its name is left.
    markDone(left.mark);
    const QByteArray name(left.name);
    const qint64 birth = failedItemBirth(left.folderFd, left.name, quint64(left.device), quint64(left.inode));
    if (!removeEntryAt(left.folderFd, name, AT_REMOVEDIR, left.path, quint64(left.inode))) {
        if (errno == ENOTEMPTY)
            setNote(NoteNotEmpty, left.path);
        else
            noteNotRemoved(left.path, errno);
        return false;
    }
    noteNameKept(left.path);
    treeRemoved(left.path, quint64(left.device), quint64(left.inode), true, 0, birth);
    return true;
}

FolderWalk::Step MainWipeThread::eraseTreeEntry(const FolderWalk::Entry& entry, int algorithm, int verification,
                                                bool& ok)
{
    const auto failed = [&](int note, qint64 bytes = 0) {
        if (note != NoteNone)
            setNote(note, entry.path, bytes);
        ok = false;
        return FolderWalk::Step::Skip;
    };
    // Something else mounted below is never entered: the folder that holds
    // it stays, not empty, with the row the listing gave the mount point.
    if (entry.hold != EntryRoad::Hold::None)
        return failed(entry.hold == EntryRoad::Hold::Mounted && entry.isRealFolder()
                          ? NoteNone
                          : holdNote(entry.hold, entry.isRealFolder()));
    if (entry.isRealFolder()) {
        if (entry.enterError == ESTALE)
            return failed(NotePathChanged);
        if (entry.enterError != 0)
            return failed(NoteRefused, failureCode(entry.enterError, WipeStepOpen));
        if (!keepFound(entry.path, true))
            return failed(NoteNone);
        entry.mark = m_walkRows && m_run.ahead ? m_run.ahead->reachedMark() : -1;
        return FolderWalk::Step::Go;
    }
    // An entry the walk found is kept for the records before it is touched,
    // whatever it is: each one removed has a row of its own.
    if (!keepFound(entry.path, false))
        return failed(NoteNone);
    // Only an entry kept for itself has a mark of its own.
    m_doneMark = m_walkRows && m_run.ahead ? m_run.ahead->reachedMark() : -1;
    // The walk's listing saw what is at the name: only that very entry is
    // erased, so one put in its place since (a link, a pipe, a device node)
    // is never opened nor followed.
    const quint64 device = quint64(entry.st.st_dev);
    const quint64 inode = quint64(entry.st.st_ino);
    const qint64 birth = failedItemBirth(entry.folderFd, entry.name, device, inode);
    FileErasure done;
    const bool erased = wipeFileAt(entry.folderFd, QByteArray(entry.name), entry.path, algorithm, verification,
                                   done, entry.isRegularFile(), device, inode);
    if (m_note == NoteLeftPartly)
        return FolderWalk::Step::Stop;
    if (!erased)
        ok = false;
    else if (entry.isRegularFile() && done.inode != 0)
        treeRemoved(entry.path, done.device, done.inode, false, done.bytes, birth);
    else if (!entry.isRegularFile())
        treeRemoved(entry.path, device, inode, false, 0, birth, entry.isLink() ? NoteNone : NoteSpecialFile);
    return FolderWalk::Step::Skip;
}

bool MainWipeThread::OnDirWipeNow(const QString& path, int algorithm, int verification)
{
    ItemWork work;
    return wipeFolderItem(path, algorithm, verification, work);
}

int MainWipeThread::openItemParent(const QString& path, const QByteArray& anchor, QByteArray* leaf,
                                   struct stat* st)
{
    const QByteArray native = QFile::encodeName(path);
    const int parent = openParentOf(anchor, native, leaf);
    if (parent >= 0 && ::fstatat(parent, leaf->constData(), st, AT_SYMLINK_NOFOLLOW) == 0)
        return parent;
    const int error = errno;
    const QString mounted = parent < 0 && error == EXDEV ? mountOnTheWay(m_run.folders, path) : QString();
    const bool changed = parent < 0 && (error == ELOOP || error == ENOTDIR || error == EXDEV);
    const QString untrusted = changed ? roadRefusal(path) : QString();
    if (!mounted.isEmpty())
        setNote(NoteMountedHere, mounted);
    else if (!untrusted.isEmpty())
        setNote(NoteRejected, untrusted);
    else if (changed)
        setNote(NotePathChanged, path);
    else
        setNote(NoteRefused, path, error);
    if (parent >= 0)
        ::close(parent);
    return -1;
}

bool MainWipeThread::wipeFolderItem(const QString& path, int algorithm, int verification, ItemWork& work)
{
    const QByteArray native = QFile::encodeName(path);
    QByteArray leaf;
    const QByteArray anchor = anchorOf(m_run.folders, native);
    struct stat st;
    const int parent = openItemParent(path, anchor, &leaf, &st);
    if (parent < 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        ::close(parent);
        return wipeFileItem(path, algorithm, verification, work);
    }
    const auto fail = [&] {
        ::close(parent);
        return false;
    };
    if (work.inode != 0 && (quint64(st.st_dev) != work.device || quint64(st.st_ino) != work.inode)) {
        setNote(NotePathChanged, path);
        return fail();
    }
    if (!readyToOverwrite(algorithm, path))
        return fail();
    int fd = openFolderAt(parent, leaf.constData());
    if (fd < 0 && ProcessLimits::outOfDescriptors(errno)) {
        // The folders held for the items to come go first.
        m_anchoredFolders.clear();
        fd = openFolderAt(parent, leaf.constData());
    }
    if (fd < 0)
        setNote(NoteRefused, path, errno);
    if (fd < 0)
        return fail();
    // A folder where something else is mounted: only a chosen one is
    // erased, and then only what it shows; the folder stays as the mount point.
    const bool mountPoint = EntryRoad::mayChange(parent, fd, &st) == EntryRoad::Hold::Mounted;
    if (mountPoint && !isChosenPath(path)) {
        ::close(fd);
        setNote(NoteMountedHere, path);
        return fail();
    }
    // A folder seen through an overlay whose original lies in a lower layer
    // stays there whole, whatever is erased through the overlay: the note
    // names the original folder rather than a file inside it.
    QByteArray lowerFolder;
    const bool keptBelow = keptInLowerLayer(fd, &lowerFolder);
    // Called on its own, the folder's own names are the selection.
    const bool ownCensus = !m_censusTaken && !m_pendingCensus;
    if (ownCensus)
        m_pendingCensus = [this, parent, leaf, native] {
            collectNames(parent, leaf.constData(), native, m_linkNames);
        };
    bool stopped = false;
    // A folder the user chose, which the listing gave item by item: anything
    // its walk still finds was not listed, and gets a row of its own. A
    // trace's folder is one item, whatever it holds.
    const qint64 folderMark = std::exchange(m_doneMark, -1);
    const bool walkRows = m_walkRows;
    m_walkRows = work.inode != 0 && (m_run.folders.contains(path) || !anchor.isEmpty());
    const bool ok = wipeTreeAt(fd, path, algorithm, verification, stopped);
    m_walkRows = walkRows;
    if (!m_keepParentFolder)
        releaseHeldFiles();
    if (ownCensus)
        m_pendingCensus = nullptr;
    ::close(fd);
    if (stopped || m_bStop.load())
        return fail();
    if (ok && !mountPoint)
        markDone(folderMark);
    const bool removed = mountPoint ? ok : removeWalkedFolder(parent, leaf, path, ok, keptBelow, lowerFolder);
    if (!removed && !mountPoint && m_note == NoteNotEmpty && !m_run.folders.isEmpty() && isChosenPath(path))
        holdChosenFolder(parent, leaf, path, st);
    if (mountPoint && ok)
        setNote(NoteMountPointStays, path);
    ::close(parent);
    return removed;
}

bool MainWipeThread::removeWalkedFolder(int parent, const QByteArray& leaf, const QString& path, bool ok,
                                        bool keptBelow, const QByteArray& lowerFolder)
{
    // A folder is erased only when nothing of it is left.
    const bool removed = removeEntryAt(parent, leaf, AT_REMOVEDIR, path);
    if (!removed && errno == ENOTEMPTY)
        setNote(NoteNotEmpty, path);
    else if (!removed)
        noteNotRemoved(path, errno);
    else
        noteNameKept(path);
    ok = removed && ok;
    if (ok && keptBelow) {
        m_note = NoteNone;
        m_moreNotes.clear();
        if (lowerFolder.isEmpty())
            setNote(NoteLowerLayerHidden, volumeOf(path));
        else
            setNote(NoteLowerLayer, QFile::decodeName(lowerFolder));
    }
    return ok;
}

bool MainWipeThread::isChosenPath(const QString& path) const
{
    if (m_run.folders.isEmpty())
        return true; // called on its own: the path is the choice
    const QString clean = QDir::cleanPath(path);
    for (const QString& chosen : m_run.folders) {
        if (QDir::cleanPath(chosen) == clean)
            return true;
    }
    return false;
}

bool MainWipeThread::OnWipePlist(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0)
        return false;
    // No daemon on this system keeps property lists cached: removing the
    // file is the whole of it.
    return removeTreeAt(AT_FDCWD, native.constData());
}

void MainWipeThread::holdChosenFolder(int parent, const QByteArray& leaf, const QString& path,
                                      const struct stat& st)
{
    const int held = ::fcntl(parent, F_DUPFD_CLOEXEC, 0);
    if (held >= 0)
        m_heldFolders.push_back(HeldFolder{held, leaf, path, quint64(st.st_dev), quint64(st.st_ino)});
}

void MainWipeThread::removeHeldFolders()
{
    for (const HeldFolder& held : m_heldFolders) {
        struct stat st;
        // Swapped, moved or refilled since: it stays, and its row says what it said.
        const bool same = ::fstatat(held.parentFd, held.leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISDIR(st.st_mode) && quint64(st.st_dev) == held.device &&
                          quint64(st.st_ino) == held.inode;
        const qint64 birth =
            same ? failedItemBirth(held.parentFd, held.leaf.constData(), held.device, held.inode) : -1;
        if (same && removeEntryAt(held.parentFd, held.leaf, AT_REMOVEDIR, held.path, held.inode))
            treeRemoved(held.path, held.device, held.inode, true, 0, birth);
        ::close(held.parentFd);
    }
    m_heldFolders.clear();
}
