#include "platform/StartHeap.h"

#include "platform/SideThreads.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Larger blocks are mapped apart from the heap and given back when freed.
constexpr std::size_t kMapThreshold = 4 * 1024 * 1024;

std::future<bool> s_making;

} // namespace

void StartHeap::prepare(std::size_t bytes)
{
    // The windows' pictures are decoded, scaled and blurred at start in
    // buffers of one to a few megabytes that live only for a moment. Served
    // from the heap, the pages of one are used again for the next; mapped
    // fresh from the system each time (glibc's default above 128 KB), every
    // one of them is faulted in anew: a thousand page faults and more for one
    // start to the home screen. Freed heap is given back to the system only
    // past twice that size, so the same pages are not returned and taken
    // again between two pictures either.
    mallopt(M_MMAP_THRESHOLD, kMapThreshold);
    mallopt(M_TRIM_THRESHOLD, 2 * kMapThreshold);
    if (bytes == 0 || bytes >= kMapThreshold || s_making.valid())
        return;
    // A page of the heap comes into being at its first touch: one fault per
    // page, and in a virtual machine a second one at the first write, when
    // the host backs it. Together about ten microseconds a page there, six
    // milliseconds for one window's backing picture alone. The block is
    // taken from the heap's end, and a thread of its own has the kernel make
    // its pages in one call, writes each once and gives it back, while the
    // calling thread goes on: the calling thread never touches it meanwhile.
    void* block = std::malloc(bytes);
    if (!block)
        return;
    s_making = SideThreads::start([block, bytes] {
        const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const auto start = reinterpret_cast<std::uintptr_t>(block);
        const std::uintptr_t from = (start + page - 1) / page * page;
        const std::uintptr_t to = (start + bytes) / page * page;
        // A kernel older than 5.14 refuses: the writes then fault the pages
        // in one by one, still on this thread.
        if (to > from)
            ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
        std::memset(block, 0, bytes);
        std::free(block);
        return true;
    });
}

bool StartHeap::ready()
{
    return s_making.valid() && s_making.get();
}
