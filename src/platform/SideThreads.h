#pragma once

#include <functional>
#include <future>
#include <memory>
#include <utility>

#include <pthread.h>

// Work the window's thread hands to threads of their own while it goes on
// (the fonts' set-up, pictures, the records' first look at the start).
//
// The kernel puts a new thread on the core of the thread that made it, and
// there it waits until that thread blocks or its time slice ends, however
// many other cores are idle: work meant to run beside the window's thread
// would begin only when the window's thread stops for it. A side thread is
// therefore placed away from its starter's core before its first
// instruction; with three cores or more it stays away for good, so the two
// never take turns there.
namespace SideThreads {

// The core the calling thread runs on now; -1 when the system cannot say.
int currentCore();

// Lets the calling thread run anywhere it may now except `core`. Nothing
// changes when `core` is -1 or the thread may run on fewer than two others.
// For threads made elsewhere (a QThread, the records' set-up thread, which
// is known by its id), which can only move once they run.
void leaveCore(int core);

// A running thread of a side's work, joined when the object goes: whoever
// holds the last handle of the work waits for its thread, as with
// std::async. Work the system gives no thread for runs at once in the
// caller.
class Thread
{
public:
    Thread(int core, std::function<void()> body);
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

private:
    pthread_t m_id{};
    bool m_started = false;
};

// Runs `work` on a thread of its own placed away from `core`; its result
// comes through the future, whose end waits for the thread.
template<class Work>
auto startAwayFrom(int core, Work work) -> std::future<decltype(work())>
{
    using Result = decltype(work());
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> done = task->get_future();
    auto thread = std::make_shared<Thread>(core, [task] { (*task)(); });
    return std::async(std::launch::deferred,
                      [done = std::move(done), thread = std::move(thread)]() mutable { return done.get(); });
}

// Runs `work` on a thread of its own placed away from the caller's core.
template<class Work>
auto start(Work work) -> std::future<decltype(work())>
{
    return startAwayFrom(currentCore(), std::move(work));
}

} // namespace SideThreads
