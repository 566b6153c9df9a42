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

// How many erased files may wait at once for their attributes' cover to be
// written home: half of what the process may hold open, whose soft limit is
// raised for it (XFS takes up to half a minute, and a run of small files
// erases thousands in that time).
size_t mostHeldFiles()
{
    static const size_t most = [] {
        ProcessLimits::prepare();
        return std::max<size_t>(64, size_t(ProcessLimits::openFileLimit() / 2));
    }();
    return most;
}
// Longer than any value XFS keeps inside an inode.
constexpr qint64 kXfsKeeperBytes = 256;
// The most a value inside an XFS inode may take, and the size of one
// attribute there with an empty value and a name of 8 (its length, the
// value's and flags, one byte each, and the name), after the 4 bytes that
// head them all.
constexpr qint64 kXfsInodeValueMost = 254;
constexpr int kXfsAttributeEntry = 3 + 8;
constexpr int kXfsAttributeHeader = 4;
// What an empty data part keeps of the inode for itself (the root of a tree
// of three extents, rounded to 8 bytes).
constexpr int kXfsDataRootBytes = 56;

// Whether the file, emptied by now, still has blocks: any it has hold its
// extended attributes. False when it cannot be asked.
bool holdsAttributeBlocks(int fd, bool* blocks)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    *blocks = st.st_blocks > 0;
    return true;
}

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
}

void MainWipeThread::setNote(int note, const QString& subject, qint64 bytes, qint64 figure)
{
    // The first reason of an item stands; only a stop, which ends the item,
    // speaks louder (the user has to know what was left half done), and the
    // reason an item failed goes before what an overwrite could not reach.
    if (m_note != NoteNone && note != NoteLeftPartly && !(isFailureNote(note) && !isFailureNote(m_note)))
        return;
    m_note = note;
    m_noteSubject = subject;
    m_noteBytes = bytes;
    m_noteFigure = figure;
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

int MainWipeThread::parentFolderOf(const QString& path, QByteArray* leaf)
{
    // The folder is known by its text: a name's bytes and its text stand
    // for each other one to one, and the files of one folder then need only
    // their own names made into bytes. An item of the run's list says by
    // its folder's number whether its folder is the open one.
    const int folder = m_itemFolder;
    const int nameLength = m_itemNameLength;
    m_itemFolder = -1;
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
    const int fd = openParentAnchored(anchorOf(m_run.folders, native), native, leaf);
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
    const quint64 device = m_expectDevice;
    const quint64 inode = m_expectInode;
    m_expectDevice = m_expectInode = 0;
    // Files of one folder follow each other in a job list: their folder is
    // opened (step by step from the chosen folder) once for all of them.
    // The name's bytes go where the last file's went: no new room for
    // each of the files that follow one another.
    QByteArray& leaf = m_leaf;
    const int parent = parentFolderOf(path, &leaf);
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
    const bool special = m_itemSpecial;
    m_itemSpecial = false;
    const bool ok = wipeFileAt(parent, leaf, path, algorithm, verification, inode != 0 && !special, device, inode);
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

QByteArrayList MainWipeThread::eraseAttributes(int fd, int* placeNote, bool* hold)
{
    *placeNote = NoteNone;
    *hold = false;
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
    if (type == FileSystemType::kXfs) {
        if (!coverXfsAttributes(fd, ours, kept))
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
        if (size > 0) {
            value.resize(int(size));
            m_ctx.rng.fill(reinterpret_cast<unsigned char*>(value.data()), size);
            if (::fsetxattr(fd, name, value.constData(), size_t(size), XATTR_REPLACE) == 0)
                continue;
        }
        kept << QByteArray(name);
    }
    // The random values reach the medium before the attributes go.
    ::fsync(fd);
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

bool MainWipeThread::coverXfsAttributes(int fd, const std::vector<const char*>& names, QByteArrayList& kept)
{
    QByteArray value;
    const auto addRandom = [&](int nameSize, qint64 valueSize) {
        const QByteArray name = randomName(nameSize);
        value.resize(int(valueSize));
        m_ctx.rng.fill(reinterpret_cast<unsigned char*>(value.data()), valueSize);
        return ::fsetxattr(fd, ("user." + name).constData(), value.constData(), size_t(value.size()),
                           XATTR_CREATE) == 0;
    };
    bool blocks = false;
    bool covered = holdsAttributeBlocks(fd, &blocks);
    // In a block of attributes XFS clears what an attribute took when it is
    // removed; but once what is left fits in the inode, it moves that back
    // there and frees the block as it was. A keeper, too long ever to live
    // in the inode, holds the block.
    if (covered && blocks)
        covered = addRandom(8, kXfsKeeperBytes);
    struct statfs fs;
    const qint64 block = ::fstatfs(fd, &fs) == 0 ? qint64(fs.f_bsize) : 4096;
    bool remote = false;
    for (const char* name : names) {
        const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (::fremovexattr(fd, name) != 0) {
            if (errno != ENODATA)
                kept << QByteArray(name);
            continue;
        }
        // A value too long for a block of attributes lay in blocks of its
        // own, which XFS frees as they were, and keeps back from every file
        // (they refill the lists of blocks kept for its own trees).
        remote = remote || (blocks && qint64(std::strlen(name)) + size >= block * 3 / 4 - kXfsAttributeEntry);
    }
    if (!covered || blocks)
        return covered && !remote;
    // In the inode, the removed attributes' bytes stay where they were until
    // something else is written there: attributes of random name and value
    // take all the room attributes may have in it (what the empty data part
    // leaves: the root of a tree of three extents), wherever XFS had put
    // the old ones.
    const int literal = inodeLiteralBytes(fd);
    int room = literal - kXfsDataRootBytes - kXfsAttributeHeader;
    if (literal <= 0)
        return false;
    while (covered && room >= kXfsAttributeEntry) {
        qint64 size = std::min<qint64>(kXfsInodeValueMost, room - kXfsAttributeEntry);
        const int rest = room - kXfsAttributeEntry - int(size);
        if (rest > 0 && rest < kXfsAttributeEntry)
            size -= kXfsAttributeEntry - rest;
        covered = addRandom(kXfsAttributeEntry - 3, size);
        room -= kXfsAttributeEntry + int(size);
    }
    // Had they not fitted after all, XFS would have moved them into a block.
    return covered && holdsAttributeBlocks(fd, &blocks) && !blocks;
}

void MainWipeThread::holdUntilWrittenHome(int fd, int dirFd, quint64 device, const QString& volume)
{
    HeldFile held;
    held.fd = fd;
    held.device = device;
    held.item = m_itemIndex;
    held.volume = volume;
    // A run that ends during the wait leaves the mark for the next start.
    if (m_run.ahead)
        held.aheadMark = m_run.ahead->holdMark();
    // All the file changed goes into the log; then one change more, not of
    // the file (its folder's access time, set to what it is: the folder
    // shows no change but the one the removal made): once everything before
    // that change is home, the log's tail stands past the place noted here,
    // also on a volume where nothing else happens.
    struct stat folder;
    const bool known = ::fsync(fd) == 0 && logPlace(device, false, &held.logged) && ::fstat(dirFd, &folder) == 0 &&
                       [&] {
                           const struct timespec times[2] = {folder.st_atim, {0, UTIME_OMIT}};
                           return ::futimens(dirFd, times) == 0;
                       }() &&
                       ::fsync(dirFd) == 0;
    if (!known) {
        OnCloseDisk(fd);
        setNote(NoteAttributesStay, held.volume);
        return;
    }
    m_heldFiles.push_back(held);
    // Those written home by now go; with too many still open, the run waits
    // for them here and goes on.
    releaseHeldFiles(m_heldFiles.size() >= mostHeldFiles());
}

bool MainWipeThread::wipeFileAt(int dirFd, const QByteArray& name, const QString& displayPath, int algorithm,
                                int verification, bool listedRegular, quint64 device,
                                quint64 inode)
{
    // A name the folder listing gave as a regular file is opened at once and
    // looked at through its descriptor: one look-up per file. Anything else
    // is looked at by name first, since opening a device node or a pipe is
    // not harmless.
    struct stat st;
    int fd = listedRegular ? OnOpenDiskAt(dirFd, name.constData()) : -1;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        OnCloseDisk(fd);
        fd = -1;
    }
    if (fd < 0 && ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        setNote(NoteRefused, displayPath, errno);
        return false;
    }
    const auto refuse = [&] {
        OnCloseDisk(fd);
        return false;
    };
    // Every way out that fails says why, in the item's note.
    const auto refused = [&](int error) {
        setNote(NoteRefused, displayPath, error);
        return refuse();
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
    if (fd < 0) {
        if (!mayChangeEntry(dirFd, -1, st, displayPath))
            return false;
        if (S_ISLNK(st.st_mode)) {
            // The link itself is what was chosen; whatever it points to stays.
            if (!removeEntryAt(dirFd, name, 0, displayPath)) {
                noteNotRemoved(displayPath, errno);
                return false;
            }
            noteNameKept(displayPath);
            return true;
        }
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
            // A pipe, socket or device node holds no data of its own: it is
            // never opened, and its name goes as any other entry's.
            if (!removeEntryAt(dirFd, name, 0, displayPath, quint64(st.st_ino))) {
                noteNotRemoved(displayPath, errno);
                return false;
            }
            noteNameKept(displayPath);
            setNote(NoteSpecialFile, displayPath);
            return true;
        }
        if (!S_ISREG(st.st_mode)) {
            setNote(NoteIncomplete, displayPath);
            return false;
        }
    }
    m_itemBytes += st.st_size;
    // Another name of this file outside the selection would lose its content
    // with this one: such a file is left as it is.
    if (st.st_nlink > 1 && int(st.st_nlink) > namesAccounted(quint64(st.st_dev), quint64(st.st_ino))) {
        setNote(NoteOtherNames, displayPath);
        return refuse();
    }
    // Nothing was written in these cases; the file stays as it is.
    if (!hasPassSequence(algorithm)) {
        setNote(NoteUnknownMethod, displayPath);
        return refuse();
    }
    if (!prepareBuffers())
        return refused(ENOMEM);

    reportProgress(displayPath, m_bytesDone.load(), false);
    struct stat opened = st;
    if (fd < 0) {
        fd = OnOpenDiskAt(dirFd, name.constData());
        if (fd < 0)
            return refused(int(failureCode(errno, WipeStepOpen)));
        if (::fstat(fd, &opened) != 0)
            return refused(int(failureCode(errno, WipeStepStat)));
        if (!S_ISREG(opened.st_mode) || opened.st_ino != st.st_ino || opened.st_dev != st.st_dev) {
            setNote(NotePathChanged, displayPath);
            return refuse();
        }
        if (!mayChangeEntry(dirFd, fd, opened, displayPath))
            return refuse();
    }
    m_ctx.lastError = 0;
    m_ctx.lastStep = WipeStepNone;
    m_ctx.wroteAny = false;

    // Asked before the first pass: afterwards a file whose blocks were shared
    // already lies in new blocks of its own and shows no sharing any more.
    const ReachFacts reach = overwriteReach(fd, &m_reachCache, quint64(opened.st_dev));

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

    if (stopped || !settled || !allCounted) {
        // Stopped, still growing, or not overwritten as asked (a write, a
        // flush or a check failed, or the device did not keep what it was
        // given): the file stays under its name, so the user can see it and
        // erase it again; cutting it now would only hide what is left of it
        // on the medium, with no name left to erase it by.
        OnCloseDisk(fd);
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

    // Cut to zero length before the name goes, so no later owner of the name
    // can see any of the old size.
    if (::ftruncate(fd, 0) != 0)
        qCDebug(lcVantor) << "MainWipeThread: cannot truncate" << displayPath << ::strerror(errno);
    // What programs noted about the file (the address it was downloaded
    // from, a comment) goes with it.
    int attributePlaces = NoteNone;
    bool hold = false;
    const QByteArrayList attributesKept = eraseAttributes(fd, &attributePlaces, &hold);
    if (!attributesKept.isEmpty())
        setNote(NoteAttributesKept,
                displayPath + QLatin1String(": ") + QString::fromUtf8(attributesKept.join(", ")));
    if (attributePlaces != NoteNone)
        setNote(attributePlaces, volumeOf(displayPath));
    // Named while the file still has its name.
    const QString heldVolume = hold ? volumeOf(displayPath) : QString();
    if (!hold)
        OnCloseDisk(fd);
    // The name goes only while it still names the file that was overwritten.
    const bool same = isSameEntry(dirFd, name.constData(), quint64(st.st_dev), quint64(st.st_ino));
    const bool removed = same && removeEntryAt(dirFd, name, 0, displayPath, quint64(st.st_ino));
    const int error = errno;
    if (hold)
        holdUntilWrittenHome(fd, dirFd, quint64(opened.st_dev), heldVolume);
    if (!same)
        setNote(NotePathChanged, displayPath);
    else if (!removed && m_strandedName.isEmpty() && (error == EPERM || error == EACCES || error == EROFS))
        // The contents are gone; what is left is the name its folder keeps.
        setNote(NoteNameKept, QFileInfo(displayPath).path());
    else if (!removed)
        noteNotRemoved(displayPath, error);
    else
        noteNameKept(displayPath);
    if (removed) {
        m_erasedDevice = quint64(st.st_dev);
        m_erasedInode = quint64(st.st_ino);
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

// One folder of a tree on the way down: its entries, where the erasure is in
// them, and what tells it apart when it is opened again.
struct TreeFrame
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
};

} // namespace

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
            // The folder is done: it goes from the folder above, opened again if it was closed.
            TreeFrame done = std::move(stack.back());
            stack.pop_back();
            TreeFrame& up = stack.back();
            const QString child = path.left(done.pathLength);
            path.truncate(up.pathLength);
            if (up.fd < 0) {
                const int fd = openFolderAt(done.fd, "..");
                struct stat st;
                if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_dev == up.device && st.st_ino == up.inode) {
                    up.fd = fd;
                } else {
                    // Moved away meanwhile: nothing more of it is erased.
                    if (fd >= 0)
                        ::close(fd);
                    setNote(NotePathChanged, path);
                    ok = false;
                    ::close(done.fd);
                    up.next = up.entries.size();
                    continue;
                }
            }
            ::close(done.fd);
            if (!removeEntryAt(up.fd, done.name, AT_REMOVEDIR, child)) {
                if (errno == ENOTEMPTY)
                    setNote(NoteNotEmpty, child);
                else
                    noteNotRemoved(child, errno);
                ok = false;
            } else {
                noteNameKept(child);
                if (done.known)
                    treeRemoved(child, quint64(done.device), quint64(done.inode), true, 0);
            }
            continue;
        }
        holdIfAsked();
        if (m_bStop.load()) {
            stopped = true;
            closeAll();
            return false;
        }
        const FolderEntry& entry = frame.entries[frame.next++];
        const QByteArray& name = entry.name;
        path.truncate(frame.pathLength);
        const QString child = childPath(path, name);
        // The listing's type saves a look-up per entry; a file system that
        // does not give it is asked.
        struct stat st;
        st.st_mode = entry.mode;
        if (entry.mode == 0 && ::fstatat(frame.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            setNote(NoteRefused, child, failureCode(errno, WipeStepStat));
            ok = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const int sub = openFolderAt(frame.fd, name.constData());
            if (sub < 0) {
                setNote(NoteRefused, child, failureCode(errno, WipeStepOpen));
                ok = false;
                continue;
            }
            // Something else mounted below is never entered: the folder
            // that holds it stays, not empty.
            const quint64 subMount = FolderWalk::mountIdOf(sub);
            if (FolderWalk::onOtherMount(frame.mount, subMount)) {
                ::close(sub);
                ok = false;
                continue;
            }
            if (!keepFound(child, true)) {
                ::close(sub);
                ok = false;
                continue;
            }
            TreeFrame below;
            below.fd = sub;
            below.mount = subMount;
            struct stat folder;
            below.known = ::fstat(sub, &folder) == 0;
            below.device = below.known ? folder.st_dev : 0;
            below.inode = below.known ? folder.st_ino : 0;
            below.name = name;
            path = child;
            below.pathLength = int(path.size());
            ok = listFolderEntriesAt(sub, below.entries) && ok;
            stack.push_back(std::move(below)); // frame is no longer valid from here
            // The folder far enough up is closed until the erasure comes back to it.
            if (stack.size() > kTreeOpenOnTheWay + 1) {
                TreeFrame& far = stack[stack.size() - 1 - kTreeOpenOnTheWay];
                if (&far != &stack.front() && far.fd >= 0 && far.known) {
                    ::close(far.fd);
                    far.fd = -1;
                }
            }
        } else if (S_ISREG(st.st_mode)) {
            if (!keepFound(child, false)) {
                ok = false;
                continue;
            }
            const qint64 bytesBefore = m_itemBytes;
            m_erasedInode = 0;
            const bool erased = wipeFileAt(frame.fd, name, child, algorithm, verification, true);
            ok = erased && ok;
            if (m_note == NoteLeftPartly) {
                stopped = true;
                closeAll();
                return false;
            }
            if (erased && m_erasedInode != 0)
                treeRemoved(child, m_erasedDevice, m_erasedInode, false, m_itemBytes - bytesBefore);
        } else {
            // Links, pipes, sockets and device nodes hold no data of their
            // own: the entry goes, whatever it points to stays.
            if (!removeEntryAt(frame.fd, name, 0, child)) {
                noteNotRemoved(child, errno);
                ok = false;
            } else {
                noteNameKept(child);
            }
        }
    }
    return ok;
}

bool MainWipeThread::OnDirWipeNow(const QString& path, int algorithm, int verification)
{
    const QByteArray native = QFile::encodeName(path);
    const quint64 device = m_expectDevice;
    const quint64 inode = m_expectInode;
    QByteArray leaf;
    const QByteArray anchor = anchorOf(m_run.folders, native);
    const int parent = openParentAnchored(anchor, native, &leaf);
    struct stat st;
    if (parent < 0 || ::fstatat(parent, leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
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
        m_expectDevice = m_expectInode = 0;
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        ::close(parent);
        return OnFileWipeNow(path, algorithm, verification);
    }
    m_expectDevice = m_expectInode = 0;
    const auto fail = [&] {
        ::close(parent);
        return false;
    };
    if (inode != 0 && (quint64(st.st_dev) != device || quint64(st.st_ino) != inode)) {
        setNote(NotePathChanged, path);
        return fail();
    }
    if (!hasPassSequence(algorithm)) {
        setNote(NoteUnknownMethod, path);
        return fail();
    }
    if (!prepareBuffers()) {
        setNote(NoteRefused, path, ENOMEM);
        return fail();
    }
    const int fd = openFolderAt(parent, leaf.constData());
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
    const bool walkRows = m_walkRows;
    m_walkRows = inode != 0 && (m_run.folders.contains(path) || !anchor.isEmpty());
    bool ok = wipeTreeAt(fd, mount, path, algorithm, verification, stopped);
    m_walkRows = walkRows;
    if (!m_keepParentFolder)
        releaseHeldFiles();
    if (ownCensus)
        m_pendingCensus = nullptr;
    ::close(fd);
    if (stopped || m_bStop.load())
        return fail();
    if (mountPoint) {
        if (ok)
            setNote(NoteMountPointStays, path);
        ::close(parent);
        return ok;
    }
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
        if (lowerFolder.isEmpty())
            setNote(NoteLowerLayerHidden, volumeOf(path));
        else
            setNote(NoteLowerLayer, QFile::decodeName(lowerFolder));
    }
    ::close(parent);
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
