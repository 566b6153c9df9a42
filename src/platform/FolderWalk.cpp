#include "platform/FolderWalk.h"

#include "platform/EntryRoad.h"

#include "platform/FileModes.h"
#include "platform/FileNames.h"
#include "platform/ProcessLimits.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <sys/sysmacros.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool lstatPath(const QString& path, struct stat* st)
{
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), st) == 0;
}

// A folder below an open one, never through a link.
int openFolderAt(int dirFd, const char* name)
{
    return ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The names in an open folder, "." and ".." left out, one after the other in
// one block (each ended by a zero byte) instead of a block per name.
struct Names
{
    QByteArray bytes;
    std::vector<int> starts;

    bool empty() const { return starts.empty(); }
    const char* at(size_t i) const { return bytes.constData() + starts[i]; }
    int length(size_t i) const
    {
        const int end = i + 1 < starts.size() ? starts[i + 1] - 1 : int(bytes.size()) - 1;
        return end - starts[i];
    }
};

// The folder's own descriptor stays open for the look-ups that follow.
// *error: why the listing ended before its end (0: it did not).
Names namesIn(int dirFd, int* error)
{
    Names names;
    const bool whole = FolderWalk::readNames(dirFd, [&](const char* name, size_t length, unsigned char) {
        names.starts.push_back(int(names.bytes.size()));
        names.bytes.append(name, int(length) + 1);
    });
    *error = whole ? 0 : (errno != 0 ? errno : EIO);
    return names;
}

// What lstat says of the entry, and the mount it lies on (0 when the system
// does not tell), in one look-up.
bool statEntry(int dirFd, const char* name, struct stat* st, quint64* mount)
{
    *mount = 0;
#if defined(STATX_MNT_ID)
    struct statx sx;
    if (::statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_MNT_ID, &sx) == 0 &&
        (sx.stx_mask & STATX_BASIC_STATS) == STATX_BASIC_STATS) {
        std::memset(st, 0, sizeof *st);
        st->st_dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
        st->st_ino = ino_t(sx.stx_ino);
        st->st_mode = mode_t(sx.stx_mode);
        st->st_nlink = nlink_t(sx.stx_nlink);
        st->st_uid = uid_t(sx.stx_uid);
        st->st_gid = gid_t(sx.stx_gid);
        st->st_rdev = makedev(sx.stx_rdev_major, sx.stx_rdev_minor);
        st->st_size = off_t(sx.stx_size);
        st->st_blksize = blksize_t(sx.stx_blksize);
        st->st_blocks = blkcnt_t(sx.stx_blocks);
        st->st_atim = {time_t(sx.stx_atime.tv_sec), long(sx.stx_atime.tv_nsec)};
        st->st_mtim = {time_t(sx.stx_mtime.tv_sec), long(sx.stx_mtime.tv_nsec)};
        st->st_ctim = {time_t(sx.stx_ctime.tv_sec), long(sx.stx_ctime.tv_nsec)};
        if (sx.stx_mask & STATX_MNT_ID)
            *mount = quint64(sx.stx_mnt_id);
        return true;
    }
#endif
    return ::fstatat(dirFd, name, st, AT_SYMLINK_NOFOLLOW) == 0;
}

// What the walk keeps of lstat's answer for an entry, named as in struct stat:
// what the walk and those it visits read (kind, identity, owner, links,
// size), and the mount the entry lies on (0: not known). A folder of a
// million entries holds a million of these until it is walked, so the times
// and the rest are not kept.
struct Seen
{
    quint64 st_dev;
    quint64 st_ino;
    qint64 st_size;
    quint64 mount;
    quint32 st_mode;
    quint32 st_uid;
    quint32 st_nlink;

    void take(const struct stat& st, quint64 mountId)
    {
        st_dev = quint64(st.st_dev);
        st_ino = quint64(st.st_ino);
        st_size = qint64(st.st_size);
        mount = mountId;
        st_mode = quint32(st.st_mode);
        st_uid = quint32(st.st_uid);
        st_nlink = quint32(std::min<quint64>(quint64(st.st_nlink), 0xffffffffu));
    }
    struct stat toStat() const
    {
        struct stat st;
        std::memset(&st, 0, sizeof st);
        st.st_dev = dev_t(st_dev);
        st.st_ino = ino_t(st_ino);
        st.st_size = off_t(st_size);
        st.st_mode = mode_t(st_mode);
        st.st_uid = uid_t(st_uid);
        st.st_nlink = nlink_t(st_nlink);
        return st;
    }
};

// One folder of the walk: its open descriptor (entered only while its name
// still led to the folder looked at), its names and what lstat says of each.
//
// Each look-up waits on the kernel alone, so a folder of many entries is
// looked up in parts, in their order, on a few helper threads, while the
// walk visits the entries already looked up: a million names in one folder
// are otherwise a million look-ups in a row and then a million visits, seconds
// before a confirmation can show. The walk asks for each entry before it
// reads what was seen of it, and looks up itself a part no helper took yet.
// No helper uses the descriptor once the folder is let go of (close): the
// parts nobody took by then are looked up by the walk as it comes to them,
// through the descriptor it opens again.
struct Listing
{
    int fd = -1;
    quint64 mount = 0; // the mount the folder lies on, 0: not known
    mode_t mode = 0;   // the folder's own, for the sticky bit
    int error = 0;     // why its listing ended early (0: it did not)
    Names names;
    // Filled by the look-ups, which may be on other threads: its pages are
    // first touched there, not all at once before the first look-up.
    std::unique_ptr<Seen[]> st;
    std::vector<char> found; // false: the name was gone by its look-up
    enum State { Waiting, Taken, Ready } state = Waiting;

    Listing() = default;
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    ~Listing() { stopHelpers(); }

    // The names, and their look-ups: made here for a folder of few entries,
    // started on helper threads for a big one.
    void read()
    {
        struct stat own;
        if (::fstat(fd, &own) == 0)
            mode = own.st_mode;
        names = namesIn(fd, &error);
        const size_t count = names.starts.size();
        st.reset(new Seen[count]);
        found.resize(count);
        if (count < kParallelFrom) {
            lookUp(0, count);
            return;
        }
        m_parts = (count + kPart - 1) / kPart;
        m_done.reset(new std::atomic<bool>[m_parts]);
        for (size_t part = 0; part < m_parts; ++part)
            m_done[part].store(false, std::memory_order_relaxed);
        startHelpers();
    }

    // Whether entry i was looked up, without waiting for it.
    bool lookedUp(size_t i) const
    {
        const size_t part = i / kPart;
        return part >= m_parts || m_done[part].load(std::memory_order_acquire);
    }

    // Waits until entry i is looked up; parts before it that no helper
    // took yet are looked up here.
    void lookUpTo(size_t i)
    {
        const size_t part = i / kPart;
        if (part >= m_parts || m_done[part].load(std::memory_order_acquire))
            return;
        size_t next = m_nextPart.load();
        while (next <= part) {
            if (m_nextPart.compare_exchange_weak(next, next + 1))
                lookUpPart(next++);
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_partDone.wait(lock, [&] { return m_done[part].load(std::memory_order_acquire); });
    }

    // Lets go of the folder's descriptor; the helpers end first.
    void close()
    {
        stopHelpers();
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    // The same for a descriptor that is someone else's to close.
    void release()
    {
        stopHelpers();
        fd = -1;
    }

private:
    static constexpr size_t kPart = 4096;
    static constexpr size_t kParallelFrom = 32768;

    void lookUp(size_t from, size_t to)
    {
        struct stat seen;
        quint64 mount = 0;
        for (size_t i = from; i < to; ++i) {
            found[i] = statEntry(fd, names.at(i), &seen, &mount);
            if (found[i])
                st[i].take(seen, mount);
        }
    }

    void lookUpPart(size_t part)
    {
        lookUp(part * kPart, std::min(found.size(), (part + 1) * kPart));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done[part].store(true, std::memory_order_release);
        }
        m_partDone.notify_all();
    }

    void startHelpers()
    {
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned wanted = cores > 1 ? std::min<unsigned>(kHelpers, cores - 1) : 0u;
        for (unsigned k = 0; k < wanted; ++k) {
            // Folders read ahead may be big too: the helpers of all of them
            // together stay few.
            if (s_helpers.fetch_add(1) >= int(kHelpersInAll)) {
                s_helpers.fetch_sub(1);
                break;
            }
            try {
                m_helpers.emplace_back([this] {
                    size_t part;
                    while (!m_stop.load() && (part = m_nextPart.fetch_add(1)) < m_parts)
                        lookUpPart(part);
                    s_helpers.fetch_sub(1);
                });
            } catch (const std::system_error&) {
                s_helpers.fetch_sub(1);
                break; // no thread to be had: the walk looks the parts up itself
            }
        }
    }

    void stopHelpers()
    {
        m_stop.store(true);
        for (std::thread& helper : m_helpers)
            helper.join();
        m_helpers.clear();
    }

    // A core is left for the walk itself; seven helpers keep ahead of a walk
    // that makes an item of each entry it visits.
    static constexpr unsigned kHelpers = 7;
    static constexpr unsigned kHelpersInAll = 8;
    static std::atomic<int> s_helpers;

    size_t m_parts = 0; // 0: every entry was looked up by read()
    std::unique_ptr<std::atomic<bool>[]> m_done;
    std::atomic<size_t> m_nextPart{0}; // the first part nobody took
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_helpers;
    std::mutex m_mutex;
    std::condition_variable m_partDone;
};

std::atomic<int> Listing::s_helpers{0};

// Reads the folders a walk is about to enter on a few threads of their own.
// A walk of many small files spends most of its time waiting on the listing
// and the look-ups of each folder, one folder after the other, though no
// folder's listing depends on another's; the folders that come next are read
// meanwhile. What the walk does stays as it was: the same folders entered
// the same way, the entries visited in the same order, on the walking thread.
// The threads start at the first folder that has folders in it, and end with
// the walk.
class Readers
{
public:
    Readers() = default;
    Readers(const Readers&) = delete;
    Readers& operator=(const Readers&) = delete;

    ~Readers()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        for (std::thread& reader : m_threads)
            reader.join();
    }

    // Queues the folder for reading.
    void ask(const std::shared_ptr<Listing>& listing)
    {
        start();
        if (m_threads.empty())
            return; // read when taken
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back(listing);
        }
        m_wake.notify_one();
    }

    // Whether another folder may be opened ahead of the walk: every folder
    // read ahead holds a descriptor until it is walked, and a deep tree must
    // not run the process out of them.
    bool mayOpenAhead() const { return m_openAhead < kOpenAhead && !m_short; }
    // The process ran out of descriptors: the walk opens no folder ahead of
    // its turn from now on.
    void shortOfDescriptors() { m_short = true; }
    void openedAhead() { ++m_openAhead; }
    void walkedAhead() { --m_openAhead; }

    // The folder read: by a reader, or now when none has taken it yet.
    void take(Listing& listing)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (listing.state == Listing::Waiting) {
            listing.state = Listing::Taken;
            lock.unlock();
            listing.read();
            lock.lock();
            listing.state = Listing::Ready;
            return;
        }
        m_ready.wait(lock, [&] { return listing.state == Listing::Ready; });
    }

private:
    void start()
    {
        if (m_started)
            return;
        m_started = true;
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned readers = cores > 1 ? std::min(3u, cores - 1) : 0u;
        for (unsigned i = 0; i < readers; ++i)
            m_threads.emplace_back([this] { serve(); });
    }

    void serve()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_quit || !m_queue.empty(); });
            if (m_quit)
                return;
            const std::shared_ptr<Listing> listing = m_queue.front();
            m_queue.pop_front();
            if (listing->state != Listing::Waiting)
                continue; // the walk came to it first
            listing->state = Listing::Taken;
            lock.unlock();
            listing->read();
            lock.lock();
            listing->state = Listing::Ready;
            m_ready.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_ready;
    std::deque<std::shared_ptr<Listing>> m_queue;
    std::vector<std::thread> m_threads;
    bool m_started = false;
    bool m_quit = false;
    static constexpr int kOpenAhead = 32;
    int m_openAhead = 0; // the walking thread's own count
    bool m_short = false;
};

// How many folders of one folder are opened and read ahead of the walk.
constexpr int kReadAhead = 8;
// How many folders on the way down keep their descriptor open; one further
// up is opened again, from the folder below it, when the walk comes back to
// it. A chain of any depth then holds a bounded number of descriptors.
constexpr size_t kOpenOnTheWay = 16;

// One folder on the way down: its listing, where the walk is in it, and the
// folders below it read ahead.
struct Frame
{
    std::shared_ptr<Listing> folder;
    dev_t device = 0; // the folder's identity, to know it again when it is opened anew
    ino_t inode = 0;
    std::vector<std::shared_ptr<Listing>> below; // by entry
    std::vector<int> notEntered;                 // by entry: kMounted, or why it was not opened
    size_t next = 0;  // the next entry to visit
    size_t asked = 0; // entries looked at for reading ahead
    int ahead = 0;    // folders read ahead and not yet walked
    int prefix = 0;   // the length of this folder's path and its slash
    size_t inParent = 0; // its entry in the folder above
    qint64 mark = -1;    // the visitor's
    bool lost = false;   // the walk could not come back to it
};

constexpr int kMounted = -1;

// Short of descriptors: the folders held on the way down between the top
// one and the deepest are closed, to be opened again from below on the way
// back, as those far up always are. False when none was open.
bool letGoOfFolders(std::vector<Frame>& stack)
{
    bool closed = false;
    for (size_t k = 1; k + 1 < stack.size(); ++k) {
        if (stack[k].folder->fd >= 0) {
            stack[k].folder->close();
            closed = true;
        }
    }
    return closed;
}

// Opens the folder of `frame` again from the open folder below it, by its
// "..", which is never a link; false when that is no longer the folder the
// walk left (it was moved meanwhile: ESTALE).
bool reopenFrom(int belowFd, Frame& frame)
{
    const int fd = openFolderAt(belowFd, "..");
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_dev == frame.device && st.st_ino == frame.inode) {
        frame.folder->fd = fd;
        return true;
    }
    if (fd >= 0) {
        ::close(fd);
        errno = ESTALE;
    }
    return false;
}

// The walk. Each folder is entered from the one that holds it, so no look-up
// ever goes by the whole path; the walk keeps its own stack, not the call
// stack's, and one text for the path of where it is, so neither the depth of
// a tree nor the length of its paths limits it.
class Walk
{
public:
    Walk(const FolderWalk::Visitor& visitor, const std::atomic<bool>* stop)
        : m_visitor(visitor)
        , m_stop(stop)
    {
    }

    bool run(const std::shared_ptr<Listing>& top, const QString& base);

private:
    void push(const std::shared_ptr<Listing>& folder, const struct stat* st, size_t inParent, qint64 mark);
    void pop();
    // Opens the folders of the frame's entries up to entry i, and those a
    // little further ahead, to be read meanwhile.
    void openAhead(Frame& frame, size_t i);
    void listed(const Listing& folder)
    {
        if (folder.error == 0)
            return;
        m_whole = false;
        if (m_visitor.unlisted)
            m_visitor.unlisted(m_path.left(m_path.size() - 1), folder.error);
    }

    const FolderWalk::Visitor& m_visitor;
    const std::atomic<bool>* m_stop;
    Readers m_readers;
    std::vector<Frame> m_stack;
    std::shared_ptr<Listing> m_top;
    QString m_path;
    bool m_stopped = false;
    bool m_whole = true;
};

void Walk::push(const std::shared_ptr<Listing>& folder, const struct stat* st, size_t inParent, qint64 mark)
{
    Frame frame;
    frame.folder = folder;
    if (st) {
        frame.device = st->st_dev;
        frame.inode = st->st_ino;
    }
    const size_t count = folder->names.starts.size();
    frame.below.resize(count);
    frame.notEntered.resize(count);
    frame.prefix = int(m_path.size());
    frame.inParent = inParent;
    frame.mark = mark;
    m_stack.push_back(std::move(frame));
    // The folder far enough up is closed until the walk comes back to it.
    if (m_stack.size() > kOpenOnTheWay + 1) {
        Frame& far = m_stack[m_stack.size() - 1 - kOpenOnTheWay];
        if (far.folder->fd >= 0 && &far != &m_stack.front())
            far.folder->close();
    }
}

void Walk::pop()
{
    // Done: back to the folder above, opened again if it was closed.
    Frame done = std::move(m_stack.back());
    m_stack.pop_back();
    for (auto& rest : done.below) {
        if (rest) { // read ahead, and its turn never came
            m_readers.take(*rest);
            rest->close();
            m_readers.walkedAhead();
        }
    }
    if (!m_stack.empty()) {
        Frame& up = m_stack.back();
        const QString donePath = m_path.left(done.prefix - 1);
        m_path.truncate(up.prefix);
        bool back = up.folder->fd >= 0;
        if (!back && done.folder->fd >= 0) {
            back = reopenFrom(done.folder->fd, up);
            if (!back && ProcessLimits::outOfDescriptors(errno) && letGoOfFolders(m_stack))
                back = reopenFrom(done.folder->fd, up);
        } else if (!back) {
            errno = ESTALE;
        }
        if (!back) {
            // Moved away, or no descriptor left to go back: nothing more of
            // it is met, and it is left alone, as every folder above it.
            const int error = errno;
            up.next = up.folder->names.starts.size();
            if (!up.lost) {
                for (Frame& frame : m_stack)
                    frame.lost = true;
                if (m_visitor.lost)
                    m_visitor.lost(m_path.left(up.prefix - 1), error);
            }
        }
        if (back && !done.lost && !m_stopped && m_visitor.leave) {
            FolderWalk::Left left;
            left.path = donePath;
            left.folderFd = up.folder->fd;
            left.name = up.folder->names.at(done.inParent);
            left.device = done.device;
            left.inode = done.inode;
            left.mark = done.mark;
            m_visitor.leave(left);
        }
    }
    if (done.folder != m_top) // the top folder is its caller's
        done.folder->close();
}

void Walk::openAhead(Frame& frame, size_t i)
{
    Listing& folder = *frame.folder;
    const size_t count = folder.names.starts.size();
    // Folders ahead are opened only among the entries already looked up:
    // a big folder's look-ups go on while the walk visits its first entries.
    for (; frame.asked < count &&
           (frame.asked <= i ||
            (frame.ahead < kReadAhead && m_readers.mayOpenAhead() && folder.lookedUp(frame.asked)));
         ++frame.asked) {
        const size_t a = frame.asked;
        folder.lookUpTo(a);
        if (!folder.found[a] || !S_ISDIR(folder.st[a].st_mode))
            continue;
        int sub = openFolderAt(folder.fd, folder.names.at(a));
        if (sub < 0 && ProcessLimits::outOfDescriptors(errno)) {
            m_readers.shortOfDescriptors();
            // A folder ahead of its turn is opened at its turn; the one
            // whose turn it is gets the descriptors held further up.
            if (a > i)
                break;
            if (letGoOfFolders(m_stack))
                sub = openFolderAt(folder.fd, folder.names.at(a));
        }
        if (sub < 0) {
            frame.notEntered[a] = errno;
            continue;
        }
        struct stat opened;
        // Entered only while the name still leads to the folder just looked at.
        if (::fstat(sub, &opened) != 0 || opened.st_dev != dev_t(folder.st[a].st_dev) ||
            opened.st_ino != ino_t(folder.st[a].st_ino)) {
            frame.notEntered[a] = ESTALE;
            ::close(sub);
            continue;
        }
        // Another mount is never entered: what it shows lives elsewhere,
        // also when it is a bind mount of this very device.
        const quint64 mount = FolderWalk::mountIdOf(sub);
        if (FolderWalk::onOtherMount(folder.mount, mount)) {
            frame.notEntered[a] = kMounted;
            ::close(sub);
            continue;
        }
        frame.below[a] = std::make_shared<Listing>();
        frame.below[a]->fd = sub;
        frame.below[a]->mount = mount;
        m_readers.ask(frame.below[a]);
        m_readers.openedAhead();
        ++frame.ahead;
    }
}

bool Walk::run(const std::shared_ptr<Listing>& top, const QString& base)
{
    m_top = top;
    m_path.reserve(base.size() + 1 + 256);
    m_path.append(base).append(QLatin1Char('/'));
    push(top, nullptr, 0, -1);
    listed(*top);
    FolderWalk::Entry entry;
    while (!m_stack.empty()) {
        Frame& frame = m_stack.back();
        Listing& folder = *frame.folder;
        const size_t count = folder.names.starts.size();
        if (frame.next >= count) {
            pop();
            continue;
        }
        if (m_stopped || (m_stop && m_stop->load())) {
            m_stopped = true;
            frame.next = count; // the way back up closes what the walk holds
            continue;
        }
        const size_t i = frame.next++;
        openAhead(frame, i);
        folder.lookUpTo(i);
        if (!folder.found[i])
            continue; // gone meanwhile
        m_path.truncate(frame.prefix);
        FileNames::appendDecoded(m_path, folder.names.at(i), folder.names.length(i));
        entry.path.swap(m_path);
        entry.st = folder.st[i].toStat();
        // One entry is handed over for every name: nothing said of the one
        // before may stick to this one.
        entry.folderFd = folder.fd;
        entry.name = folder.names.at(i);
        entry.emptyFolder = false;
        entry.laterInFolder = count - i - 1;
        entry.mark = -1;
        const bool folderEntry = entry.isRealFolder();
        const int notEntered = folderEntry ? frame.notEntered[i] : 0;
        entry.enterError = notEntered > 0 ? notEntered : 0;
        // A folder something else is mounted at, or a file mounted over a
        // name of this folder, shows what lives elsewhere. A file's mount
        // that the look-up could not tell is asked again when it is opened.
        const bool mounted = folderEntry ? notEntered == kMounted
                                         : folder.mount != 0 && folder.st[i].mount != 0 &&
                                               folder.st[i].mount != folder.mount;
        entry.hold = EntryRoad::mayChange(entry.st, mounted ? 0 : 1, 1, mode_t(folder.mode));
        entry.mountPoint = entry.hold == EntryRoad::Hold::Mounted;
        const std::shared_ptr<Listing> inner = folderEntry ? std::move(frame.below[i]) : nullptr;
        if (inner) {
            --frame.ahead;
            m_readers.walkedAhead();
            m_readers.take(*inner);
        }
        entry.emptyFolder = inner && inner->names.empty() && inner->error == 0;
        const FolderWalk::Step step = m_visitor.entry(entry);
        m_path.swap(entry.path);
        if (step == FolderWalk::Step::Stop) {
            m_stopped = true;
            if (inner)
                inner->close();
            continue;
        }
        if (!inner)
            continue;
        if (step != FolderWalk::Step::Go) {
            inner->close();
            continue;
        }
        const struct stat st = folder.st[i].toStat();
        m_path.append(QLatin1Char('/'));
        push(inner, &st, i, entry.mark); // frame is no longer valid from here
        listed(*inner);
    }
    return m_whole;
}

} // namespace

namespace FolderWalk {

bool walk(int folderFd, const QString& path, const Visitor& visitor, const std::atomic<bool>* stop)
{
    // A trailing slash of the folder's name is not doubled in the paths below it.
    QString base = path;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const auto top = std::make_shared<Listing>();
    top->fd = folderFd;
    top->mount = mountIdOf(folderFd);
    top->read();
    Walk walk(visitor, stop);
    const bool whole = walk.run(top, base);
    top->release(); // the descriptor is the caller's
    return whole;
}

bool below(const QString& folder, const std::function<void(const Entry&)>& visit, const std::atomic<bool>* stop)
{
    if (folder.isEmpty())
        return false;
    // "link/" would lead the open through the link, whatever O_NOFOLLOW says;
    // the folders above it are passed as every chosen entry's are.
    const int fd = EntryRoad::openFolder(entryItself(folder));
    if (fd < 0)
        return false;
    Visitor visitor;
    visitor.entry = [&](const Entry& entry) {
        visit(entry);
        return Step::Go;
    };
    const bool whole = walk(fd, entryItself(QFileInfo(entryItself(folder)).absoluteFilePath()), visitor, stop);
    ::close(fd);
    return whole;
}

bool readNames(int dirFd, const std::function<void(const char* name, size_t length, unsigned char type)>& take)
{
    if (::lseek(dirFd, 0, SEEK_SET) != 0)
        return false;
    // The system's own listing calls, on the folder's descriptor itself: a
    // copy of it for a directory stream would take one more descriptor.
    alignas(struct dirent64) char buffer[32768];
    int interrupted = 0;
    for (;;) {
        const ssize_t got = ::getdents64(dirFd, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            // Tried again, but not for ever.
            if (errno == EINTR && ++interrupted < FileModes::kInterruptedRetries)
                continue;
            return false;
        }
        interrupted = 0;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            take(name, std::strlen(name), entry->d_type);
        }
    }
}

quint64 mountIdOf(int fd)
{
#if defined(STATX_MNT_ID)
    struct statx sx;
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &sx) == 0 && (sx.stx_mask & STATX_MNT_ID))
        return quint64(sx.stx_mnt_id);
#endif
    // Older kernels tell it in the descriptor's own facts.
    char name[64];
    std::snprintf(name, sizeof name, "/proc/self/fdinfo/%d", fd);
    FILE* info = std::fopen(name, "re");
    if (!info)
        return 0;
    char line[256];
    quint64 id = 0;
    while (std::fgets(line, sizeof line, info)) {
        unsigned long long value = 0;
        if (std::sscanf(line, "mnt_id: %llu", &value) == 1) {
            id = value;
            break;
        }
    }
    std::fclose(info);
    return id;
}

bool onOtherMount(quint64 outer, quint64 inner)
{
    return outer == 0 || inner == 0 || outer != inner;
}

QString entryItself(const QString& path)
{
    QString entry = path;
    for (;;) {
        if (entry.size() > 1 && entry.endsWith(QLatin1Char('/')))
            entry.chop(1);
        else if (entry.size() > 2 && entry.endsWith(QLatin1String("/.")))
            entry.chop(2);
        else if (entry == QLatin1String("/."))
            entry = QStringLiteral("/");
        else
            return entry;
    }
}

bool isRealFolder(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

bool isEmptyFolder(const QString& path)
{
    // The first name answers: a folder of a million entries is not listed
    // (nor each entry looked up) to learn that it holds one. A folder that
    // cannot be read holds nothing the walk could meet.
    DIR* dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return true;
    bool empty = true;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (!(name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))) {
            empty = false;
            break;
        }
    }
    ::closedir(dir);
    return empty;
}

bool countedBefore(const struct stat& st, CountedFiles& counted)
{
    if (!S_ISREG(st.st_mode) || st.st_nlink < 2)
        return false;
    const auto id = qMakePair(quint64(st.st_dev), quint64(st.st_ino));
    if (counted.contains(id))
        return true;
    counted.insert(id);
    return false;
}

qint64 entryBytes(const QString& path, CountedFiles& counted)
{
    struct stat st;
    if (!lstatPath(path, &st) || !S_ISREG(st.st_mode) || countedBefore(st, counted))
        return 0;
    return qint64(st.st_size);
}

qint64 entryBytes(const Entry& entry, CountedFiles& counted)
{
    if (!entry.isRegularFile() || countedBefore(entry.st, counted))
        return 0;
    return qint64(entry.st.st_size);
}

qint64 folderBytes(const QString& path, const QSet<QString>& skipped, CountedFiles* counted, bool* complete)
{
    if (complete)
        *complete = true;
    // A link to a folder is not walked: what it points to is never the user's choice.
    struct stat st;
    if (!lstatPath(path, &st) || !S_ISDIR(st.st_mode))
        return 0;
    CountedFiles own;
    CountedFiles& names = counted ? *counted : own;
    qint64 total = 0;
    const bool whole = below(path, [&](const Entry& entry) {
        if (!entry.isRealFolder() && !entry.mountPoint && !skipped.contains(entry.path))
            total += entryBytes(entry, names);
    });
    if (complete)
        *complete = whole;
    return total;
}

} // namespace FolderWalk
