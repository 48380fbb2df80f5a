"""The cake kitchen, 04_CakeMakingMode, from one module per step (`fruit` and `mixing` the twins
the cake shares with the ice cream kitchen, then `shapes`, `baking`, `dressing` and `decoration`)
and the shared pieces in `bank`.

`CakeMaking.Modes` holds the step roots. The hand-overs name entries 4 (after mixing), 5 (after
the shapes step), 6 (after baking), 8 (after the tray selection) and 10 (after the cream
selection), and the chain runs shapes, baking, tray selection, cutting, cream selection, cream,
topping. So the list is laid out with the shapes step at 4, baking at 5, the tray selection at 6,
cutting at 8 and the cream step at 10; the other entries hold the remaining steps in chain order
for reference (nothing hands over through them). The cream step cannot also hand over through
entry 10, which is itself: it shows the topping step through its own `NextMode` field instead.
"""

import kit

from . import bank, baking, decoration, dressing, first_steps, shapes

MODULES = [first_steps, shapes, baking, dressing, decoration]
MODES = [
    "FruitCuttingMode",           # 0 fruit choice and cutting
    "Canvas/BowlSelection",       # 1 bowl selection
    "MixingMode",                 # 2 mixing station
    "Canvas/ShapeSelection",      # 3 shape selection, shown over the shapes step
    "ShapesMode",                 # 4 shapes
    "BakingMode",                 # 5 baking
    "Canvas/TraySelection",       # 6 tray selection
    "Canvas/CreamSelection",      # 7 cream selection
    "CuttingMode",                # 8 cake cutting
    "DecorationMode",             # 9 decoration
    "CreamMode",                  # 10 cream
    "ToppingMode",                # 11 topping
]


PICK_ONE = ("prompt_pick_one", "Pick one!")
# What each step says when it begins (the bowl and the beater name their tool after "Pick one!").
PROMPTS = {
    "FruitCuttingMode": ("prompt_pick_fruit", "Pick a fruit and cut it!"),
    "Canvas/BowlSelection": (*PICK_ONE, "voice_bowl"),
    "MixingMode": ("prompt_fill_bowl", "Put everything in the bowl!"),
    "Canvas/BeaterSelection": (*PICK_ONE, "voice_mixer"),
    "Canvas/ShapeSelection": PICK_ONE,
    "ShapesMode": ("prompt_pour_tin", "Pour the batter in the tin!"),
    # said again only after longer than the ten seconds of baking, when nothing is to be done
    "BakingMode": kit.prompt("prompt_bake_cake", "Open the oven and bake the cake!", repeat_seconds=12),
    "Canvas/TraySelection": PICK_ONE,
    "CuttingMode": ("prompt_cut_cake", "Cut the cake!"),
    "Canvas/CreamSelection": PICK_ONE,
    "CreamMode": ("prompt_cream", "Squeeze on the cream!"),
    "ToppingMode": ("prompt_smooth", "Make the cream smooth!"),
    "DecorationMode": ("prompt_decorate", "Decorate it!"),
    "DecorationMode/TapToEat/EatCanvas/TapToEatText": ("prompt_tap_to_eat", "Tap to eat!"),
    "DecorationMode/TapToEat/EatCanvas/EatAgainText": ("prompt_eat_again", "Eat again?"),
}


def effects():
    """The selection screens' shared burst and sounds (and the cream screen's four bursts)."""
    colors = [[1, 0.95, 0.85, 1], [1, 0.6, 0.8, 1], [0.65, 0.4, 0.25, 1], [0.6, 0.95, 0.8, 1]]
    return kit.obj("Effects", pos=[0, 0.5], children=[
        kit.burst("Sparkle", None, [1, 0.9, 0.4, 1], count=30, speed=4),
        *[kit.burst(f"Sparkle{n}", None, colors[n - 1], count=30, speed=4) for n in range(1, 5)],
        kit.voice("ChoiceSound", bank.SOUND_LISTS["OtherzSounds"][26]),
        kit.voice("RewardSound", bank.SOUND_LISTS["TaskSounds"][1]),
    ])


def build_scene():
    ctx = kit.Scene("04_CakeMakingMode",
                    "cake kitchen; written by content/tools/scenes/build.py, do not edit by hand")
    objects = [kit.obj("Background", sprite=kit.sprite("kitchen/cake_bg", -100)),
               kit.obj("Music", audio={"clip": "music_kitchen", "loop": True, "music": True, "playOnStart": True}),
               bank.sound_bank()]
    ui = []
    for module in MODULES:
        part = module.build(ctx)
        objects.extend(part["objects"])
        ui.extend(part.get("ui", []))
    objects.insert(1, bank.controller(MODES, "DecorationMode"))
    objects.append(effects())
    ui += [kit.home_control(), bank.step_loading_bar(), kit.level_complete_popup(),
           kit.loading_bar("LoadingBarObj", "LoadingScript_IceCreamMaking", 0.5)]
    objects.append(kit.obj("Canvas", canvas={}, children=ui))
    return ctx.finish(kit.add_prompts(objects, PROMPTS))


SCENES = {"04_CakeMakingMode": build_scene}
