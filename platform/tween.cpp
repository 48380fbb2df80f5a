/*
 * Steps tweens held in two parallel arrays, runs_ and rest_, which share one index. Take fills a
 * slot and links it into a list per object slot, which KillAllOf and Settling walk. Update
 * advances the time, lets Begin capture the start and end values once the delay is over, and has
 * Apply write the eased value to the object. Start and completion calls are queued in finished_
 * during that pass and made after it, because they may grow the arrays or free slots.
 */
#include "platform/tween.h"

#include <cmath>

#include "platform/world.h"

namespace cp {

// Any letter other than x or y selects z. The target fills all three components because Begin
// picks the one for its axis.
TweenSpec TweenSpec::MoveLocalAxis(char axis, float to, float seconds) {
  TweenKind k = axis == 'x'   ? TweenKind::MoveLocalX
                : axis == 'y' ? TweenKind::MoveLocalY
                              : TweenKind::MoveLocalZ;
  return Make(k, {to, to, to}, seconds);
}

TweenId TweenSystem::Start(Obj target, TweenSpec&& spec, bool autoKill) {
  uint32_t index = Take(target, spec, autoKill);
  rest_[index].spec = std::move(spec);
  return {index, rest_[index].generation};
}

TweenId TweenSystem::Start(Obj target, const TweenSpec& spec, bool autoKill) {
  uint32_t index = Take(target, spec, autoKill);
  rest_[index].spec = spec;
  return {index, rest_[index].generation};
}

// Freed slots are reused before the arrays grow. The generation is carried across the reset, since
// starting again at 1 could make an old TweenId match the new tween.
uint32_t TweenSystem::Take(Obj target, const TweenSpec& spec, bool autoKill) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(runs_.size());
    runs_.emplace_back();
    rest_.emplace_back();
  }
  Run& r = runs_[index];
  Rest& rest = rest_[index];
  uint32_t gen = rest.generation;
  r = Run{};
  r.target = target.Id();
  r.delay = spec.delay;
  r.amount = spec.to;
  r.loops = spec.loops;
  r.vibrato = spec.vibrato;
  r.kind = spec.kind;
  r.ease = spec.ease;
  r.loopKind = spec.loopKind;
  r.hasOnStart = !spec.onStart.empty();
  r.alive = true;
  TweenSpec kept = std::move(rest.spec);  // its lists and texts keep their storage
  rest = Rest{};
  rest.spec = std::move(kept);
  rest.generation = gen;
  rest.autoKill = autoKill;
  // Onto the front of the list of tweens on the target's slot.
  if (r.target.index >= headOf_.size()) headOf_.resize(r.target.index + 1, kNone);
  rest.prev = kNone;
  rest.next = headOf_[r.target.index];
  if (rest.next != kNone) rest_[rest.next].prev = index;
  headOf_[r.target.index] = index;
  ++live_;
  return index;
}

// free_ gets room too, since Kill pushes there. headOf_ is resized because Take reads it by object
// slot.
void TweenSystem::Reserve(size_t tweens, size_t objectSlots) {
  if (runs_.capacity() < tweens) runs_.reserve(tweens);
  if (rest_.capacity() < tweens) rest_.reserve(tweens);
  if (free_.capacity() < tweens) free_.reserve(tweens);
  if (headOf_.size() < objectSlots) headOf_.resize(objectSlots, kNone);
}

// Raising the generation retires the id, so later calls with it do nothing. Zero is skipped on
// wrap-around, which keeps a default TweenId from naming a live tween.
void TweenSystem::Kill(TweenId id) {
  if (!Live(id)) return;
  Run& r = runs_[id.index];
  Rest& rest = rest_[id.index];
  if (rest.prev != kNone)
    rest_[rest.prev].next = rest.next;
  else
    headOf_[r.target.index] = rest.next;
  if (rest.next != kNone) rest_[rest.next].prev = rest.prev;
  r.alive = false;
  // The TweenSpec stays for the slot's next tween to write over (keeping its storage); only the
  // object of its completion call is let go.
  rest.spec.thenObject = {};
  if (++rest.generation == 0) rest.generation = 1;
  free_.push_back(id.index);
  --live_;
}

void TweenSystem::KillAllOf(ObjectId target) {
  if (target.index >= headOf_.size()) return;
  // Only the tweens on this slot; those of an earlier object in it (started through a stale
  // reference) stay for their own object's id.
  for (uint32_t i = headOf_[target.index]; i != kNone;) {
    uint32_t next = rest_[i].next;
    if (runs_[i].target == target) Kill({i, rest_[i].generation});
    i = next;
  }
}

// Also replays a completed tween that was kept because autoKill was off. Incremental loops move
// start and end, so the first values are restored before Apply puts the object back, which happens
// at once even if a delay follows. The rewound flag makes Update queue the onStart calls again
// without a new Begin.
bool TweenSystem::Restart(TweenId id) {
  if (!Live(id)) return false;
  Run& r = runs_[id.index];
  Rest& rest = rest_[id.index];
  Object* o = world_.Get(r.target);
  if (r.started) {
    r.start = rest.firstStart;
    r.end = rest.firstEnd;
  }
  if (o && r.started) Apply(r, *o, 0, 0);
  r.elapsed = 0;
  r.loopsDone = 0;
  r.complete = false;
  r.paused = false;
  r.started = r.started && o;  // keeps the start values captured the first time
  r.rewound = true;
  return true;
}

void TweenSystem::Pause(TweenId id) {
  if (Live(id)) runs_[id.index].paused = true;
}

bool TweenSystem::Play(TweenId id) {
  if (!Live(id)) return false;
  runs_[id.index].paused = false;
  return true;
}

bool TweenSystem::IsRunning(TweenId id) const {
  return Live(id) && !runs_[id.index].paused && !runs_[id.index].complete;
}

bool TweenSystem::Settling(ObjectId target) const {
  if (target.index >= headOf_.size()) return false;
  for (uint32_t i = headOf_[target.index]; i != kNone; i = rest_[i].next) {
    const Run& r = runs_[i];
    if (r.target == target && !r.paused && !r.complete && r.loops >= 0) return true;
  }
  return false;
}

void TweenSystem::PauseAll() {
  for (auto& r : runs_)
    if (r.alive) r.paused = true;
}

// Also resumes tweens that were paused one by one through Pause.
void TweenSystem::PlayAll() {
  for (auto& r : runs_)
    if (r.alive) r.paused = false;
}

// Single-axis kinds read the whole local position so that Begin can hold the other two axes. Apply
// must search a fade's components in this same order, or the alpha read from one would be written
// to another.
Vec3 TweenSystem::Read(const Run& r, Object& o) {
  switch (r.kind) {
    case TweenKind::Move:
      return o.Position();
    case TweenKind::MoveLocal:
    case TweenKind::MoveLocalX:
    case TweenKind::MoveLocalY:
    case TweenKind::MoveLocalZ:
      return o.LocalPosition();
    case TweenKind::Scale:
      return o.LocalScale();
    case TweenKind::RotateTo:
    case TweenKind::RotateBy:
    case TweenKind::ShakeRotation:
      return o.LocalEuler();
    case TweenKind::AnchorMove: {
      Vec2 a = o.AnchoredPosition();
      return {a.x, a.y, 0};
    }
    case TweenKind::Fade: {
      float a = 1;
      if (auto* g = o.Find<CanvasGroup>())
        a = g->alpha;
      else if (auto* i = o.Find<Image>())
        a = i->color.a;
      else if (auto* sp = o.Find<SpriteRenderer>())
        a = sp->color.a;
      else if (auto* t = o.Find<Text>())
        a = t->color.a;
      return {a, 0, 0};
    }
  }
  return {};
}

// Runs when the delay is over, so the start value includes whatever moved the object meanwhile.
// With start x 2 and `to` x 3, a relative move ends at 5, an absolute one at 3.
void TweenSystem::Begin(Run& r, Rest& rest, Object& o) {
  const TweenSpec& spec = rest.spec;
  r.started = true;
  r.start = spec.from ? *spec.from : Read(r, o);
  Vec3 to = spec.to;
  switch (spec.kind) {
    case TweenKind::MoveLocalX:
      to = {spec.relative ? r.start.x + to.x : to.x, r.start.y, r.start.z};
      break;
    case TweenKind::MoveLocalY:
      to = {r.start.x, spec.relative ? r.start.y + to.y : to.y, r.start.z};
      break;
    case TweenKind::MoveLocalZ:
      to = {r.start.x, r.start.y, spec.relative ? r.start.z + to.z : to.z};
      break;
    case TweenKind::RotateBy:
      to = r.start + to;
      break;
    // End equals start, so Incremental loops add nothing; the strength reaches Apply through
    // r.amount.
    case TweenKind::ShakeRotation:
      to = r.start;
      break;
    default:
      if (spec.relative) to = r.start + to;
  }
  r.end = to;
  rest.firstStart = r.start;
  rest.firstEnd = r.end;
  r.duration = spec.duration;
  // Here duration holds a speed: 10 units at 5 per second take 2 seconds. A speed of zero gives
  // duration 0, which Update finishes in one step.
  if (spec.speedBased && spec.kind != TweenKind::ShakeRotation) {
    Vec3 d = r.end - r.start;
    float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    r.duration = spec.duration > 0 ? dist / spec.duration : 0;
  }
}

void TweenSystem::Apply(const Run& r, Object& o, float e, float raw) {
  Vec3 v = Lerp(r.start, r.end, e);
  switch (r.kind) {
    case TweenKind::Move:
      o.SetPosition(v);
      break;
    case TweenKind::MoveLocal:
    case TweenKind::MoveLocalX:
    case TweenKind::MoveLocalY:
    case TweenKind::MoveLocalZ:
      o.SetLocalPosition(v);
      break;
    case TweenKind::Scale:
      o.SetLocalScale(v);
      break;
    case TweenKind::RotateTo:
    case TweenKind::RotateBy:
      o.SetLocalEuler(v);
      break;
    case TweenKind::ShakeRotation: {
      // raw * duration is the seconds into the cycle, so 0.5 seconds at vibrato 10 makes five full
      // swings. They shrink linearly to nothing at raw 1; easing plays no part.
      float decay = 1 - raw;
      float wave = std::sin(raw * r.duration * static_cast<float>(r.vibrato) * 6.2831853f);
      o.SetLocalEuler(r.start + r.amount * (wave * decay));
      break;
    }
    case TweenKind::AnchorMove:
      o.SetAnchoredPosition({v.x, v.y});
      break;
    case TweenKind::Fade:
      if (auto* g = o.Find<CanvasGroup>())
        g->alpha = v.x;
      else if (auto* i = o.Find<Image>())
        i->color.a = v.x;
      else if (auto* sp = o.Find<SpriteRenderer>())
        sp->color.a = v.x;
      else if (auto* t = o.Find<Text>())
        t->color.a = v.x;
      break;
  }
}

void TweenSystem::Update(float dt) {
  finished_.clear();
  for (uint32_t i = 0; i < runs_.size(); ++i) {
    Run& s = runs_[i];
    if (!s.alive || s.paused || s.complete) continue;
    Object* o = world_.Get(s.target);
    if (!o) {
      Kill({i, rest_[i].generation});
      continue;
    }
    s.elapsed += dt;
    if (s.elapsed < s.delay) continue;
    if (!s.started || s.rewound) {
      bool first = !s.started;
      if (first) Begin(s, rest_[i], *o);
      s.rewound = false;
      // The high bit marks a start, so a tween that begins and ends in one step gets its start
      // calls first.
      if (s.hasOnStart) finished_.push_back(i | kStartFlag);
    }
    float d = s.duration;
    float local = static_cast<float>(s.elapsed - s.delay);
    bool done = false;
    float raw;
    if (d <= 0) {
      raw = 1;
      done = true;
    } else {
      // With duration 2 and loops 3, local 5 gives cycles 2.5: whole 2, raw 0.5. Local 6.5 gives
      // whole 3, pulled back to 2 with raw 1, so a late frame lands exactly on the last cycle's
      // end.
      float cycles = local / d;
      int whole = static_cast<int>(cycles);
      if (s.loops >= 0 && whole >= s.loops) {
        whole = s.loops - 1;
        raw = 1;
        done = true;
      } else {
        raw = cycles - static_cast<float>(whole);
      }
      // Shifts both ends once per cycle passed, so a long frame skips none: 0 to 10 becomes 20 to
      // 30 after two cycles.
      if (whole > s.loopsDone && s.loopKind == LoopKind::Incremental) {
        Vec3 step = s.end - s.start;
        for (int k = s.loopsDone; k < whole; ++k) {
          s.start = s.start + step;
          s.end = s.end + step;
        }
      }
      s.loopsDone = whole;
      // Odd cycles run backwards. Flipping raw before easing retraces the same curve, and two
      // loops finish at raw 0.
      if (s.loopKind == LoopKind::BackAndForth && (whole % 2) == 1) raw = 1 - raw;
    }
    Apply(s, *o, EaseValue(s.ease, raw), raw);
    if (done) {
      s.complete = true;
      finished_.push_back(i);
    }
  }
  // Completion calls run after every tween of the frame was stepped; they may start or kill tweens.
  for (size_t k = 0; k < finished_.size(); ++k) {
    uint32_t i = finished_[k] & ~kStartFlag;
    bool isStart = (finished_[k] & kStartFlag) != 0;
    if (i >= runs_.size() || !runs_[i].alive) continue;
    TweenId id{i, rest_[i].generation};
    if (isStart) {
      for (auto& c : CopyCalls(rest_[i].spec.onStart, calls_)) world_.Call(c);
      continue;
    }
    // What the completion needs is copied out before Kill, which clears thenObject and frees the
    // slot for tweens the calls may start. With autoKill, the id is already dead when they run.
    Obj thenObject = rest_[i].spec.thenObject;
    std::string& thenOp = thenOp_;
    thenOp = rest_[i].spec.thenOp;
    auto calls = CopyCalls(rest_[i].spec.onComplete, calls_);
    if (rest_[i].autoKill) Kill(id);
    for (auto& c : calls) world_.Call(c);
    if (!thenOp.empty()) {
      world_.Guard(nullptr, "tween completion", [&] {
        // Checked here so that the message names the operation, which the fault thrown by `->`
        // does not.
        if (!thenObject) throw ScriptFault("tween completion '" + thenOp + "' on a destroyed object");
        thenObject->Call(thenOp);
      });
    }
  }
}

}  // namespace cp
