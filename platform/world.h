// The world: every scene object of the running game and the services scripts reach through it.
// One World is one game; tests may run several side by side. Time only moves in Step(dt), which
// runs a frame in this fixed order:
//   1. work posted to the main-thread executor    2. pointer changes, delivered to their objects
//   3. first runs of new scripts                  4. every active script's frame
//   5. timed calls and timed routines that are due 6. tweens, animators and particles
//   7. trigger zones that started to overlap      8. end of frame: destruction, then a scene load
// Any throw from script code is caught at the call, reported once as a fault naming script, object
// and operation, and the frame goes on.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "platform/analytics.h"
#include "platform/content.h"
#include "platform/device.h"
#include "platform/executor.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/settings.h"
#include "platform/stepping.h"
#include "platform/trace.h"
#include "platform/triggers.h"
#include "platform/tween.h"

namespace cp {

struct SceneDef;

// Where sound goes; the window backend plays it, headless it is only traced.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void Play(ObjectId source, const std::string& clip, float volume, bool loop, bool music) = 0;
  virtual void Stop(ObjectId source) = 0;
  virtual void SetVolume(ObjectId source, float volume) = 0;
};

struct WorldOptions {
  std::filesystem::path contentDir;  // the content folder
  std::filesystem::path dataDir;     // stored settings live here; empty keeps them in memory
  uint32_t seed = 1;
  // Where the trace is written from the start ("-" for standard output; empty: nowhere), so that
  // what opening the stored data reports reaches it. TraceOpen() says whether it could be opened.
  std::string trace;
};

class World {
 public:
  explicit World(WorldOptions options);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- time ---
  void Step(float dt);
  double Time() const { return time_; }
  float FrameTime() const { return frameTime_; }
  uint64_t FrameCount() const { return frames_; }

  // --- objects ---
  Obj Create(const std::string& name, Obj parent = {});
  Object* Get(ObjectId id) const {  // inline: every walk over the hierarchy asks it for each object
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.object.get() : nullptr;
  }
  Obj Handle(ObjectId id) { return Obj(this, id); }
  const std::vector<ObjectId>& Roots() const { return roots_; }
  Obj Find(const std::string& name) const;      // first active object with that name
  Obj FindPath(const std::string& path) const;  // "Root/Child/..." active or not
  Obj FindAny(const std::string& name) const;   // first object with that name, active or not
  template <class T>
  T* FindScript(bool includeInactive = false) const;
  Script* FindScriptByClass(const std::string& className, bool includeInactive = false) const;
  void ForEachObject(const std::function<void(Object&)>& fn) const;  // hierarchy order
  // Copies an object made from scene data (or a scene template) under `parent`.
  Obj Copy(Obj original, Obj parent = {});
  Obj CopyTemplate(const std::string& templateName, Obj parent = {});
  void Destroy(Obj object);
  void RemoveScriptLater(Script* script);
  size_t ObjectCount() const { return liveObjects_; }

  // --- scenes ---
  void LoadScene(const std::string& name);  // at the end of this frame
  // Loads a scene now (start-up and tests); returns false with a debug line when it is invalid.
  bool LoadSceneNow(const std::string& name);
  // Loads a scene from JSON text now (tests); `label` names it in errors.
  bool LoadSceneText(const std::string& json, const std::string& label);
  const std::string& SceneName() const { return sceneName_; }
  // Why the last scene that failed to load was refused (file, object, field and problem).
  const std::string& LoadError() const { return loadError_; }
  const SceneDef* CurrentSceneDef() const { return sceneDef_.get(); }

  // --- calls by name and fault reports ---
  void Call(const SceneCall& call);
  void CallOp(Script& script, const std::string& op, const Value& arg);  // reported if it throws
  // Runs fn as `what` of script (or of the engine when script is null), reporting what it throws.
  template <class F>
  void Guard(Script* script, const char* what, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      Fault(script, what, e.what());
    } catch (...) {
      Fault(script, what, "unknown error");
    }
  }
  void Fault(Script* script, const std::string& operation, const std::string& message);
  void FaultAt(const std::string& scriptName, const std::string& objectPath, const std::string& operation,
               const std::string& message);

  // --- app lifecycle ---
  void SetAppPaused(bool paused);
  // Commits the stored settings and the analytics outbox now (their writer threads do it soon after
  // each write); done when the scene changes and when the app is paused.
  void CommitStored();
  bool AppPaused() const { return paused_; }

  // --- services ---
  Settings& settings() { return *settings_; }
  Trace& trace() { return trace_; }
  bool TraceOpen() const { return traceOpen_; }  // false when WorldOptions::trace could not be opened
  Device& device() { return device_; }
  Input& input() { return input_; }
  Camera& camera() { return camera_; }
  const Camera& camera() const { return camera_; }
  Content& content() { return content_; }
  const Content& content() const { return content_; }
  TweenSystem& tweens() { return tweens_; }
  const TweenSystem& tweens() const { return tweens_; }
  MainThreadExecutor& executor() { return executor_; }
  void SetAudio(AudioOut* audio) { audio_ = audio; }
  AudioOut* audio() const { return audio_; }
  void Log(const std::string& line);     // a debug line
  void LogEvent(std::string_view name);  // an analytics event (a literal makes no text)
  void SetAnalyticsSink(std::function<void(const std::string&)> sink) { analyticsSink_ = std::move(sink); }
  Analytics& analytics() { return *analytics_; }  // the analytics client and its durable outbox
  int RandomInt(int lo, int hi);                  // uniform in [lo, hi], both inclusive
  float RandomFloat(float lo, float hi);
  void Reseed(uint32_t seed) { rng_.Seed(seed); }

  // The object that receives pointer presses at a screen point, or empty.
  Obj PickAt(Vec2 screen) const;
  // What the pointer went down on, while it is held (nothing when it went down on nothing).
  Obj PressedObject() { return Obj(this, pressed_); }
  // Where an object sits on the screen (centre of its sprite, touch area or element).
  Vec2 ScreenPositionOf(const Object& o) const;
  // Where an object takes touches, in screen pixels (y down): a UI element's rectangle, or a world
  // object's touch area. PickAt tests presses against the same rectangle of a UI element.
  struct TouchRect {
    Vec2 min, max;
  };
  TouchRect TouchRectOf(const Object& o) const;
  // True when an enabled canvas group above a UI element (or on it) turns its touches off.
  static bool UiBlocked(const Object& o);

  // --- services other platform parts attach (the simulated SDKs, downloaded pictures) ---
  // The world's service of type T, made by `make` on first use; kept until the world's objects are gone.
  template <class T, class Make>
  T& Attached(Make&& make);
  template <class T>
  const T* FindAttached() const;  // nullptr when none was made
  // Runs `fn` at the start of every frame, before the main-thread executor's work.
  void OnFrameStart(std::function<void()> fn) { frameStart_.push_back(std::move(fn)); }

  // Objects with the components a frame steps or tests, in hierarchy order, active or not. Kept up
  // to date as objects change rather than found by walking the scene: an object given such a
  // component is put in its place, a subtree that moves (a new parent, first among its siblings)
  // is taken out and put back where it now stands, and a destroyed object's entry is dropped at
  // the next look (until then it names nothing, and every reader skips what is gone). A new scene
  // is listed by one walk when it takes over. An entry may outlive the component that listed it:
  // readers check the component.
  struct ObjectLists {
    std::vector<ObjectId> stepped;    // an Animator, Particles or a ScratchReveal
    std::vector<ObjectId> touchable;  // a TouchArea, or an Image, RawImage or UiButton
  };
  const ObjectLists& Lists() const;
  // How many items a draw list of this scene may hold: every picture and text of the scene and of
  // its templates (twice, for copies), a full effect for each particle effect. Found when a scene
  // takes over, so that a draw list takes its storage then rather than growing in a frame.
  size_t DrawRoom() const { return drawRoom_; }

  // --- used by objects and scripts (not by game code) ---
  void OnActivityChanged(Object& object, bool wasActiveInScene);
  // Brings the in-scene flag of `object` and, where it changed, of its subtree up to date.
  void RefreshInScene(Object& object);
  void OnComponentAdded(Object& object);  // puts it in the lists its components call for
  void OnMoved(Object& object);           // its subtree's place in the hierarchy changed
  void OnScriptEnabledChanged(Script& script);
  void AttachScript(Object& object, std::unique_ptr<Script> script, const ScriptClass* cls);
  void AddTimedCall(Script& script, const std::string& op, float seconds);
  bool HasTimedCall(const Script& script, const std::string& op) const;
  void CancelTimedCalls(const Script& script, const std::string& op);
  RoutineId AddRoutine(Script& script, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Script& script);
  void SetRoot(Object& object, bool isRoot);
  void HideTemplate(ObjectId root);  // keeps a scene template out of the scene until copied
  bool IsTemplate(const Object& object) const;

 private:
  struct Slot {
    std::unique_ptr<Object> object;
    uint32_t generation = 1;
  };
  void Notify(Object& o, bool nowActive);
  // Builds a copy of `def` under `parent` (from the live object `source`, or a template) and
  // announces it when it is active.
  Obj CopyDef(const ObjectDef& def, Obj parent, Object* source);
  void DeliverPointer();
  void RunFirstRuns();
  void RunFrames();
  void DestroyPending();  // the scripts removed and objects destroyed so far
  void EndOfFrame();
  void DestroyNow(ObjectId id);
  void Unlist(Script* script);  // its entry in allScripts_ nulled
  void CompactScripts();        // the nulled entries of allScripts_ removed
  // Builds the scene's objects beside the current scene, then lets the current one go; a throw
  // while building discards what was built and leaves the current scene as it was.
  void SwapScene(std::shared_ptr<const SceneDef> def);
  // Reads a scene with `read` and swaps it in; false, with the error traced, when it is refused.
  bool LoadSceneFrom(const std::string& label, const std::function<std::shared_ptr<const SceneDef>()>& read);
  void DiscardNow(ObjectId id);  // a staged object and its subtree freed, without any hook
  void ForEachScript(const std::function<void(Script&)>& fn, bool activeOnly);
  void SendPointer(Obj target, void (Script::*hook)());
  void SendUi(Obj target, void (Script::*hook)(const PointerEvent&), const PointerEvent& e);
  // The lists: found again by one walk, entries of destroyed objects dropped, and the objects of
  // `top`'s subtree that belong in them and are not there put in their place.
  void RebuildLists() const;
  void CompactLists() const;
  void ListSubtree(Object& top, bool wholeSubtree);
  // Lists of ids borrowed and handed back, so that nested walks (a hook's SetActive inside an
  // activation) allocate only the first time they nest that deep.
  std::vector<ObjectId> BorrowIds() const;
  void ReturnIds(std::vector<ObjectId>&& ids) const;
  // Visits `top` and its subtree in hierarchy order; `visit(Object&)` answers whether to go on into
  // that object's children. On a borrowed stack, so a walk allocates only when nested.
  template <class Visit>
  void WalkSubtree(ObjectId top, Visit&& visit) const;

  WorldOptions options_;
  Trace trace_;
  bool traceOpen_ = true;
  Content content_;
  std::unique_ptr<Settings> settings_;
  Device device_;
  Input input_;
  Camera camera_;
  TweenSystem tweens_;
  MainThreadExecutor executor_;
  AudioOut* audio_ = nullptr;
  std::function<void(const std::string&)> analyticsSink_;
  std::unique_ptr<Analytics> analytics_;
  Random rng_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> attached_;
  std::vector<std::function<void()>> frameStart_;

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<ObjectId> roots_;
  std::vector<ObjectId> templateRoots_;
  // While a scene's roots are destroyed together, a destroyed root is left in roots_ and
  // templateRoots_ (where it names nothing) and they are swept once at the end.
  bool rootsSweptLater_ = false;
  size_t liveObjects_ = 0;
  std::vector<Script*> allScripts_;  // creation order; entries nulled on removal, compacted at frame end
  bool scriptsDirty_ = false;
  uint64_t nextSerial_ = 1;
  Scheduler scheduler_;
  int liveBuilding_ = 0;  // while a scene is being built, scripts wait for its activation pass
  // A scene being built beside the current one: its roots, templates and scripts are kept out of
  // the world's lists (no walk, search or frame sees them) until the current scene is gone.
  struct Staging {
    std::vector<ObjectId> roots, templates;
    std::vector<Script*> scripts;  // in the order they were attached
  };
  Staging* staging_ = nullptr;
  std::vector<ObjectId> pendingDestroy_;
  // Scripts to remove, by object and serial: the object may be destroyed, and its scripts with it,
  // before the removal is carried out.
  struct PendingRemoval {
    ObjectId object;
    uint64_t serial;
  };
  std::vector<PendingRemoval> pendingScriptRemoval_;
  std::vector<PendingRemoval> removing_;  // the removals and destructions being carried out
  std::vector<ObjectId> destroying_;
  bool inDestroyPending_ = false;
  TriggerZones triggers_;
  ComponentStepper stepper_;
  static constexpr uint8_t kStepped = 1, kTouchable = 2, kMoving = 4;  // bits of Object::listed_
  mutable std::vector<std::vector<ObjectId>> spareIds_;
  mutable ObjectLists lists_;
  mutable bool listsDirty_ = false;
  mutable size_t listsStale_ = 0;  // entries of destroyed objects not yet dropped
  size_t drawRoom_ = 64;
  // Room kept for the tweens and objects a scene's scripts start or make in its frames.
  static constexpr size_t kFrameRoom = 256;
  std::vector<Input::PointerChange> delivering_;  // the pointer changes being delivered
  std::vector<SceneCall> calls_ = CallRoom();     // a button's or touch area's calls, as they run
  ObjectId pressed_;                              // where the pointer went down
  bool pressedUi_ = false, dragging_ = false;

  double time_ = 0;
  std::atomic<double> clockTime_{0};  // time_ for the trace clock, which any thread may read
  float frameTime_ = 0;
  uint64_t frames_ = 0;
  bool paused_ = false;
  uint32_t worldSlot_ = 0, worldGeneration_ = 0;  // how object references name this world
  friend class Obj;
  std::string sceneName_, pendingScene_, loadError_;
  std::shared_ptr<const SceneDef> sceneDef_;
};

template <class T, class Make>
T& World::Attached(Make&& make) {
  for (auto& [type, service] : attached_)
    if (type == std::type_index(typeid(T))) return *static_cast<T*>(service.get());
  std::shared_ptr<T> made = make();
  T& ref = *made;
  attached_.emplace_back(std::type_index(typeid(T)), std::move(made));
  return ref;
}

template <class T>
const T* World::FindAttached() const {
  for (auto& [type, service] : attached_)
    if (type == std::type_index(typeid(T))) return static_cast<const T*>(service.get());
  return nullptr;
}

template <class T>
T* World::FindScript(bool includeInactive) const {
  for (Script* s : allScripts_) {
    if (!s || s->removed_) continue;
    if (auto* t = dynamic_cast<T*>(s)) {
      if (s->IsActive()) return t;
      if (includeInactive && Get(s->object_) && !IsTemplate(*Get(s->object_))) return t;
    }
  }
  return nullptr;
}

}  // namespace cp
