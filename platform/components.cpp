/*
 * Starts, stops and traces sounds and particle effects through the world of the component's owner,
 * and records which parts of a scratch layer are rubbed away. Whether a sound is still playing is
 * worked out from the world's clock, not asked of the audio backend, so the answer is the same
 * when there is no backend.
 */
#include "platform/components.h"

#include <cmath>

#include "platform/stepping.h"
#include "platform/world.h"

namespace cp {

namespace {
// An object's path for a trace line: written on the stack, or built on the heap when it is longer
// than the room there.
struct TracedPath {
  explicit TracedPath(const Object& o) : view(o.PathIn(room)) {
    if (view.empty()) {
      longer = o.Path();
      view = longer;
    }
  }
  // Declared before `view`, whose initialiser already writes into it. As `view` may point into
  // this object, a copy would still refer to the first one's storage.
  char room[512];
  std::string longer;
  std::string_view view;
};
}  // namespace

void Particles::Play() {
  playing = true;
  time = 0;
  carry = 0;
  ++starts;
  if (owner) {
    EmitParticles(owner->GetWorld(), *owner, *this, burst);
    owner->GetWorld().trace().Emit("particles", {{"object", TracedPath(*owner).view}});
  }
}

namespace {
void Traced(AudioSource& a, const char* what, const std::string& clip) {
  World& w = a.owner->GetWorld();
  w.trace().Emit("sound", {{"object", TracedPath(*a.owner).view}, {"clip", clip}, {"action", what}});
}
}  // namespace

void AudioSource::Play() {
  if (!owner) return;
  World& w = owner->GetWorld();
  playing = true;
  startedAt = w.Time();
  // Taken once at the start, so changing `clip` later does not move the end: started at 10 with
  // 2.5 seconds, IsPlaying turns false at 12.5.
  length = w.content().ClipSeconds(clip);
  Traced(*this, loop ? "loop" : "play", clip);
  if (w.audio()) w.audio()->Play(owner->Self().Id(), clip, volume, loop, music);
}

void AudioSource::PlayOnce(const std::string& clipId) {
  if (!owner) return;
  World& w = owner->GetWorld();
  Traced(*this, "once", clipId);
  // Goes out under a default id and leaves `playing` alone, so IsPlaying does not count it.
  if (w.audio()) w.audio()->Play(ObjectId{}, clipId, volume, false, false);
}

void AudioSource::Stop() {
  if (!owner) return;
  // A clip that ran out by itself still has `playing` set, so stopping it then is traced too.
  bool was = playing;
  playing = false;
  World& w = owner->GetWorld();
  if (was) Traced(*this, "stop", clip);
  if (w.audio()) w.audio()->Stop(owner->Self().Id());
}

void AudioSource::SetVolume(float v) {
  volume = v;
  if (owner && owner->GetWorld().audio()) owner->GetWorld().audio()->SetVolume(owner->Self().Id(), v);
}

bool ScratchReveal::Rub(Vec2 at, float radius, Vec2 natural) {
  if (radius <= 0 || natural.x <= 0 || natural.y <= 0) return false;
  if (std::abs(at.x) > natural.x / 2 + radius || std::abs(at.y) > natural.y / 2 + radius) return false;
  if (!marks.empty()) {
    const Vec3& last = marks.back();
    // With radius 10, a mark less than 3 pixels from the last one is dropped; older marks are not
    // compared.
    if (std::hypot(last.x - at.x, last.y - at.y) < radius * 0.3f) return false;
  }
  marks.push_back({at.x, at.y, radius});
  cells.resize(kGrid * kGrid, 0);
  int rubbed = 0;
  for (int row = 0; row < kGrid; ++row) {
    for (int col = 0; col < kGrid; ++col) {
      uint8_t& c = cells[static_cast<size_t>(row * kGrid + col)];
      // On a layer 240 pixels wide, column 0 has its centre at -115 and column 23 at 115.
      float cx = (static_cast<float>(col) + 0.5f) / kGrid * natural.x - natural.x / 2;
      float cy = natural.y / 2 - (static_cast<float>(row) + 0.5f) / kGrid * natural.y;
      if (!c && std::hypot(cx - at.x, cy - at.y) <= radius) c = 1;
      rubbed += c;
    }
  }
  revealed = static_cast<float>(rubbed) / (kGrid * kGrid);
  return true;
}

bool AudioSource::IsPlaying() const {
  if (!playing || !owner) return false;
  if (loop) return true;
  return owner->GetWorld().Time() < startedAt + length;
}

}  // namespace cp
