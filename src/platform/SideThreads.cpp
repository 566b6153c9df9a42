#include "platform/SideThreads.h"

#include <sched.h>

namespace SideThreads {

namespace {

// The cores the calling thread may run on (`allowed`) and those of them
// besides `core` (`others`): the number allowed, 0 when the system cannot
// say or `core` is none of them.
int coresBesides(int core, cpu_set_t* allowed, cpu_set_t* others)
{
    CPU_ZERO(allowed);
    if (core < 0 || core >= CPU_SETSIZE || ::sched_getaffinity(0, sizeof *allowed, allowed) != 0 ||
        !CPU_ISSET(core, allowed))
        return 0;
    *others = *allowed;
    CPU_CLR(core, others);
    return CPU_COUNT(allowed);
}

void* runBody(void* body)
{
    const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(body));
    (*work)();
    return nullptr;
}

} // namespace

int currentCore()
{
    return ::sched_getcpu();
}

void leaveCore(int core)
{
    cpu_set_t allowed;
    cpu_set_t others;
    // With two cores the side threads would share the one left, and the
    // window's thread, which waits for some of their work, would wait longer.
    if (coresBesides(core, &allowed, &others) < 3)
        return;
    // A failure leaves the thread where the kernel put it, as without this.
    ::sched_setaffinity(0, sizeof others, &others);
}

Thread::Thread(int core, std::function<void()> body)
{
    cpu_set_t allowed;
    cpu_set_t others;
    const int cores = coresBesides(core, &allowed, &others);
    const bool away = cores >= 2;
    pthread_attr_t attributes;
    const bool attributed = ::pthread_attr_init(&attributes) == 0;
    // Without it the thread begins where the kernel puts it, as any thread.
    if (attributed && away)
        ::pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
    // As leaveCore(): with two cores the thread only begins on the other one.
    std::function<void()> run = std::move(body);
    if (away && cores < 3)
        run = [allowed, inner = std::move(run)] {
            ::sched_setaffinity(0, sizeof allowed, &allowed);
            inner();
        };
    auto* work = new std::function<void()>(std::move(run));
    m_started = ::pthread_create(&m_id, attributed ? &attributes : nullptr, runBody, work) == 0;
    if (attributed)
        ::pthread_attr_destroy(&attributes);
    if (!m_started)
        runBody(work);
}

Thread::~Thread()
{
    if (m_started)
        ::pthread_join(m_id, nullptr);
}

} // namespace SideThreads
