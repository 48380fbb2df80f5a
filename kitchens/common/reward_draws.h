// The decoration reward both kitchens play: a whole number drawn from 1 to 13 picks one or two
// sounds of the kitchen's sound bank and one entry of its decoration bursts. Draws 12 and 13
// repeat 5 and 4, and 6 to 11 all end on burst 5.
#pragma once

#include <array>
#include <vector>

#include "kitchens/common/kitchen.h"
#include "shell/sound/sound_bank.h"

namespace kitchen {

struct RewardDraw {
  std::array<SoundCue, 2> sounds;
  int soundCount;
  int particle;  // entry of `DecoreParticles`
};

inline constexpr std::array<RewardDraw, 13> kRewardDraws = {{
    {{{{SoundList::VoiceSounds, 11}, {SoundList::ParticlesSounds, 7}}}, 2, 0},  // 1
    {{{{SoundList::OtherzSounds, 23}}}, 1, 1},                                  // 2
    {{{{SoundList::VoiceSounds, 10}, {SoundList::TaskSounds, 9}}}, 2, 2},       // 3
    {{{{SoundList::TaskSounds, 1}}}, 1, 3},                                     // 4
    {{{{SoundList::OtherzSounds, 20}}}, 1, 4},                                  // 5
    {{{{SoundList::VoiceSounds, 2}, {SoundList::OtherzSounds, 37}}}, 2, 5},     // 6
    {{{{SoundList::VoiceSounds, 19}, {SoundList::OtherzSounds, 37}}}, 2, 5},    // 7
    {{{{SoundList::OtherzSounds, 17}, {SoundList::OtherzSounds, 37}}}, 2, 5},   // 8
    {{{{SoundList::OtherzSounds, 30}, {SoundList::OtherzSounds, 37}}}, 2, 5},   // 9
    {{{{SoundList::TaskSounds, 1}, {SoundList::OtherzSounds, 37}}}, 2, 5},      // 10
    {{{{SoundList::OtherzSounds, 37}, {SoundList::VoiceSounds, 5}}}, 2, 5},     // 11
    {{{{SoundList::OtherzSounds, 20}}}, 1, 4},                                  // 12, as 5
    {{{{SoundList::TaskSounds, 1}}}, 1, 3},                                     // 13, as 4
}};

// The row of draw `n` (1 to 13).
inline const RewardDraw& RewardDrawOf(int n) {
  return kRewardDraws[static_cast<size_t>(n - 1)];
}

// Plays draw `n` (1 to 13) with the sound bank `Bank` and the kitchen's `DecoreParticles`.
template <class Bank>
void PlayRewardDraw(int n, const std::vector<cp::Obj>& DecoreParticles) {
  const RewardDraw& draw = RewardDrawOf(n);
  for (int i = 0; i < draw.soundCount; ++i) Bank::Play(draw.sounds[static_cast<size_t>(i)]);
  PlayParticles(At(DecoreParticles, draw.particle, "DecoreParticles"));
}

}  // namespace kitchen
