"""The burger kitchen's sound manager (effect N is clip N on source N), its voice player and the
particle bank with the selection screens' burst and sounds."""

from kit import burst, obj, script, voice

MANAGER = "SoundManager_BurgerMaking"

# The clip of each effect the kitchen's scripts play; the rest are soft pops.
EFFECTS = {0: "cheer", 2: "pop", 3: "sparkle", 4: "click", 5: "click", 8: "click", 14: "sizzle", 18: "whoosh",
           19: "pour", 20: "blender", 22: "pour", 23: "pour", 24: "pour", 25: "pop", 26: "crack",
           30: "sizzle", 31: "bubble", 32: "pour", 33: "chime", 34: "pour", 35: "bell", 37: "bite"}
EFFECT_COUNT = 38

# The voice player's task clips; entries 8, 33 and 35 are the ones the kitchen names.
TASK_VOICES = ["voice_great", "voice_wow", "voice_super", "voice_awesome", "voice_good_job", "voice_well_done"]
TASK_COUNT = 36


def sound_manager():
    clips = [EFFECTS.get(i, "pop") for i in range(EFFECT_COUNT)]
    sources = [obj(f"Effect{i}", audio={"clip": clip}) for i, clip in enumerate(clips)]
    music = obj("Music", audio={"clip": "music_kitchen", "music": True, "loop": True, "playOnStart": True})
    return obj(MANAGER, comment="kept across scene loads; a later copy removes itself",
               children=sources + [music],
               scripts=[script(MANAGER, EffectsSource=[f"./Effect{i}" for i in range(EFFECT_COUNT)],
                               audioClips=clips, MusicSource="./Music", musicClip="music_kitchen")])


def voices():
    tasks = [TASK_VOICES[i % len(TASK_VOICES)] for i in range(TASK_COUNT)]
    tasks[8], tasks[33], tasks[35] = "voice_yummy", "voice_great", "voice_delicious"
    return obj("RandomTasksounds_BurgerMaking", audio={"clip": "voice_wow"},
               scripts=[script("RandomTasksounds_BurgerMaking", TaskSounds=tasks,
                               Itemssounds=["voice_burger", "voice_yummy", "voice_tasty"],
                               VoiceSounds=["voice_lets_go", "voice_burger"])])


def effects():
    """"Effects": the particle bank (cut, object, plate, star and oven bursts) and the selection
    screens' sparkle and sounds."""
    oven = obj("Oven", [0, -0.6], active=False, particles={
        "sprite": "icecream/sparkle", "color": [1, 0.55, 0.2, 1], "rate": 14, "burst": 6, "duration": 2.5,
        "speed": 1.2, "life": 0.7, "size": 0.22, "direction": [0, 1, 0], "spread": 60})
    return obj("Effects", children=[
        burst("Sparkle", [0, -0.4], [1, 0.85, 0.3, 1], count=24, speed=4),
        voice("ChoiceSound", "chime"),
        voice("RewardSound", "fanfare"),
        burst("Cut", color=[0.75, 1, 0.5, 1], count=14, speed=2.5, size=0.22),
        burst("Object", color=[1, 1, 1, 1], count=12, speed=2, size=0.2),
        burst("PlateEnd", color=[1, 0.9, 0.4, 1], count=20),
        burst("Star", color=[1, 0.95, 0.4, 1], sprite="ui/star", count=10, speed=3.5, size=0.35),
        oven,
        burst("End0", [0, 1], [1, 0.6, 0.8, 1], count=40, speed=5),
    ], scripts=[script("ParticlesObj_BurgerMaking", CutParticles="./Cut", ObjectParticles="./Object",
                       PlateEnd="./PlateEnd", StarEplos="./Star", OvenParticles="./Oven", End=["./End0"])])
