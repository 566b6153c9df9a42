#include "engine/ItemOverwrite.h"

#include "engine/AttributeErasure.h"
#include "engine/WipeNote.h"
#include "platform/EntryRoad.h"
#include "platform/FileSystemType.h"
#include "platform/FolderWalk.h"
#include "platform/Logging.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// How often a file that grows during its erasure is overwritten again
// before the overwrite gives up on it.
const int kGrowthRounds = 4;

QString childPath(const QString& parent, const QByteArray& name)
{
    return parent + QLatin1Char('/') + QFile::decodeName(name);
}

} // namespace

ItemOverwrite::ItemOverwrite(Run& run, const WipeRunShared& shared, const WipeRunContext& context,
                             const int& itemAtWork)
    : m_run(run), m_shared(shared), m_context(context), m_itemAtWork(itemAtWork),
      m_attributeCover(shared.io.rng)
{
}

bool ItemOverwrite::wipeFileAt(int dirFd, const QByteArray& name, const QString& displayPath, int algorithm,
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
        m_run.setNote(NoteOtherNames, displayPath);
        return refuse();
    }
    // Nothing was written in these cases; the file stays as it is.
    if (!readyToOverwrite(algorithm, displayPath))
        return refuse();

    m_run.reportProgress(displayPath, m_shared.bytesDone.load(), false);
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
    m_run.markFileDone();
    return removeOverwritten(dirFd, name, displayPath, fd, st, quint64(opened.st_dev), done);
}

bool ItemOverwrite::readyToOverwrite(int algorithm, const QString& displayPath)
{
    if (!hasPassSequence(algorithm)) {
        m_run.setNote(NoteUnknownMethod, displayPath);
        return false;
    }
    if (!m_run.prepareBuffers()) {
        m_run.setNote(NoteRefused, displayPath, ENOMEM);
        return false;
    }
    return true;
}

ItemOverwrite::EntryLook ItemOverwrite::lookAtEntry(int dirFd, const QByteArray& name,
                                                    const QString& displayPath, bool listedRegular,
                                                    quint64 device, quint64 inode, struct stat& st, int& fd)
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
        m_run.setNote(NoteRefused, displayPath, errno);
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
        m_run.setNote(NotePathChanged, displayPath);
        return refuse();
    }
    if (fd >= 0)
        return EntryLook::RegularFile;
    if (!mayChangeEntry(dirFd, -1, st, displayPath))
        return EntryLook::Refused;
    if (S_ISREG(st.st_mode))
        return EntryLook::RegularFile;
    if (S_ISDIR(st.st_mode)) {
        m_run.setNote(NoteIncomplete, displayPath);
        return EntryLook::Refused;
    }
    // A link is what was chosen, whatever it points to stays; a pipe,
    // socket or device node holds no data of its own: it is never opened,
    // and its name goes as any other entry's.
    const bool link = S_ISLNK(st.st_mode);
    // Nothing of it to overwrite: only its name is left to go.
    m_run.markFileDone();
    if (!removeEntryAt(dirFd, name, 0, displayPath, link ? 0 : quint64(st.st_ino))) {
        noteNotRemoved(displayPath, errno);
        return EntryLook::Refused;
    }
    noteNameKept(displayPath);
    if (!link)
        m_run.setNote(NoteSpecialFile, displayPath);
    return EntryLook::Removed;
}

int ItemOverwrite::openToOverwrite(int dirFd, const QByteArray& name, const QString& displayPath,
                                   const struct stat& st, struct stat& opened)
{
    const int fd = OnOpenDiskAt(dirFd, name.constData());
    const auto refused = [&](int error) {
        OnCloseDisk(fd);
        m_run.setNote(NoteRefused, displayPath, error);
        return -1;
    };
    if (fd < 0) {
        // Something else put at the name since it was looked at is not what
        // the listing saw, and was not opened.
        const int error = errno;
        if (!isSameEntry(dirFd, name.constData(), quint64(st.st_dev), quint64(st.st_ino))) {
            m_run.setNote(NotePathChanged, displayPath);
            return -1;
        }
        return refused(int(failureCode(error, WipeStepOpen)));
    }
    if (::fstat(fd, &opened) != 0)
        return refused(int(failureCode(errno, WipeStepStat)));
    if (!S_ISREG(opened.st_mode) || opened.st_ino != st.st_ino || opened.st_dev != st.st_dev) {
        OnCloseDisk(fd);
        m_run.setNote(NotePathChanged, displayPath);
        return -1;
    }
    if (!mayChangeEntry(dirFd, fd, opened, displayPath)) {
        OnCloseDisk(fd);
        return -1;
    }
    return fd;
}

bool ItemOverwrite::overwriteWhole(int fd, const QString& displayPath, int algorithm, int verification,
                                   struct stat& opened)
{
    m_shared.io.lastError = 0;
    m_shared.io.lastStep = WipeStepNone;
    m_shared.io.wroteAny = false;
    m_shared.io.fd = fd;
    m_shared.io.mayEndShort = false;
    m_shared.io.stopped = false;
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
    m_shared.io.fd = -1;
    if (!stopped && settled && allCounted)
        return true;
    // Stopped, still growing, or not overwritten as asked (a write, a flush
    // or a check failed, or the device did not keep what it was given).
    if (stopped)
        m_run.setNote(NoteLeftPartly, displayPath);
    else if (sizeUnknown != 0)
        m_run.setNote(NoteLeftAfterError, displayPath, failureCode(sizeUnknown, WipeStepStat));
    else if (!settled)
        m_run.setNote(NoteKeptGrowing, displayPath);
    else if (m_shared.io.lastError == 0 && m_shared.io.lastStep != WipeStepCompare)
        m_run.setNote(NoteIncomplete, displayPath);
    else
        m_run.setNote(m_shared.io.wroteAny ? NoteLeftAfterError : NoteRefused, displayPath,
                      failureCode(m_shared.io.lastError, m_shared.io.lastStep));
    return false;
}

bool ItemOverwrite::overwriteData(qint64 from, qint64 to, qint64 sizeBasis, int algorithm, int verification,
                                  const QString& displayPath, bool& stopped)
{
    const qint64 chunk = m_shared.io.chunkSize;
    ChunkSchedule schedule(sizeBasis, chunk, verification);
    bool allCounted = true;
    // Only what holds data is written: a hole has nothing to erase, and
    // filling it could take more room than the volume has left.
    for (const auto& range : dataRanges(m_shared.io.fd, from, to)) {
        for (qint64 offset = range.first; offset < range.second; offset += chunk) {
            m_run.holdIfAsked();
            if (m_shared.stop.load()) {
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
            if (m_shared.io.stopped) {
                stopped = true;
                return false;
            }
        }
    }
    return allCounted;
}

bool ItemOverwrite::runChunk(qint64 offset, qint64& length, int algorithm, int verification,
                             const ChunkPlan& plan, const QString& progressPath, bool* sequenceOk)
{
    const qint64 base = m_shared.bytesDone.load();
    // The share only grows: a fallback write after a broken sequence starts
    // its own count, and the bar must not run backwards for it. It is a share
    // of the chunk as it stands: a fill that finds the volume full ends the
    // chunk short, and its read-back covers only what was written.
    struct Shown
    {
        Run* run;
        const QString& path;
        qint64 base;
        const qint64& length;
        double share;
    } shown{&m_run, progressPath, base, length, 0};
    // One pointer is all the callback holds, so setting it takes no room
    // from the heap, chunk after chunk.
    // The chunk's last byte counts only once the chunk is done, and is shown
    // by what follows it (the next chunk, or the end of the item): the whole
    // of a run is shown only when its last item has ended.
    m_shared.io.onBlockWritten = [state = &shown](double done) {
        state->share = std::max(state->share, done);
        const qint64 part = static_cast<qint64>(state->share * double(state->length));
        state->run->reportProgress(
            state->path, state->base + std::min(part, std::max<qint64>(0, state->length - 1)), false);
    };
    const bool counted = wipeChunk(m_shared.io, offset, length, algorithm, verification, plan, sequenceOk);
    m_shared.io.onBlockWritten = nullptr;
    if (counted)
        m_shared.bytesDone += length;
    return counted;
}

void ItemOverwrite::noteReach(const ReachFacts& reach, const QString& displayPath)
{
    switch (reach.reach) {
    case OverwriteReach::InPlace:
        break;
    case OverwriteReach::EarlierCopies:
        m_run.setNote(NoteCopyOnWrite, volumeOf(displayPath));
        break;
    case OverwriteReach::SharedBlocks:
        m_run.setNote(NoteSharedBlocks, volumeOf(displayPath));
        break;
    case OverwriteReach::JournalCopies:
        m_run.setNote(NoteJournalData, volumeOf(displayPath));
        break;
    case OverwriteReach::InlineJournalCopies:
        m_run.setNote(NoteInlineJournal, volumeOf(displayPath));
        break;
    case OverwriteReach::LowerLayer:
        if (reach.lowerFile.isEmpty())
            m_run.setNote(NoteLowerLayerHidden, volumeOf(displayPath));
        else
            m_run.setNote(NoteLowerLayer, QFile::decodeName(reach.lowerFile));
        break;
    case OverwriteReach::Unknown:
        m_run.setNote(NoteUnconfirmed, volumeOf(displayPath));
        break;
    }
}

bool ItemOverwrite::removeOverwritten(int dirFd, const QByteArray& name, const QString& displayPath, int fd,
                                      const struct stat& st, quint64 openedDevice, FileErasure& done)
{
    // Cut to zero length before the name goes, so no later owner of the name
    // can see any of the old size. A file that cannot be emptied keeps its
    // name, so the user sees it and can erase it again.
    if (::ftruncate(fd, 0) != 0) {
        const int error = errno;
        OnCloseDisk(fd);
        m_run.setNote(NoteLeftAfterError, displayPath, failureCode(error, WipeStepTruncate));
        return false;
    }
    // What programs noted about the file (the address it was downloaded
    // from, a comment) goes with it.
    int attributePlaces = NoteNone;
    bool hold = false;
    QByteArrayList valued;
    const QByteArrayList attributesKept =
        eraseAttributes(fd, m_attributeCover, m_shared.io.rng, &attributePlaces, &hold, &valued);
    if (!attributesKept.isEmpty())
        m_run.setNote(NoteAttributesKept,
                      displayPath + QLatin1String(": ") + QString::fromUtf8(attributesKept.join(", ")));
    if (attributePlaces != NoteNone)
        m_run.setNote(attributePlaces, volumeOf(displayPath));
    if (!valued.isEmpty())
        m_run.setNote(NoteAttributeValuesStay, QString::fromUtf8(valued.join(", ")));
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
        m_run.setNote(NoteEmptiedNotRemoved, displayPath, failureCode(lookError, WipeStepStat));
    else if (!same)
        // Moved or replaced meanwhile: the name no longer leads to the file emptied.
        m_run.setNote(NoteEmptiedNotRemoved, displayPath, failureCode(ENOENT, WipeStepRemove));
    else if (!removed && m_strandedName.isEmpty() && (error == EPERM || error == EACCES || error == EROFS))
        // The contents are gone; what is left is the name its folder keeps.
        m_run.setNote(NoteNameKept, QFileInfo(displayPath).path());
    else if (!removed && m_strandedName.isEmpty())
        m_run.setNote(NoteEmptiedNotRemoved, displayPath, failureCode(error, WipeStepRemove));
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

bool ItemOverwrite::mayChangeEntry(int dirFd, int fd, const struct stat& st, const QString& displayPath)
{
    // A file mounted over a name of the folder shows data that lives
    // elsewhere: told by the opened file's own mount, so a mount made
    // meanwhile counts too. Another user's entry stays as it is.
    const int note = holdNote(EntryRoad::mayChange(dirFd, fd, &st), false);
    if (note == NoteNone)
        return true;
    m_run.setNote(note, displayPath);
    return false;
}

void ItemOverwrite::holdUntilWrittenHome(int fd, int dirFd, quint64 device, const QString& volume)
{
    if (!m_attributeCover.hold(fd, dirFd, device, volume, m_itemAtWork, m_context.ahead.get())) {
        m_run.setNote(NoteAttributesStay, volume);
        return;
    }
    // Those written home by now go; with too many still open, the run waits
    // for them here and goes on.
    releaseHeldFiles(m_attributeCover.isFull());
}

void ItemOverwrite::releaseHeldFiles(bool waitForAll)
{
    const auto waiting = [this](const QString& volume) { m_run.waitingForVolume(volume); };
    const QVector<XfsAttributeCover::NotHome> notHome =
        m_attributeCover.release(waitForAll, m_context.ahead.get(), m_shared.stop, waiting);
    QSet<int> noted;
    for (const XfsAttributeCover::NotHome& held : notHome) {
        qCInfo(lcVantor) << "MainWipeThread: the cover of extended attributes was not seen written home on"
                         << held.volume;
        // The item at work (or the one erased outside a run) is told at once.
        if (held.item < 0 || held.item == m_itemAtWork) {
            m_run.setNote(NoteAttributesStay, held.volume);
            continue;
        }
        // The item was recorded already: its row is told now, once.
        if (noted.contains(held.item))
            continue;
        noted.insert(held.item);
        m_run.attributesStay(held.item, held.volume);
    }
}

bool ItemOverwrite::removeEntryAt(int dirFd, const QByteArray& name, int flags, const QString& displayPath,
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
    quint64 device = dirFd == m_keptFolderFd ? m_keptFolderDevice : 0;
    if (device == 0) {
        struct stat folder;
        if (::fstat(dirFd, &folder) != 0)
            return true;
        device = quint64(folder.st_dev);
        if (dirFd == m_keptFolderFd)
            m_keptFolderDevice = device;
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

void ItemOverwrite::noteNotRemoved(const QString& displayPath, int error)
{
    if (!m_strandedName.isEmpty()) {
        const QString folder = QFileInfo(displayPath).path();
        m_run.setNote(NoteLeftUnderName, childPath(folder, m_strandedName),
                      failureCode(error, WipeStepRemove));
        return;
    }
    m_run.setNote(NoteRefused, displayPath, failureCode(error, WipeStepRemove));
}

void ItemOverwrite::noteNameKept(const QString& displayPath)
{
    if (m_renameRefusal != 0)
        m_run.setNote(NoteNameNotOverwritten, displayPath, failureCode(m_renameRefusal, WipeStepRename));
}

void ItemOverwrite::setKeptFolder(int fd)
{
    m_keptFolderFd = fd;
    m_keptFolderDevice = 0;
}

void ItemOverwrite::fillFreedEntries()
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

int ItemOverwrite::namesAccounted(quint64 device, quint64 inode)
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

// A name of a file, known by the folder that holds it and its bytes there
// rather than by a path: one name reached by two roads (through a link
// above it, and not) is one name. Empty when the folder cannot be told.
QByteArray nameInFolder(int dirFd, const char* name)
{
    struct stat folder;
    if (::fstat(dirFd, &folder) != 0)
        return QByteArray();
    const quint64 ids[2] = {quint64(folder.st_dev), quint64(folder.st_ino)};
    QByteArray key(reinterpret_cast<const char*>(ids), int(sizeof ids));
    key.append(name);
    return key;
}

using LinkNames = QHash<QPair<quint64, quint64>, QSet<QByteArray>>;

void addName(int dirFd, const char* name, const struct stat& st, LinkNames& names)
{
    // A name that cannot be told is not counted: the file then keeps more
    // names than the selection shows, and stays.
    const QByteArray key = nameInFolder(dirFd, name);
    if (!key.isEmpty())
        names[qMakePair(quint64(st.st_dev), quint64(st.st_ino))].insert(key);
}

// The names below a chosen path of every file that has several; names on
// another mount below it are no part of the selection. The program's one
// walk goes through any depth. dirFd AT_FDCWD: name is the whole path,
// reached as every chosen entry is.
void collectNames(int dirFd, const char* name, const QByteArray& path, LinkNames& names)
{
    EntryRoad::Reached road;
    if (dirFd == AT_FDCWD) {
        road = EntryRoad::reach(path);
        if (!road.reached())
            return;
        dirFd = road.folderFd;
        name = road.name.constData();
    }
    struct stat st;
    const bool there = ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (there && S_ISREG(st.st_mode) && st.st_nlink > 1)
        addName(dirFd, name, st, names);
    if (road.reached())
        ::close(road.folderFd);
    if (!there || !S_ISDIR(st.st_mode))
        return;
    FolderWalk::below(QFile::decodeName(path), [&](const FolderWalk::Entry& entry) {
        if (entry.isRegularFile() && entry.st.st_nlink > 1 && !entry.mountPoint)
            addName(entry.folderFd, entry.name, entry.st, names);
    });
}

} // namespace

void ItemOverwrite::takeLinkCensus(const JobList& items)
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

void ItemOverwrite::beginCensus(const JobList& items)
{
    m_censusTaken = false;
    m_linkNames.clear();
    m_pendingCensus = [this, &items] { takeLinkCensus(items); };
}

bool ItemOverwrite::beginFolderCensus(int parent, const QByteArray& leaf, const QByteArray& path)
{
    if (m_censusTaken || m_pendingCensus)
        return false;
    m_pendingCensus = [this, parent, leaf, path] {
        collectNames(parent, leaf.constData(), path, m_linkNames);
    };
    return true;
}

void ItemOverwrite::endCensus()
{
    m_pendingCensus = nullptr;
    m_linkNames = {};
}
