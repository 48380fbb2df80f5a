// The sound banks of the cake kitchen and the shops (`SoundController`) and of the ice cream
// kitchen (`SoundController_IceCreamMaking`): lists of scene objects that each carry one audio
// source, addressed by list and index (`OtherzSounds`[24]). The first bank created in the run
// keeps itself across scene loads and serves every later scene; a later copy destroys its own
// object. The banks consult no setting. The background music holders only keep their object alive
// across scene loads.
#pragma once

#include <vector>

#include "platform/components.h"
#include "platform/script.h"

// The lists of a sound bank.
enum class SoundList {
  GameSounds,
  Buttons,
  CookingSounds,
  OtherzSounds,
  ParticlesSounds,
  PopupSounds,
  TaskSounds,
  VoiceSounds
};

// One sound of a bank: a list and an entry of it.
struct SoundCue {
  SoundList list;
  int index;
};

template <class T>
class SoundBank : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<T>> instance;  // the first bank of the run

  cp::Obj SoundManger, BgSound;  // not used by code
  std::vector<cp::Obj> GameSounds, Buttons, CookingSounds, OtherzSounds, ParticlesSounds, PopupSounds,
      TaskSounds, VoiceSounds;

  // The live bank, or nullptr; never creates one.
  static T* Instance() { return instance.get().Get(); }
  // Plays a sound of the live bank; does nothing when there is no bank.
  static void Play(SoundCue cue);
  static void Play(SoundList list, int index) { Play(SoundCue{list, index}); }
  // Stops a sound of the live bank; does nothing when there is no bank.
  static void Stop(SoundCue cue);

  void OnCreated() override;  // the first bank wins; a later one destroys its object
  // Draws 1 to 12 and plays the one or two sounds of that draw together.
  void PlaySoundRadomly();

  const std::vector<cp::Obj>& List(SoundList list) const;
  // The audio source of an entry; a fault when the entry is missing.
  cp::AudioSource& Source(SoundCue cue) const;

  template <class B>
  static void Bind(B& b) {
    b.field("SoundManger", &SoundBank::SoundManger).field("BgSound", &SoundBank::BgSound);
    b.field("GameSounds", &SoundBank::GameSounds).field("Buttons", &SoundBank::Buttons);
    b.field("CookingSounds", &SoundBank::CookingSounds).field("OtherzSounds", &SoundBank::OtherzSounds);
    b.field("ParticlesSounds", &SoundBank::ParticlesSounds).field("PopupSounds", &SoundBank::PopupSounds);
    b.field("TaskSounds", &SoundBank::TaskSounds).field("VoiceSounds", &SoundBank::VoiceSounds);
    b.op("PlaySoundRadomly", &SoundBank::PlaySoundRadomly);
  }
};

// The bank of the cake kitchen and the shops.
class SoundController : public SoundBank<SoundController> {};
// The bank of the ice cream kitchen.
class SoundController_IceCreamMaking : public SoundBank<SoundController_IceCreamMaking> {};

// Marks the object that plays the background music and keeps it across scene loads.
class BgSoundController : public cp::Script {
 public:
  void OnFirstRun() override;
};
// The ice cream kitchen's background music holder.
class BgSoundController_IceCreamMaking : public BgSoundController {};
