#include "platform/triggers.h"

#include <algorithm>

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
  world.ForEachObject([&](Object& o) {
    TouchArea* t = o.Find<TouchArea>();
    if (!t || !t->enabled || !o.IsActiveInScene()) return;
    areas.push_back(&o);
    if (t->trigger) triggers.push_back(&o);
  });
  // Every area's box once per frame, not once per trigger: nothing moves until the hooks below run.
  std::vector<Bounds>& bounds = bounds_;
  bounds.clear();
  if (!triggers.empty())
    for (Object* a : areas) bounds.push_back(a->TouchBounds());
  // Touching pairs, sorted by key; entered ones in the order the triggers found them.
  std::vector<std::pair<uint64_t, uint64_t>>& now = now_;
  now.clear();
  std::vector<std::pair<ObjectId, ObjectId>> entered = std::move(entered_);
  entered.clear();
  for (Object* t : triggers) {
    Bounds tb = t->TouchBounds();
    for (size_t i = 0; i < areas.size(); ++i) {
      Object* a = areas[i];
      if (a == t) continue;
      uint64_t ka = Key(t->Id()), kb = Key(a->Id());
      std::pair<uint64_t, uint64_t> key = std::minmax(ka, kb);
      auto at = std::lower_bound(now.begin(), now.end(), key);
      if (at != now.end() && *at == key) continue;
      if (!tb.Overlaps2D(bounds[i])) continue;
      now.insert(at, key);
      if (!std::binary_search(overlaps_.begin(), overlaps_.end(), key)) entered.push_back({t->Id(), a->Id()});
    }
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
