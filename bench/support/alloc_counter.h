// Counts heap allocations made through operator new on the calling thread, so a benchmark can report
// how many allocations one frame (or one call) makes. Linked into the engine benchmarks, which then
// pay a thread-local increment per allocation.
#pragma once

#include <cstdint>

namespace cp::bench {

// Allocations made on this thread since the program started.
uint64_t Allocations();

}  // namespace cp::bench
