#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <functional>

// The bottom layer of the erasure engine: the overwrite pass table, positioned
// whole-range I/O on a descriptor, and the read-back check.
//
// A "chunk" is the unit the pass table works on: every pass of an algorithm is
// written over one chunk before the next chunk starts, and the read-back
// schedule counts chunks. The chunk is written through a much smaller I/O
// block, so the program never holds a chunk-sized buffer: the content of every
// pass is a pure function of its description (a fill byte, a pattern, or the
// seed of a random stream), which lets the check regenerate exactly what was
// written instead of keeping a copy of it.

// A fast generator (xoshiro256**), seeded once per run. It is not meant for
// secrets; it only has to make overwrite data that does not repeat.
class WipeRandom
{
public:
    WipeRandom();
    explicit WipeRandom(quint64 seed) { reseed(seed); }
    void reseed(quint64 seed);
    // Seeds from the operating system's entropy source.
    void reseedFromSystem();
    quint64 next();
    // Fills len bytes.
    void fill(unsigned char* out, qint64 len);

private:
    quint64 m_s[4];
};

// What one pass writes over a chunk.
struct WipePass
{
    enum Kind {
        Fill,       // every byte is `byte`
        Random,     // a random stream from `seed`
        RandomHigh, // a random stream from `seed`, every byte with its top bit set
        Printable,  // byte i of the chunk is `byte` XOR (i mod 256)
        Triple,     // bytes t0 t1 t2 repeated; the last 1..3 bytes of a full chunk stay 00
    };
    Kind kind = Fill;
    unsigned char byte = 0;
    unsigned char triple[3] = {0, 0, 0};
    quint64 seed = 0;

    // A short label for diagnostics and tests: "00", "FF", "R", "R'", "P" + char code, "T924924".
    QString label() const;
};

// The I/O state of one run: the reusable buffers, the descriptor of the file
// being written and the seams tests use.
struct WipeContext
{
    WipeContext();
    ~WipeContext();
    WipeContext(const WipeContext&) = delete;
    WipeContext& operator=(const WipeContext&) = delete;

    // Allocates the I/O blocks (the write source and the read-back slots)
    // once; false when memory is short. Safe to call again.
    bool allocate();
    void release();
    bool isAllocated() const { return writeBlock != nullptr; }
    // Changes the I/O block size (before allocate()); a multiple of 4096.
    void setBlockSize(qint64 bytes);

    int fd = -1;
    // The descriptor whose writes have all been flushed since its last write
    // (-1: none); a check's flush right after the pass's own one is then done.
    int flushedFd = -1;
    // The range of the last pass, still in the cache until the writes move on.
    struct Range
    {
        int fd = -1;
        qint64 offset = 0;
        qint64 length = 0;
    } pendingDrop;
    qint64 blockSize = 4 * 1024 * 1024;
    // The chunk length the pattern passes are laid out over.
    qint64 chunkSize = 256LL * 1024 * 1024;
    unsigned char* writeBlock = nullptr; // blockSize + 8 bytes: room for the phase of a three-byte pattern
    // A check reads ahead into these while it compares the block before:
    // blockSize bytes each, a whole number of sectors, so a direct read of a
    // short last block rounded up to whole sectors still fits.
    static constexpr int kReadSlots = 3;
    unsigned char* readBlocks[kReadSlots] = {};
    WipeRandom rng;
    // The content of the last pass prepared; the fallback write and the
    // checks compare against it. A fresh run starts with zeros.
    WipePass lastPass;

    // Unused-space fill: a write that finds the volume (or the file's size
    // limit) full ends the chunk there instead of failing it.
    bool mayEndShort = false;
    bool volumeFull = false;   // ENOSPC (or a used-up disk quota) seen
    bool fileLimitHit = false; // EFBIG seen
    int lastError = 0;         // errno of the last failed call
    int lastStep = 0;          // the FailedStep it failed in (with lastError 0 and
                               // WipeStepCompare: the data read back differed)
    bool wroteAny = false;     // a write landed since the owner last cleared it

    // The owner's stop request, read before every block: a stop takes effect
    // within one block, not after a whole chunk of every pass. A pass broken
    // off by it fails, and stopped is set.
    const std::atomic<bool>* stopFlag = nullptr;
    bool stopped = false;
    // Called at the same place, before the stop is looked at: the owner may
    // hold the run there, where a stop would leave the file just as it is.
    std::function<void()> holdPoint;

    // Progress inside a chunk: called after every block written or read
    // back, with the share of the chunk's sweeps done so far (0..1). A sweep
    // is one pass written over the chunk or one read-back of it: on a slow
    // disk a check takes as long as a pass, and the progress keeps moving
    // through it.
    std::function<void(double)> onBlockWritten;
    int writesInChunk = 1; // sweeps planned for the chunk
    int writesDone = 0;    // sweeps finished
    // The read-back the chunk's plan adds after the pass sequence (0 or 1),
    // counted into the sweeps; set by wipeChunk for one chunk.
    int readsAfterSequence = 0;

    // Test seams. beforeReadBack runs when a check is about to read a range
    // back (it has been flushed); readBackHook sees every block read.
    std::function<void(qint64 offset, qint64 len)> beforeReadBack;
    std::function<void(qint64 offset, unsigned char* data, qint64 len)> readBackHook;
    QStringList* passLog = nullptr; // when set, every pass and check is appended by label
    int compareCount = 0;           // read-backs made
    int flushCount = 0;             // flushes made by checks
};

// The step of an erasure a failure happened in, so its row can say which.
enum FailedStep {
    WipeStepNone = 0,
    WipeStepWrite,
    WipeStepFlush,
    WipeStepRead,
    WipeStepCompare, // the data read back was not what was written
    WipeStepOpen,
    WipeStepStat,
    WipeStepRename,
    WipeStepRemove,
    WipeStepTruncate,
};

// How often a call that the system interrupts (EINTR) or asks to be tried
// again (EAGAIN) is made once more before its error stands: a system that
// keeps doing so must not hold the run for ever.
constexpr int kTransientRetries = 64;
// Whether the error is one a call may be tried again after.
inline bool isTransientError(int error)
{
    return error == EINTR || error == EAGAIN;
}
// A full volume to the user: no room left, or no room left for this user.
inline bool isNoRoomError(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// Opens an existing regular file for overwriting, never through a symbolic
// link. Returns the descriptor or -1.
int OnOpenDisk(const char* path);
int OnOpenDiskAt(int dirFd, const char* name);
bool OnCloseDisk(int fd);

// Writes or reads exactly len bytes at offset, continuing short transfers. A
// read that meets the end of the file fails with ENODATA.
bool writeFully(int fd, const unsigned char* data, qint64 len, qint64 offset, qint64* moved = nullptr);
bool readFully(int fd, unsigned char* data, qint64 len, qint64 offset);

// True for the algorithm ids that have a pass sequence (0..20, 23, 24).
bool hasPassSequence(int algorithm);
// True for the ids whose last write is a random stream, which no file
// system's compression makes smaller.
bool lastPassIsRandom(int algorithm);
// The id of the method of one random pass.
constexpr int kOneRandomPass = 6;
// True for the ids whose sequence ends with its own check (and id 21).
bool hasVerifyFlag(int algorithm);
// Number of writes one chunk gets from the algorithm.
int passWriteCount(int algorithm);

// Runs the whole pass sequence of `algorithm` over [offset, offset + length)
// of ctx.fd, flushing the file to the medium after every pass. With
// ctx.mayEndShort a full volume shortens `length` to what fits. False on any
// failed write, flush or check, and at once for an id without passes.
bool WipeNow(WipeContext& ctx, qint64 offset, qint64& length, int algorithm);

// Checks that the range holds the content of ctx.lastPass. readBack compares
// first; otherwise the file is flushed first and compared only when confirm
// is set. A failed flush or mismatch on the roads that allow it leads to one
// rewrite, flush and compare.
bool Verification(WipeContext& ctx, qint64 offset, qint64 length, bool readBack, bool confirm);

// How often the chunk loops compare: one chunk in N, for a size basis S, a
// chunk length B and the verification mode.
qint64 verifyInterval(qint64 sizeBasis, qint64 chunkLength, int mode);

// One chunk of a file or of the unused-space fill: the pass sequence, the
// check the schedule asks for, and the fallback write when the sequence
// failed. Returns whether the chunk's bytes count; *sequenceOk (optional) says
// whether the algorithm's own passes all succeeded.
struct ChunkPlan
{
    bool first = false;
    bool last = false;
    bool periodic = false;
    bool milestone = false;
};
bool wipeChunk(WipeContext& ctx, qint64 offset, qint64& length, int algorithm, int mode,
               const ChunkPlan& plan, bool* sequenceOk = nullptr);

// The check schedule of one file (or one temporary file of the fill): which
// chunk is the first, the last, a periodic one or a percent milestone.
class ChunkSchedule
{
public:
    ChunkSchedule(qint64 sizeBasis, qint64 chunkLength, int mode);
    ChunkPlan plan(qint64 offset) const;
    // After every chunk, whatever its verdict.
    void advance(const ChunkPlan& plan);

private:
    qint64 m_basis;
    qint64 m_chunk;
    qint64 m_interval;
    qint64 m_counter = 0;
    qint64 m_milestone = 0;
};
