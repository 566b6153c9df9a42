#include "engine/MainWipeThread.h"

#include "engine/WipeFs.h"
#include "engine/WipeNote.h"
#include "engine/WipeTypes.h"
#include "platform/FileNames.h"
#include "platform/FileSystemType.h"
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

// The namespaces of extended attributes that users and programs set; the
// system. ones are the file system's own (access lists, inline data).
bool isSetByUsers(const char* name)
{
    return std::strncmp(name, "user.", 5) == 0 || std::strncmp(name, "trusted.", 8) == 0 ||
           std::strncmp(name, "security.", 9) == 0;
}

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

// The folder on the way from the deepest chosen folder to `path` where
// something else is mounted now; empty when there is none.
QString mountOnTheWay(const QStringList& folders, const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    QByteArray at = anchorOf(folders, native);
    if (at.isEmpty())
        return QString();
    int fd = ::open(at.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const quint64 mount = fd >= 0 ? FolderWalk::mountIdOf(fd) : 0;
    const QList<QByteArray> steps = native.mid(at.size() + 1).split('/');
    QString found;
    for (int i = 0; fd >= 0 && i + 1 < steps.size() && found.isEmpty(); ++i) {
        if (steps.at(i).isEmpty())
            continue;
        at += '/' + steps.at(i);
        const int next = openFolderAt(fd, steps.at(i).constData());
        if (next >= 0 && FolderWalk::onOtherMount(mount, FolderWalk::mountIdOf(next)))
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
        if (!mounted.isEmpty())
            setNote(NoteMountedHere, mounted);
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

QByteArrayList MainWipeThread::eraseAttributes(int fd, int* placeNote, bool* hold, QByteArrayList* valued)
{
    *placeNote = NoteNone;
    *hold = false;
    valued->clear();
    // Most files carry none: one call tells, and nothing more is done.
    char listed[1024];
    QByteArray longer;
    const char* names = listed;
    ssize_t length = ::flistxattr(fd, listed, sizeof listed);
    if (length < 0 && errno == ERANGE) {
        const ssize_t needed = ::flistxattr(fd, nullptr, 0);
        if (needed > 0) {
            longer.resize(int(needed));
            length = ::flistxattr(fd, longer.data(), size_t(needed));
            names = longer.constData();
        }
    }
    QByteArrayList kept;
    if (length <= 0)
        return kept;
    std::vector<const char*> ours;
    for (const char* name = names; name < names + length; name += std::strlen(name) + 1) {
        if (isSetByUsers(name))
            ours.push_back(name);
    }
    if (ours.empty())
        return kept;
    const unsigned long type = FileSystemType::of(fd);
    // A file system kept in memory keeps no copy of an old value; any other
    // may, in its journal or log, in the unused part of an inode or in a
    // freed cluster, short values inside the inode included.
    const bool copiesKept = type != FileSystemType::kTmpfs && type != FileSystemType::kRamfs;
    if (type == FileSystemType::kXfs) {
        for (const char* name : ours)
            *valued << QByteArray(name);
        if (!m_attributeCover.cover(fd, ours, kept))
            *placeNote = NoteAttributesStay;
        *hold = true;
        return kept;
    }
    QByteArray value;
    for (const char* name : ours) {
        // A value of the same length takes the place of the old one, where
        // the file system keeps it (inside the inode or in its own block).
        const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size == 0)
            continue;
        if (copiesKept)
            *valued << QByteArray(name);
        if (size > 0) {
            value.resize(int(size));
            m_ctx.rng.fill(reinterpret_cast<unsigned char*>(value.data()), size);
            if (::fsetxattr(fd, name, value.constData(), size_t(size), XATTR_REPLACE) == 0)
                continue;
        }
        kept << QByteArray(name);
    }
    // The random values reach the medium before the attributes go; those
    // the medium may not have taken may still be read there.
    if (::fsync(fd) != 0) {
        for (const char* name : ours) {
            if (!kept.contains(QByteArray(name)))
                kept << QByteArray(name);
        }
    }
    // ext4 frees a block of attributes without ever writing its new content
    // to its home place, which keeps the old one: the journal is written home
    // first (only the administrator may ask for that), so the values there
    // are random; the names stay in the freed block all the same.
    bool blocks = false;
    if (type == FileSystemType::kExt && holdsAttributeBlocks(fd, &blocks) && blocks) {
        checkpointJournal(fd, false);
        *placeNote = NoteAttributeCopies;
    }
    for (const char* name : ours) {
        if (::fremovexattr(fd, name) != 0 && errno != ENODATA && !kept.contains(QByteArray(name)))
            kept << QByteArray(name);
    }
    return kept;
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
    if (fd < 0)
        return refused(int(failureCode(errno, WipeStepOpen)));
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
    const QByteArrayList attributesKept = eraseAttributes(fd, &attributePlaces, &hold, &valued);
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
    // elsewhere (another file system, or another place of this one): told
    // by the opened file's own mount, so a mount made meanwhile counts too.
    if (fd >= 0 && FolderWalk::onOtherMount(FolderWalk::mountIdOf(dirFd), FolderWalk::mountIdOf(fd))) {
        setNote(NoteFileMountedHere, displayPath);
        return false;
    }
    // Another user's entry stays as it is, whatever its mode would allow
    // (a file open to all in a shared folder); the administrator may erase
    // any user's files.
    const uid_t user = ::geteuid();
    if (user != 0 && st.st_uid != user) {
        struct stat folder;
        const bool sticky = ::fstat(dirFd, &folder) == 0 && (folder.st_mode & S_ISVTX);
        setNote(sticky ? NoteOtherUsersSticky : NoteOtherUsersEntry, displayPath);
        return false;
    }
    return true;
}
namespace {

// How many folders on the way down a tree's erasure keeps open; one further
// up is opened again from the folder below it when the erasure comes back.
constexpr size_t kTreeOpenOnTheWay = 16;

} // namespace

// One folder of a tree on the way down: its entries, where the erasure is in
// them, and what tells it apart when it is opened again.
struct MainWipeThread::TreeFrame
{
    int fd = -1;
    quint64 mount = 0;
    dev_t device = 0;
    ino_t inode = 0;
    bool known = false; // its identity could be asked
    std::vector<FolderEntry> entries;
    size_t next = 0;
    int pathLength = 0; // of its own path, in the erasure's one path text
    QByteArray name;    // its name in the folder above
    qint64 mark = -1;   // its mark in the list ahead, when it is kept there
};

bool MainWipeThread::letGoOfTreeFolders(std::vector<TreeFrame>& stack)
{
    // Short of descriptors: only the folder the erasure started from and the
    // one it works in stay open; the others are opened again from below on
    // the way back, as those far up always are.
    bool closed = false;
    for (size_t k = 1; k + 1 < stack.size(); ++k) {
        TreeFrame& frame = stack[k];
        if (frame.fd >= 0 && frame.known) {
            ::close(frame.fd);
            frame.fd = -1;
            closed = true;
        }
    }
    return closed;
}

bool MainWipeThread::wipeTreeAt(int dirFd, quint64 mount, const QString& displayPath, int algorithm,
                                int verification, bool& stopped)
{
    // The erasure keeps its own stack, not the call stack's, a bounded number
    // of open folders, and one text for the path of the folder it is in:
    // neither the depth of a tree nor the length of its paths limits it.
    QString path = displayPath;
    std::vector<TreeFrame> stack;
    stack.emplace_back();
    stack.back().fd = dirFd;
    stack.back().mount = mount;
    stack.back().pathLength = int(path.size());
    bool ok = listFolderEntriesAt(dirFd, stack.back().entries);
    if (!ok)
        setNote(NoteRefused, displayPath, errno);
    const auto closeAll = [&] {
        for (size_t k = 1; k < stack.size(); ++k) {
            if (stack[k].fd >= 0)
                ::close(stack[k].fd);
        }
    };
    while (!stack.empty()) {
        TreeFrame& frame = stack.back();
        if (frame.next >= frame.entries.size()) {
            if (stack.size() == 1)
                break;
            ok = leaveTreeFolder(stack, path) && ok;
            continue;
        }
        holdIfAsked();
        if (m_bStop.load()) {
            stopped = true;
            closeAll();
            return false;
        }
        const FolderEntry& entry = frame.entries[frame.next++];
        path.truncate(frame.pathLength);
        const QString child = childPath(path, entry.name);
        const TreeStep step = eraseTreeEntry(stack, entry, child, path, algorithm, verification);
        if (step == TreeStep::Stopped) {
            stopped = true;
            closeAll();
            return false;
        }
        ok = step == TreeStep::Done && ok;
    }
    return ok;
}

bool MainWipeThread::leaveTreeFolder(std::vector<TreeFrame>& stack, QString& path)
{
    // The folder is done: it goes from the folder above, opened again if it was closed.
    TreeFrame done = std::move(stack.back());
    stack.pop_back();
    TreeFrame& up = stack.back();
    const QString child = path.left(done.pathLength);
    path.truncate(up.pathLength);
    if (up.fd < 0) {
        int fd = openFolderAt(done.fd, "..");
        if (fd < 0 && ProcessLimits::outOfDescriptors(errno) && letGoOfTreeFolders(stack))
            fd = openFolderAt(done.fd, "..");
        const int error = errno;
        struct stat st;
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_dev == up.device && st.st_ino == up.inode) {
            up.fd = fd;
        } else {
            // Moved away meanwhile, or no descriptor left to go back to it:
            // nothing more of it is erased.
            if (fd >= 0)
                ::close(fd);
            if (fd < 0 && ProcessLimits::outOfDescriptors(error))
                setNote(NoteRefused, path, error);
            else
                setNote(NotePathChanged, path);
            ::close(done.fd);
            up.next = up.entries.size();
            return false;
        }
    }
    ::close(done.fd);
    // Everything in it went: only its name is left.
    markDone(done.mark);
    if (!removeEntryAt(up.fd, done.name, AT_REMOVEDIR, child)) {
        if (errno == ENOTEMPTY)
            setNote(NoteNotEmpty, child);
        else
            noteNotRemoved(child, errno);
        return false;
    }
    noteNameKept(child);
    if (done.known)
        treeRemoved(child, quint64(done.device), quint64(done.inode), true, 0);
    return true;
}

MainWipeThread::TreeStep MainWipeThread::eraseTreeEntry(std::vector<TreeFrame>& stack, const FolderEntry& entry,
                                                        const QString& child, QString& path, int algorithm,
                                                        int verification)
{
    const int folderFd = stack.back().fd;
    const QByteArray& name = entry.name;
    // The listing's type saves a look-up per entry; a file system that
    // does not give it is asked.
    struct stat st;
    st.st_mode = entry.mode;
    if (entry.mode == 0 && ::fstatat(folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        setNote(NoteRefused, child, failureCode(errno, WipeStepStat));
        return TreeStep::Failed;
    }
    if (S_ISDIR(st.st_mode))
        return enterTreeFolder(stack, name, child, path) ? TreeStep::Done : TreeStep::Failed;
    if (S_ISREG(st.st_mode)) {
        if (!keepFound(child, false))
            return TreeStep::Failed;
        // Only an entry kept for itself has a mark of its own.
        m_doneMark = m_walkRows && m_run.ahead ? m_run.ahead->reachedMark() : -1;
        FileErasure done;
        const bool erased = wipeFileAt(folderFd, name, child, algorithm, verification, done, true);
        if (m_note == NoteLeftPartly)
            return TreeStep::Stopped;
        if (erased && done.inode != 0)
            treeRemoved(child, done.device, done.inode, false, done.bytes);
        return erased ? TreeStep::Done : TreeStep::Failed;
    }
    // Links, pipes, sockets and device nodes hold no data of their own: the
    // entry goes, whatever it points to stays.
    if (!removeEntryAt(folderFd, name, 0, child)) {
        noteNotRemoved(child, errno);
        return TreeStep::Failed;
    }
    noteNameKept(child);
    return TreeStep::Done;
}

bool MainWipeThread::enterTreeFolder(std::vector<TreeFrame>& stack, const QByteArray& name, const QString& child,
                                     QString& path)
{
    const TreeFrame& frame = stack.back();
    int sub = openFolderAt(frame.fd, name.constData());
    if (sub < 0 && ProcessLimits::outOfDescriptors(errno) && letGoOfTreeFolders(stack))
        sub = openFolderAt(frame.fd, name.constData());
    if (sub < 0) {
        setNote(NoteRefused, child, failureCode(errno, WipeStepOpen));
        return false;
    }
    // Something else mounted below is never entered: the folder that holds
    // it stays, not empty.
    const quint64 subMount = FolderWalk::mountIdOf(sub);
    if (FolderWalk::onOtherMount(frame.mount, subMount) || !keepFound(child, true)) {
        ::close(sub);
        return false;
    }
    TreeFrame below;
    below.fd = sub;
    below.mount = subMount;
    struct stat folder;
    below.known = ::fstat(sub, &folder) == 0;
    below.device = below.known ? folder.st_dev : 0;
    below.inode = below.known ? folder.st_ino : 0;
    below.name = name;
    below.mark = m_walkRows && m_run.ahead ? m_run.ahead->reachedMark() : -1;
    path = child;
    below.pathLength = int(path.size());
    const bool listed = listFolderEntriesAt(sub, below.entries);
    // A folder that cannot be read stays, and says why.
    if (!listed)
        setNote(NoteRefused, child, errno);
    stack.push_back(std::move(below)); // frame (and name) are no longer valid from here
    // The folder far enough up is closed until the erasure comes back to it.
    if (stack.size() > kTreeOpenOnTheWay + 1) {
        TreeFrame& far = stack[stack.size() - 1 - kTreeOpenOnTheWay];
        if (&far != &stack.front() && far.fd >= 0 && far.known) {
            ::close(far.fd);
            far.fd = -1;
        }
    }
    return listed;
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
    if (!mounted.isEmpty())
        setNote(NoteMountedHere, mounted);
    else if (parent < 0 && (error == ELOOP || error == ENOTDIR || error == EXDEV))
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
    const quint64 mount = FolderWalk::mountIdOf(fd);
    const bool mountPoint = FolderWalk::onOtherMount(FolderWalk::mountIdOf(parent), mount);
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
    const bool ok = wipeTreeAt(fd, mount, path, algorithm, verification, stopped);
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

namespace {

// Whether something is mounted at the folder: it stays, whatever was erased in it.
bool isMountPoint(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int outer = openFolderAt(fd, "..");
    const bool other =
        outer >= 0 && FolderWalk::onOtherMount(FolderWalk::mountIdOf(outer), FolderWalk::mountIdOf(fd));
    if (outer >= 0)
        ::close(outer);
    ::close(fd);
    return other;
}

} // namespace

void MainWipeThread::removeAllFolders(const QStringList& folders)
{
    if (folders.isEmpty()) {
        qCDebug(lcVantor) << "No folders to remove.";
        return;
    }
    for (const QString& path : folders) {
        qCDebug(lcVantor) << "Checking:" << path;
        const QFileInfo info(path);
        if (!info.isDir() || info.isSymLink()) {
            // Erasing the contents usually took the folder with them.
            qCDebug(lcVantor) << "Already removed:" << path;
            continue;
        }
        if (!QDir(path)
                 .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                 .isEmpty()) {
            qCDebug(lcVantor) << "Folder not empty, skipping remove:" << path;
            continue;
        }
        if (isMountPoint(path)) {
            qCDebug(lcVantor) << "Mount point, stays:" << path;
            continue;
        }
        if (QDir().rmdir(path))
            qCDebug(lcVantor) << "Folder removed:" << path;
        else
            qWarning() << "Failed to remove folder:" << path;
    }
}
