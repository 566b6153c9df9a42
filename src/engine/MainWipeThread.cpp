#include "engine/MainWipeThread.h"

#include "engine/ContentErase.h"

#include "engine/WipeNote.h"
#include "engine/WipeTypes.h"
#include "platform/ProcessLimits.h"
#include "platform/FolderWalk.h"
#include "platform/LocalClock.h"
#include "platform/Root.h"
#include "platform/RunLock.h"
#include "platform/SystemFacts.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>

#include <algorithm>
#include <limits>
#ifdef __GLIBC__
#include <cerrno>
#include <ctime>
#include <malloc.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

int MainWipeThread::s_startPauseMs = 3000;
int MainWipeThread::s_livePauseMs = 100;
int MainWipeThread::s_deletedPauseMs = 200;
// Four updates a second keep the bar and the path moving for the eye. Each
// update costs the window a new line of text to shape and draw, which with
// many small files is the larger part of the window's own work during a run.
int MainWipeThread::s_progressIntervalMs = 250;

namespace {

// Whether a file system of that device is mounted anywhere this process sees.
// Unknown (mountinfo unreadable) counts as mounted: nothing is said then.
bool deviceMounted(quint64 device)
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return true;
    const QByteArray wanted = QByteArray::number(major(dev_t(device))) + ':' + QByteArray::number(minor(dev_t(device)));
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        if (line.split(' ').value(2) == wanted)
            return true;
    }
    return false;
}

// The deepest folder above the path that is there now: where a volume
// unmounted under the path was mounted.
QString deepestThere(const QString& path)
{
    QString up = path;
    for (;;) {
        const int slash = up.lastIndexOf(QLatin1Char('/'));
        up = slash > 0 ? up.left(slash) : QStringLiteral("/");
        struct stat st;
        if (up == QLatin1String("/") || ::lstat(QFile::encodeName(up).constData(), &st) == 0)
            return up;
    }
}

const char* const kOutcomeTexts[] = {
    QT_TRANSLATE_NOOP("QThread", "Completed"),
    QT_TRANSLATE_NOOP("QThread", "Aborted"),
    QT_TRANSLATE_NOOP("QThread", "Failed"),
};

// The time stamp of an item's start and end, as its record keeps it. The
// items of one second share one text: the worker keeps the stamps of every
// item until the run ends, and thousands of small files a second would
// otherwise keep thousands of copies of it. The text changes once a second,
// so within a second of the last one it is not made again: reading the
// system clock is all a stamp costs then.
QString itemTime()
{
    thread_local QString last;
    thread_local qint64 lastSecond = std::numeric_limits<qint64>::min();
    const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (second == lastSecond && !last.isNull())
        return last;
    const QString now = LocalClock::text(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (now != last)
        last = now;
    lastSecond = second;
    return last;
}

// On the newer macOS releases the start-up volume's free space lives on its
// data volume; elsewhere a volume path is used as it is.
QString volumePathForSystem(const QString& path)
{
    if (path != QLatin1String("/") ||
        !SystemFacts::osName().contains(QLatin1String("mac"), Qt::CaseInsensitive))
        return path;
    const QString version = SystemFacts::osVersion();
    qCDebug(lcVantor) << "MainWipeThread: system version" << version;
    for (const char* major : {"14.", "15.", "26."}) {
        if (version.startsWith(QLatin1String(major)))
            return Root::path(QStringLiteral("/System/Volumes/Data"));
    }
    return path;
}

} // namespace

MainWipeThread::MainWipeThread(QObject* parent)
    : QThread(parent), m_overwrite(*this, WipeRunShared{m_ctx, m_bStop, m_bytesDone}, m_run, m_itemIndex),
      m_fill(*this, WipeRunShared{m_ctx, m_bStop, m_bytesDone}, m_workFolder)
{
    m_ctx.stopFlag = &m_bStop;
    m_ctx.holdPoint = [this] { holdIfAsked(); };
    m_progressClock.start();
}

MainWipeThread::~MainWipeThread()
{
    releaseParentFolder();
    if (m_workLock >= 0)
        ::close(m_workLock);
}

void MainWipeThread::setChunkSize(qint64 bytes)
{
    // A multiple of the I/O block keeps every pattern in phase from block to block.
    m_bufferSize = std::max(m_ctx.blockSize, bytes / m_ctx.blockSize * m_ctx.blockSize);
    m_ctx.chunkSize = m_bufferSize;
}

QString MainWipeThread::outcomeText(Outcome outcome)
{
    // One shared text per outcome: every item of a run keeps one.
    static const QString texts[] = {QString::fromLatin1(kOutcomeTexts[0]),
                                    QString::fromLatin1(kOutcomeTexts[1]),
                                    QString::fromLatin1(kOutcomeTexts[2])};
    return texts[static_cast<int>(outcome)];
}

QString MainWipeThread::outcomeDisplayText(const QString& storedText)
{
    for (const char* text : kOutcomeTexts) {
        if (storedText == QLatin1String(text))
            return QCoreApplication::translate("QThread", text);
    }
    return storedText;
}

QString MainWipeThread::sizeText(qint64 bytes)
{
    // Files of one size share one text, as the stamps do.
    thread_local qint64 lastBytes = -1;
    thread_local QString last;
    if (bytes == lastBytes)
        return last;
    const double kb = double(bytes) / 1000.0;
    // Three decimals keep every byte of a small file: 3 bytes are 0.003, not 0.00.
    last = bytes < 1000 ? QString::number(kb, 'f', 3) : QString::number(static_cast<qint64>(kb));
    lastBytes = bytes;
    return last;
}

QString MainWipeThread::folderSizeText(qint64 bytes)
{
    return QString::number(static_cast<qint64>(double(bytes) / 1000.0));
}

bool MainWipeThread::prepareBuffers()
{
    m_ctx.chunkSize = m_bufferSize;
    return m_ctx.allocate();
}

void MainWipeThread::pause(int ms)
{
    QElapsedTimer t;
    t.start();
    while (!m_bStop.load() && t.elapsed() < ms)
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(20, ms - t.elapsed())));
}

void MainWipeThread::holdIfAsked()
{
    if (!m_bHold.load() || m_bStop.load() || !m_holdInside)
        return;
    // Whoever waits for the answer sees every item finished so far, and no
    // more until the hold ends.
    sendOutcomes();
    emit Holding();
    while (m_bHold.load() && !m_bStop.load())
        QThread::msleep(10);
}

void MainWipeThread::announceItem(const QString& path)
{
    const qint64 now = m_progressClock.elapsed();
    if (!m_unsentOutcomes.isEmpty() && now - m_outcomesSentMs >= s_progressIntervalMs)
        sendOutcomes();
    // Thousands of small files a second would flood the window with names no
    // one can read: an item is shown when the last update is old enough,
    // and the progress updates in between show the item they are at.
    if (m_lastProgressMs >= 0 && now - m_lastProgressMs < s_progressIntervalMs)
        return;
    m_lastProgressMs = now;
    emit WipingStart(path);
    // The bytes of the items gone by come with it: this update may be the
    // only one for a while, when each of many small items takes about as
    // long as the updates are apart.
    const qint64 bytes = m_bytesDone.load();
    if (bytes != m_lastShownBytes) {
        m_lastShownBytes = bytes;
        emit WipingStatus(bytes, path);
    }
}

void MainWipeThread::reportProgress(const QString& path, qint64 bytes, bool force, qint64 now)
{
    if (now < 0)
        now = m_progressClock.elapsed();
    // Outcomes gathered before a long item go out while it is worked on, not
    // after it: no row waits longer than one batch for its turn.
    if (!m_unsentOutcomes.isEmpty() && now - m_outcomesSentMs >= s_progressIntervalMs)
        sendOutcomes();
    if (!force && m_lastProgressMs >= 0 && now - m_lastProgressMs < s_progressIntervalMs)
        return;
    // No new bytes: the time slot stays free for the next change, and each
    // figure shown is larger than the one before (a fill that ends short
    // does not take the bar back). A new item is shown by its start
    // (announceItem).
    if (!force && bytes <= m_lastShownBytes)
        return;
    m_lastProgressMs = now;
    m_lastShownBytes = bytes;
    emit WipingStatus(bytes, path);
}

void MainWipeThread::run()
{
    // Tells a scheduled run started meanwhile by another process to wait for this one.
    RunLock runningMark;
    runningMark.tryAcquire();
    beginRun();
    const bool buffersReady = prepareBuffers();
    const RunWalk walk = buffersReady ? wipeItems() : RunWalk();
    endRun(walk, !buffersReady);
#ifdef __GLIBC__
    // What this thread took from the heap it took in an arena of its own,
    // which nothing gives back to the system once the thread has ended.
    malloc_trim(0);
#endif
}

void MainWipeThread::beginRun()
{
    // Whoever started the run, a file size limit fails a write instead of ending the process.
    ProcessLimits::prepare();
    m_result = WipeRunResult();
    m_lastShownBytes = m_bytesDone.load();
    m_outcomes.clear();
    m_outcomesReported = 0;
    m_sentBatches.clear();
    // Nothing of the program listens to single outcomes (they go in batches):
    // the signal is only made for a receiver that is there when the run begins.
    static const QMetaMethod itemFinished = QMetaMethod::fromSignal(&MainWipeThread::ItemFinished);
    m_singleOutcomes = isSignalConnected(itemFinished);
    pause(s_startPauseMs);

    m_ctx.rng.reseedFromSystem();
    m_overwrite.beginCensus(m_items);
    m_keepParentFolder = true;
    m_aheadEnd = 0;
    m_doneMark = -1;
    m_failedItems.clear();
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    m_runBegan = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

MainWipeThread::RunWalk MainWipeThread::wipeItems()
{
    RunWalk walk;
    walk.firstLeft = m_items.size();
    for (int i = 0; i < m_items.size(); ++i) {
        holdIfAsked();
        if (m_bStop.load()) {
            walk.itemsLeft = true;
            walk.firstLeft = i;
            break;
        }
        // A batch of items is on the medium, kept for the next start, before
        // the first of them is touched; an item that cannot be kept is not erased.
        if (m_run.ahead && i >= m_aheadEnd) {
            const int end = aheadBatchEnd(i);
            if (!m_run.ahead->keep(m_items, i, end)) {
                qWarning().noquote() << "MainWipeThread: the items to erase could not be kept ahead of their "
                                        "erasure; the run ends before"
                                     << m_items.path(i);
                walk.itemsLeft = true;
                walk.aheadFailed = true;
                walk.firstLeft = i;
                break;
            }
            m_aheadEnd = end;
        }
        walk.lastShown = i;
        walk.anyAborted = wipeItem(i) == Aborted || walk.anyAborted;
    }
    return walk;
}

MainWipeThread::Outcome MainWipeThread::wipeItem(int i)
{
    // The run's copy of the item: what happens to it is stored into the list as well.
    APPWIPINGINFO item = m_items.at(i);
    Outcome outcome = Completed;
    bool recorded = true;
    clearNote();
    m_itemIndex = i;
    if (item.type != APPWIPINGINFO::File)
        releaseParentFolder(); // the folders it holds may go now
    // What the item is shown by, also once it has its volume's own path.
    const QString& shown = item.type == APPWIPINGINFO::PlistTrace ? item.name : item.path;
    switch (item.type) {
    case APPWIPINGINFO::File:
    case APPWIPINGINFO::Folder:
        outcome = wipeFileOrFolder(i, item);
        break;
    case APPWIPINGINFO::PlistTrace:
        announceItem(item.name);
        OnWipePlist(item.name);
        recorded = false;
        break;
    case APPWIPINGINFO::UnusedSpace: {
        item.path = volumePathForSystem(item.path);
        m_items.replace(i, item);
        announceItem(item.path);
        m_itemStartTime = itemTime();
        m_fill.setVolume(item.device);
        // Marked before the fill takes the volume's room: a start after a
        // kill then looks for the fill it left, and gives the volume its row.
        if (m_run.ahead)
            m_run.ahead->reached(i);
        const qint64 mark = m_run.ahead ? m_run.ahead->reachedMark() : -1;
        const bool ok = OnWipeUnusedSpace(item.path, item.size, item.algorithmId, item.verification);
        outcome = ok ? Completed : (m_bStop.load() ? Aborted : Failed);
        if (ok && m_run.ahead && mark >= 0)
            m_run.ahead->done(mark);
        recordVolumeItem(i, item, outcome);
        break;
    }
    default:
        recorded = false;
        break;
    }
    // A failure always says why, also where no step named its reason.
    if (recorded && outcome == Failed && m_note == NoteNone)
        setNote(NoteIncomplete, shown);
    // The outcome gave the item the note's own text: mostly nothing to compare.
    if (item.note != m_note || item.noteBytes != m_noteBytes || item.noteFigure != m_noteFigure ||
        (!item.noteSubject.isSharedWith(m_noteSubject) && item.noteSubject != m_noteSubject) ||
        item.moreNotes.size() != m_moreNotes.size()) {
        item.note = m_note;
        item.noteSubject = m_noteSubject;
        item.noteBytes = m_noteBytes;
        item.noteFigure = m_noteFigure;
        item.moreNotes = m_moreNotes;
        m_items.replace(i, item);
    }
    // An item that was recorded has just read the clock for its outcome.
    reportProgress(shown, m_bytesDone.load(), false, recorded ? m_outcomeReportedMs : -1);
    return recorded ? outcome : Completed;
}

MainWipeThread::Outcome MainWipeThread::wipeFileOrFolder(int i, APPWIPINGINFO& item)
{
    const bool folder = item.type == APPWIPINGINFO::Folder;
    ItemWork work;
    work.device = item.device;
    work.inode = item.inode;
    if (!folder) {
        work.folder = m_items.folderNumber(i);
        work.nameLength = m_items.nameLength(i);
    }
    if (isLeftUntouched(item.note)) {
        // Refused before the run (a scheduled entry that failed its checks,
        // a mount point below a chosen folder): recorded as failed with
        // its reason, never touched.
        setNote(item.note, item.noteSubject);
        emit WipingStart(item.path);
        m_itemStartTime = itemTime();
        recordFileItem(i, item, Failed, sizeText(0), folder ? -1 : work.nameLength);
        return Failed;
    }
    if (!folder && SharedTraces::isPartEntry(item.name))
        return wipeContentItem(i, item);
    // A folder's size is what it holds before the work; a file's is
    // what its erasure finds (0 when it is missing or a link).
    const QString folderSize = folder ? folderSizeText(FolderWalk::folderBytes(item.path)) : QString();
    announceItem(item.path);
    // The start is taken before the work, so records show how long it took.
    m_itemStartTime = itemTime();
    work.special = item.note == NoteSpecialFile;
    if (m_run.ahead)
        m_run.ahead->reached(i);
    m_doneMark = m_run.ahead ? m_run.ahead->reachedMark() : -1;
    const bool ok = folder ? wipeFolderItem(item.path, item.algorithmId, item.verification, work)
                           : wipeFileItem(item.path, item.algorithmId, item.verification, work);
    const Outcome outcome = ok ? Completed : (m_bStop.load() ? Aborted : Failed);
    // Not found on its way, or found changed, because the volume it lay on
    // was unmounted (a lazy unmount keeps it whole elsewhere): the item is
    // not gone, its volume is.
    const bool notFound = (m_note == NoteRefused && (m_noteBytes & 0xffff) == ENOENT) || m_note == NotePathChanged;
    if (outcome == Failed && notFound && item.device != 0 && !deviceMounted(item.device)) {
        clearNote();
        setNote(NoteVolumeGone, deepestThere(item.path));
    }
    recordFileItem(i, item, outcome, folder ? folderSize : sizeText(work.bytes), folder ? -1 : work.nameLength);
    // A walk of a folder later in the run may still erase it.
    if (outcome == Failed && item.inode != 0)
        m_failedItems.insert(qMakePair(item.device, item.inode), i);
    return outcome;
}

MainWipeThread::Outcome MainWipeThread::wipeContentItem(int i, APPWIPINGINFO& item)
{
    announceItem(item.path);
    m_itemStartTime = itemTime();
    if (m_run.ahead)
        m_run.ahead->reached(i);
    m_doneMark = m_run.ahead ? m_run.ahead->reachedMark() : -1;
    // The file is replaced by a new one: no folder held for it stays open.
    releaseParentFolder();
    QString file;
    QList<SharedTraces::Part> parts;
    SharedTraces::parseEntry(item.name, &file, &parts);
    const ContentErase::Result result = ContentErase::erase(item.path, parts, item.device, item.inode);
    bool ok = result.erased;
    if (result.pathChanged)
        setNote(NotePathChanged, item.path);
    else if (!result.erased)
        setNote(NoteRejected, result.refusal);
    else
        setNote(NoteContentErased, SharedTraces::recordLabels(parts));
    // The old file, its journals and the work copies hold what went: each is
    // overwritten and removed, whatever became of the part.
    qint64 bytes = 0;
    for (const QString& leftover : result.leftovers) {
        ItemWork work;
        if (!wipeFileItem(leftover, item.algorithmId, item.verification, work))
            ok = false;
        bytes += work.bytes;
    }
    const Outcome outcome = ok ? Completed : (m_bStop.load() ? Aborted : Failed);
    recordFileItem(i, item, outcome, sizeText(bytes), m_items.nameLength(i));
    return outcome;
}

void MainWipeThread::endRun(const RunWalk& walk, bool anyFailed)
{
    // Where the run ended, whatever the pace of the updates before.
    const auto reportEnd = [&] {
        if (walk.lastShown < 0)
            return;
        const APPWIPINGINFO last = m_items.at(walk.lastShown);
        const QString& lastShown = last.type == APPWIPINGINFO::PlistTrace ? last.name : last.path;
        if (!lastShown.isEmpty())
            reportProgress(lastShown, m_bytesDone.load(), true);
    };
    // The files that wait for their attributes' cover to be written home go
    // now; meanwhile the window shows the items done and where the run is.
    m_itemIndex = -1;
    if (m_overwrite.holdsFiles()) {
        reportEnd();
        sendOutcomes();
        m_overwrite.releaseHeldFiles();
    }
    m_keepParentFolder = false;
    releaseParentFolder();
    m_anchoredFolders.clear();
    m_overwrite.endCensus();
    m_overwrite.fillFreedEntries();
    reportEnd();

    removeHeldFolders();

    // The run is only as good as its worst item; items a Stop left untouched
    // make it Aborted, also when the stop came before this thread got going.
    const bool anyAborted = walk.anyAborted || (walk.itemsLeft && !walk.aheadFailed);
    if (walk.itemsLeft)
        recordItemsLeft(walk.firstLeft, walk.aheadFailed);
    // Items revised to "Completed" by a later walk no longer count as failed.
    // The count holds the aborted and untouched items too, which make the
    // run Aborted whatever it holds.
    anyFailed = anyFailed || m_result.failed > 0;
    const Outcome processOutcome = anyAborted ? Aborted : (anyFailed ? Failed : Completed);
    recordProcessEnd(outcomeText(processOutcome));

    m_ctx.release();
    sendOutcomes();
    emit WipingComplete();
}

void MainWipeThread::recordItemsLeft(int firstLeft, bool aheadFailed)
{
    // They are recorded as not erased, so the run's totals count every
    // item chosen. No live document goes for them: nothing happened to
    // them, and the final document carries the counts.
    const QString now = itemTime();
    for (int i = firstLeft; i < m_items.size(); ++i) {
        if (m_items.type(i) == APPWIPINGINFO::PlistTrace)
            continue;
        APPWIPINGINFO item = m_items.at(i);
        newOutcome() = notReached(i, item, now);
        // A folder whose items the run erased before the stop is no folder
        // left as it was: its row tells how many went and how many stay.
        if (!aheadFailed && item.type == APPWIPINGINFO::Folder) {
            const QString inside = item.path + QLatin1Char('/');
            qint64 erased = 0, left = 0;
            for (int j = 0; j < m_items.size(); ++j) {
                if (j == i || !m_items.path(j).startsWith(inside))
                    continue;
                ++(j < firstLeft && m_items.completed(j) ? erased : left);
            }
            if (erased > 0) {
                item.note = NoteFolderPartly;
                item.noteBytes = erased;
                item.noteFigure = left;
                m_unsentOutcomes.last().item = item;
            }
        }
        // Not a stop: the run could not keep them for the next start.
        if (aheadFailed) {
            WipeItemOutcome& outcome = m_unsentOutcomes.last();
            item.status = outcomeText(Failed);
            item.note = NoteNotKeptAhead;
            item.noteBytes = m_run.ahead ? m_run.ahead->failure() : 0;
            outcome.item = item;
        }
        m_items.replace(i, item);
        ++m_result.total;
        ++m_result.failed;
        reportOutcome();
    }
}

int MainWipeThread::aheadBatchEnd(int from) const
{
    // Small files go many to a batch, so a run of thousands of them waits
    // for the medium once per batch, not once per file; large ones go few
    // to a batch, so the items a crash leaves undecided stay few.
    constexpr int kAheadItems = 256;
    constexpr qint64 kAheadBytes = 64LL * 1024 * 1024;
    int end = from;
    qint64 bytes = 0;
    while (end < m_items.size() && end - from < kAheadItems && (end == from || bytes < kAheadBytes)) {
        bytes += m_items.itemSize(end);
        ++end;
    }
    return end;
}

// ---------------------------------------------------------------- outcomes

namespace {

// A file or folder is named by its name in the records, or by its whole
// path when it failed. nameLength: the length of the path's last component,
// when known (-1: not known).
QString recordName(const APPWIPINGINFO& item, bool failed, int nameLength = -1)
{
    if (item.type == APPWIPINGINFO::UnusedSpace)
        return QString();
    if (failed)
        return item.path;
    // The last component, as QFileInfo::fileName() gives it, without making
    // a file info for each of many thousand items.
    if (nameLength >= 0)
        return item.path.right(nameLength);
    return item.path.mid(item.path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString recordName(const APPWIPINGINFO& item)
{
    return recordName(item, item.status == MainWipeThread::outcomeText(MainWipeThread::Failed));
}

} // namespace

void MainWipeThread::markNotReached(APPWIPINGINFO& item)
{
    item.status = outcomeText(Aborted);
    item.note = NoteNotReached;
    item.noteSubject = item.path;
    item.noteBytes = 0;
}

WipeItemOutcome MainWipeThread::notReached(int index, APPWIPINGINFO& item, const QString& time)
{
    markNotReached(item);
    const bool volume = item.type == APPWIPINGINFO::UnusedSpace;
    const QString size = volume ? QStringLiteral("0")
                         : item.type == APPWIPINGINFO::Folder ? folderSizeText(item.size)
                                                              : sizeText(item.size);
    return WipeItemOutcome{index, item, time, time, size, recordName(item), 0};
}

// The outcome goes into the item and the run's counters; the item's end time is now.
void MainWipeThread::applyOutcome(APPWIPINGINFO& item, Outcome outcome)
{
    item.status = outcomeText(outcome);
    // The note goes with the outcome, so the item's record carries it.
    item.note = m_note;
    item.noteSubject = m_noteSubject;
    item.noteBytes = m_noteBytes;
    item.noteFigure = m_noteFigure;
    item.moreNotes = m_moreNotes;
    // A second thing a volume's fill left undone, beside the first.
    const bool reserveNoted = !m_reserveLowered.isEmpty();
    if (reserveNoted) {
        item.volumeNote = NoteReserveLowered;
        item.volumeNoteSubject = m_reserveLowered;
        m_reserveLowered.clear();
    }
    // Names that may stay readable are said once for their volume, with the
    // first item that left one there.
    // The items of one volume come one after the other and carry its one
    // shared text: the last volume noted is known without a look-up.
    const QString namesVolume = m_overwrite.takeNamesVolume();
    if (!namesVolume.isEmpty() && !namesVolume.isSharedWith(m_lastNamesNoted)) {
        if (!m_namesNoted.contains(namesVolume)) {
            m_namesNoted.insert(namesVolume);
            // A reserve not put back stays told beside the names.
            if (reserveNoted)
                item.moreNotes.append(WipeItemNote{item.volumeNote, item.volumeNoteSubject, 0, 0});
            item.volumeNote = m_overwrite.keepsNamesInInodes(namesVolume) ? NoteNamesInInodes : NoteNamesKept;
            item.volumeNoteSubject = namesVolume;
        }
        m_lastNamesNoted = namesVolume;
    }
    ++m_result.total;
    ++(outcome == Completed ? m_result.completed : m_result.failed);
    m_itemEndTime = itemTime();
}

void MainWipeThread::recordFileItem(int index, APPWIPINGINFO& item, Outcome outcome, const QString& sizeText,
                                    int nameLength)
{
    applyOutcome(item, outcome);
    // Most items end without a note of any kind: only their status changes.
    if (item.note == NoteNone && item.noteSubject.isEmpty() && item.noteBytes == 0 && item.noteFigure == 0 &&
        item.volumeNote == 0 &&
        item.volumeNoteSubject.isEmpty() && item.moreNotes.isEmpty() && m_items.bare(index))
        m_items.setStatus(index, item.status);
    else
        m_items.replace(index, item);
    // Made straight into the batch.
    m_unsentOutcomes.append(WipeItemOutcome{index, item, m_itemStartTime, m_itemEndTime, sizeText,
                                            recordName(item, outcome == Failed, nameLength), 0});
    const WipeItemOutcome& done = m_unsentOutcomes.constLast();
    if (m_run.documents) {
        emit OnSendLiveData(m_run.documents->liveDocument(done));
        pause(s_livePauseMs);
    }
    reportOutcome();
}

void MainWipeThread::recordVolumeItem(int index, APPWIPINGINFO& item, Outcome outcome)
{
    // The fill stored what it wrote into the list.
    item = m_items.at(index);
    applyOutcome(item, outcome);
    m_items.replace(index, item);
    const qint64 erased = outcome == Completed ? item.size : item.bytesWritten;
    const QString sizeText = QString::number(erased);
    WipeItemOutcome& done = newOutcome();
    done = WipeItemOutcome{index, item, m_itemStartTime, m_itemEndTime, sizeText, QString(), erased};
    if (m_run.documents) {
        emit OnSendDeletedData(m_run.documents->deletedDocument(done));
        pause(s_deletedPauseMs);
    }
    reportOutcome();
}

bool MainWipeThread::runChunk(qint64 offset, qint64& length, int algorithm, int verification,
                              const ChunkPlan& plan, const QString& progressPath, bool* sequenceOk)
{
    return m_overwrite.runChunk(offset, length, algorithm, verification, plan, progressPath, sequenceOk);
}

void MainWipeThread::volumeStep(int step, const QString& volume)
{
    emit WipingStep(step, volume);
}

void MainWipeThread::waitingForVolume(const QString& volume)
{
    emit WipingStep(volume.isEmpty() ? StepNone : StepWaitingForVolume, volume);
}

void MainWipeThread::attributesStay(int index, const QString& volume)
{
    APPWIPINGINFO item = m_items.at(index);
    if (item.status != outcomeText(Completed) || item.note != NoteNone)
        return;
    item.note = NoteAttributesStay;
    item.noteSubject = volume;
    reviseItem(index, item, itemTime());
}

void MainWipeThread::reviseItem(int index, const APPWIPINGINFO& item, const QString& time)
{
    m_items.replace(index, item);
    newOutcome() = WipeItemOutcome{index, item, time, time, QString(), recordName(item, false), 0, true};
    reportOutcome();
}

qint64 MainWipeThread::birthOf(int dirFd, const char* name, quint64 device, quint64 inode)
{
    struct statx sx;
    if (::statx(dirFd, name, AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &sx) != 0 ||
        quint64(makedev(sx.stx_dev_major, sx.stx_dev_minor)) != device || quint64(sx.stx_ino) != inode ||
        !(sx.stx_mask & STATX_BTIME))
        return -1;
    return qint64(sx.stx_btime.tv_sec) * 1000000000 + sx.stx_btime.tv_nsec;
}

qint64 MainWipeThread::failedItemBirth(int dirFd, const char* name, quint64 device, quint64 inode) const
{
    return m_failedItems.contains(qMakePair(device, inode)) ? birthOf(dirFd, name, device, inode) : -1;
}

void MainWipeThread::treeRemoved(const QString& displayPath, quint64 device, quint64 inode, bool folder,
                                 qint64 bytes, qint64 birth, int note)
{
    // The item that failed on this very entry is revised, wherever the entry
    // lies now (what was done decides, not what its path showed). An entry
    // made after the run began is another one, though the file system gave
    // it the number of a removed one; where its birth cannot be told, the
    // failed row stays and the entry gets a row of its own.
    const auto failed = m_failedItems.find(qMakePair(device, inode));
    if (failed != m_failedItems.end() && birth >= 0 && birth < m_runBegan) {
        const int index = failed.value();
        m_failedItems.erase(failed);
        APPWIPINGINFO item = m_items.at(index);
        item.status = outcomeText(Completed);
        item.note = NoteNone;
        item.noteSubject.clear();
        item.noteBytes = 0;
        --m_result.failed;
        ++m_result.completed;
        reviseItem(index, item, m_itemStartTime.isEmpty() ? itemTime() : m_itemStartTime);
        return;
    }
    if (!m_walkRows)
        return;
    APPWIPINGINFO item;
    item.type = folder ? APPWIPINGINFO::Folder : APPWIPINGINFO::File;
    item.path = displayPath;
    item.size = bytes;
    item.status = outcomeText(Completed);
    item.note = note;
    item.noteSubject = note != NoteNone ? displayPath : QString();
    ++m_result.total;
    ++m_result.completed;
    const QString size = folder ? QStringLiteral("0") : sizeText(bytes);
    newOutcome() =
        WipeItemOutcome{-1, item, m_itemStartTime, m_itemStartTime, size, recordName(item, false), 0, false};
    reportOutcome();
}

bool MainWipeThread::keepFound(const QString& displayPath, bool folder)
{
    if (!m_walkRows || !m_run.ahead || m_run.ahead->keepFound(displayPath, folder, 0))
        return true;
    // Not touched: erased, it could end up without a row. Its own row says why.
    APPWIPINGINFO item;
    item.type = folder ? APPWIPINGINFO::Folder : APPWIPINGINFO::File;
    item.path = displayPath;
    item.status = outcomeText(Failed);
    item.note = NoteNoRecordRoom;
    ++m_result.total;
    ++m_result.failed;
    const QString time = itemTime();
    newOutcome() = WipeItemOutcome{-1, item, time, time, folder ? QStringLiteral("0") : sizeText(0),
                                   recordName(item, true), 0, false};
    reportOutcome();
    return false;
}

void MainWipeThread::markDone(qint64 mark)
{
    if (m_run.ahead && mark >= 0)
        m_run.ahead->done(mark);
}

void MainWipeThread::markFileDone()
{
    markDone(std::exchange(m_doneMark, -1));
}

WipeItemOutcome& MainWipeThread::newOutcome()
{
    m_unsentOutcomes.append(WipeItemOutcome());
    return m_unsentOutcomes.last();
}

void MainWipeThread::reportOutcome()
{
    const WipeItemOutcome& outcome = m_unsentOutcomes.constLast();
    ++m_outcomesReported;
    // An owner that says what it took in has what it did not from the sent
    // batches, kept until it takes them in: no note of each outcome is kept
    // besides. Without one, a note of each stays until the run's end.
    if (!m_run.outcomesTaken) {
        m_outcomes.append(OutcomeNote{outcome.index, outcome.startTime, outcome.endTime, outcome.sizeText,
                                      outcome.erasedBytes, nullptr});
        if (outcome.index < 0 || outcome.revised)
            m_outcomes.last().whole = std::make_shared<const WipeItemOutcome>(outcome);
    }
    if (m_singleOutcomes)
        emit ItemFinished(outcome);
    const qint64 now = m_progressClock.elapsed();
    m_outcomeReportedMs = now;
    if (m_outcomesSentMs < 0 || now - m_outcomesSentMs >= s_progressIntervalMs)
        sendOutcomes();
}

void MainWipeThread::sendOutcomes()
{
    if (m_unsentOutcomes.isEmpty())
        return;
    m_outcomesSentMs = m_progressClock.elapsed();
    emit ItemsFinished(m_unsentOutcomes);
    const int sent = int(m_unsentOutcomes.size());
    // The worker keeps its share of a batch until the owner has taken it in,
    // so the batch is let go here: what the worker took from the heap goes
    // back on its own thread, where its next items take it again, and not
    // one by one from the owner's thread into this thread's heap.
    if (m_run.outcomesTaken) {
        m_sentBatches.append(qMakePair(m_outcomesReported, std::move(m_unsentOutcomes)));
        const int taken = m_run.outcomesTaken->load();
        while (!m_sentBatches.isEmpty() && m_sentBatches.first().first <= taken)
            m_sentBatches.removeFirst();
    }
    // A new batch, not the sent one emptied: that one is shared with its
    // receivers, and emptying it would copy it first. The next batch has
    // room for as many as this one had (within reason: a batch that grew
    // while the owner was slow says little about the next one).
    m_unsentOutcomes = WipeOutcomeBatch();
    m_unsentOutcomes.reserve(std::min(sent, 1024));
}

QList<WipeItemOutcome> MainWipeThread::outcomes(int skip) const
{
    QList<WipeItemOutcome> list;
    // Each with its item as the list holds it now.
    auto add = [&](int index, const QString& startTime, const QString& endTime, const QString& sizeText,
                   qint64 erasedBytes) {
        const APPWIPINGINFO item = m_items.at(index);
        list.append(WipeItemOutcome{index, item, startTime, endTime, sizeText, recordName(item), erasedBytes});
    };
    if (!m_run.outcomesTaken) {
        for (int i = std::max(skip, 0); i < int(m_outcomes.size()); ++i) {
            const OutcomeNote& note = m_outcomes.at(i);
            if (note.whole)
                list.append(*note.whole);
            else
                add(note.index, note.startTime, note.endTime, note.sizeText, note.erasedBytes);
        }
        return list;
    }
    // The batches the owner has not taken in, then those not sent yet; each
    // outcome by its place in the order they were reported.
    auto addFrom = [&](const WipeOutcomeBatch& batch, int first) {
        for (int k = std::max(0, skip - first); k < int(batch.size()); ++k) {
            const WipeItemOutcome& o = batch.at(k);
            if (o.index < 0 || o.revised)
                list.append(o);
            else
                add(o.index, o.startTime, o.endTime, o.sizeText, o.erasedBytes);
        }
    };
    for (const auto& sent : m_sentBatches)
        addFrom(sent.second, sent.first - int(sent.second.size()));
    addFrom(m_unsentOutcomes, m_outcomesReported - int(m_unsentOutcomes.size()));
    return list;
}

void MainWipeThread::recordProcessEnd(const QString& processStatus)
{
    m_result.total = std::max(m_result.total, m_result.completed + m_result.failed);
    m_result.processEndTime = LocalClock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_result.status = processStatus;
    if (m_run.documents)
        emit OnSendFinalData(m_run.documents->finalDocument(m_result));
}
