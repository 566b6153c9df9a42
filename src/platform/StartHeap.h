#pragma once

#include <cstddef>

// The heap of the start's window thread.
namespace StartHeap {

// What the window's thread takes from the heap up to its first window shown:
// that window's backing picture (928 by 654 pixels of four bytes, 2.4 MB)
// and about a megabyte more.
constexpr std::size_t kFirstWindowBytes = 3584 * 1024;

// Keeps the blocks of a few megabytes the windows' pictures use in the heap
// once freed, and makes the next `bytes` of the heap ready in one step
// (none for 0). True when they were made ready.
bool prepare(std::size_t bytes);

} // namespace StartHeap
