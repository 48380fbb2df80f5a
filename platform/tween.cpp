#include "platform/tween.h"

#include <cmath>

#include "platform/world.h"

namespace cp {

TweenSpec TweenSpec::MoveLocalAxis(char axis, float to, float seconds) {
  TweenKind k = axis == 'x'   ? TweenKind::MoveLocalX
                : axis == 'y' ? TweenKind::MoveLocalY
                              : TweenKind::MoveLocalZ;
  return Make(k, {to, to, to}, seconds);
}

TweenSystem::State* TweenSystem::Find(TweenId id) {
  if (id.index >= states_.size()) return nullptr;
  State& s = states_[id.index];
  return s.alive && s.generation == id.generation ? &s : nullptr;
}

const TweenSystem::State* TweenSystem::Find(TweenId id) const {
  return const_cast<TweenSystem*>(this)->Find(id);
}

TweenId TweenSystem::Start(Obj target, TweenSpec spec, bool autoKill) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(states_.size());
    states_.emplace_back();
  }
  State& s = states_[index];
  uint32_t gen = s.generation;
  s = State{};
  s.generation = gen;
  s.spec = std::move(spec);
  s.target = target.Id();
  // Onto the front of the list of tweens on the target's slot.
  if (s.target.index >= headOf_.size()) headOf_.resize(s.target.index + 1, kNone);
  s.prev = kNone;
  s.next = headOf_[s.target.index];
  if (s.next != kNone) states_[s.next].prev = index;
  headOf_[s.target.index] = index;
  s.alive = true;
  s.autoKill = autoKill;
  ++live_;
  return {index, gen};
}

void TweenSystem::Kill(TweenId id) {
  State* s = Find(id);
  if (!s) return;
  if (s->prev != kNone)
    states_[s->prev].next = s->next;
  else
    headOf_[s->target.index] = s->next;
  if (s->next != kNone) states_[s->next].prev = s->prev;
  s->alive = false;
  s->spec = TweenSpec{};
  if (++s->generation == 0) s->generation = 1;
  free_.push_back(id.index);
  --live_;
}

void TweenSystem::KillAllOf(ObjectId target) {
  if (target.index >= headOf_.size()) return;
  // Only the tweens on this slot; those of an earlier object in it (started through a stale
  // reference) stay for their own object's id.
  for (uint32_t i = headOf_[target.index]; i != kNone;) {
    uint32_t next = states_[i].next;
    if (states_[i].target == target) Kill({i, states_[i].generation});
    i = next;
  }
}

bool TweenSystem::Restart(TweenId id) {
  State* s = Find(id);
  if (!s) return false;
  Object* o = world_.Get(s->target);
  if (s->started) {
    s->start = s->firstStart;
    s->end = s->firstEnd;
  }
  if (o && s->started) Apply(*s, *o, 0, 0);
  s->elapsed = 0;
  s->loopsDone = 0;
  s->complete = false;
  s->paused = false;
  s->started = s->started && o;  // keeps the start values captured the first time
  s->rewound = true;
  return true;
}

void TweenSystem::Pause(TweenId id) {
  if (State* s = Find(id)) s->paused = true;
}

bool TweenSystem::Play(TweenId id) {
  State* s = Find(id);
  if (!s) return false;
  s->paused = false;
  return true;
}

bool TweenSystem::IsRunning(TweenId id) const {
  const State* s = Find(id);
  return s && !s->paused && !s->complete;
}

bool TweenSystem::Settling(ObjectId target) const {
  if (target.index >= headOf_.size()) return false;
  for (uint32_t i = headOf_[target.index]; i != kNone; i = states_[i].next) {
    const State& s = states_[i];
    if (s.target == target && !s.paused && !s.complete && s.spec.loops >= 0) return true;
  }
  return false;
}

void TweenSystem::PauseAll() {
  for (auto& s : states_)
    if (s.alive) s.paused = true;
}

void TweenSystem::PlayAll() {
  for (auto& s : states_)
    if (s.alive) s.paused = false;
}

Vec3 TweenSystem::Read(const State& s, Object& o) const {
  switch (s.spec.kind) {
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

void TweenSystem::Begin(State& s, Object& o) {
  s.started = true;
  s.start = s.spec.from ? *s.spec.from : Read(s, o);
  Vec3 to = s.spec.to;
  switch (s.spec.kind) {
    case TweenKind::MoveLocalX:
      to = {s.spec.relative ? s.start.x + to.x : to.x, s.start.y, s.start.z};
      break;
    case TweenKind::MoveLocalY:
      to = {s.start.x, s.spec.relative ? s.start.y + to.y : to.y, s.start.z};
      break;
    case TweenKind::MoveLocalZ:
      to = {s.start.x, s.start.y, s.spec.relative ? s.start.z + to.z : to.z};
      break;
    case TweenKind::RotateBy:
      to = s.start + to;
      break;
    case TweenKind::ShakeRotation:
      to = s.start;
      break;
    default:
      if (s.spec.relative) to = s.start + to;
  }
  s.end = to;
  s.firstStart = s.start;
  s.firstEnd = s.end;
  s.effectiveDuration = s.spec.duration;
  if (s.spec.speedBased && s.spec.kind != TweenKind::ShakeRotation) {
    Vec3 d = s.end - s.start;
    float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    s.effectiveDuration = s.spec.duration > 0 ? dist / s.spec.duration : 0;
  }
}

void TweenSystem::Apply(State& s, Object& o, float e, float raw) {
  Vec3 v = Lerp(s.start, s.end, e);
  switch (s.spec.kind) {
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
      float decay = 1 - raw;
      float wave = std::sin(raw * s.effectiveDuration * static_cast<float>(s.spec.vibrato) * 6.2831853f);
      o.SetLocalEuler(s.start + s.spec.to * (wave * decay));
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
  for (uint32_t i = 0; i < states_.size(); ++i) {
    State& s = states_[i];
    if (!s.alive || s.paused || s.complete) continue;
    Object* o = world_.Get(s.target);
    if (!o) {
      Kill({i, s.generation});
      continue;
    }
    s.elapsed += dt;
    if (s.elapsed < s.spec.delay) continue;
    if (!s.started || s.rewound) {
      bool first = !s.started;
      if (first) Begin(s, *o);
      s.rewound = false;
      if (!s.spec.onStart.empty()) finished_.push_back(i | kStartFlag);
    }
    float d = s.effectiveDuration;
    float local = static_cast<float>(s.elapsed - s.spec.delay);
    bool done = false;
    float raw;
    if (d <= 0) {
      raw = 1;
      done = true;
    } else {
      float cycles = local / d;
      int whole = static_cast<int>(cycles);
      if (s.spec.loops >= 0 && whole >= s.spec.loops) {
        whole = s.spec.loops - 1;
        raw = 1;
        done = true;
      } else {
        raw = cycles - static_cast<float>(whole);
      }
      if (whole > s.loopsDone && s.spec.loopKind == LoopKind::Incremental) {
        Vec3 step = s.end - s.start;
        for (int k = s.loopsDone; k < whole; ++k) {
          s.start = s.start + step;
          s.end = s.end + step;
        }
      }
      s.loopsDone = whole;
      if (s.spec.loopKind == LoopKind::BackAndForth && (whole % 2) == 1) raw = 1 - raw;
    }
    Apply(s, *o, EaseValue(s.spec.ease, raw), raw);
    if (done) {
      s.complete = true;
      finished_.push_back(i);
    }
  }
  // Completion calls run after every tween of the frame was stepped; they may start or kill tweens.
  for (size_t k = 0; k < finished_.size(); ++k) {
    uint32_t i = finished_[k] & ~kStartFlag;
    bool isStart = (finished_[k] & kStartFlag) != 0;
    if (i >= states_.size() || !states_[i].alive) continue;
    TweenId id{i, states_[i].generation};
    if (isStart) {
      auto calls = states_[i].spec.onStart;
      for (auto& c : calls) world_.Call(c);
      continue;
    }
    Obj thenObject = states_[i].spec.thenObject;
    std::string thenOp = states_[i].spec.thenOp;
    auto calls = states_[i].spec.onComplete;
    if (states_[i].autoKill) Kill(id);
    for (auto& c : calls) world_.Call(c);
    if (!thenOp.empty()) {
      world_.Guard(nullptr, "tween completion", [&] {
        if (!thenObject) throw ScriptFault("tween completion '" + thenOp + "' on a destroyed object");
        thenObject->Call(thenOp);
      });
    }
  }
}

}  // namespace cp
