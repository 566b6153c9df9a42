#include "engine/WipeIo.h"

#include <QVector>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

// ---------------------------------------------------------------- generator

namespace {

quint64 splitMix(quint64& x)
{
    quint64 z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

inline quint64 rotl(quint64 x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

WipeRandom::WipeRandom()
{
    reseedFromSystem();
}

void WipeRandom::reseed(quint64 seed)
{
    for (quint64& s : m_s)
        s = splitMix(seed);
}

void WipeRandom::reseedFromSystem()
{
    quint64 seed = 0;
    if (getrandom(&seed, sizeof seed, 0) != static_cast<ssize_t>(sizeof seed)) {
        std::random_device rd;
        seed = (static_cast<quint64>(rd()) << 32) ^ rd();
    }
    reseed(seed);
}

quint64 WipeRandom::next()
{
    const quint64 result = rotl(m_s[1] * 5, 7) * 9;
    const quint64 t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = rotl(m_s[3], 45);
    return result;
}

void WipeRandom::fill(unsigned char* out, qint64 len)
{
    // The same steps as next(), on a copy of the state the compiler can keep
    // in registers: the generator has to keep up with the disk.
    quint64 s0 = m_s[0], s1 = m_s[1], s2 = m_s[2], s3 = m_s[3];
    const auto step = [&] {
        const quint64 result = rotl(s1 * 5, 7) * 9;
        const quint64 t = s1 << 17;
        s2 ^= s0;
        s3 ^= s1;
        s1 ^= s2;
        s0 ^= s3;
        s2 ^= t;
        s3 = rotl(s3, 45);
        return result;
    };
    while (len >= 8) {
        const quint64 v = step();
        std::memcpy(out, &v, 8);
        out += 8;
        len -= 8;
    }
    if (len > 0) {
        const quint64 v = step();
        std::memcpy(out, &v, static_cast<size_t>(len));
    }
    m_s[0] = s0;
    m_s[1] = s1;
    m_s[2] = s2;
    m_s[3] = s3;
}

// ---------------------------------------------------------------- passes

QString WipePass::label() const
{
    switch (kind) {
    case Fill:
        return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    case Random:
        return QStringLiteral("R");
    case RandomHigh:
        return QStringLiteral("R'");
    case Printable:
        return QStringLiteral("P%1").arg(QChar(QLatin1Char(static_cast<char>(byte))));
    case Triple:
        return QStringLiteral("T%1%2%3")
            .arg(triple[0], 2, 16, QLatin1Char('0'))
            .arg(triple[1], 2, 16, QLatin1Char('0'))
            .arg(triple[2], 2, 16, QLatin1Char('0'))
            .toUpper();
    }
    return QString();
}

namespace {

// The first chunk position of the zero tail a three-byte pattern leaves: the
// triplets start at 0, 3, 6, ... while the start is below n - 3.
qint64 tripleTailStart(qint64 n)
{
    if (n <= 3)
        return 0;
    return ((n - 1) / 3) * 3;
}

// Produces the bytes of one pass block by block, always from chunk position 0
// in steps of the block size, so writing and checking see the same stream.
class PassSource
{
public:
    // range: the length of the range the pass covers; only as much of the
    // block as one write of it can use is prepared, so a small file does not
    // pay for laying out a whole block on every pass.
    PassSource(WipeContext& ctx, const WipePass& pass, qint64 range)
        : m_ctx(ctx), m_pass(pass), m_rng(pass.seed)
    {
        unsigned char* b = ctx.writeBlock;
        const qint64 n = std::min(std::max<qint64>(range, 0), ctx.blockSize) + 8;
        switch (pass.kind) {
        case WipePass::Fill:
            std::memset(b, pass.byte, static_cast<size_t>(n));
            break;
        case WipePass::Printable:
            for (qint64 i = 0; i < n; ++i)
                b[i] = static_cast<unsigned char>(pass.byte ^ (i & 0xFF));
            break;
        case WipePass::Triple:
            for (qint64 i = 0; i < n; ++i)
                b[i] = pass.triple[i % 3];
            break;
        case WipePass::Random:
        case WipePass::RandomHigh:
            break;
        }
    }

    const unsigned char* data(qint64 pos, qint64 len)
    {
        unsigned char* b = m_ctx.writeBlock;
        switch (m_pass.kind) {
        case WipePass::Fill:
        case WipePass::Printable: // the block size is a multiple of 256
            return b;
        case WipePass::Random:
            m_rng.fill(b, len);
            return b;
        case WipePass::RandomHigh: {
            m_rng.fill(b, len);
            for (qint64 i = 0; i < len; ++i)
                b[i] |= 0x80;
            return b;
        }
        case WipePass::Triple: {
            unsigned char* p = b + pos % 3;
            const qint64 tail = tripleTailStart(m_ctx.chunkSize);
            if (pos + len > tail) // only the very last block of a full chunk
                std::memset(p + std::max<qint64>(0, tail - pos), 0,
                            static_cast<size_t>(pos + len - std::max(tail, pos)));
            return p;
        }
        }
        return b;
    }

private:
    WipeContext& m_ctx;
    WipePass m_pass;
    WipeRandom m_rng;
};

// One step of a pass sequence as the table names it.
struct Step
{
    enum Kind { Pass, Check, FinalCheck, Current } kind = Pass;
    char code = 0; // 'F' fill, 'R' random, 'H' high random, 'P' pattern, 'Q' pattern from a high draw, 'T'
    unsigned char byte = 0; // fill byte
    int modulus = 0;        // P and Q
    unsigned char triple[3] = {0, 0, 0};
    QString token;
};

const char* const kSequence12 = "00 V FF V R VF";

QString sequenceText(int algorithm)
{
    switch (algorithm) {
    case 0:
    case 1:
        return QStringLiteral("R VF");
    case 2:
        return QStringLiteral("01 00 P43 P43 P43 P43 P43");
    case 3:
        return QStringLiteral("00 01 00 01");
    case 4:
        return QStringLiteral("00 01 00 01 00 01 P43");
    case 5:
        return QStringLiteral("00 FF 00 FF 00 FF R'");
    case 6:
        return QStringLiteral("R");
    case 7:
        return QStringLiteral("R 00");
    case 8: {
        QStringList q;
        for (int k = 0; k <= 32; ++k)
            q << QStringLiteral("Q%1").arg(k + 42);
        return q.join(QLatin1Char(' '));
    }
    case 9:
        return QStringLiteral(
            "P43 P44 P45 P46 55 AA T924924 T492492 T249249 00 11 22 33 44 55 66 77 88 99 AA BB "
            "CC DD EE FF T924924 T492492 T249249 T6DB6DB TB6DB6D TDB6DB6 P43 P44 P45 P46");
    case 10:
        return QStringLiteral("R R 00 R R 00");
    case 11:
        return QStringLiteral("00 P43");
    case 12:
    case 19:
    case 20:
    case 23:
    case 24:
        return QString::fromLatin1(kSequence12);
    case 13:
        return QString::fromLatin1(kSequence12) + QStringLiteral(" R ") + QString::fromLatin1(kSequence12);
    case 14:
        return QStringLiteral("56 AA 56 AA 56 AA R");
    case 15:
    case 18:
        return QStringLiteral("21 DE R' VF");
    case 16:
        return QStringLiteral("00 FF R' VF");
    case 17:
        return QStringLiteral("C");
    default:
        return QString();
    }
}

std::vector<Step> parseSequence(const QString& text)
{
    std::vector<Step> steps;
    const QStringList tokens = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& t : tokens) {
        Step s;
        s.token = t;
        if (t == QLatin1String("V")) {
            s.kind = Step::Check;
        } else if (t == QLatin1String("VF")) {
            s.kind = Step::FinalCheck;
        } else if (t == QLatin1String("C")) {
            s.kind = Step::Current;
        } else if (t == QLatin1String("R")) {
            s.code = 'R';
        } else if (t == QLatin1String("R'")) {
            s.code = 'H';
        } else if (t.startsWith(QLatin1Char('P')) || t.startsWith(QLatin1Char('Q'))) {
            s.code = t.at(0).toLatin1();
            s.modulus = t.midRef(1).toInt();
        } else if (t.startsWith(QLatin1Char('T'))) {
            s.code = 'T';
            for (int i = 0; i < 3; ++i)
                s.triple[i] = static_cast<unsigned char>(t.midRef(1 + 2 * i, 2).toUInt(nullptr, 16));
        } else {
            s.code = 'F';
            s.byte = static_cast<unsigned char>(t.toUInt(nullptr, 16));
        }
        steps.push_back(s);
    }
    return steps;
}

const std::vector<Step>& sequenceFor(int algorithm)
{
    static const std::array<std::vector<Step>, 25> table = [] {
        std::array<std::vector<Step>, 25> t;
        for (int id = 0; id < 25; ++id)
            t[static_cast<size_t>(id)] = parseSequence(sequenceText(id));
        return t;
    }();
    static const std::vector<Step> none;
    if (algorithm < 0 || algorithm >= 25)
        return none;
    return table[static_cast<size_t>(algorithm)];
}

// A draw in the range of the classic rand(): 0 .. 2^31 - 1.
quint64 draw31(WipeRandom& rng)
{
    return rng.next() >> 33;
}

// A draw shifted right until it fits a byte (0x80..0xFF for draws of 256 and more).
quint64 highDraw(WipeRandom& rng)
{
    quint64 v = draw31(rng);
    while (v > 255)
        v >>= 1;
    return v;
}

WipePass makePass(WipeContext& ctx, const Step& s)
{
    WipePass p;
    switch (s.code) {
    case 'F':
        p.kind = WipePass::Fill;
        p.byte = s.byte;
        break;
    case 'R':
        p.kind = WipePass::Random;
        p.seed = ctx.rng.next();
        break;
    case 'H':
        p.kind = WipePass::RandomHigh;
        p.seed = ctx.rng.next();
        break;
    case 'P':
        p.kind = WipePass::Printable;
        p.byte = static_cast<unsigned char>('0' + draw31(ctx.rng) % static_cast<quint64>(s.modulus));
        break;
    case 'Q':
        p.kind = WipePass::Printable;
        p.byte = static_cast<unsigned char>('0' + highDraw(ctx.rng) % static_cast<quint64>(s.modulus));
        break;
    case 'T':
        p.kind = WipePass::Triple;
        std::copy(s.triple, s.triple + 3, p.triple);
        break;
    default:
        break;
    }
    return p;
}

// Puts what was written through the descriptor on the medium, with what the
// file system needs to find it again; the times of the file are left to the
// journal, which spares small files a journal commit each.
bool syncData(WipeContext& ctx)
{
    int rc;
    int tries = 0;
    while ((rc = ::fdatasync(ctx.fd)) != 0 && isTransientError(errno) && ++tries < kTransientRetries) {
    }
    if (rc != 0) {
        ctx.lastError = errno;
        ctx.lastStep = WipeStepFlush;
        ctx.flushedFd = -1;
        return false;
    }
    ctx.flushedFd = ctx.fd;
    return true;
}

// What was written is of no use to anyone in memory, so the cache is left to
// others. The pages of a pass are dropped only once the writes have moved on
// to another range, with the disk already busy again: the next pass over the
// same range writes into them instead of setting up new ones.
void dropPendingUnless(WipeContext& ctx, qint64 offset, qint64 length)
{
    if (ctx.pendingDrop.fd < 0 || (ctx.pendingDrop.fd == ctx.fd && ctx.pendingDrop.offset == offset &&
                                   ctx.pendingDrop.length == length))
        return;
    if (ctx.pendingDrop.fd == ctx.fd)
        ::posix_fadvise(ctx.fd, ctx.pendingDrop.offset, ctx.pendingDrop.length, POSIX_FADV_DONTNEED);
    ctx.pendingDrop = {};
}

// Tells the owner how far the chunk's sweeps are, after a block of the
// current one. More sweeps than planned (a range written again after a failed
// check) never take the share past the whole chunk.
void reportSweep(WipeContext& ctx, qint64 pos, qint64 length)
{
    if (!ctx.onBlockWritten || length <= 0)
        return;
    const double share = (ctx.writesDone + double(pos) / double(length)) / std::max(1, ctx.writesInChunk);
    ctx.onBlockWritten(std::min(1.0, share));
}

// How far the writes of a pass may run ahead of the medium: enough to keep
// the disk busy, little enough to be written within a moment.
constexpr qint64 kWritesInFlight = 32LL * 1024 * 1024;

// Writes one pass over the range and flushes it to the medium.
bool writePass(WipeContext& ctx, qint64 offset, qint64& length, const WipePass& pass)
{
    ctx.lastPass = pass;
    ctx.flushedFd = -1;
    PassSource src(ctx, pass, length);
    const qint64 range = length;
    qint64 pos = 0;
    qint64 landed = 0; // the blocks up to here were waited for
    while (pos < length) {
        if (ctx.holdPoint)
            ctx.holdPoint();
        if (ctx.stopFlag && ctx.stopFlag->load()) {
            ctx.stopped = true;
            return false;
        }
        const qint64 len = std::min(ctx.blockSize, length - pos);
        const unsigned char* data = src.data(pos, len);
        qint64 moved = 0;
        if (!writeFully(ctx.fd, data, len, offset + pos, &moved)) {
            ctx.lastError = errno;
            ctx.lastStep = WipeStepWrite;
            ctx.wroteAny = ctx.wroteAny || moved > 0;
            if (ctx.mayEndShort && (isNoRoomError(errno) || errno == EFBIG)) {
                const int reason = errno;
                // A file system that refuses a large write may still take a
                // small one: room is often counted in pages or blocks. The
                // pieces shrink step by step, so the last megabytes take a
                // few dozen writes and not one per page.
                for (const qint64 piece : {qint64(1) << 20, qint64(128) << 10, qint64(16) << 10, qint64(4096),
                                           qint64(512)}) {
                    while (moved < len) {
                        const qint64 n = std::min(piece, len - moved);
                        if (!writeFully(ctx.fd, data + moved, n, offset + pos + moved, &moved))
                            break;
                    }
                }
                (reason != EFBIG ? ctx.volumeFull : ctx.fileLimitHit) = true;
                length = pos + moved;
                break;
            }
            return false;
        }
        ctx.wroteAny = true;
        // Start putting the block on the medium now, so the disk works while
        // the next block is made and the flush at the end of the pass finds
        // little left to do. The last block goes with the flush itself.
        if (pos + len < length) {
            ::sync_file_range(ctx.fd, offset + pos, len, SYNC_FILE_RANGE_WRITE);
            // The writes keep at most a few blocks ahead of the medium: the
            // cache would otherwise take a whole file at once, the progress
            // would stand at its end while the flush below writes all of it,
            // and a stop would wait for that flush as well.
            const qint64 behind = pos + len - kWritesInFlight;
            if (behind > landed) {
                ::sync_file_range(ctx.fd, offset + landed, behind - landed,
                                  SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                                      SYNC_FILE_RANGE_WAIT_AFTER);
                landed = behind;
            }
        }
        if (pos == 0)
            dropPendingUnless(ctx, offset, range);
        pos += len;
        reportSweep(ctx, pos, length);
    }
    // Every pass must reach the medium before the next one replaces it in the cache.
    if (!syncData(ctx))
        return false;
    dropPendingUnless(ctx, offset, range);
    ctx.pendingDrop = {ctx.fd, offset, length};
    ++ctx.writesDone;
    return true;
}

bool flush(WipeContext& ctx)
{
    ++ctx.flushCount;
    // Nothing was written through the descriptor since its last flush: the
    // medium already holds all of it.
    return ctx.flushedFd == ctx.fd || syncData(ctx);
}

enum class Compare { Equal, Different, ReadFailed };

// Direct reads must start on a sector boundary and cover whole sectors; this
// is enough for every device sector size in use.
const qint64 kDirectAlign = 4096;

qint64 alignUp(qint64 v)
{
    return (v + kDirectAlign - 1) / kDirectAlign * kDirectAlign;
}

// For the length of one check the descriptor reads past the cache, so what is
// compared is what the medium gives back. A file system without direct I/O,
// or a range that does not start on a sector, keeps buffered reads, whose
// pages the check dropped after the flush.
class DirectReads
{
public:
    DirectReads(int fd, qint64 offset) : m_fd(fd), m_flags(::fcntl(fd, F_GETFL))
    {
        m_on = m_flags >= 0 && offset % kDirectAlign == 0 && ::fcntl(fd, F_SETFL, m_flags | O_DIRECT) == 0;
    }
    ~DirectReads() { off(); }
    DirectReads(const DirectReads&) = delete;
    DirectReads& operator=(const DirectReads&) = delete;

    bool on() const { return m_on; }
    // The file system took the mode but refuses a read in it after all: the
    // rest of the check reads through the cache, dropping each block first.
    void refuse()
    {
        off();
        m_refused = true;
    }
    bool refused() const { return m_refused; }

private:
    void off()
    {
        if (m_on)
            ::fcntl(m_fd, F_SETFL, m_flags);
        m_on = false;
    }

    int m_fd;
    int m_flags;
    bool m_on = false;
    bool m_refused = false;
};

// Reads len bytes of the range at offset into a read slot. A direct read asks
// for whole sectors (the slot has room for the rounding); a file that ends
// inside its last sector gives back what it holds, which is all the range needs.
bool readForCheck(DirectReads& direct, int fd, unsigned char* data, qint64 len, qint64 offset)
{
    qint64 done = 0;
    int tries = 0;
    while (direct.on() && done < len) {
        const ssize_t n = ::pread(fd, data + done, static_cast<size_t>(alignUp(len) - done), offset + done);
        if (n < 0 && isTransientError(errno) && ++tries < kTransientRetries)
            continue;
        if (n < 0 && errno == EINVAL && done == 0) {
            direct.refuse();
            break;
        }
        if (n <= 0) {
            if (n == 0)
                errno = ENODATA; // the file ended before the range did: what was written is not there
            return false;
        }
        done += n;
        if (done < len && done % kDirectAlign != 0) {
            errno = EIO;
            return false;
        }
    }
    if (done >= len)
        return true;
    if (direct.refused()) // what the cache holds of this block must not answer
        ::posix_fadvise(fd, offset, len, POSIX_FADV_DONTNEED);
    return readFully(fd, data, len, offset);
}

// Reads the blocks of a range in order, up to kReadSlots ahead of the block
// being compared, on a thread of its own: the medium keeps reading while the
// expected content is laid out and compared. A range of one block is read in
// place.
class BlockReader
{
public:
    BlockReader(WipeContext& ctx, DirectReads& direct, qint64 offset, qint64 length)
        : m_ctx(ctx), m_direct(direct), m_offset(offset), m_length(length),
          m_blocks((length + ctx.blockSize - 1) / ctx.blockSize)
    {
        if (m_blocks > 1) {
            try {
                m_thread = std::thread([this] { readAll(); });
            } catch (const std::system_error&) {
                // No thread to be had: every block is read in place instead.
            }
        }
    }

    ~BlockReader()
    {
        if (m_thread.joinable()) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_quit = true;
            }
            m_changed.notify_all();
            m_thread.join();
        }
    }

    BlockReader(const BlockReader&) = delete;
    BlockReader& operator=(const BlockReader&) = delete;

    qint64 blocks() const { return m_blocks; }

    // The content of block i, or nullptr when it could not be read (error() says why).
    unsigned char* take(qint64 i)
    {
        unsigned char* slot = m_ctx.readBlocks[i % WipeContext::kReadSlots];
        if (!m_thread.joinable()) {
            if (readForCheck(m_direct, m_ctx.fd, slot, lengthOf(i), m_offset + i * m_ctx.blockSize))
                return slot;
            m_error = errno;
            return nullptr;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_ready > i || m_failed; });
        return m_ready > i ? slot : nullptr;
    }

    // Block i has been compared: its slot may take another block.
    void release(qint64 i)
    {
        if (!m_thread.joinable())
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = i + 1;
        }
        m_changed.notify_all();
    }

    int error() const { return m_error; }

private:
    qint64 lengthOf(qint64 i) const { return std::min(m_ctx.blockSize, m_length - i * m_ctx.blockSize); }

    void readAll()
    {
        for (qint64 i = 0; i < m_blocks; ++i) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [&] { return m_quit || i - m_released < WipeContext::kReadSlots; });
                if (m_quit)
                    return;
            }
            unsigned char* slot = m_ctx.readBlocks[i % WipeContext::kReadSlots];
            const bool ok = readForCheck(m_direct, m_ctx.fd, slot, lengthOf(i), m_offset + i * m_ctx.blockSize);
            const int error = errno;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (ok) {
                    m_ready = i + 1;
                } else {
                    m_failed = true;
                    m_error = error;
                }
            }
            m_changed.notify_all();
            if (!ok)
                return;
        }
    }

    WipeContext& m_ctx;
    DirectReads& m_direct;
    const qint64 m_offset;
    const qint64 m_length;
    const qint64 m_blocks;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    qint64 m_ready = 0;    // blocks read
    qint64 m_released = 0; // blocks compared
    bool m_failed = false;
    bool m_quit = false;
    int m_error = 0;
};

Compare compareRange(WipeContext& ctx, qint64 offset, qint64 length)
{
    ++ctx.compareCount;
    if (ctx.beforeReadBack)
        ctx.beforeReadBack(offset, length);
    DirectReads direct(ctx.fd, offset);
    // The range was flushed; a buffered read must not be answered from memory.
    if (!direct.on())
        ::posix_fadvise(ctx.fd, offset, length, POSIX_FADV_DONTNEED);
    PassSource src(ctx, ctx.lastPass, length);
    BlockReader reader(ctx, direct, offset, length);
    for (qint64 i = 0; i < reader.blocks(); ++i) {
        const qint64 pos = i * ctx.blockSize;
        const qint64 len = std::min(ctx.blockSize, length - pos);
        unsigned char* got = reader.take(i);
        if (!got) {
            // A file shorter than what was written over it did not keep the writes.
            const bool missing = reader.error() == ENODATA;
            ctx.lastError = missing ? 0 : reader.error();
            ctx.lastStep = missing ? WipeStepCompare : WipeStepRead;
            return Compare::ReadFailed;
        }
        if (ctx.readBackHook)
            ctx.readBackHook(offset + pos, got, len);
        if (std::memcmp(got, src.data(pos, len), static_cast<size_t>(len)) != 0) {
            ctx.lastError = 0;
            ctx.lastStep = WipeStepCompare;
            return Compare::Different;
        }
        reader.release(i);
        reportSweep(ctx, pos + len, length);
    }
    ++ctx.writesDone;
    return Compare::Equal;
}

bool recover(WipeContext& ctx, qint64 offset, qint64 length)
{
    qint64 len = length;
    const bool wasShort = ctx.mayEndShort;
    ctx.mayEndShort = false;
    const bool written = writePass(ctx, offset, len, ctx.lastPass);
    ctx.mayEndShort = wasShort;
    if (!written || !flush(ctx))
        return false;
    return compareRange(ctx, offset, length) == Compare::Equal;
}

void* alignedBlock(qint64 size)
{
    // Large blocks sit on huge-page boundaries and ask for huge pages: setting
    // up a block of a few megabytes page by page costs tens of milliseconds on
    // some virtual machines, as long as writing it to the disk.
    const size_t huge = 2 * 1024 * 1024;
    const size_t bytes = static_cast<size_t>(size);
    void* p = nullptr;
    if (::posix_memalign(&p, bytes >= huge ? huge : 4096, bytes) != 0)
        return nullptr;
    if (bytes >= huge)
        ::madvise(p, bytes, MADV_HUGEPAGE);
    // Not touched here: a block is set up by its first use, and the read-back
    // slots of a run without checks never are.
    return p;
}

} // namespace

// ---------------------------------------------------------------- context

WipeContext::WipeContext() = default;

WipeContext::~WipeContext()
{
    release();
}

bool WipeContext::allocate()
{
    if (writeBlock)
        return true;
    writeBlock = static_cast<unsigned char*>(alignedBlock(blockSize + 8));
    bool ok = writeBlock != nullptr;
    for (unsigned char*& slot : readBlocks) {
        slot = static_cast<unsigned char*>(alignedBlock(alignUp(blockSize)));
        ok = ok && slot != nullptr;
    }
    if (!ok) {
        release();
        return false;
    }
    lastPass = WipePass();
    return true;
}

void WipeContext::release()
{
    std::free(writeBlock);
    writeBlock = nullptr;
    for (unsigned char*& slot : readBlocks) {
        std::free(slot);
        slot = nullptr;
    }
}

void WipeContext::setBlockSize(qint64 bytes)
{
    release();
    blockSize = std::max<qint64>(4096, bytes / 4096 * 4096);
}

// ---------------------------------------------------------------- file I/O

int OnOpenDisk(const char* path)
{
    return OnOpenDiskAt(AT_FDCWD, path);
}

int OnOpenDiskAt(int dirFd, const char* name)
{
    // Only a regular file is opened: a link is not followed, and a pipe,
    // socket or device node put at the name is not opened at all (opening a
    // device is not harmless). The name is looked at through a handle that
    // opens nothing, and the file is then opened through that very handle,
    // so what is opened is what was looked at.
    const int handle = ::openat(dirFd, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return -1;
    struct statx st;
    if (::statx(handle, "", AT_EMPTY_PATH, STATX_TYPE | STATX_INO, &st) != 0 || !S_ISREG(st.stx_mode)) {
        const bool link = S_ISLNK(st.stx_mode);
        ::close(handle);
        errno = link ? ELOOP : ENXIO;
        return -1;
    }
    // A pipe or device node is not waited on, a terminal is not taken over.
    const int flags = O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    char own[40];
    std::snprintf(own, sizeof own, "/proc/self/fd/%d", handle);
    int fd = ::open(own, flags);
    if (fd < 0 && errno == ENOENT) {
        // No /proc to reopen the handle through: the name is opened again
        // and must still lead to the file looked at.
        fd = ::openat(dirFd, name, flags | O_NOFOLLOW);
        struct stat opened;
        if (fd >= 0 && (::fstat(fd, &opened) != 0 || major(opened.st_dev) != st.stx_dev_major ||
                        minor(opened.st_dev) != st.stx_dev_minor || opened.st_ino != st.stx_ino)) {
            ::close(fd);
            fd = -1;
            errno = ENXIO;
        }
    }
    const int error = errno;
    ::close(handle);
    errno = error;
    return fd;
}

bool OnCloseDisk(int fd)
{
    if (fd >= 0)
        ::close(fd);
    return true;
}

bool writeFully(int fd, const unsigned char* data, qint64 len, qint64 offset, qint64* moved)
{
    int tries = 0; // calls in a row that moved nothing
    while (len > 0) {
        const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(len), offset);
        if (n < 0) {
            if (isTransientError(errno) && ++tries < kTransientRetries)
                continue;
            return false;
        }
        tries = 0;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        len -= n;
        offset += n;
        if (moved)
            *moved += n;
    }
    return true;
}

bool readFully(int fd, unsigned char* data, qint64 len, qint64 offset)
{
    int tries = 0;
    while (len > 0) {
        const ssize_t n = ::pread(fd, data, static_cast<size_t>(len), offset);
        if (n < 0) {
            if (isTransientError(errno) && ++tries < kTransientRetries)
                continue;
            return false;
        }
        tries = 0;
        if (n == 0) {
            errno = ENODATA; // the file ended before the range did: what was written is not there
            return false;
        }
        data += n;
        len -= n;
        offset += n;
    }
    return true;
}

// ---------------------------------------------------------------- pass table

bool hasPassSequence(int algorithm)
{
    return !sequenceFor(algorithm).empty();
}

bool lastPassIsRandom(int algorithm)
{
    const std::vector<Step>& steps = sequenceFor(algorithm);
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (step->kind == Step::Current)
            return false;
        if (step->kind == Step::Pass)
            return step->code == 'R' || step->code == 'H';
    }
    return false;
}

bool hasVerifyFlag(int algorithm)
{
    return static_cast<unsigned>(algorithm) < 25u && ((0x1BD9003u >> algorithm) & 1u);
}

int passWriteCount(int algorithm)
{
    int n = 0;
    for (const Step& s : sequenceFor(algorithm))
        n += (s.kind == Step::Pass || s.kind == Step::Current) ? 1 : 0;
    return n;
}

bool WipeNow(WipeContext& ctx, qint64 offset, qint64& length, int algorithm)
{
    const std::vector<Step>& steps = sequenceFor(algorithm);
    if (steps.empty() || ctx.fd < 0 || !ctx.isAllocated())
        return false;
    int checks = 0;
    for (const Step& s : steps)
        checks += (s.kind == Step::Check || s.kind == Step::FinalCheck) ? 1 : 0;
    ctx.writesInChunk = passWriteCount(algorithm) + checks + ctx.readsAfterSequence;
    ctx.writesDone = 0;
    for (const Step& s : steps) {
        if (ctx.passLog)
            ctx.passLog->append(s.token);
        bool ok = false;
        switch (s.kind) {
        case Step::Pass:
            ok = writePass(ctx, offset, length, makePass(ctx, s));
            break;
        case Step::Current:
            ok = writePass(ctx, offset, length, ctx.lastPass);
            break;
        case Step::Check:
            ok = Verification(ctx, offset, length, true, false);
            break;
        case Step::FinalCheck:
            ok = Verification(ctx, offset, length, true, true);
            break;
        }
        if (!ok)
            return false;
        if (length == 0) // the volume had no room left for this chunk
            return true;
    }
    return true;
}

// ---------------------------------------------------------------- verification

bool Verification(WipeContext& ctx, qint64 offset, qint64 length, bool readBack, bool confirm)
{
    if (ctx.fd < 0 || !ctx.isAllocated())
        return false;
    if (length <= 0)
        return true;
    if (readBack) {
        if (compareRange(ctx, offset, length) != Compare::Equal)
            return recover(ctx, offset, length);
        if (!confirm)
            return true;
        return flush(ctx) ? true : recover(ctx, offset, length);
    }
    if (!flush(ctx))
        return recover(ctx, offset, length);
    if (!confirm)
        return true;
    return compareRange(ctx, offset, length) == Compare::Equal;
}

qint64 verifyInterval(qint64 sizeBasis, qint64 chunkLength, int mode)
{
    if (chunkLength <= 0)
        return 1;
    const qint64 scaled = sizeBasis * 512;
    const qint64 units = scaled / chunkLength;
    const bool large = scaled >= (qint64(1) << 30) - chunkLength;
    switch (mode) {
    case 1:
        return large ? std::max<qint64>(1, units / 1000) : 100;
    case 2:
        return large ? std::max<qint64>(1, units / 10000) : 10;
    default:
        return std::max<qint64>(1, units / 100);
    }
}

bool wipeChunk(WipeContext& ctx, qint64 offset, qint64& length, int algorithm, int mode,
               const ChunkPlan& plan, bool* sequenceOk)
{
    // Whether the check after the sequence reads the chunk back (below), for the progress.
    bool readsAfter = false;
    if (hasVerifyFlag(algorithm))
        readsAfter = plan.first || plan.last || plan.periodic;
    else if (mode == 1 || mode == 2)
        readsAfter = plan.first || plan.last || plan.periodic;
    else if (mode == 0)
        readsAfter = plan.first || plan.last || plan.milestone;
    ctx.readsAfterSequence = readsAfter ? 1 : 0;
    const bool ok = WipeNow(ctx, offset, length, algorithm);
    ctx.readsAfterSequence = 0;
    if (sequenceOk)
        *sequenceOk = ok;
    if (ok && length == 0)
        return false;
    if (ok && hasVerifyFlag(algorithm)) {
        if (plan.first || plan.last || plan.periodic)
            return Verification(ctx, offset, length, true, false);
        return true;
    }
    if (ok) {
        if (mode == 1 || mode == 2)
            return Verification(ctx, offset, length, false, plan.first || plan.last || plan.periodic);
        if (mode == 0)
            return Verification(ctx, offset, length, false, plan.first || plan.last || plan.milestone);
        return true;
    }
    if (!hasPassSequence(algorithm) || ctx.stopped)
        return false;
    // The sequence broke off: write what the buffer holds once more and make sure it landed.
    const int brokeWith = ctx.lastError;
    const int brokeAt = ctx.lastStep;
    if (length <= 0 || !WipeNow(ctx, offset, length, 17))
        return false;
    if (!Verification(ctx, offset, length, false, true))
        return false;
    // Saved: what broke the sequence stays the reason the owner gives, also
    // when the second write met the end of a volume being filled.
    ctx.lastError = brokeWith;
    ctx.lastStep = brokeAt;
    return true;
}

ChunkSchedule::ChunkSchedule(qint64 sizeBasis, qint64 chunkLength, int mode)
    : m_basis(sizeBasis), m_chunk(chunkLength), m_interval(verifyInterval(sizeBasis, chunkLength, mode))
{
}

ChunkPlan ChunkSchedule::plan(qint64 offset) const
{
    ChunkPlan p;
    p.first = offset == 0;
    p.last = offset < m_basis && m_basis - offset <= m_chunk;
    p.periodic = m_counter % m_interval == 0;
    p.milestone = m_milestone == (m_basis > 0 ? offset * 100 / m_basis : 100);
    return p;
}

void ChunkSchedule::advance(const ChunkPlan& plan)
{
    ++m_counter;
    if (plan.milestone)
        ++m_milestone; // one step per chunk at most: once passed, a percent is never caught up
}
