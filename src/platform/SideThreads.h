#pragma once

#include <future>
#include <utility>

// Work the window's thread hands to threads of their own while it goes on
// (the fonts' set-up, pictures, the records' first look at the start).
//
// The kernel may place a new thread on the very core of the thread that
// started it, and then both take turns there while other cores stay idle:
// the window's thread waits in the queue behind work meant to run beside it.
// A side thread therefore leaves the core its starter was on when it began.
namespace SideThreads {

// The core the calling thread runs on now; -1 when the system cannot say.
int currentCore();

// Lets the calling thread run anywhere it may now except `core`. Nothing
// changes when `core` is -1 or the thread may run on fewer than two others.
void leaveCore(int core);

// Runs `work` on a thread of its own that leaves `core`; its result comes
// through the future.
template<class Work>
auto startAwayFrom(int core, Work work) -> std::future<decltype(work())>
{
    return std::async(std::launch::async, [core, work = std::move(work)]() mutable {
        leaveCore(core);
        return work();
    });
}

// Runs `work` on a thread of its own that leaves the caller's core.
template<class Work>
auto start(Work work) -> std::future<decltype(work())>
{
    return startAwayFrom(currentCore(), std::move(work));
}

} // namespace SideThreads
