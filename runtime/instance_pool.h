#pragma once
// Where instances live: blocks of whole cache lines, one run of them per size, handed out in the
// order asked for. A frame walks its instances in creation order, so instances of one class made
// one after another sit one after another in memory, each starting on a line of its own, and a
// walk over them reads memory in order instead of chasing heap blocks scattered among the
// runtime's other allocations.
#include <cstddef>

namespace rt::instance_pool {

inline constexpr std::size_t kLine = 64;

// A block for an object of `size` bytes, aligned to a cache line. Thread-safe.
void* allocate(std::size_t size);
// Gives back a block from allocate(size), for the next instance of that size.
void release(void* block, std::size_t size) noexcept;

}  // namespace rt::instance_pool
