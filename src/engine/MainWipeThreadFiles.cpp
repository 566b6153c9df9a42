#include "engine/MainWipeThread.h"

#include "engine/WipeFs.h"
#include "engine/WipeNote.h"
#include "engine/WipeTypes.h"
#include "platform/FileNames.h"
#include "platform/EntryRoad.h"
#include "platform/FolderWalk.h"
#include "platform/ProcessLimits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <utility>
#include <cerrno>
#include <unistd.h>

namespace {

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

} // namespace

void MainWipeThread::clearNote()
{
    m_overwrite.forgetNamesVolume();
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
        m_overwrite.setKeptFolder(fd);
    }
    return fd;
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
    m_overwrite.setKeptFolder(-1);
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
    ItemOverwrite::FileErasure done;
    const bool ok = m_overwrite.wipeFileAt(parent, leaf, path, algorithm, verification, done,
                                           work.inode != 0 && !work.special, work.device, work.inode);
    work.bytes = done.bytes;
    if (parent != m_parentFd)
        ::close(parent);
    // Outside a run, the file is let go before its outcome is read.
    if (!m_keepParentFolder)
        m_overwrite.releaseHeldFiles();
    return ok;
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
    if (!m_overwrite.removeEntryAt(left.folderFd, name, AT_REMOVEDIR, left.path, quint64(left.inode))) {
        if (errno == ENOTEMPTY)
            setNote(NoteNotEmpty, left.path);
        else
            m_overwrite.noteNotRemoved(left.path, errno);
        return false;
    }
    m_overwrite.noteNameKept(left.path);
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
    ItemOverwrite::FileErasure done;
    const bool erased = m_overwrite.wipeFileAt(entry.folderFd, QByteArray(entry.name), entry.path, algorithm,
                                               verification, done, entry.isRegularFile(), device, inode);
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
    if (!m_overwrite.readyToOverwrite(algorithm, path))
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
    const bool ownCensus = m_overwrite.beginFolderCensus(parent, leaf, native);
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
        m_overwrite.releaseHeldFiles();
    if (ownCensus)
        m_overwrite.dropCensus();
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
    const bool removed = m_overwrite.removeEntryAt(parent, leaf, AT_REMOVEDIR, path);
    if (!removed && errno == ENOTEMPTY)
        setNote(NoteNotEmpty, path);
    else if (!removed)
        m_overwrite.noteNotRemoved(path, errno);
    else
        m_overwrite.noteNameKept(path);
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
        if (same && m_overwrite.removeEntryAt(held.parentFd, held.leaf, AT_REMOVEDIR, held.path, held.inode))
            treeRemoved(held.path, held.device, held.inode, true, 0, birth);
        ::close(held.parentFd);
    }
    m_heldFolders.clear();
}
