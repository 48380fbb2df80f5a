#include "platform/triggers.h"

#include <algorithm>
#include <cmath>

#include "platform/radix_sort.h"
#include "platform/world.h"

namespace cp {

namespace {
uint64_t Key(ObjectId id) {
  return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}
}  // namespace

void TriggerZones::Run(World& world) {
  std::vector<Object*>& areas = areas_;
  std::vector<Object*>& triggers = triggers_;
  areas.clear();
  triggers.clear();
  std::vector<uint8_t>& isTrigger = isTrigger_;
  isTrigger.clear();
  for (ObjectId id : world.Lists().touchable) {
    Object* o = world.Get(id);
    TouchArea* t = o ? o->Find<TouchArea>() : nullptr;
    if (!t || !t->enabled || !o->IsActiveInScene()) continue;
    areas.push_back(o);
    isTrigger.push_back(t->trigger);
    if (t->trigger) triggers.push_back(o);
  }
  // Every area's box once per frame, not once per trigger: nothing moves until the hooks below run.
  std::vector<Bounds>& bounds = bounds_;
  bounds.clear();
  std::vector<std::pair<uint64_t, uint64_t>>& now = now_;
  now.clear();
  std::vector<std::pair<ObjectId, ObjectId>> entered = std::move(entered_);
  entered.clear();
  if (!triggers.empty()) {
    // Where each area starts along the sweep's axis, with its index: sorted as pairs, the sort
    // reads one small list instead of looking each area's box up at every comparison.
    std::vector<std::pair<float, uint32_t>>& order = order_;
    order.clear();
    float lowX = INFINITY, highX = -INFINITY, lowY = INFINITY, highY = -INFINITY;
    for (uint32_t i = 0; i < areas.size(); ++i) {
      bounds.push_back(areas[i]->TouchBounds());
      const Bounds& b = bounds.back();
      // A box that is not a number overlaps nothing (and would upset the sort).
      if (std::isnan(b.min.x) || std::isnan(b.max.x) || std::isnan(b.min.y) || std::isnan(b.max.y)) continue;
      order.push_back({0, i});
      lowX = std::min(lowX, b.min.x);
      highX = std::max(highX, b.max.x);
      lowY = std::min(lowY, b.min.y);
      highY = std::max(highY, b.max.y);
    }
    // Sweep along the axis the areas spread wider on: a pair can overlap only while both are open
    // along it. A plain area is tested against the open triggers, a trigger against every open
    // area, so the work follows the triggers and what lies near them.
    const bool alongY = highY - lowY > highX - lowX;
    auto low = [&](uint32_t i) { return alongY ? bounds[i].min.y : bounds[i].min.x; };
    auto high = [&](uint32_t i) { return alongY ? bounds[i].max.y : bounds[i].max.x; };
    for (auto& [start, i] : order) start = low(i);
    // By start, equal starts in hierarchy order (as the list was made): the order a sort of the
    // pairs gives, in time that grows with the number of areas alone. -0 sorts as 0.
    RadixSort(order, spareOrder_, [](const std::pair<float, uint32_t>& e) { return SortableBits(e.first); });
    std::vector<uint32_t>&openAreas = openAreas_, &openTriggers = openTriggers_;
    openAreas.clear();
    openTriggers.clear();
    std::vector<std::pair<uint32_t, uint32_t>>& met = met_;  // (trigger, other) by hierarchy index
    met.clear();
    for (auto [start, i] : order) {
      const Bounds& b = bounds[i];
      auto closed = [&, start = start](uint32_t j) { return high(j) <= start; };
      bool trigger = isTrigger[i];
      // The open areas are only looked at by a trigger, so only a trigger clears out the closed
      // ones: a plain area costs the open triggers, however many areas lie open beside it.
      if (trigger) std::erase_if(openAreas, closed);
      std::erase_if(openTriggers, closed);
      for (uint32_t j : trigger ? openAreas : openTriggers) {
        if (!b.Overlaps2D(bounds[j])) continue;
        // The pair belongs to its trigger that comes first in the hierarchy.
        bool both = trigger && isTrigger[j];
        if (both)
          met.push_back({std::min(i, j), std::max(i, j)});
        else
          met.push_back(trigger ? std::pair{i, j} : std::pair{j, i});
      }
      openAreas.push_back(i);
      if (trigger) openTriggers.push_back(i);
    }
    // Hierarchy order: by trigger, then by the other area.
    std::sort(met.begin(), met.end());
    for (auto [t, a] : met) {
      ObjectId tid = areas[t]->Id(), aid = areas[a]->Id();
      std::pair<uint64_t, uint64_t> key = std::minmax(Key(tid), Key(aid));
      now.push_back(key);
      if (!std::binary_search(overlaps_.begin(), overlaps_.end(), key)) entered.push_back({tid, aid});
    }
    std::sort(now.begin(), now.end());
  }
  std::swap(overlaps_, now);
  for (auto& [a, b] : entered) {
    for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
      Object* o = world.Get(self);
      if (!o) continue;
      for (size_t i = 0; i < o->Scripts().size(); ++i) {
        Script* s = o->Scripts()[i].get();
        if (!s->IsActive()) continue;
        Obj otherObj = world.Handle(other);
        world.Guard(s, "OnTriggerEntered", [&] { s->OnTriggerEntered(otherObj); });
        o = world.Get(self);
        if (!o) break;
      }
    }
  }
  entered_ = std::move(entered);
}

}  // namespace cp
