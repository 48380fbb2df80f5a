#include "platform/world.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <stdexcept>

#include "platform/scene.h"

namespace cp {

namespace {
uint64_t Key(ObjectId id) {
  return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

// The live worlds. An object reference names its world by slot and generation rather than by
// address, so a reference kept after its world has gone finds nothing instead of freed memory.
// Slots are claimed and released under the mutex; a reference reads its slot without locking.
struct WorldSlot {
  std::atomic<World*> world{nullptr};
  std::atomic<uint32_t> generation{0};
};
constexpr size_t kWorldSlots = 4096;  // worlds alive at the same time; slot 0 is never used
std::array<WorldSlot, kWorldSlots> gWorldSlots;
std::mutex gWorldSlotsMutex;

}  // namespace

Obj::Obj(World* world, ObjectId id) : id_(id) {
  if (world) {
    worldSlot_ = world->worldSlot_;
    worldGeneration_ = world->worldGeneration_;
  }
}

World* Obj::GetWorld() const {
  if (worldSlot_ == 0) return nullptr;
  const WorldSlot& slot = gWorldSlots[worldSlot_];
  if (slot.generation.load(std::memory_order_acquire) != worldGeneration_) return nullptr;
  return slot.world.load(std::memory_order_relaxed);
}

Object* Obj::Get() const {
  if (id_.generation == 0) return nullptr;
  World* world = GetWorld();
  return world ? world->Get(id_) : nullptr;
}

Object* Obj::operator->() const {
  Object* o = Get();
  if (!o)
    throw ScriptFault(id_.generation == 0 ? "use of an empty object reference" : "use of a destroyed object");
  return o;
}

World::World(WorldOptions options)
    : options_(std::move(options)),
      content_(options_.contentDir),
      device_(trace_),
      tweens_(*this),
      rng_(options_.seed) {
  trace_.SetClock([this] { return clockTime_.load(std::memory_order_relaxed); });
  auto log = [this](const std::string& line) { Log(line); };
  settings_ = options_.dataDir.empty() ? std::make_unique<Settings>()
                                       : std::make_unique<Settings>(options_.dataDir, log);
  analytics_ = std::make_unique<Analytics>(options_.dataDir, log);
  settings_->OnChange([this](const std::string& key, int value) {
    trace_.Emit("setting", {{"key", key}, {"value", value}});
  });
  device_.UseSimulatedClock(1798761600, [this] { return time_; });  // 2027-01-01 00:00 UTC
  slots_.emplace_back();  // index 0 is never used, so a zero id is always empty
  std::lock_guard lock(gWorldSlotsMutex);
  for (size_t i = 1; i < kWorldSlots; ++i) {
    WorldSlot& slot = gWorldSlots[i];
    if (slot.world.load(std::memory_order_relaxed)) continue;
    uint32_t generation = slot.generation.load(std::memory_order_relaxed) + 1;
    if (generation == 0) generation = 1;
    slot.world.store(this, std::memory_order_relaxed);
    slot.generation.store(generation, std::memory_order_release);
    worldSlot_ = static_cast<uint32_t>(i);
    worldGeneration_ = generation;
    return;
  }
  throw std::runtime_error("more than " + std::to_string(kWorldSlots - 1) + " worlds at once");
}

World::~World() {
  for (auto& r : routines_) r.routine = Routine();
  for (ObjectId root : std::vector<ObjectId>(roots_)) DestroyNow(root);
  for (ObjectId t : std::vector<ObjectId>(templateRoots_)) DestroyNow(t);
  // Attached services go last, newest first: scripts may still have reached them while being destroyed.
  frameStart_.clear();
  while (!attached_.empty()) attached_.pop_back();
  // From here on every reference into this world reads as empty.
  std::lock_guard lock(gWorldSlotsMutex);
  WorldSlot& slot = gWorldSlots[worldSlot_];
  slot.generation.store(slot.generation.load(std::memory_order_relaxed) + 1, std::memory_order_release);
  slot.world.store(nullptr, std::memory_order_relaxed);
}

// --- objects ---------------------------------------------------------------------------------------

Object* World::Get(ObjectId id) const {
  if (id.index == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.index];
  return s.generation == id.generation ? s.object.get() : nullptr;
}

Obj World::Create(const std::string& name, Obj parent) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  ObjectId id{index, slot.generation};
  slot.object = std::make_unique<Object>(*this, id, name);
  ++liveObjects_;
  if (Object* p = parent.Get()) {
    slot.object->parent_ = p->id_;
    p->children_.push_back(id);
    slot.object->ui_ = p->ui_;
  } else {
    roots_.push_back(id);
  }
  return Obj(this, id);
}

void World::SetRoot(Object& object, bool isRoot) {
  if (isRoot) {
    if (std::find(roots_.begin(), roots_.end(), object.id_) == roots_.end()) roots_.push_back(object.id_);
  } else {
    std::erase(roots_, object.id_);
  }
}

void World::HideTemplate(ObjectId root) {
  Object* o = Get(root);
  if (!o) return;
  std::erase(roots_, root);
  templateRoots_.push_back(root);
  o->active_ = false;
}

bool World::IsTemplate(const Object& object) const {
  const Object* root = &object;
  while (Object* p = Get(root->parent_)) root = p;
  return std::find(templateRoots_.begin(), templateRoots_.end(), root->id_) != templateRoots_.end();
}

void World::ForEachObject(const std::function<void(Object&)>& fn) const {
  // The walk borrows the spare stack and hands it back, so walks allocate only when nested.
  std::vector<ObjectId> stack = std::move(spareWalk_);
  stack.assign(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    ObjectId id = stack.back();
    stack.pop_back();
    Object* o = Get(id);
    if (!o) continue;
    fn(*o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  spareWalk_ = std::move(stack);
}

Obj World::Find(const std::string& name) const {
  Obj found;
  ForEachObject([&](Object& o) {
    if (!found && o.Name() == name && o.IsActiveInScene()) found = o.Self();
  });
  return found;
}

Obj World::FindAny(const std::string& name) const {
  Obj found;
  ForEachObject([&](Object& o) {
    if (!found && o.Name() == name) found = o.Self();
  });
  return found;
}

Obj World::FindPath(const std::string& path) const {
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (ObjectId r : roots_) {
    Object* o = Get(r);
    if (!o || o->Name() != first) continue;
    if (slash == std::string::npos) return o->Self();
    if (Obj c = o->FindChild(path.substr(slash + 1))) return c;
  }
  return {};
}

Script* World::FindScriptByClass(const std::string& className, bool includeInactive) const {
  for (Script* s : allScripts_) {
    if (!s || s->removed_ || !s->class_) continue;
    bool match = s->class_->name == className || std::find(s->class_->bases.begin(), s->class_->bases.end(),
                                                           className) != s->class_->bases.end();
    if (!match) continue;
    if (s->IsActive()) return s;
    if (includeInactive && Get(s->object_) && !IsTemplate(*Get(s->object_))) return s;
  }
  return nullptr;
}

Obj World::Copy(Obj original, Obj parent) {
  Object& o = *original;
  if (!o.def_)
    throw ScriptFault("object '" + o.Path() + "' was not made from scene data and cannot be copied");
  ++liveBuilding_;
  ObjectId id;
  try {
    id = BuildCopy(*this, sceneDef_.get(), *o.def_, parent.Id(), &o);
  } catch (...) {
    --liveBuilding_;
    throw;
  }
  --liveBuilding_;
  Object* copy = Get(id);
  if (copy->IsActiveInScene()) Notify(*copy, true);
  return copy->Self();
}

Obj World::CopyTemplate(const std::string& templateName, Obj parent) {
  if (sceneDef_)
    for (auto& t : sceneDef_->templates)
      if (t->name == templateName) {
        ++liveBuilding_;
        ObjectId id;
        try {
          id = BuildCopy(*this, sceneDef_.get(), *t, parent.Id(), nullptr);
        } catch (...) {
          --liveBuilding_;
          throw;
        }
        --liveBuilding_;
        Object* copy = Get(id);
        if (copy->IsActiveInScene()) Notify(*copy, true);
        return copy->Self();
      }
  throw ScriptFault("the scene has no template named '" + templateName + "'");
}

void World::Destroy(Obj object) {
  Object* o = object.Get();
  if (!o || o->destroying_) return;
  o->destroying_ = true;
  pendingDestroy_.push_back(o->id_);
}

void World::RemoveScriptLater(Script* script) {
  if (!script || script->removed_) return;
  script->removed_ = true;
  pendingScriptRemoval_.push_back(script);
  Object* o = Get(script->object_);
  if (script->activeNotified_ && o) {
    script->activeNotified_ = false;
    Guard(script, "OnDeactivated", [&] { script->OnDeactivated(); });
  }
  StopRoutines(*script);
  CancelTimedCalls(*script, {});
}

void World::AttachScript(Object& object, std::unique_ptr<Script> script, const ScriptClass* cls) {
  script->world_ = this;
  script->object_ = object.id_;
  script->serial_ = nextSerial_++;
  script->class_ = cls;
  Script* raw = script.get();
  object.scripts_.push_back(std::move(script));
  allScripts_.push_back(raw);
  // A script added to an object that is already in the scene starts at once.
  if (object.IsActiveInScene() && !object.destroying_ && liveBuilding_ == 0) {
    raw->created_ = true;
    Guard(raw, "OnCreated", [&] { raw->OnCreated(); });
    if (raw->enabled_ && !raw->removed_) {
      raw->activeNotified_ = true;
      Guard(raw, "OnActivated", [&] { raw->OnActivated(); });
    }
  }
}

// --- activation ----------------------------------------------------------------------------------

void World::OnActivityChanged(Object& object, bool wasActiveInScene) {
  bool now = object.IsActiveInScene();
  if (now != wasActiveInScene) Notify(object, now);
}

void World::Notify(Object& root, bool nowActive) {
  std::vector<ObjectId> order;
  std::vector<ObjectId> stack{root.id_};
  while (!stack.empty()) {
    ObjectId id = stack.back();
    stack.pop_back();
    Object* o = Get(id);
    if (!o || (o != &root && !o->active_)) continue;
    order.push_back(id);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  for (ObjectId id : order) {
    Object* o = Get(id);
    if (!o || o->IsActiveInScene() != nowActive) continue;  // changed again by an earlier hook
    if (nowActive) {
      if (Animator* a = o->Find<Animator>()) a->Rewind();
      if (NamedTweens* nt = o->Find<NamedTweens>())
        for (auto& e : nt->entries)
          if (e.autoPlay && !e.live.generation) e.live = tweens_.Start(o->Self(), e.spec, false);
      if (AudioSource* a = o->Find<AudioSource>(); a && a->playOnStart && a->enabled) a->Play();
      if (Particles* p = o->Find<Particles>(); p && p->playOnStart && p->enabled) p->Play();
    } else {
      if (AudioSource* a = o->Find<AudioSource>(); a && a->playing) a->Stop();
    }
    for (size_t i = 0; i < o->scripts_.size(); ++i) {
      Script* s = o->scripts_[i].get();
      if (s->removed_) continue;
      if (nowActive) {
        if (!s->created_) {
          s->created_ = true;
          Guard(s, "OnCreated", [&] { s->OnCreated(); });
        }
        if (s->enabled_ && !s->activeNotified_ && !s->removed_ && Get(id) && Get(id)->IsActiveInScene()) {
          s->activeNotified_ = true;
          Guard(s, "OnActivated", [&] { s->OnActivated(); });
        }
      } else {
        StopRoutines(*s);
        if (s->activeNotified_) {
          s->activeNotified_ = false;
          Guard(s, "OnDeactivated", [&] { s->OnDeactivated(); });
        }
      }
      o = Get(id);
      if (!o) break;
    }
  }
}

void World::OnScriptEnabledChanged(Script& s) {
  Object* o = Get(s.object_);
  if (!o || !o->IsActiveInScene() || s.removed_ || !s.created_) return;
  if (s.enabled_ && !s.activeNotified_) {
    s.activeNotified_ = true;
    Guard(&s, "OnActivated", [&] { s.OnActivated(); });
  } else if (!s.enabled_ && s.activeNotified_) {
    s.activeNotified_ = false;
    Guard(&s, "OnDeactivated", [&] { s.OnDeactivated(); });
  }
}

// --- the frame -----------------------------------------------------------------------------------

void World::Step(float dt) {
  frameTime_ = dt;
  time_ += dt;
  clockTime_.store(time_, std::memory_order_relaxed);
  ++frames_;
  for (size_t i = 0; i < frameStart_.size(); ++i) Guard(nullptr, "frame start", frameStart_[i]);
  executor_.Drain([this](const std::function<void()>& work) { Guard(nullptr, "main-thread work", work); });
  DeliverPointer();
  RunFirstRuns();
  RunFrames();
  RunTimers();
  RunRoutines();
  StepComponents(dt);
  RunTriggers();
  EndOfFrame();
}

void World::RunFirstRuns() {
  for (size_t i = 0; i < allScripts_.size(); ++i) {
    Script* s = allScripts_[i];
    if (!s || s->started_ || !s->created_ || !s->IsActive()) continue;
    s->started_ = true;
    Guard(s, "OnFirstRun", [&] { s->OnFirstRun(); });
  }
}

void World::RunFrames() {
  size_t n = allScripts_.size();
  for (size_t i = 0; i < n; ++i) {
    Script* s = allScripts_[i];
    if (!s || !s->started_ || !s->IsActive()) continue;
    Guard(s, "OnFrame", [&] { s->OnFrame(); });
  }
}

void World::AddTimedCall(Script& script, const std::string& op, float seconds) {
  timedCalls_.push_back({script.object_, script.serial_, op, time_ + std::max(0.f, seconds), timedOrder_++});
}

bool World::HasTimedCall(const Script& script, const std::string& op) const {
  return std::any_of(timedCalls_.begin(), timedCalls_.end(),
                     [&](const TimedCall& c) { return c.serial == script.serial_ && c.op == op; });
}

void World::CancelTimedCalls(const Script& script, const std::string& op) {
  std::erase_if(timedCalls_,
                [&](const TimedCall& c) { return c.serial == script.serial_ && (op.empty() || c.op == op); });
}

void World::RunTimers() {
  if (timedCalls_.empty()) return;
  std::vector<TimedCall> due;
  std::erase_if(timedCalls_, [&](const TimedCall& c) {
    if (c.due > time_ + 1e-9) return false;
    due.push_back(c);
    return true;
  });
  std::sort(due.begin(), due.end(), [](const TimedCall& a, const TimedCall& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& c : due) {
    Script* s = ResolveScript(Obj(this, c.object), c.serial);
    if (!s) continue;
    CallOp(*s, c.op, {});
  }
}

RoutineId World::AddRoutine(Script& script, Routine routine) {
  RunningRoutine r{{nextRoutine_++}, script.object_, script.serial_, std::move(routine)};
  RoutineId id = r.id;
  if (!script.IsActive()) {
    // Like the players' engine, a routine cannot start on an inactive script.
    Fault(&script, "StartRoutine", "routine started while the script's object is inactive");
    return id;
  }
  if (ResumeRoutine(r)) routines_.push_back(std::move(r));
  return id;
}

bool World::ResumeRoutine(RunningRoutine& r) {
  auto h = r.routine.handle();
  if (!h || h.done()) return false;
  RoutineId outerId = runningRoutine_;
  uint64_t outerSerial = runningSerial_;
  runningRoutine_ = r.id;
  runningSerial_ = r.serial;
  h.resume();
  runningRoutine_ = outerId;
  runningSerial_ = outerSerial;
  bool stopped = stoppedRoutines_.erase(r.id.value) > 0;
  auto& p = h.promise();
  if (p.error) {
    Script* s = ResolveScript(Obj(this, r.object), r.serial);
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
      Fault(s, "routine", e.what());
    } catch (...) {
      Fault(s, "routine", "unknown error");
    }
    return false;
  }
  if (h.done() || stopped) return false;
  r.wake = time_ + p.waitSeconds;
  r.wakeFrame = frames_;
  return true;
}

void World::StopRoutine(RoutineId id) {
  if (id.value && id == runningRoutine_) stoppedRoutines_.insert(id.value);
  for (auto& r : routines_)
    if (r.id == id) r.dead = true;
}

void World::StopRoutines(const Script& script) {
  if (runningRoutine_.value && runningSerial_ == script.serial_)
    stoppedRoutines_.insert(runningRoutine_.value);
  for (auto& r : routines_)
    if (r.serial == script.serial_) r.dead = true;
}

void World::RunRoutines() {
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    if (routines_[i].dead) continue;
    bool due = routines_[i].routine.handle().promise().waitFrame ? routines_[i].wakeFrame < frames_
                                                                 : routines_[i].wake <= time_ + 1e-9;
    if (!due) continue;
    RunningRoutine r = std::move(routines_[i]);
    routines_[i].dead = true;
    if (ResumeRoutine(r)) {
      routines_[i] = std::move(r);
    }
  }
  std::erase_if(routines_, [](const RunningRoutine& r) { return r.dead; });
}

void World::StepComponents(float dt) {
  tweens_.Update(dt);
  std::vector<ObjectId>& animated = scratchAnimated_;
  animated.clear();
  ForEachObject([&](Object& o) {
    if (!o.IsActiveInScene()) return;
    if (Animator* a = o.Find<Animator>(); a && a->enabled && a->current >= 0) animated.push_back(o.id_);
    if (Particles* p = o.Find<Particles>(); p && (p->playing || !p->live.empty())) StepParticles(o, *p, dt);
    if (ScratchReveal* s = o.Find<ScratchReveal>(); s && s->enabled && input_.Held()) RubScratch(o, *s);
  });
  for (ObjectId id : animated) {
    Object* o = Get(id);
    if (!o || !o->IsActiveInScene()) continue;
    Animator* a = o->Find<Animator>();
    if (a && a->enabled) Guard(nullptr, "animation", [&] { StepAnimator(*o, *a, dt); });
  }
}

// The pointer rubs the surface's current layer where it is, in the layer's natural pixels.
void World::RubScratch(Object& o, ScratchReveal& s) {
  if (s.layers.empty()) return;
  const std::string& top = s.layers[std::min<size_t>(s.layers.size() - 1, static_cast<size_t>(s.layer))];
  Vec3 scale = o.LossyScale();
  if (scale.x == 0 || scale.y == 0) return;
  Vec3 p = camera_.ScreenToWorld(input_.Position()), at = o.Position();
  float a = -o.Euler().z * 3.14159265f / 180.f, c = std::cos(a), sn = std::sin(a);
  float dx = p.x - at.x, dy = p.y - at.y;
  Vec2 local{(dx * c - dy * sn) / scale.x * Content::kPixelsPerUnit,
             (dx * sn + dy * c) / scale.y * Content::kPixelsPerUnit};
  float radius = s.brush * 2 / (std::abs(scale.x) + std::abs(scale.y)) * Content::kPixelsPerUnit;
  s.Rub(local, radius, content_.SpritePixels(top));
}

void World::StepParticles(Object& o, Particles& p, float dt) {
  p.time += dt;
  if (p.playing) {
    if (!p.loop && p.time >= p.duration) {
      p.playing = false;
    } else {
      p.carry += p.rate * dt;
      int n = static_cast<int>(p.carry);
      p.carry -= static_cast<float>(n);
      EmitParticles(o, p, n);
    }
  }
  for (auto& q : p.live) {
    q.age += dt;
    q.pos = q.pos + q.vel * dt;
    q.vel.y -= 2.f * dt;
  }
  std::erase_if(p.live, [](const Particles::Particle& q) { return q.age >= q.life; });
}

void World::EmitParticles(Object& o, Particles& p, int n) {
  constexpr size_t kMaxLive = 96;
  Vec3 origin = o.Position();
  float base = std::atan2(p.direction.y, p.direction.x);
  for (int i = 0; i < n && p.live.size() < kMaxLive; ++i) {
    float a = base + RandomFloat(-0.5f, 0.5f) * p.spread * 3.14159265f / 180.f;
    float v = p.speed * RandomFloat(0.6f, 1.2f);
    p.live.push_back({origin, {std::cos(a) * v, std::sin(a) * v, 0}, 0, p.life * RandomFloat(0.7f, 1.1f)});
  }
}

void World::RunTriggers() {
  // The lists are members kept from frame to frame, so a frame of steady overlaps allocates nothing.
  std::vector<Object*>& areas = scratchAreas_;
  std::vector<Object*>& triggers = scratchTriggers_;
  areas.clear();
  triggers.clear();
  ForEachObject([&](Object& o) {
    TouchArea* t = o.Find<TouchArea>();
    if (!t || !t->enabled || !o.IsActiveInScene()) return;
    areas.push_back(&o);
    if (t->trigger) triggers.push_back(&o);
  });
  // Every area's box once per frame, not once per trigger: nothing moves until the hooks below run.
  std::vector<Bounds>& bounds = scratchBounds_;
  bounds.clear();
  if (!triggers.empty())
    for (Object* a : areas) bounds.push_back(a->TouchBounds());
  // Touching pairs, sorted by key; entered ones in the order the triggers found them.
  std::vector<std::pair<uint64_t, uint64_t>>& now = scratchOverlaps_;
  now.clear();
  std::vector<std::pair<ObjectId, ObjectId>> entered = std::move(scratchEntered_);
  entered.clear();
  for (Object* t : triggers) {
    Bounds tb = t->TouchBounds();
    for (size_t i = 0; i < areas.size(); ++i) {
      Object* a = areas[i];
      if (a == t) continue;
      uint64_t ka = Key(t->id_), kb = Key(a->id_);
      std::pair<uint64_t, uint64_t> key = std::minmax(ka, kb);
      auto at = std::lower_bound(now.begin(), now.end(), key);
      if (at != now.end() && *at == key) continue;
      if (!tb.Overlaps2D(bounds[i])) continue;
      now.insert(at, key);
      if (!std::binary_search(overlaps_.begin(), overlaps_.end(), key)) entered.push_back({t->id_, a->id_});
    }
  }
  std::swap(overlaps_, now);
  for (auto& [a, b] : entered) {
    for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
      Object* o = Get(self);
      if (!o) continue;
      for (size_t i = 0; i < o->scripts_.size(); ++i) {
        Script* s = o->scripts_[i].get();
        if (!s->IsActive()) continue;
        Obj other_obj(this, other);
        Guard(s, "OnTriggerEntered", [&] { s->OnTriggerEntered(other_obj); });
        o = Get(self);
        if (!o) break;
      }
    }
  }
  scratchEntered_ = std::move(entered);
}

void World::EndOfFrame() {
  // Removed scripts go first, then destroyed objects, each possibly queueing more.
  while (!pendingScriptRemoval_.empty() || !pendingDestroy_.empty()) {
    auto scripts = std::move(pendingScriptRemoval_);
    pendingScriptRemoval_.clear();
    for (Script* s : scripts) {
      Object* o = Get(s->object_);
      if (!o) continue;
      Guard(s, "OnDestroyed", [&] { s->OnDestroyed(); });
      std::replace(allScripts_.begin(), allScripts_.end(), s, static_cast<Script*>(nullptr));
      std::erase_if(o->scripts_, [s](const std::unique_ptr<Script>& p) { return p.get() == s; });
      scriptsDirty_ = true;
    }
    auto objects = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (ObjectId id : objects) DestroyNow(id);
  }
  if (scriptsDirty_) {
    std::erase(allScripts_, nullptr);
    scriptsDirty_ = false;
  }
  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    LoadSceneNow(name);
  }
}

void World::DestroyNow(ObjectId id) {
  Object* o = Get(id);
  if (!o) return;
  if (o->IsActiveInScene()) {
    o->active_ = false;  // deactivation hooks for the whole subtree
    Notify(*o, false);
    o = Get(id);
    if (!o) return;
  }
  for (ObjectId c : std::vector<ObjectId>(o->children_)) DestroyNow(c);
  o = Get(id);
  if (!o) return;
  for (auto& s : o->scripts_) {
    if (!s->removed_) {
      Script* raw = s.get();
      raw->removed_ = true;
      Guard(raw, "OnDestroyed", [&] { raw->OnDestroyed(); });
      StopRoutines(*raw);
      CancelTimedCalls(*raw, {});
    }
    std::replace(allScripts_.begin(), allScripts_.end(), s.get(), static_cast<Script*>(nullptr));
  }
  scriptsDirty_ = true;
  tweens_.KillAllOf(id);
  if (AudioSource* a = o->Find<AudioSource>(); a && audio_) audio_->Stop(id);
  if (Object* p = Get(o->parent_)) std::erase(p->children_, id);
  std::erase(roots_, id);
  std::erase(templateRoots_, id);
  Slot& slot = slots_[id.index];
  slot.object.reset();
  if (++slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(id.index);
  --liveObjects_;
}

// --- scenes --------------------------------------------------------------------------------------

void World::LoadScene(const std::string& name) {
  pendingScene_ = name;
  trace_.Emit("scene", {{"name", name}, {"phase", "requested"}});
}

bool World::LoadSceneNow(const std::string& name) {
  std::shared_ptr<const SceneDef> def;
  try {
    def = ReadScene(*this, content_.ScenePath(name));
  } catch (const SceneError& e) {
    loadError_ = e.what();
    Log(std::string("Scene '") + name + "' was not loaded: " + e.what());
    trace_.Emit("fault",
                {{"script", "scene loader"}, {"object", name}, {"operation", "load"}, {"message", e.what()}});
    return false;
  }
  SwapScene(std::move(def));
  return true;
}

bool World::LoadSceneText(const std::string& json, const std::string& label) {
  std::shared_ptr<const SceneDef> def;
  try {
    def = ParseScene(*this, json, label);
  } catch (const SceneError& e) {
    loadError_ = e.what();
    Log(std::string("Scene '") + label + "' was not loaded: " + e.what());
    trace_.Emit(
        "fault",
        {{"script", "scene loader"}, {"object", label}, {"operation", "load"}, {"message", e.what()}});
    return false;
  }
  SwapScene(std::move(def));
  return true;
}

void World::SwapScene(std::shared_ptr<const SceneDef> def) {
  for (ObjectId root : std::vector<ObjectId>(roots_)) {
    Object* o = Get(root);
    if (o && !o->keep_) DestroyNow(root);
  }
  for (ObjectId t : std::exchange(templateRoots_, {})) DestroyNow(t);
  if (scriptsDirty_) {
    std::erase(allScripts_, nullptr);
    scriptsDirty_ = false;
  }
  overlaps_.clear();
  pressed_ = {};
  sceneDef_ = def;
  sceneName_ = def->name;
  if (def->camera.is_object()) {
    if (def->camera.contains("position")) {
      auto& p = def->camera["position"];
      camera_.position = {p[0].get<float>(), p[1].get<float>(), 0};
    }
    camera_.halfHeight = def->camera.value("halfHeight", 5.f);
  } else {
    camera_.position = {};
    camera_.halfHeight = 5;
  }
  ++liveBuilding_;
  std::vector<ObjectId> roots = BuildScene(*this, *def);
  --liveBuilding_;
  trace_.Emit("scene", {{"name", sceneName_}});
  for (ObjectId r : roots)
    if (Object* o = Get(r); o && o->IsActiveInScene()) Notify(*o, true);
}

// --- calls and faults ----------------------------------------------------------------------------

void World::CallOp(Script& script, const std::string& op, const Value& arg) {
  const OpInfo* info = script.class_ ? script.class_->FindOp(op) : nullptr;
  if (!info) {
    Fault(&script, op, "no operation named '" + op + "'");
    return;
  }
  Guard(&script, op.c_str(), [&] { info->call(script, arg); });
}

void World::Call(const SceneCall& call) {
  Guard(nullptr, "scene call", [&] {
    Object& target = *call.target;
    if (call.setActive >= 0) {
      target.SetActive(call.setActive == 1);
    } else if (!call.tween.empty()) {
      target.RestartTween(call.tween);
    } else if (!call.op.empty()) {
      target.Call(call.op, call.arg);
    }
  });
}

void World::Fault(Script* script, const std::string& operation, const std::string& message) {
  std::string name = script ? script->ClassName() : "engine";
  Object* o = script ? Get(script->object_) : nullptr;
  FaultAt(name, o ? o->Path() : (script ? "(destroyed object)" : "-"), operation, message);
}

void World::FaultAt(const std::string& scriptName, const std::string& objectPath,
                    const std::string& operation, const std::string& message) {
  std::string line =
      "Script fault in " + scriptName + " on '" + objectPath + "' during " + operation + ": " + message;
  trace_.Emit("fault", {{"script", scriptName},
                        {"object", objectPath},
                        {"operation", operation},
                        {"message", message},
                        {"text", line}});
}

// --- app lifecycle and services ------------------------------------------------------------------

void World::SetAppPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  trace_.Emit("app", {{"paused", paused}});
  for (size_t i = 0; i < allScripts_.size(); ++i) {
    Script* s = allScripts_[i];
    if (!s || !s->IsActive()) continue;
    Guard(s, "OnAppPaused", [&] { s->OnAppPaused(paused); });
  }
}

void World::Log(const std::string& line) {
  trace_.Emit("log", {{"text", line}});
}

void World::LogEvent(const std::string& name) {
  trace_.Emit("event", {{"name", name}});
  analytics_->Submit(name);
  if (analyticsSink_) analyticsSink_(name);
}

int World::RandomInt(int lo, int hi) {
  return rng_.Int(lo, hi);
}

float World::RandomFloat(float lo, float hi) {
  return rng_.Float(lo, hi);
}

}  // namespace cp
