#include "runtime/instance_pool.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

// Freed blocks are poisoned under AddressSanitizer, so a use after release is still caught.
#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace rt::instance_pool {

namespace {

constexpr std::size_t kSizes = 16;             // runs for objects up to 16 lines; larger go to the heap
constexpr std::size_t kChunkBytes = 64 * 1024;  // a run grows by this much at a time

struct FreeBlock {
  FreeBlock* next;
};

struct Run {
  FreeBlock* free = nullptr;       // released blocks, the last released first
  std::byte* next = nullptr;       // the rest of the newest chunk, never handed out yet
  std::byte* end = nullptr;
};

// Chunks are kept for the life of the process: instances of every runtime share them.
struct Pool {
  std::mutex mutex;
  std::array<Run, kSizes> runs;
  std::vector<std::unique_ptr<std::byte[]>> chunks;

  std::byte* new_chunk() {
    // One line more than a chunk, so the first block can start on a line.
    chunks.push_back(std::make_unique<std::byte[]>(kChunkBytes + kLine));
    auto address = reinterpret_cast<std::uintptr_t>(chunks.back().get());
    return chunks.back().get() + ((kLine - address % kLine) % kLine);
  }
};

Pool& pool() {
  static Pool* the_pool = new Pool();  // never destroyed: instances may outlive static destructors
  return *the_pool;
}

std::size_t lines_for(std::size_t size) { return (size + kLine - 1) / kLine; }

}  // namespace

void* allocate(std::size_t size) {
  const std::size_t lines = lines_for(size);
  if (lines == 0 || lines > kSizes) return ::operator new(size, std::align_val_t{kLine});
  const std::size_t bytes = lines * kLine;
  Pool& p = pool();
  std::lock_guard lock(p.mutex);
  Run& run = p.runs[lines - 1];
  if (FreeBlock* block = run.free) {
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
    run.free = block->next;
    return block;
  }
  if (static_cast<std::size_t>(run.end - run.next) < bytes) {
    run.next = p.new_chunk();
    run.end = run.next + kChunkBytes;
  }
  void* block = run.next;
  run.next += bytes;
  return block;
}

void release(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t lines = lines_for(size);
  if (lines == 0 || lines > kSizes) {
    ::operator delete(block, std::align_val_t{kLine});
    return;
  }
  Pool& p = pool();
  std::lock_guard lock(p.mutex);
  Run& run = p.runs[lines - 1];
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = run.free;
  run.free = freed;
  ASAN_POISON_MEMORY_REGION(block, lines * kLine);
}

}  // namespace rt::instance_pool
