"""The shops' entries of the sound bank `SoundController`, by list and index. The cake kitchen
carries a bank of the same class; the first bank of a run serves every later scene, so each of
the two banks also holds the other's entries (its own win where both name one index) and every
index either scene plays exists whichever scene came first."""

SHOP_ENTRIES = {
    "GameSounds": {32: "tick"},
    "Buttons": {0: "click"},
    "CookingSounds": {30: "machine", 35: "pour", 40: "scissors"},
    "OtherzSounds": {2: "bell", 14: "tick", 24: "bubble", 25: "bell", 28: "pop", 36: "slide", 38: "drop",
                     39: "voice_shop_oops"},
    "ParticlesSounds": {0: "sparkle", 1: "chime", 2: "sparkle", 3: "coin", 4: "chime"},
    "PopupSounds": {0: "pop"},
    "TaskSounds": {0: "fanfare", 2: "chime", 6: "bell", 7: "chime", 9: "cheer"},
    "VoiceSounds": {2: "voice_awesome", 3: "voice_super", 4: "voice_well_done", 6: "voice_well_done",
                    9: "voice_good_job", 11: "voice_super", 14: "voice_lets_go", 17: "voice_great",
                    18: "voice_awesome", 19: "voice_great"},
}
FILLER = {"GameSounds": "pop", "Buttons": "click", "CookingSounds": "drop", "OtherzSounds": "pop",
          "ParticlesSounds": "sparkle", "PopupSounds": "pop", "TaskSounds": "chime", "VoiceSounds": "voice_good_job"}
LOOPING = {"machine", "blender", "sizzle"}
