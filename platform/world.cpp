#include "platform/world.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <stdexcept>

#include "platform/scene.h"

namespace cp {

namespace {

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
      rng_(options_.seed),
      scheduler_(*this) {
  trace_.SetClock([this] { return clockTime_.load(std::memory_order_relaxed); });
  traceOpen_ = options_.trace.empty() || trace_.OpenFile(options_.trace);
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
  scheduler_.DropRoutines();
  rootsSweptLater_ = true;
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
    slot.object->inScene_ = p->inScene_;
  } else {
    (staging_ ? staging_->roots : roots_).push_back(id);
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
  std::erase(staging_ ? staging_->roots : roots_, root);
  (staging_ ? staging_->templates : templateRoots_).push_back(root);
  o->active_ = false;
  RefreshInScene(*o);
  listsDirty_ = true;
}

void World::RefreshInScene(Object& object) {
  const Object* parent = Get(object.parent_);
  bool now = object.active_ && (!parent || parent->inScene_);
  if (now == object.inScene_) return;
  object.inScene_ = now;
  for (ObjectId c : object.children_)
    if (Object* child = Get(c)) RefreshInScene(*child);
}

template <class Visit>
void World::WalkSubtree(ObjectId top, Visit&& visit) const {
  std::vector<ObjectId> stack = BorrowIds();
  stack.push_back(top);
  while (!stack.empty()) {
    Object* o = Get(stack.back());
    stack.pop_back();
    if (o && visit(*o)) stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
  }
  ReturnIds(std::move(stack));
}

namespace {

bool Stepped(const Object& o) {
  return o.Find<Animator>() || o.Find<Particles>() || o.Find<ScratchReveal>();
}

bool Touchable(const Object& o) {
  return o.Find<TouchArea>() || o.Find<Image>() || o.Find<RawImage>() || o.Find<UiButton>();
}

// Where an object stands in the hierarchy: its ancestors from the root down, and the root's place
// among the scene's roots.
struct Place {
  static constexpr size_t kDepth = 64;
  std::array<const Object*, kDepth> chain;
  size_t depth = 0;
  size_t root = 0;
};

}  // namespace

const World::ObjectLists& World::Lists() const {
  if (listsDirty_) RebuildLists();
  if (listsStale_) CompactLists();
  return lists_;
}

void World::RebuildLists() const {
  lists_.stepped.clear();
  lists_.touchable.clear();
  ForEachObject([&](Object& o) {
    o.listed_ = 0;
    if (Stepped(o)) {
      lists_.stepped.push_back(o.id_);
      o.listed_ |= kStepped;
    }
    if (Touchable(o)) {
      lists_.touchable.push_back(o.id_);
      o.listed_ |= kTouchable;
    }
  });
  listsDirty_ = false;
  listsStale_ = 0;
}

void World::CompactLists() const {
  auto gone = [this](ObjectId id) { return !Get(id); };
  std::erase_if(lists_.stepped, gone);
  std::erase_if(lists_.touchable, gone);
  listsStale_ = 0;
}

void World::OnComponentAdded(Object& object) {
  // A scene being built is listed whole when it takes over.
  if (staging_ || listsDirty_) return;
  if (((object.listed_ & kStepped) || !Stepped(object)) &&
      ((object.listed_ & kTouchable) || !Touchable(object)))
    return;
  ListSubtree(object, false);
}

void World::OnMoved(Object& object) {
  if (staging_ || listsDirty_) return;
  // The subtree's entries come out (marked, then dropped in one pass over each list) and go back
  // in where the subtree now stands.
  bool any = false;
  WalkSubtree(object.id_, [&](Object& o) {
    if (o.listed_) {
      o.listed_ = kMoving;
      any = true;
    }
    return true;
  });
  if (!any) return;
  auto moving = [this](ObjectId id) {
    const Object* o = Get(id);
    return o && (o->listed_ & kMoving);
  };
  std::erase_if(lists_.stepped, moving);
  std::erase_if(lists_.touchable, moving);
  ListSubtree(object, true);
}

void World::ListSubtree(Object& top, bool wholeSubtree) {
  // Where `o` stands; false when it is not in the scene (a template, a scene still being built),
  // which the lists leave out as the walk over the scene does, or when it stands too deep.
  auto placeOf = [this](const Object& o, Place& p) {
    size_t n = 0;
    for (const Object* a = &o; a; a = Get(a->parent_)) {
      if (n == Place::kDepth) {
        p.depth = n + 1;
        return false;
      }
      p.chain[n++] = a;
    }
    std::reverse(p.chain.begin(), p.chain.begin() + static_cast<std::ptrdiff_t>(n));
    p.depth = n;
    auto it = std::find(roots_.begin(), roots_.end(), p.chain[0]->id_);
    p.root = static_cast<size_t>(it - roots_.begin());
    return it != roots_.end();
  };
  // True when a comes before b in the walk over the scene.
  auto before = [](const Place& a, const Place& b) {
    size_t n = std::min(a.depth, b.depth), i = 0;
    while (i < n && a.chain[i] == b.chain[i]) ++i;
    if (i == n) return a.depth < b.depth;  // an ancestor comes before its descendants
    if (i == 0) return a.root < b.root;
    for (ObjectId c : a.chain[i - 1]->children_) {
      if (c == a.chain[i]->id_) return true;
      if (c == b.chain[i]->id_) return false;
    }
    return false;
  };
  Place at;
  if (!placeOf(top, at)) {
    if (at.depth > Place::kDepth) {
      listsDirty_ = true;  // too deep to place: the next look walks the scene
    } else if (wholeSubtree) {
      WalkSubtree(top.id_, [](Object& o) {
        o.listed_ = 0;
        return true;
      });
    }
    return;
  }
  if (listsStale_) CompactLists();
  // The subtree's objects that belong in each list, in hierarchy order (just `top` when only it
  // changed), then each run put in at the first entry that does not come before `top`: the
  // subtree's entries are next to each other in the lists, as in the walk.
  std::vector<ObjectId> stepped = BorrowIds(), touchable = BorrowIds();
  WalkSubtree(top.id_, [&](Object& o) {
    o.listed_ &= ~kMoving;
    if (!(o.listed_ & kStepped) && Stepped(o)) {
      stepped.push_back(o.id_);
      o.listed_ |= kStepped;
    }
    if (!(o.listed_ & kTouchable) && Touchable(o)) {
      touchable.push_back(o.id_);
      o.listed_ |= kTouchable;
    }
    return wholeSubtree;
  });
  auto place = [&](std::vector<ObjectId>& list, const std::vector<ObjectId>& run) {
    if (run.empty()) return;
    Place other;
    auto it = std::partition_point(list.begin(), list.end(), [&](ObjectId id) {
      const Object* o = Get(id);
      return o && placeOf(*o, other) && before(other, at);
    });
    list.insert(it, run.begin(), run.end());
  };
  place(lists_.stepped, stepped);
  place(lists_.touchable, touchable);
  ReturnIds(std::move(stepped));
  ReturnIds(std::move(touchable));
}

std::vector<ObjectId> World::BorrowIds() const {
  if (spareIds_.empty()) return {};
  std::vector<ObjectId> ids = std::move(spareIds_.back());
  spareIds_.pop_back();
  ids.clear();
  return ids;
}

void World::ReturnIds(std::vector<ObjectId>&& ids) const {
  if (ids.capacity() == 0) return;
  if (spareIds_.size() == spareIds_.capacity() && spareIds_.capacity() >= 64)
    return;  // nested deeper than ever
  spareIds_.push_back(std::move(ids));
}

bool World::IsTemplate(const Object& object) const {
  const Object* root = &object;
  while (Object* p = Get(root->parent_)) root = p;
  return std::find(templateRoots_.begin(), templateRoots_.end(), root->id_) != templateRoots_.end();
}

void World::ForEachObject(const std::function<void(Object&)>& fn) const {
  // The walk borrows a spare stack and hands it back, so walks allocate only when nested deeper
  // than before.
  std::vector<ObjectId> stack = BorrowIds();
  stack.assign(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    ObjectId id = stack.back();
    stack.pop_back();
    Object* o = Get(id);
    if (!o) continue;
    fn(*o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  ReturnIds(std::move(stack));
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
  return CopyDef(*o.def_, parent, &o);
}

Obj World::CopyDef(const ObjectDef& def, Obj parent, Object* source) {
  ++liveBuilding_;
  ObjectId id;
  try {
    id = BuildCopy(*this, sceneDef_.get(), def, parent.Id(), source);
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
      if (t->name == templateName) return CopyDef(*t, parent, nullptr);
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
  pendingScriptRemoval_.push_back({script->object_, script->serial_});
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
  if (staging_) {
    staging_->scripts.push_back(raw);  // listed once the scene it belongs to takes over
    return;
  }
  raw->listed_ = allScripts_.size();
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
  std::vector<ObjectId> order = BorrowIds();
  WalkSubtree(root.id_, [&](Object& o) {
    if (&o != &root && !o.active_) return false;
    order.push_back(o.id_);
    return true;
  });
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
  ReturnIds(std::move(order));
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
  scheduler_.RunDueCalls();
  scheduler_.RunDueRoutines();
  stepper_.Step(*this, dt);
  triggers_.Run(*this);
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
  scheduler_.AddCall(script.object_, script.serial_, op, seconds);
}

bool World::HasTimedCall(const Script& script, const std::string& op) const {
  return scheduler_.HasCall(script.serial_, op);
}

void World::CancelTimedCalls(const Script& script, const std::string& op) {
  scheduler_.CancelCalls(script.serial_, op);
}

RoutineId World::AddRoutine(Script& script, Routine routine) {
  if (!script.IsActive()) {
    // Like the players' engine, a routine cannot start on an inactive script: it is given an id
    // like any other and never runs.
    RoutineId id = scheduler_.StartRoutine(script.object_, script.serial_, Routine());
    Fault(&script, "StartRoutine", "routine started while the script's object is inactive");
    return id;
  }
  return scheduler_.StartRoutine(script.object_, script.serial_, std::move(routine));
}

void World::StopRoutine(RoutineId id) {
  scheduler_.StopRoutine(id);
}

void World::StopRoutines(const Script& script) {
  scheduler_.StopRoutines(script.serial_);
}

void World::EndOfFrame() {
  DestroyPending();
  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    LoadSceneNow(name);
  }
}

void World::DestroyPending() {
  // Removed scripts go first, then destroyed objects, each possibly queueing more.
  // Each pass swaps the queues with lists kept between frames, so neither loses its storage (a
  // scene loaded by a hook meanwhile carries out its own with lists of its own).
  std::vector<PendingRemoval> nestedScripts;
  std::vector<ObjectId> nestedObjects;
  const bool nested = std::exchange(inDestroyPending_, true);
  while (!pendingScriptRemoval_.empty() || !pendingDestroy_.empty()) {
    std::vector<PendingRemoval>& scripts = nested ? nestedScripts : removing_;
    scripts.clear();
    scripts.swap(pendingScriptRemoval_);
    for (const PendingRemoval& r : scripts) {
      Object* o = Get(r.object);
      if (!o) continue;  // destroyed first, and the script with it
      auto it = std::find_if(o->scripts_.begin(), o->scripts_.end(),
                             [&](const std::unique_ptr<Script>& p) { return p->serial_ == r.serial; });
      if (it == o->scripts_.end()) continue;
      Script* s = it->get();
      Guard(s, "OnDestroyed", [&] { s->OnDestroyed(); });
      Unlist(s);
      std::erase_if(o->scripts_, [s](const std::unique_ptr<Script>& p) { return p.get() == s; });
      scriptsDirty_ = true;
    }
    std::vector<ObjectId>& objects = nested ? nestedObjects : destroying_;
    objects.clear();
    objects.swap(pendingDestroy_);
    for (ObjectId id : objects) DestroyNow(id);
  }
  inDestroyPending_ = nested;
  if (scriptsDirty_) {
    CompactScripts();
  }
}

void World::Unlist(Script* s) {
  if (s->listed_ < allScripts_.size() && allScripts_[s->listed_] == s)
    allScripts_[s->listed_] = nullptr;
  else
    std::replace(allScripts_.begin(), allScripts_.end(), s, static_cast<Script*>(nullptr));
}

void World::CompactScripts() {
  std::erase(allScripts_, nullptr);
  for (size_t i = 0; i < allScripts_.size(); ++i) allScripts_[i]->listed_ = i;
  scriptsDirty_ = false;
}

void World::DestroyNow(ObjectId id) {
  Object* o = Get(id);
  if (!o) return;
  if (o->IsActiveInScene()) {
    o->active_ = false;  // deactivation hooks for the whole subtree
    RefreshInScene(*o);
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
    Unlist(s.get());
  }
  scriptsDirty_ = true;
  tweens_.KillAllOf(id);
  if (AudioSource* a = o->Find<AudioSource>(); a && audio_) audio_->Stop(id);
  // Only an object without a parent is a root (children go first, so a parent outlives them): a
  // scene's teardown does not search the roots for each of its objects.
  if (Object* p = Get(o->parent_)) {
    std::erase(p->children_, id);
  } else if (!rootsSweptLater_) {
    std::erase(roots_, id);
    std::erase(templateRoots_, id);
  }
  if (o->listed_) ++listsStale_;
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
  return LoadSceneFrom(name, [&] { return ReadScene(*this, content_.ScenePath(name)); });
}

bool World::LoadSceneText(const std::string& json, const std::string& label) {
  return LoadSceneFrom(label, [&] { return ParseScene(*this, json, label); });
}

bool World::LoadSceneFrom(const std::string& label,
                          const std::function<std::shared_ptr<const SceneDef>()>& read) {
  try {
    SwapScene(read());
  } catch (const SceneError& e) {
    loadError_ = e.what();
    Log(std::string("Scene '") + label + "' was not loaded: " + e.what());
    trace_.Emit(
        "fault",
        {{"script", "scene loader"}, {"object", label}, {"operation", "load"}, {"message", e.what()}});
    return false;
  }
  return true;
}

void World::SwapScene(std::shared_ptr<const SceneDef> def) {
  // The new objects are made and every value of the file checked as it is read, beside the scene
  // that is running: a mistake anywhere leaves that scene exactly as it was.
  Staging staged;
  staging_ = &staged;
  ++liveBuilding_;
  try {
    BuildScene(*this, *def);
  } catch (...) {
    staging_ = nullptr;
    --liveBuilding_;
    for (ObjectId id : staged.templates) DiscardNow(id);
    for (ObjectId id : staged.roots) DiscardNow(id);
    throw;
  }
  staging_ = nullptr;
  --liveBuilding_;
  CommitStored();  // what the last scene stored is on disk before the next one starts
  {
    // The roots that go stay listed (naming nothing once destroyed) and are taken out in one pass
    // afterwards: taking each out as it goes would move all the roots after it.
    const bool outer = std::exchange(rootsSweptLater_, true);
    for (ObjectId root : std::vector<ObjectId>(roots_)) {
      Object* o = Get(root);
      if (o && !o->keep_) DestroyNow(root);
    }
    for (ObjectId t : std::exchange(templateRoots_, {})) DestroyNow(t);
    rootsSweptLater_ = outer;
    std::erase_if(roots_, [this](ObjectId id) { return !Get(id); });
  }
  if (scriptsDirty_) {
    CompactScripts();
  }
  triggers_.Clear();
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
  roots_.insert(roots_.end(), staged.roots.begin(), staged.roots.end());
  templateRoots_.insert(templateRoots_.end(), staged.templates.begin(), staged.templates.end());
  for (Script* s : staged.scripts) {
    s->listed_ = allScripts_.size();
    allScripts_.push_back(s);
  }
  RebuildLists();
  drawRoom_ = 64;
  auto drawn = [](const Object& o) {
    return (o.Find<SpriteRenderer>() ? 1 : 0) + (o.Find<Image>() ? 1 : 0) + (o.Find<RawImage>() ? 1 : 0) +
           (o.Find<Text>() ? 1 : 0) + (o.Find<ScratchReveal>() ? 2 : 0) +
           (o.Find<Particles>() ? Particles::kMaxLive : 0);
  };
  auto named = [](const Object& o) {
    const NamedTweens* nt = o.Find<NamedTweens>();
    return nt ? nt->entries.size() : 0;
  };
  size_t namedTweens = 0;
  ForEachObject([&](Object& o) {
    drawRoom_ += drawn(o);
    namedTweens += named(o);
  });
  {
    std::vector<ObjectId> stack(templateRoots_.begin(), templateRoots_.end());
    while (!stack.empty()) {
      const Object* o = Get(stack.back());
      stack.pop_back();
      if (!o) continue;
      drawRoom_ += 2 * drawn(*o);
      namedTweens += 2 * named(*o);
      stack.insert(stack.end(), o->children_.begin(), o->children_.end());
    }
  }
  // The tweens' storage grows now rather than in a frame, where a large allocation has the heap
  // gather up every small block the load freed (a millisecond after a big scene).
  tweens_.Reserve(tweens_.Count() + namedTweens + kFrameRoom, slots_.size() + kFrameRoom);
  // So do the object slots, for the objects scripts make, and the list of free ones.
  if (freeSlots_.size() < kFrameRoom) slots_.reserve(slots_.size() + kFrameRoom - freeSlots_.size());
  freeSlots_.reserve(slots_.capacity());
  trace_.Emit("scene", {{"name", sceneName_}});
  for (ObjectId r : staged.roots)
    if (Object* o = Get(r); o && o->IsActiveInScene()) Notify(*o, true);
  // What the new scene destroyed as it started (the copies of a kept singleton, a sound bank with
  // all its clips) goes with the load, not at the end of its first frame.
  DestroyPending();
}

void World::DiscardNow(ObjectId id) {
  Object* o = Get(id);
  if (!o) return;
  for (ObjectId c : o->children_) DiscardNow(c);
  Slot& slot = slots_[id.index];
  slot.object.reset();
  if (++slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(id.index);
  --liveObjects_;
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
  // An app off the screen may be killed without another word.
  if (paused) CommitStored();
}

void World::CommitStored() {
  settings_->Commit();
  analytics_->Commit();
}

void World::Log(const std::string& line) {
  trace_.Emit("log", {{"text", line}});
}

void World::LogEvent(std::string_view name) {
  trace_.Emit("event", {{"name", name}});
  analytics_->Submit(name);
  if (analyticsSink_) analyticsSink_(std::string(name));
}

int World::RandomInt(int lo, int hi) {
  return rng_.Int(lo, hi);
}

float World::RandomFloat(float lo, float hi) {
  return rng_.Float(lo, hi);
}

}  // namespace cp
