// Tweens: values of an object's placement or colour animated over time.
// A tween owns its timing (delay, duration or speed, loops) and hands a normalised t in [0, 1] to
// an easing function. Tweens belong to the object they move: they end when it is destroyed.
// Completion calls are queued and run after all tweens of the frame have been stepped, so a
// completion may start or kill tweens safely. Running tweens allocate nothing per frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/easing.h"
#include "platform/math.h"

namespace cp {

class World;

enum class TweenKind {
  Move,        // world position
  MoveLocal,   // local position
  MoveLocalX,  // one axis of the local position
  MoveLocalY,
  MoveLocalZ,
  Scale,          // local scale
  RotateTo,       // local Euler angles to a target
  RotateBy,       // local Euler angles by an amount
  ShakeRotation,  // shake about the current angles, ending where it started
  AnchorMove,     // anchored position of a user-interface element
  Fade,           // alpha of the sprite, image, text or canvas group
};

enum class LoopKind { Restart, BackAndForth, Incremental };

// What a tween does. Built in code with the chainable setters, or read from scene data.
struct TweenSpec {
  TweenKind kind = TweenKind::Move;
  Vec3 to;
  std::optional<Vec3> from;  // start value; the value at the tween's start when not given
  bool relative = false;     // `to` is added to the start value
  float duration = 1;
  bool speedBased = false;  // `duration` is units (or degrees) per second
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1 repeats forever
  LoopKind loopKind = LoopKind::Restart;
  int vibrato = 10;  // shakes per second for ShakeRotation
  std::vector<SceneCall> onStart, onComplete;
  Obj thenObject;  // completion call by operation name, from code
  std::string thenOp;

  static TweenSpec MoveTo(Vec3 to, float seconds) { return Make(TweenKind::Move, to, seconds); }
  static TweenSpec MoveLocalTo(Vec3 to, float seconds) { return Make(TweenKind::MoveLocal, to, seconds); }
  static TweenSpec MoveLocalAxis(char axis, float to, float seconds);
  static TweenSpec ScaleTo(Vec3 to, float seconds) { return Make(TweenKind::Scale, to, seconds); }
  static TweenSpec RotateTo(float z, float seconds) { return Make(TweenKind::RotateTo, {0, 0, z}, seconds); }
  static TweenSpec RotateBy(Vec3 by, float seconds) { return Make(TweenKind::RotateBy, by, seconds); }
  static TweenSpec ShakeRotation(Vec3 strength, float seconds) {
    return Make(TweenKind::ShakeRotation, strength, seconds);
  }
  static TweenSpec AnchorTo(Vec2 to, float seconds) {
    return Make(TweenKind::AnchorMove, {to.x, to.y, 0}, seconds);
  }
  static TweenSpec FadeTo(float alpha, float seconds) {
    return Make(TweenKind::Fade, {alpha, 0, 0}, seconds);
  }

  TweenSpec& Delay(float s) {
    delay = s;
    return *this;
  }
  TweenSpec& Easing(Ease e) {
    ease = e;
    return *this;
  }
  TweenSpec& Loops(int n, LoopKind k = LoopKind::Restart) {
    loops = n;
    loopKind = k;
    return *this;
  }
  TweenSpec& SpeedBased() {
    speedBased = true;
    return *this;
  }
  TweenSpec& From(Vec3 v) {
    from = v;
    return *this;
  }
  // When the tween completes, call operation `op` by name on `object` (nothing when op is empty).
  TweenSpec& Then(Obj object, std::string op) {
    thenObject = object;
    thenOp = std::move(op);
    return *this;
  }

 private:
  static TweenSpec Make(TweenKind k, Vec3 to, float seconds) {
    TweenSpec s;
    s.kind = k;
    s.to = to;
    s.duration = seconds;
    return s;
  }
};

struct TweenId {
  uint32_t index = 0;
  uint32_t generation = 0;
  friend bool operator==(TweenId, TweenId) = default;
};

// Tweens declared on an object in scene data under string ids.
struct NamedTweens : Component {
  static constexpr std::string_view kKey = "tweens", kName = "named tweens";
  struct Entry {
    std::string id;
    TweenSpec spec;
    bool autoPlay = false;  // starts when the object first becomes active
    TweenId live;
  };
  std::vector<Entry> entries;

  template <class F>
  void Fields(F& f) {
    f.Tweens(entries);  // the value is the list itself
  }
};

class TweenSystem {
  static constexpr uint32_t kNone = 0xffffffffu;

 public:
  explicit TweenSystem(World& world) : world_(world) {}

  // Starts a tween on `target`; autoKill tweens are forgotten when they complete. A spec that is
  // kept (a named tween's) is copied into the storage its slot kept from the tweens before, so
  // starting it again allocates nothing.
  TweenId Start(Obj target, TweenSpec&& spec, bool autoKill = true);
  TweenId Start(Obj target, const TweenSpec& spec, bool autoKill = true);
  void Kill(TweenId id);
  void KillAllOf(ObjectId target);
  // Rewinds to the start values and plays from the beginning (the delay included); false when the
  // tween no longer exists.
  bool Restart(TweenId id);
  void Pause(TweenId id);
  bool Play(TweenId id);             // resumes a paused tween; false when it no longer exists
  bool IsRunning(TweenId id) const;  // started or waiting out its delay, not paused, not complete
  // True when a tween that ends (not one repeating forever) is running on the object or waiting
  // out its delay: the object is on its way somewhere, its place and size not yet settled.
  bool Settling(ObjectId target) const;
  void PauseAll();
  void PlayAll();
  size_t Count() const { return live_; }
  // Room for `tweens` tweens at once on objects in the first `objectSlots` slots.
  void Reserve(size_t tweens, size_t objectSlots);

  // Advances every tween by dt, then runs the completion calls that became due.
  void Update(float dt);

 private:
  // A tween is kept in two parts. `Run` is what every frame's step reads and writes, packed so that
  // the step walks one small array in order; `Rest` is what only starting, rewinding, killing and
  // completing need: the TweenSpec with its calls and texts, the first start values, the list links.
  struct Run {
    ObjectId target;
    double elapsed = 0;  // double so that fixed steps add up to whole seconds without drift
    Vec3 start, end;
    Vec3 amount;                    // TweenSpec::to: a shake's strength
    float delay = 0, duration = 0;  // duration: in seconds (speed-based ones converted at the start)
    int loops = 1, loopsDone = 0, vibrato = 10;
    TweenKind kind = TweenKind::Move;
    Ease ease = Ease::OutQuad;
    LoopKind loopKind = LoopKind::Restart;
    bool alive = false, paused = false, started = false, complete = false, rewound = false;
    bool hasOnStart = false;
  };
  struct Rest {
    TweenSpec spec;
    uint32_t generation = 1;
    bool autoKill = true;
    Vec3 firstStart, firstEnd;  // as captured when the tween began; incremental loops move start and end
    uint32_t prev = kNone, next = kNone;  // neighbours among the live tweens on the same object slot
  };
  bool Live(TweenId id) const {
    return id.index < runs_.size() && runs_[id.index].alive && rest_[id.index].generation == id.generation;
  }
  void Begin(Run& r, Rest& rest, Object& o);
  // A slot for a tween of `spec` on `target`, its run filled in and its spec left to the caller.
  uint32_t Take(Obj target, const TweenSpec& spec, bool autoKill);
  static void Apply(const Run& r, Object& o, float eased, float raw);
  static Vec3 Read(const Run& r, Object& o);

  static constexpr uint32_t kStartFlag = 0x80000000u;
  World& world_;
  std::vector<Run> runs_;         // by tween index
  std::vector<Rest> rest_;        // by tween index, beside runs_
  std::vector<uint32_t> headOf_;  // by object slot: the first live tween on it, or kNone
  std::vector<uint32_t> free_;
  std::vector<uint32_t> finished_;  // completions to run after the step, reused between frames
  // The calls and the operation of the completion being run, copied (a call may change its tween),
  // their storage kept between frames.
  std::vector<SceneCall> calls_ = CallRoom();
  std::string thenOp_;
  size_t live_ = 0;
};

}  // namespace cp
