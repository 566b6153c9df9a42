#pragma once

#include <cstddef>

// The heap of the start's window thread.
namespace StartHeap {

// The largest block the heap itself still serves (larger ones are mapped
// apart from it): more than the window's thread takes from the heap up to
// its first window shown, that window's backing picture (928 by 654 pixels
// of four bytes, 2.4 MB) among it.
constexpr std::size_t kFirstWindowBytes = 4032 * 1024;

// Keeps the blocks of a few megabytes the windows' pictures use in the heap
// once freed, and takes the next `bytes` of the heap (none for 0), which a
// thread of its own makes ready and gives back: what the calling thread
// asks for from then on is carved from memory already there.
void prepare(std::size_t bytes);

// Waits until the block taken is ready and given back; false when none was
// taken.
bool ready();

} // namespace StartHeap
