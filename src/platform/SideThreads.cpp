#include "platform/SideThreads.h"

#include <sched.h>

namespace SideThreads {

int currentCore()
{
    return ::sched_getcpu();
}

void leaveCore(int core)
{
    if (core < 0 || core >= CPU_SETSIZE)
        return;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // With two cores the side threads would share the one left, and the
    // window's thread, which waits for some of their work, would wait longer.
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(core, &allowed) ||
        CPU_COUNT(&allowed) < 3)
        return;
    CPU_CLR(core, &allowed);
    // A failure leaves the thread where the kernel put it, as without this.
    ::sched_setaffinity(0, sizeof allowed, &allowed);
}

namespace {

void* runBody(void* body)
{
    const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(body));
    (*work)();
    return nullptr;
}

} // namespace

Thread::Thread(int core, std::function<void()> body)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const bool known = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0;
    const int cores = known ? CPU_COUNT(&allowed) : 0;
    const bool away = known && core >= 0 && core < CPU_SETSIZE && CPU_ISSET(core, &allowed) && cores >= 2;
    pthread_attr_t attributes;
    const bool attributed = ::pthread_attr_init(&attributes) == 0;
    if (attributed && away) {
        cpu_set_t others = allowed;
        CPU_CLR(core, &others);
        // Without it the thread begins where the kernel puts it, as any thread.
        ::pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
    }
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
