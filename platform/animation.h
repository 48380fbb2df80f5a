// Animation clips and the animator that plays them.
// A clip has key frames on properties of its object or of children named by relative path
// (position, rotation, scale, colour, sprite, active, fill) and events that call an operation by
// name on the animator's object at set times. Disabling the animator freezes it where it is; playing
// the state it is already in carries on unless asked to start over. A state may name the state
// that follows it when it ends.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/value.h"

namespace cp {

enum class AnimProp { Pos, PosX, PosY, PosZ, Rot, Scale, ScaleX, ScaleY, Color, Alpha, Sprite, Active, Fill };

struct AnimKey {
  float t = 0;
  float v[4] = {0, 0, 0, 0};
  std::string sprite;
};

struct AnimTrack {
  std::string path;  // "" for the animator's own object, else child names joined by '/'
  AnimProp prop = AnimProp::Pos;
  std::vector<AnimKey> keys;
};

struct AnimEvent {
  float t = 0;
  std::string op;
  Value arg;
};

struct AnimClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;  // sorted by time
};

struct AnimState {
  std::string name;
  std::shared_ptr<const AnimClip> clip;
  std::string next;  // state that follows when a non-looping clip ends, or empty
  float speed = 1;
};

struct Animator : Component {
  static constexpr std::string_view kKey = "animator", kName = "animator";
  std::vector<AnimState> states;
  std::string defaultState;
  float speed = 1;

  int current = -1;
  double time = 0;  // double so that fixed steps add up to the clip length without drift
  bool finished = false;
  std::vector<ObjectId> targets;  // resolved track objects of the current state

  // Plays a state by name; an unknown name is a fault. Playing the current state again carries on
  // unless fromStart is set.
  void Play(const std::string& state, bool fromStart = false);
  const std::string& CurrentState() const;
  bool HasState(const std::string& state) const;
  // Back to the default state at its start (when the object is activated).
  void Rewind();
  void SetEnabled(bool on) { enabled = on; }

  float eventsFrom_ = -1;  // below 0 until the current state's first step (events at time 0 fire then)

  template <class F>
  void Fields(F& f) {
    if (!f.States("states", states)) f.Fail("an animator needs \"states\"");
    for (auto& st : states)
      if (!st.next.empty() && !HasState(st.next))
        f.Fail("state '" + st.name + "' goes to unknown state '" + st.next + "'");
    if (f.Str("default", defaultState) && !HasState(defaultState))
      f.Fail("unknown default state '" + defaultState + "'");
    f.Num("speed", speed);
    f.Bool("enabled", enabled);
    // Room for the targets of the state with the most tracks, so no state's first step grows it.
    size_t tracks = 0;
    for (const auto& st : states)
      if (st.clip) tracks = std::max(tracks, st.clip->tracks.size());
    targets.reserve(tracks);
    Rewind();
  }
};

// Steps one animator by dt: samples tracks and fires events whose time has been passed.
void StepAnimator(Object& object, Animator& animator, float dt);

}  // namespace cp
