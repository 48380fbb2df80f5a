"""The ice cream kitchen's shared pieces: its constants (fruits and their colours), the sound bank
`SoundController_IceCreamMaking` (lists of audio objects addressed as list and index, entry i of
list L at "SoundController_IceCreamMaking/L/L_i"), the controller with its particle banks
`TaskParticles` and `DecoreParticles`, the background, the canvas's popup and loading bars,
and the kitchen's tool selection screens.
"""

import kit

CONTROLLER = "IceCream_MakingMode"
BANK = "SoundController_IceCreamMaking"

# Clip of every entry of the kitchen's sound bank, by list. Entries the kitchen's scripts play by
# index are chosen to fit what happens on screen; the rest keep the list filled up to its last
# used index with a fitting neutral sound.
SOUND_LISTS = {
    "GameSounds": {14: "pop", 16: "sparkle"},
    "Buttons": {14: "click", 17: "whoosh"},
    "CookingSounds": {22: "crack", 27: "machine", 30: "machine", 35: "pour", 40: "scissors"},
    "OtherzSounds": {
        12: "slide",
        17: "voice_wow",
        20: "sparkle",
        23: "chime",
        24: "bubble",
        25: "bell",
        26: "sparkle",
        27: "crack",
        29: "pop",
        30: "voice_super",
        33: "whoosh",
        35: "bell",
        37: "cheer",
    },
    "ParticlesSounds": {0: "sparkle", 2: "chime", 7: "sparkle"},
    "PopupSounds": {0: "pop", 1: "whoosh"},
    "TaskSounds": {1: "fanfare", 2: "chime", 3: "sparkle", 6: "bell", 7: "chime", 9: "cheer"},
    "VoiceSounds": {
        1: "voice_great",
        2: "voice_awesome",
        3: "voice_super",
        5: "voice_yummy",
        6: "voice_well_done",
        8: "voice_good_job",
        9: "voice_tasty",
        10: "voice_wow",
        11: "voice_super",
        14: "voice_lets_go",
        15: "voice_good_job",
        16: "voice_well_done",
        18: "voice_awesome",
        19: "voice_great",
    },
}
FILLER = {
    "GameSounds": "pop",
    "Buttons": "click",
    "CookingSounds": "drop",
    "OtherzSounds": "pop",
    "ParticlesSounds": "sparkle",
    "PopupSounds": "pop",
    "TaskSounds": "chime",
    "VoiceSounds": "voice_good_job",
}
LOOPING = {"machine", "blender", "sizzle"}

TASK_PARTICLE_COUNT = 11

# The six fruits in fruit order (fruit number n at entry n - 1), with their batter colour.
FRUITS = ["strawberry", "mango", "banana", "orange", "watermelon", "apple"]
FRUIT_COLORS = {
    "strawberry": [1, 0.45, 0.55, 1],
    "mango": [1, 0.75, 0.2, 1],
    "banana": [1, 0.92, 0.45, 1],
    "orange": [1, 0.6, 0.15, 1],
    "watermelon": [1, 0.35, 0.4, 1],
    "apple": [0.65, 0.9, 0.4, 1],
}
DECORE_PARTICLE_COUNT = 6


def _sound_bank():
    return kit.sound_bank(BANK, SOUND_LISTS, FILLER, LOOPING,
                          "the kitchen's sound bank; the first bank of the run serves every later scene")


TASK_COLORS = [[1, 0.85, 0.3, 1], [1, 0.5, 0.7, 1], [0.5, 0.85, 1, 1], [0.6, 1, 0.6, 1],
               [1, 1, 1, 1], [1, 0.7, 0.3, 1], [0.8, 0.6, 1, 1], [1, 0.9, 0.5, 1],
               [0.7, 1, 1, 1], [1, 0.6, 0.6, 1], [1, 1, 0.6, 1]]


def particle_fields():
    """A kitchen controller's particle bank fields, the banks of `controller`."""
    return {
        "TaskParticles": [f"./TaskParticles/Task_{i}" for i in range(TASK_PARTICLE_COUNT)],
        "DecoreParticles": [f"./DecoreParticles/Decore_{i}" for i in range(DECORE_PARTICLE_COUNT)],
    }


def controller(name, fields):
    """A kitchen controller of class `name` with its particle banks: the task bursts and the
    decoration bursts (the ice cream and the cake kitchens have the same)."""
    task = [kit.effect(f"Task_{i}", "icecream/sparkle", TASK_COLORS[i % len(TASK_COLORS)], 24)
            for i in range(TASK_PARTICLE_COUNT)]
    decore = [kit.effect(f"Decore_{i}", "icecream/sparkle" if i % 2 == 0 else "icecream/glow",
                         TASK_COLORS[(i * 3) % len(TASK_COLORS)], 30) for i in range(DECORE_PARTICLE_COUNT)]
    return kit.obj(
        name,
        scripts=[kit.script(name, **fields)],
        children=[
            kit.obj("TaskParticles", pos=[0, 0, 0], children=task),
            kit.obj("DecoreParticles", pos=[0, 1, 0], children=decore),
        ],
    )


def build_controller(modes):
    """The controller with its particle banks; `modes` maps its mode fields to root paths."""
    fields = dict(modes)
    fields.update(
        {
            "LoadingBarObj": "Canvas/LoadingBarObj",
            "LevelCompletepopup": "Canvas/Level_completepop",
            **particle_fields(),
            "IceCreamBowl_Sprites": [f"icecream/bowl_{i}" for i in (1, 2, 3)],
            "IceCreamBowlFront_Sprites": [f"icecream/bowl_{i}_front" for i in (1, 2, 3)],
            "IceCreamFreezer_Sprites": [f"icecream/freezer_{i}" for i in (1, 2, 3)],
            "IceCreamFreezerDoor_Sprites": [f"icecream/freezer_door_{i}" for i in (1, 2, 3)],
            "IceCreamBeater_Sprites": [f"icecream/beater_{i}" for i in (1, 2, 3)],
        }
    )
    return controller(CONTROLLER, fields)


def build(ctx):
    """Background, sound bank; the controller is built by build.py once the mode roots are known."""
    return {
        "objects": [
            kit.obj("Background", sprite=kit.sprite("kitchen/icecream_bg", -100)),
            kit.obj("Music", audio={"clip": "music_kitchen", "loop": True, "music": True, "playOnStart": True}),
            _sound_bank(),
        ],
        "ui": [],
    }


BAR_COMMENT = ("covers the screen (and catches touches) while the bar fills; the kitchen's bars fill in 2 s, a "
               "pause a small child notices without waiting long")


def loading_bar(name, **keys):
    """A loading bar of the kitchen's loading script, filling in 2 s."""
    return kit.loading_bar(name, "LoadingScript_IceCreamMaking", speed=0.5, comment=BAR_COMMENT, **keys)


def canvas_tail():
    """The home control, the level-complete popup and the kitchen's loading bars: last on the
    canvas, drawn on top."""
    return [
        kit.home_control(),
        loading_bar("ModeLoadingBar"),
        kit.level_complete_popup(),
        loading_bar("LoadingBarObj"),
    ]


# --- tool selection screens (canvas) -------------------------------------------------------------

# With the selection scripts in place the icons choose and Next asks for its interstitial; without
# them (a scene for layout checks) the icons only show Next and Next only hands over.
SELECTION_SCRIPTS = True

TOOLS = {
    "Bowl": {
        "script": "BowlSelection_IceCreamMaking",
        "sprites": ["icecream/bowl_1", "icecream/bowl_2", "icecream/bowl_3"],
        "size": [540, 360],
        "moveIn": "MoveIn_Bowl",
    },
    "Beater": {
        "script": "BeaterSelection_IceCreamMaking",
        "sprites": ["icecream/hand_mixer", "icecream/beater_2", "icecream/beater_3"],
        "size": [330, 440],
        "moveIn": "ScaleOn_MainItem",
    },
    "Freezer": {
        "script": "FreezerSelection_IceCreamMaking",
        "sprites": ["icecream/freezer_1", "icecream/freezer_2", "icecream/freezer_3"],
        "front": ["icecream/freezer_door_1", "icecream/freezer_door_2", "icecream/freezer_door_3"],
        "size": [400, 480],
        "moveIn": "ScaleOn_MainItem",
    },
}


def selection_screen(kind, hand_over, bursts):
    """The preview-layout selection screen of tool `kind` (a key of TOOLS)."""
    return kit.preview_selection_screen(kind, TOOLS[kind], hand_over, bursts, SOUND_LISTS["OtherzSounds"][26],
                                        SOUND_LISTS["TaskSounds"][1], SELECTION_SCRIPTS)
