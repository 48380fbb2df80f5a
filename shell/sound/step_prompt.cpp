/*
 * Speaks from two triggers, activation and the idle count in `OnFrame`; both end in `Say`, which
 * takes over the class-wide `speaking` and queues `SayThen` as a delayed call.
 */
#include "shell/sound/step_prompt.h"

#include "platform/components.h"
#include "platform/content.h"
#include "platform/object.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "shell/state/keys.h"

namespace {
constexpr float kGapSeconds = 0.15f;  // between `Clip` and `Then`
}

void StepPrompt::OnActivated() {
  idle_ = 0;
  repeated_ = 0;
  if (SayWhenShown) Say();
}

void StepPrompt::OnFrame() {
  const cp::Input& in = world().input();
  if (in.Held() || in.WentDown()) {
    idle_ = 0;
    repeated_ = 0;
    return;
  }
  if (RepeatSeconds <= 0 || repeated_ >= Repeats) return;
  idle_ += FrameTime();
  if (idle_ < RepeatSeconds) return;
  idle_ = 0;
  ++repeated_;
  Say();
}

void StepPrompt::Say() {
  if (Clip.id.empty()) throw cp::ScriptFault("the step prompt has no clip");
  // The other prompt's queued second line is cancelled along with its audio, or it would start
  // over this one.
  if (StepPrompt* other = speaking.get().Get(); other && other != this) {
    other->CancelCalls("SayThen");
    if (cp::AudioSource* a = other->object().Find<cp::AudioSource>(); a && a->IsPlaying()) a->Stop();
  }
  speaking = this;
  // A repeat must not leave an earlier queued `SayThen` pending.
  CancelCalls("SayThen");
  Play(Clip);
  if (!Then.id.empty()) CallAfter("SayThen", world().content().ClipSeconds(Clip.id) + kGapSeconds);
}

void StepPrompt::SayThen() {
  if (!Then.id.empty()) Play(Then);
}

void StepPrompt::Play(const cp::ClipId& clip) {
  // Muting skips only playback; the handover and queueing still run.
  if (settings().GetInt(keys::SoundOn) == 1) return;
  cp::AudioSource& a = object().Need<cp::AudioSource>();
  a.clip = clip.id;
  a.Play();
}

CP_SCRIPT(StepPrompt);
