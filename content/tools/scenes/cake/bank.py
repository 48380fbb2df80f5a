"""The cake kitchen's shared pieces: the cake sound bank `SoundController` (the ice cream bank's
lists and clips, with the entries only the cake steps play), the controller `CakeMaking` with its
particle banks, the step loading bar and the cake's constants (shapes, fruits, cream colours)."""

import kit
from icecream import bank as icecream_bank
import shop_sounds

CONTROLLER = "CakeMaking"
BANK = "SoundController"

SOUND_LISTS = {name: dict(entries) for name, entries in icecream_bank.SOUND_LISTS.items()}
SOUND_LISTS["GameSounds"][0] = "pour"        # batter leaves the bowl
SOUND_LISTS["CookingSounds"][41] = "machine"  # the oven's hum, looped while it bakes
SOUND_LISTS["OtherzSounds"][28] = "drop"      # candies land on the cake
SOUND_LISTS["TaskSounds"][0] = "chime"        # a reward lock opens
# The shops' bank is of the same class; whichever comes first serves the run, so this one also
# carries the shops' entries where the cake has none.
for _name, _entries in shop_sounds.SHOP_ENTRIES.items():
    SOUND_LISTS[_name] = {**_entries, **SOUND_LISTS.get(_name, {})}
FILLER = icecream_bank.FILLER
LOOPING = icecream_bank.LOOPING

FRUITS = icecream_bank.FRUITS
FRUIT_COLORS = icecream_bank.FRUIT_COLORS
SHAPES = ["round", "heart", "star"]
CREAMS = 4
TRAYS = 3

STEP_BAR = "Canvas/StepLoadingBar"


def sound_bank():
    return kit.sound_bank(BANK, SOUND_LISTS, FILLER, LOOPING,
                          "the cake sound bank; the first bank of the run serves every later scene")


def controller(modes, decoration):
    """The controller with its particle banks; `modes` are the step roots in `Modes` order."""
    fields = {
        "Modes": modes,
        "DecorationMode": decoration,
        "LoadingBarObj": "Canvas/LoadingBarObj",
        "Levelcompletepop": "Canvas/Level_completepop",
        **icecream_bank.particle_fields(),
        "IceCreamBowl_Sprites": [f"icecream/bowl_{i}" for i in (1, 2, 3)],
        "IceCreamBowlFront_Sprites": [f"icecream/bowl_{i}_front" for i in (1, 2, 3)],
        "IceCreamBeater_Sprites": [f"icecream/beater_{i}" for i in (1, 2, 3)],
        "IceCreamBeaterBlade_Sprites": ["icecream/beater_blades"] * 3,
        "IceCreamBeaterBladeAnim_Names": ["Spin"] * 3,
    }
    return icecream_bank.controller(CONTROLLER, fields)


BAR_COMMENT = ("covers the screen (and catches touches) while the bar fills and shows the next step; "
               "a medium banner shows meanwhile. The cake's bars fill in 2 s")


def step_loading_bar():
    """The bar every cake step hands over through; the step sets what it shows next."""
    return kit.loading_screen("StepLoadingBar", [kit.script("LoadingScript_CakeMaker", imageComp="./Fill", speed=0.5),
                                                 kit.script("BigBannerManager")], BAR_COMMENT)


def next_button(root, op, pos=(6.6, -3.6)):
    """A world-space Next button of a step, hidden until the step shows it."""
    return dict(kit.world_button("NextButton", list(pos), "ui/btn_next", root, op, active=False,
                                 scale=[0.8, 0.8], size=[2.2, 2.2]),
                tweens=[kit.tween("Pulse", "scale", [0.9, 0.9], 0.5, loops=-1, loopKind="backAndForth",
                                  ease="InOutSine", autoPlay=True),
                        kit.tween("MoveOut_NextButton", "moveLocalY", -7, 0.4, ease="InBack")])


def arrow(name, pos, active=False, order=70):
    """A bobbing hint arrow above `pos`."""
    return kit.obj(name, active=active, pos=[pos[0], pos[1]], scale=[0.6, 0.6],
                   sprite=kit.sprite("icecream/arrow_hint", order),
                   tweens=[kit.tween("Bob", "moveLocalY", pos[1] + 0.3, 0.5, loops=-1, loopKind="backAndForth",
                                     ease="InOutSine", autoPlay=True)])


def ghost(name, sprite_id, pos, scale=1.0, active=False, order=40):
    """A faded picture of an item where it is to be dropped."""
    return kit.obj(name, active=active, pos=list(pos), scale=[scale, scale],
                   sprite=kit.sprite(sprite_id, order, color=[1, 1, 1, 0.35]))
