// A step's spoken prompt: the short voice line that tells a child who cannot read yet what to do
// on this step. It sits on an object inside the step's root, with an audio source, and says
// `Clip` (then `Then`, when there is one, once `Clip` has ended) each time the step begins (its
// object becomes active, unless `SayWhenShown` is false) and again when nobody has touched the
// screen for `RepeatSeconds`, at most `Repeats` times until the next touch. `Line` holds the words,
// for the list of every step's prompt. One prompt speaks at a time: a prompt that starts stops the
// one speaking (a selection screen that comes up over its step speaks over the step's prompt).
// Muted like the other effects when the stored "SoundOn" is 1.
#pragma once

#include <string>

#include "platform/script.h"

class StepPrompt : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<StepPrompt>> speaking;  // the prompt heard last

  cp::ClipId Clip;           // the voice line
  cp::ClipId Then;           // an optional second line said after it
  std::string Line;          // the words
  bool SayWhenShown = true;  // said when its object becomes active
  float RepeatSeconds = 7;   // untouched time before it is said again; 0 never repeats it
  int Repeats = 2;           // times it is said again without a touch in between

  void OnActivated() override;  // the step begins: say it
  void OnFrame() override;      // count the untouched time
  void Say();                   // plays `Clip` on the object's audio source, then `Then`
  void SayThen();

  template <class B>
  static void Bind(B& b) {
    using T = StepPrompt;
    b.field("Clip", &T::Clip).field("Then", &T::Then).field("Line", &T::Line);
    b.field("SayWhenShown", &T::SayWhenShown).field("RepeatSeconds", &T::RepeatSeconds);
    b.field("Repeats", &T::Repeats);
    b.op("Say", &T::Say).op("SayThen", &T::SayThen);
  }

 private:
  void Play(const cp::ClipId& clip);
  float idle_ = 0;
  int repeated_ = 0;
};
