// Memory for scene objects and their components, handed out in blocks of one size from large
// chunks. What a scene load makes one after another (an object, then its sprite and touch area,
// then the next object) sits side by side in memory in that order, so the frame's walks over the
// hierarchy, the tweens and the trigger pass read memory in one direction instead of hopping over
// everything else the load allocated in between. Freed blocks are used again for the same size;
// once every block of a size is free, its chunks are handed out again from the start, so the next
// scene is laid out in load order too.
#pragma once

#include <cstddef>

namespace cp::block_pool {

void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;

// A base whose class-specific new and delete take memory from the pool.
struct Pooled {
  static void* operator new(std::size_t size) { return Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { Release(block, size); }
};

}  // namespace cp::block_pool
