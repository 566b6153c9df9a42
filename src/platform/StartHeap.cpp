#include "platform/StartHeap.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Larger blocks are mapped apart from the heap and given back when freed.
constexpr std::size_t kMapThreshold = 4 * 1024 * 1024;

} // namespace

bool StartHeap::prepare(std::size_t bytes)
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
    if (bytes == 0 || bytes >= kMapThreshold)
        return false;
    // A page of the heap comes into being at its first touch, one fault per
    // page: in a virtual machine about ten microseconds each, six
    // milliseconds for one window's backing picture alone. The kernel makes
    // a range ready in one call at a fraction of that. The block is taken
    // from the heap's end, made ready and given back, and what the thread
    // asks for next is carved from it.
    void* block = std::malloc(bytes);
    if (!block)
        return false;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t from = (start + page - 1) / page * page;
    const std::uintptr_t to = (start + bytes) / page * page;
    // A kernel older than 5.14 refuses: the pages then come one by one.
    const bool ready = to > from && ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0;
    std::free(block);
    return ready;
}
