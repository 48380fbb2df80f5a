// Replaces the global allocation functions with counting wrappers around malloc and free.
#include "support/alloc_counter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// One counter per thread, so the increment needs no atomic operation and a reading never includes
// another thread's work.
thread_local uint64_t allocations = 0;

// The call stacks of recorded allocations, in a fixed table so that recording allocates nothing.
constexpr int kDepth = 14;
// The table never grows or evicts: once all 8192 slots hold other stacks, Tally drops a new one
// silently.
constexpr size_t kSites = 8192;
struct Site {
  // Stacks are compared by this value alone, never frame by frame.
  uint64_t hash = 0;
  // Zero marks a free slot in sites. Entries in pending keep zero, since only Tally counts.
  uint64_t count = 0;
  int depth = 0;
  std::array<void*, kDepth> pcs{};
};
std::array<Site, kSites> sites;
// The stacks of the span being recorded, tallied only when it is kept.
constexpr size_t kPending = 4096;
// Shared by all threads without a lock, which is why only one may record at a time. Allocations
// past the first 4096 of a span still raise the counter, but their stacks are not kept.
std::array<Site, kPending> pending;
size_t pendingCount = 0;
// inHook stops recursion: if backtrace itself allocates through operator new, that allocation is
// counted but not recorded.
thread_local bool recording = false, inHook = false;

// Finds the slot by linear probing: a hash that lands on slot 8191 tries 0 next. Slots are never
// freed, so reaching an empty one proves the stack is new.
void Tally(const Site& site) {
  for (size_t probe = 0; probe < kSites; ++probe) {
    Site& s = sites[(site.hash + probe) % kSites];
    if (s.count == 0) {
      s = site;
      // The shared increment below then brings a new stack to 1.
      s.count = 0;
    } else if (s.hash != site.hash) {
      continue;
    }
    ++s.count;
    return;
  }
}

void PrintSites() {
  std::array<Site*, kSites> order{};
  size_t n = 0;
  uint64_t total = 0;
  for (Site& s : sites)
    if (s.count) order[n++] = &s, total += s.count;
  // Sorts just the n filled entries; the rest are null and the comparison would dereference them.
  std::sort(order.begin(), order.begin() + n, [](Site* a, Site* b) { return a->count > b->count; });
  std::fprintf(stderr, "alloc-sites: %llu allocations from %zu stacks\n",
               static_cast<unsigned long long>(total), n);
  for (size_t i = 0; i < std::min<size_t>(n, 60); ++i) {
    std::fprintf(stderr, "alloc-site %llu\n", static_cast<unsigned long long>(order[i]->count));
    for (int f = 0; f < order[i]->depth; ++f) {
      Dl_info info{};
      void* pc = order[i]->pcs[f];
      // Frames that dladdr cannot place in a module are left out of the listing.
      if (dladdr(pc, &info) && info.dli_fname) {
        // One before the return address: the call itself, as addr2line wants it.
        std::fprintf(stderr, "  at %s 0x%llx\n", info.dli_fname,
                     static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(pc) -
                                                     reinterpret_cast<uintptr_t>(info.dli_fbase) - 1));
      }
    }
  }
}

// Stores the stack in pending only; whether it reaches sites is decided when the span ends.
void Record() {
  inHook = true;
  std::array<void*, kDepth + 2> pcs{};
  int n = backtrace(pcs.data(), static_cast<int>(pcs.size()));
  // The first two are this function and the allocation function.
  int depth = std::max(0, n - 2);
  uint64_t hash = 1469598103934665603ull;
  // Multiplying after each xor makes the order of the frames matter, not just which frames they
  // are.
  for (int i = 0; i < depth; ++i) hash = (hash ^ reinterpret_cast<uintptr_t>(pcs[i + 2])) * 1099511628211ull;
  if (pendingCount < kPending) {
    Site& s = pending[pendingCount++];
    s.hash = hash;
    s.depth = depth;
    std::copy(pcs.begin() + 2, pcs.begin() + 2 + depth, s.pcs.begin());
  }
  inHook = false;
}

// A zero size becomes 1 because malloc(0) may return null, which would be reported here as a
// failure.
void* Allocate(std::size_t size) {
  ++allocations;
  if (recording && !inHook) Record();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  ++allocations;
  if (recording && !inHook) Record();
  std::size_t a = static_cast<std::size_t>(align);
  // aligned_alloc wants a multiple of the alignment: size 20 at alignment 16 gives 35 / 16 * 16 =
  // 32. Size 0 rounds to 0, so one full alignment unit is requested instead.
  std::size_t rounded = (size + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace cp::bench {

uint64_t Allocations() {
  return allocations;
}

void RecordSites(bool on, bool keep) {
  // Evaluated on the first call only, so later changes to the environment have no effect and
  // PrintSites is registered once.
  static const bool wanted = [] {
    if (!std::getenv("CHEFPOP_ALLOC_SITES")) return false;
    void* warm[2];
    backtrace(warm, 2);  // loads the unwinder now, not inside the first recorded allocation
    std::atexit(PrintSites);
    return true;
  }();
  if (!wanted) return;
  // Each stack counts once per span: the figure is the number of frames it allocated in.
  if (!on && recording && keep)
    for (size_t i = 0; i < pendingCount; ++i) {
      // Looks for the same hash earlier in the span: stacks A, B, A tally A once and B once.
      bool seen = false;
      for (size_t j = 0; j < i && !seen; ++j) seen = pending[j].hash == pending[i].hash;
      if (!seen) Tally(pending[i]);
    }
  // Cleared on start as well as stop, so a dropped or restarted span leaves nothing behind for the
  // next.
  pendingCount = 0;
  recording = on;
}

}  // namespace cp::bench

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
// Calls malloc directly rather than Allocate, because this form must return null on failure
// instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  if (recording && !inHook) Record();
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  if (recording && !inHook) Record();
  return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return AllocateAligned(size, align);
}
// Every form of delete can use free, since both malloc and aligned_alloc memory is released that
// way. Frees are not counted.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
