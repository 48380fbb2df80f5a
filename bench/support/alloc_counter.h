// Counts heap allocations made through operator new on the calling thread, so a benchmark can report
// how many allocations one frame (or one call) makes. Linked into the engine benchmarks, which then
// pay a thread-local increment per allocation.
#pragma once

#include <cstdint>

namespace cp::bench {

// Allocations made on this thread since the program started.
uint64_t Allocations();

// With CHEFPOP_ALLOC_SITES set, the allocations this thread makes between RecordSites(true) and
// RecordSites(false, keep) are tallied by call stack when `keep` (a span that turned out not to
// count, like a frame that loaded a scene, is dropped): each stack counts the spans it allocated
// in. The stacks are printed to stderr at exit, most spans first, as module and offset of each
// call, for addr2line. One thread records at a time.
// Without the variable this does nothing.
void RecordSites(bool on, bool keep = true);

}  // namespace cp::bench
