#include "engine/XfsAttributeCover.h"

#include "engine/WipeFs.h"
#include "engine/WipeTypes.h"
#include "platform/ProcessLimits.h"

#include <QElapsedTimer>
#include <QHash>
#include <QThread>

#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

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

} // namespace

XfsAttributeCover::~XfsAttributeCover()
{
    for (const HeldFile& held : m_held)
        OnCloseDisk(held.fd);
}

bool XfsAttributeCover::isFull() const
{
    return m_held.size() >= mostHeldFiles();
}

bool XfsAttributeCover::cover(int fd, const std::vector<const char*>& names, QByteArrayList& kept)
{
    QByteArray value;
    const auto addRandom = [&](int nameSize, qint64 valueSize) {
        const QByteArray name = randomName(nameSize);
        value.resize(int(valueSize));
        m_rng.fill(reinterpret_cast<unsigned char*>(value.data()), valueSize);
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

bool XfsAttributeCover::hold(int fd, int dirFd, quint64 device, const QString& volume, int item, WipeAhead* ahead)
{
    HeldFile held;
    held.fd = fd;
    held.device = device;
    held.item = item;
    held.volume = volume;
    // A run that ends during the wait leaves the mark for the next start.
    if (ahead)
        held.aheadMark = ahead->holdMark();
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
        return false;
    }
    m_held.push_back(held);
    return true;
}

void XfsAttributeCover::releaseHome(WipeAhead* ahead)
{
    // They were held in the order they were logged: those at the front
    // that are home go, up to the first that is not.
    QHash<quint64, LogPlace> tails;
    while (!m_held.empty()) {
        const HeldFile& held = m_held.front();
        auto tail = tails.find(held.device);
        if (tail == tails.end()) {
            LogPlace place;
            if (!logPlace(held.device, true, &place))
                return;
            tail = tails.insert(held.device, place);
        }
        if (*tail < held.logged)
            return;
        if (ahead)
            ahead->releaseMark(held.aheadMark);
        OnCloseDisk(held.fd);
        m_held.pop_front();
    }
}

QVector<XfsAttributeCover::NotHome> XfsAttributeCover::release(
    bool waitForAll, WipeAhead* ahead, const std::atomic<bool>& stop,
    const std::function<void(const QString& volume)>& waiting)
{
    QVector<NotHome> notHome;
    if (m_held.empty())
        return notHome;
    if (!waitForAll) {
        releaseHome(ahead);
        return notHome;
    }
    // What each volume's held files logged last, and where its log's tail stands.
    QHash<quint64, LogPlace> logged;
    for (const HeldFile& held : m_held) {
        LogPlace& last = logged[held.device];
        if (last < held.logged)
            last = held.logged;
    }
    QHash<quint64, LogPlace> tails;
    // XFS starts writing home all it logged once every interval: twice that
    // covers one that started just before the files were logged. An interval
    // shortened after the volume was mounted takes effect only after the
    // next write-back, which may still come at the default's pace.
    QElapsedTimer waited;
    waited.start();
    const qint64 limitMs = 2LL * std::max(logWritebackIntervalMs(), 30000) + 5000;
    bool told = false;
    for (auto it = logged.cbegin(); it != logged.cend(); ++it) {
        LogPlace tail;
        while (logPlace(it.key(), true, &tail)) {
            tails.insert(it.key(), tail);
            if (!(tail < it.value()) || stop.load() || waited.elapsed() > limitMs)
                break;
            // The wait may take half a minute: the window says what it waits for.
            if (!told) {
                told = true;
                const auto first = std::find_if(m_held.cbegin(), m_held.cend(),
                                                [&](const HeldFile& held) { return held.device == it.key(); });
                waiting(first->volume);
            }
            QThread::msleep(100);
        }
    }
    if (told)
        waiting(QString());
    for (const HeldFile& held : m_held) {
        const auto tail = tails.constFind(held.device);
        const bool home = tail != tails.cend() && !(*tail < held.logged);
        if (home && ahead)
            ahead->releaseMark(held.aheadMark);
        OnCloseDisk(held.fd);
        if (!home)
            notHome.append(NotHome{held.item, held.volume});
    }
    m_held.clear();
    return notHome;
}
