#include "platform/block_pool.h"

#include <mutex>
#include <new>
#include <vector>

namespace cp::block_pool {

namespace {

// The sanitizers must see each block's life on its own to catch a use after free.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;         // block sizes are rounded up to this
constexpr std::size_t kLargest = 1024;     // larger blocks come from the global heap
constexpr std::size_t kChunk = 64u << 10;  // bytes a size takes from the heap at a time

struct Size {
  std::vector<char*> chunks;
  std::size_t chunk = 0;  // the chunk being handed out, and how far
  std::size_t used = 0;
  void* free = nullptr;  // freed blocks, each holding the next
  std::size_t live = 0;
};

struct Pools {
  std::mutex mutex;
  Size sizes[kLargest / kGrain + 1];
};

Pools& Get() {
  // Never destroyed: objects of worlds that outlive main() still give their blocks back.
  static Pools* pools = new Pools;
  return *pools;
}

}  // namespace

void* Allocate(std::size_t size) {
  if (!kPooled || size > kLargest) return ::operator new(size);
  const std::size_t block = (size + kGrain - 1) / kGrain * kGrain;
  Pools& pools = Get();
  std::lock_guard lock(pools.mutex);
  Size& s = pools.sizes[block / kGrain];
  ++s.live;
  if (s.free) {
    void* b = s.free;
    s.free = *static_cast<void**>(b);
    return b;
  }
  const std::size_t perChunk = kChunk / block;
  if (s.chunk == s.chunks.size() || s.used == perChunk) {
    if (s.chunk < s.chunks.size() && s.used == perChunk) ++s.chunk;
    if (s.chunk == s.chunks.size()) {
      try {
        s.chunks.push_back(static_cast<char*>(::operator new(perChunk* block)));
      } catch (...) {
        --s.live;
        throw;
      }
    }
    s.used = 0;
  }
  return s.chunks[s.chunk] + block * s.used++;
}

void Release(void* b, std::size_t size) noexcept {
  if (!b) return;
  if (!kPooled || size > kLargest) {
    ::operator delete(b);
    return;
  }
  const std::size_t block = (size + kGrain - 1) / kGrain * kGrain;
  Pools& pools = Get();
  std::lock_guard lock(pools.mutex);
  Size& s = pools.sizes[block / kGrain];
  *static_cast<void**>(b) = s.free;
  s.free = b;
  if (--s.live == 0) {
    // All free: start again at the first chunk, in order.
    s.free = nullptr;
    s.chunk = 0;
    s.used = 0;
  }
}

}  // namespace cp::block_pool
