/*
 * Plays scene sounds addressed by list and entry number, with one bank object serving the whole
 * run. The static calls go through the live bank to its source lookup, which picks the list,
 * checks the entry and returns that object's audio source. A missing bank is passed over silently,
 * while a missing entry is a fault. The random draw runs on a bank object itself and takes its one
 * or two sounds from a fixed table.
 */
#include "shell/sound/sound_bank.h"

#include <array>
#include <string>

#include "platform/object.h"
#include "platform/world.h"

namespace {

// What each draw of `PlaySoundRadomly` plays (draw n at entry n - 1); index -1 marks no second sound.
struct RandomDraw {
  SoundCue first, second;
};
constexpr SoundCue kNone{SoundList::GameSounds, -1};
// The size must match the 1 to 12 range drawn in `PlaySoundRadomly`. A sound may stand in several
// rows: `OtherzSounds`[23] plays alone on draws 8 and 10.
constexpr std::array<RandomDraw, 12> kRandomDraws = {{
    {{SoundList::VoiceSounds, 3}, {SoundList::TaskSounds, 2}},
    {{SoundList::VoiceSounds, 1}, {SoundList::OtherzSounds, 23}},
    {{SoundList::VoiceSounds, 18}, {SoundList::OtherzSounds, 24}},
    {{SoundList::VoiceSounds, 8}, {SoundList::OtherzSounds, 23}},
    {{SoundList::GameSounds, 16}, {SoundList::OtherzSounds, 26}},
    {{SoundList::GameSounds, 14}, {SoundList::TaskSounds, 3}},
    {{SoundList::TaskSounds, 7}, kNone},
    {{SoundList::OtherzSounds, 23}, kNone},
    {{SoundList::OtherzSounds, 24}, kNone},
    {{SoundList::OtherzSounds, 23}, kNone},
    {{SoundList::OtherzSounds, 26}, kNone},
    {{SoundList::TaskSounds, 6}, kNone},
}};

const char* ListName(SoundList list) {
  // Must keep the order of `SoundList`, since the enum value is the index.
  constexpr std::array<const char*, 8> names = {"GameSounds",   "Buttons",         "CookingSounds",
                                                "OtherzSounds", "ParticlesSounds", "PopupSounds",
                                                "TaskSounds",   "VoiceSounds"};
  return names[static_cast<size_t>(list)];
}

}  // namespace

template <class T>
void SoundBank<T>::OnCreated() {
  if (Instance() && Instance() != this) {
    // Returning before the assignment below keeps `instance` on the first bank.
    object().Destroy();
    return;
  }
  instance = static_cast<T*>(this);
  object().KeepAcrossScenes();
}

template <class T>
const std::vector<cp::Obj>& SoundBank<T>::List(SoundList list) const {
  switch (list) {
    case SoundList::GameSounds:
      return GameSounds;
    case SoundList::Buttons:
      return Buttons;
    case SoundList::CookingSounds:
      return CookingSounds;
    case SoundList::OtherzSounds:
      return OtherzSounds;
    case SoundList::ParticlesSounds:
      return ParticlesSounds;
    case SoundList::PopupSounds:
      return PopupSounds;
    case SoundList::TaskSounds:
      return TaskSounds;
    case SoundList::VoiceSounds:
      return VoiceSounds;
  }
  // Reached only by a value outside the enumerators.
  return GameSounds;
}

template <class T>
cp::AudioSource& SoundBank<T>::Source(SoundCue cue) const {
  const auto& list = List(cue.list);
  if (cue.index < 0 || cue.index >= static_cast<int>(list.size()))
    throw cp::ScriptFault(std::string(ListName(cue.list)) + " has no entry " + std::to_string(cue.index));
  return list[cue.index]->template Need<cp::AudioSource>();
}

template <class T>
void SoundBank<T>::Play(SoundCue cue) {
  // Without a bank the cue is not even checked, so a bad index faults only while a bank is live.
  if (T* bank = Instance()) bank->Source(cue).Play();
}

template <class T>
void SoundBank<T>::Stop(SoundCue cue) {
  if (T* bank = Instance()) bank->Source(cue).Stop();
}

template <class T>
void SoundBank<T>::PlaySoundRadomly() {
  // Draw 2 reads entry 1: `VoiceSounds`[1] together with `OtherzSounds`[23].
  const RandomDraw& draw = kRandomDraws[world().RandomInt(1, 12) - 1];
  Source(draw.first).Play();
  // The test must come first, because `Source` faults on the -1 of `kNone`.
  if (draw.second.index >= 0) Source(draw.second).Play();
}

// The template bodies live in this source file, so a new bank class needs its own line here.
template class SoundBank<SoundController>;
template class SoundBank<SoundController_IceCreamMaking>;

void BgSoundController::OnFirstRun() {
  object().KeepAcrossScenes();
}

CP_SCRIPT(SoundController);
CP_SCRIPT(SoundController_IceCreamMaking);
CP_SCRIPT(BgSoundController);
CP_SCRIPT(BgSoundController_IceCreamMaking);
