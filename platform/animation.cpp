/*
 * Advances an animator's current clip, poses the tracked objects and calls the clip's events. Play
 * and Rewind only choose a state and reset the time, the resolved targets and the first-step mark;
 * StepAnimator acts on them later. A step resolves targets if needed, moves the time, applies the
 * tracks, fires the events it passed and last goes on to the state's successor. An event can call
 * Play or remove the animator, so the step checks for both before it goes on.
 */
#include "platform/animation.h"

#include <algorithm>

#include "platform/world.h"

namespace cp {

// The state already playing is left alone without fromStart, but a finished one starts again. With
// duplicate names the first match wins.
void Animator::Play(const std::string& state, bool fromStart) {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name != state) continue;
    int idx = static_cast<int>(i);
    if (idx == current && !fromStart && !finished) return;
    current = idx;
    time = 0;
    finished = false;
    targets.clear();
    eventsFrom_ = -1;
    return;
  }
  throw ScriptFault("animator on '" + (owner ? owner->Path() : std::string("?")) + "' has no state '" +
                    state + "'");
}

const std::string& Animator::CurrentState() const {
  static const std::string none;
  return current >= 0 ? states[current].name : none;
}

bool Animator::HasState(const std::string& state) const {
  return std::any_of(states.begin(), states.end(), [&](const AnimState& s) { return s.name == state; });
}

// When no state matches defaultState, current stays -1 and StepAnimator does nothing.
void Animator::Rewind() {
  current = -1;
  time = 0;
  finished = false;
  targets.clear();
  eventsFrom_ = -1;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == defaultState) current = static_cast<int>(i);
}

namespace {

// Interpolates channel c linearly and holds the end values outside the keys, which must be
// non-empty and in time order. Keys of 10 at 1 s and 20 at 3 s give u = 0.25 and so 12.5 at 1.5 s.
float Sample1(const AnimTrack& t, float time, int c) {
  const auto& k = t.keys;
  if (time <= k.front().t) return k.front().v[c];
  if (time >= k.back().t) return k.back().v[c];
  for (size_t i = 1; i < k.size(); ++i) {
    if (time <= k[i].t) {
      float span = k[i].t - k[i - 1].t;
      float u = span > 0 ? (time - k[i - 1].t) / span : 1;
      return Lerp(k[i - 1].v[c], k[i].v[c], u);
    }
  }
  return k.back().v[c];
}

// No blending: the last key at or before the time holds, and before the first key the first one
// does.
const AnimKey& StepKey(const AnimTrack& t, float time) {
  const AnimKey* best = &t.keys.front();
  for (auto& k : t.keys)
    if (k.t <= time) best = &k;
  return *best;
}

void ApplyTrack(Object& o, const AnimTrack& t, float time) {
  if (t.keys.empty()) return;
  auto v3 = [&] { return Vec3{Sample1(t, time, 0), Sample1(t, time, 1), Sample1(t, time, 2)}; };
  switch (t.prop) {
    case AnimProp::Pos:
      o.SetLocalPosition(v3());
      break;
    // Single-axis tracks read the current vector first, so the other axes keep their values.
    case AnimProp::PosX: {
      Vec3 p = o.LocalPosition();
      p.x = Sample1(t, time, 0);
      o.SetLocalPosition(p);
      break;
    }
    case AnimProp::PosY: {
      Vec3 p = o.LocalPosition();
      p.y = Sample1(t, time, 0);
      o.SetLocalPosition(p);
      break;
    }
    case AnimProp::PosZ: {
      Vec3 p = o.LocalPosition();
      p.z = Sample1(t, time, 0);
      o.SetLocalPosition(p);
      break;
    }
    case AnimProp::Rot: {
      Vec3 e = o.LocalEuler();
      e.z = Sample1(t, time, 0);
      o.SetLocalEuler(e);
      break;
    }
    case AnimProp::Scale:
      o.SetLocalScale(v3());
      break;
    case AnimProp::ScaleX: {
      Vec3 s = o.LocalScale();
      s.x = Sample1(t, time, 0);
      o.SetLocalScale(s);
      break;
    }
    case AnimProp::ScaleY: {
      Vec3 s = o.LocalScale();
      s.y = Sample1(t, time, 0);
      o.SetLocalScale(s);
      break;
    }
    case AnimProp::Color:
    case AnimProp::Alpha: {
      Color* c = nullptr;
      if (auto* s = o.Find<SpriteRenderer>())
        c = &s->color;
      else if (auto* i = o.Find<Image>())
        c = &i->color;
      else if (auto* tx = o.Find<Text>())
        c = &tx->color;
      if (!c) break;
      if (t.prop == AnimProp::Alpha) {
        c->a = Sample1(t, time, 0);
      } else {
        *c = {Sample1(t, time, 0), Sample1(t, time, 1), Sample1(t, time, 2), Sample1(t, time, 3)};
      }
      break;
    }
    case AnimProp::Sprite: {
      const std::string& id = StepKey(t, time).sprite;
      if (auto* s = o.Find<SpriteRenderer>())
        s->sprite = id;
      else if (auto* i = o.Find<Image>())
        i->sprite = id;
      break;
    }
    case AnimProp::Active:
      o.SetActive(StepKey(t, time).v[0] != 0);
      break;
    case AnimProp::Fill:
      if (auto* i = o.Find<Image>()) i->SetFill(Sample1(t, time, 0));
      break;
  }
}

}  // namespace

void StepAnimator(Object& object, Animator& a, float dt) {
  if (a.current < 0 || a.finished) return;
  World& world = object.GetWorld();
  Obj self = object.Self();
  const AnimState& st = a.states[a.current];
  const AnimClip& clip = *st.clip;
  // Play and Rewind empty the list, so a size mismatch means the paths must be resolved. Ids are
  // kept instead of pointers, and an object that is gone is skipped when its track is applied.
  if (a.targets.size() != clip.tracks.size()) {
    a.targets.clear();
    for (auto& t : clip.tracks) {
      Obj target = t.path.empty() ? self : object.FindChild(t.path);
      a.targets.push_back(target.Id());
    }
  }
  double prev = a.time;
  bool firstStep = a.eventsFrom_ < 0;
  double next = prev + static_cast<double>(dt * a.speed * st.speed);
  // The floor keeps a clip of length 0 from giving fmod a zero divisor.
  double length = std::max(clip.length, 0.0001f);
  bool ended = false;
  // With length 1, a step from 0.9 by 0.3 reaches 1.2: a looping clip goes on at 0.2, any other
  // stops at 1.
  if (next >= length) {
    if (clip.loop) {
      next = std::fmod(next, length);
    } else {
      next = length;
      ended = true;
    }
  }
  a.time = next;
  // Set before the events fire, since an event that calls Play must leave it at -1 for the new
  // state.
  a.eventsFrom_ = 0;
  for (size_t i = 0; i < clip.tracks.size(); ++i)
    if (Object* t = world.Get(a.targets[i])) ApplyTrack(*t, clip.tracks[i], static_cast<float>(next));
  // Events between the previous and the new time fire in order; a loop wraps around once.
  int stateBefore = a.current;
  // An event may remove the animator itself (components go at once), so it is looked up again
  // before it is touched after each event.
  bool gone = false;
  // The start is normally excluded because the previous step fired the events there; the first
  // step and the part after a wrap include it, so an event at time 0 is not missed.
  auto fire = [&](double from, double to, bool inclusiveFrom) {
    for (const AnimEvent& e : clip.events) {
      bool after = inclusiveFrom ? e.t >= from : e.t > from;
      if (!after || e.t > to) continue;
      Object* o = self.Get();
      if (!o) return;
      world.Guard(nullptr, "animation event", [&] {
        if (!o->HasOp(e.op))
          throw ScriptFault("animation event '" + e.op + "' of clip '" + clip.name + "' on '" + o->Path() +
                            "' has no receiver");
        o->Call(e.op, e.arg);
      });
      o = self.Get();
      gone = !o || o->Find<Animator>() != &a;
      if (gone || a.current != stateBefore) return;  // an event removed the animator or switched state
    }
  };
  if (clip.loop && next < prev) {
    fire(prev, length, firstStep);
    if (!gone && a.current == stateBefore) fire(0, next, true);
  } else {
    fire(prev, next, firstStep);
  }
  if (gone || a.current != stateBefore || !self.Get()) return;
  if (ended) {
    // Without a successor this stays set and later steps return at once; Play clears it. The
    // successor starts at 0, so time beyond the end is not carried over.
    a.finished = true;
    if (!st.next.empty()) a.Play(st.next, true);
  }
}

}  // namespace cp
