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

} // namespace SideThreads
