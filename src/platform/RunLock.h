#pragma once

#include <QString>

// Marks, across processes, that an erasure is running: the holder keeps an
// exclusive lock on a file in the data folder for the length of its run. A
// scheduled run started while the open program erases waits for the mark to go.
// The lock goes with the process, so a crash never leaves a stale mark.
class RunLock
{
public:
    RunLock() = default;
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // Takes the mark without waiting; false when another run holds it.
    bool tryAcquire();
    void release();
    bool held() const { return m_fd >= 0; }

    // True when some run (of this or another process) holds the mark.
    static bool busy();
    // True when a RunLock of this process holds the mark (a lock of another
    // process never counts).
    static bool heldHere();
    // Work an earlier run left behind may be cleared: this process holds the
    // mark, or nobody does (it is taken into `probe` for as long as that lives).
    static bool mayClearLeftovers(RunLock& probe);
    static QString lockPath();

private:
    int m_fd = -1;
};
