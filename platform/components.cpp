#include "platform/components.h"

#include "platform/world.h"

namespace cp {

void Particles::Play() {
  playing = true;
  time = 0;
  carry = 0;
  ++starts;
  if (owner) {
    owner->GetWorld().EmitParticlesBurst(*owner, *this);
    owner->GetWorld().trace().Emit("particles", {{"object", owner->Path()}});
  }
}

namespace {
void Traced(AudioSource& a, const char* what, const std::string& clip) {
  World& w = a.owner->GetWorld();
  w.trace().Emit("sound", {{"object", a.owner->Path()}, {"clip", clip}, {"action", what}});
}
}  // namespace

void AudioSource::Play() {
  if (!owner) return;
  World& w = owner->GetWorld();
  playing = true;
  startedAt = w.Time();
  length = w.content().ClipSeconds(clip);
  Traced(*this, loop ? "loop" : "play", clip);
  if (w.audio()) w.audio()->Play(owner->Self().Id(), clip, volume, loop, music);
}

void AudioSource::PlayOnce(const std::string& clipId) {
  if (!owner) return;
  World& w = owner->GetWorld();
  Traced(*this, "once", clipId);
  if (w.audio()) w.audio()->Play(ObjectId{}, clipId, volume, false, false);
}

void AudioSource::Stop() {
  if (!owner) return;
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

bool AudioSource::IsPlaying() const {
  if (!playing || !owner) return false;
  if (loop) return true;
  return owner->GetWorld().Time() < startedAt + length;
}

}  // namespace cp
