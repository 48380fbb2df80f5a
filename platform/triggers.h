// Trigger zones: touch areas marked `trigger` that tell the scripts of both objects when another
// enabled touch area starts to overlap them. Overlaps are found once a frame, after the components
// have moved; each pair that was not touching in the frame before is told once, to both objects,
// in the order the triggers were found in the hierarchy.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"

namespace cp {

class World;
class Object;

class TriggerZones {
 public:
  // Finds this frame's overlaps and calls OnTriggerEntered for the pairs that have just met.
  void Run(World& world);
  // Forgets every overlap (a new scene starts with none).
  void Clear() { overlaps_.clear(); }

 private:
  std::vector<std::pair<uint64_t, uint64_t>> overlaps_;  // touching pairs by object key, sorted
  // Lists each frame fills, kept from frame to frame so that steady frames allocate nothing.
  std::vector<Object*> areas_, triggers_;
  std::vector<Bounds> bounds_;
  std::vector<uint8_t> isTrigger_;
  std::vector<std::pair<float, uint32_t>> order_, spareOrder_;
  std::vector<uint32_t> openAreas_, openTriggers_;
  std::vector<std::pair<uint32_t, uint32_t>> met_;
  std::vector<std::pair<uint64_t, uint64_t>> now_;
  std::vector<std::pair<ObjectId, ObjectId>> entered_;
};

}  // namespace cp
