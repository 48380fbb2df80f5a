"""The pizza kitchen, PizzaMakingMode: eight mode screens in one chain (the manager's
`PizzaMakingModes`), with the loading bar between the kitchen modes, and the eating screen after
the oven, from which the level-complete popup is reached.

    dough -> stove choice -> stove (sauce) -> knife choice -> vegetable cutting -> rolling, sauce
    and cheese -> toppings -> oven -> eating -> popup

Each mode is a module whose `build(scene)` returns its root objects and canvas elements.
"""

import kit
from kit import call, obj, script, sprite, voice

from . import common, cutting, dough, oven, sauce, stove, toppings

MODULES = [dough, stove, cutting, sauce, toppings, oven]
# The manager's list, in chain order: the root object of each mode screen.
MODES = ["DoughMode", "Canvas/StoveSelection", "StoveMode", "Canvas/KnifeSelection", "VegetableCutting",
         "SauceTopping", "VegetablesTopping", "OvenMode"]


PICK_ONE = ("prompt_pick_one", "Pick one!")
# What each step says when it begins.
PROMPTS = {
    "DoughMode": ("prompt_dough", "Tap to pour, then mix the dough!"),
    "Canvas/StoveSelection": PICK_ONE,
    "StoveMode": ("prompt_cook_sauce", "Cook the sauce!"),
    "Canvas/KnifeSelection": (*PICK_ONE, "voice_knife"),
    "VegetableCutting": ("prompt_cut_vegetables", "Cut the vegetables!"),
    "SauceTopping": ("prompt_spread_sauce", "Roll the dough and spread the sauce!"),
    "VegetablesTopping": ("prompt_toppings", "Tap the bowls to put on the toppings!"),
    "OvenMode": ("prompt_bake_pizza", "Bake the pizza!"),
    "EatingMode": ("prompt_tap_to_eat", "Tap to eat!"),
}


def _selection_effects():
    """The choice burst and the two sounds of the selection screens."""
    return obj("SelectionEffects", children=[
        obj("Sparkle", [0, 0], particles={"sprite": "icecream/sparkle", "color": [1, 0.85, 0.3, 1], "burst": 30,
                                          "duration": 0.3, "speed": 400, "life": 0.9, "size": 40, "spread": 360,
                                          "rate": 0}),
        voice("ChoiceSound", "sparkle"),
        voice("RewardSound", "fanfare"),
    ])


def build_scene():
    scene = kit.Scene("PizzaMakingMode", "pizza kitchen; written by content/tools/scenes/build.py")
    objects, ui = [], []
    for module in MODULES:
        part = module.build(scene)
        objects.extend(part["objects"])
        ui.extend(part.get("ui", []))
    canvas = [
        *ui,
        _selection_effects(),
        kit.home_control([call(common.UI, "HomeButtonClicked")]),
        kit.level_complete_popup(),
        kit.loading_bar("LoadingOBJ", "LoadingScript_PizzaMakingMode", 0.5),
    ]
    return scene.finish(kit.add_prompts([
        obj("Background", sprite=sprite("kitchen/pizza_bg", -100)),
        obj(common.UI, scripts=[script(common.UI, LoadingOBJ="Canvas/LoadingOBJ", NextSceneName="ModeSelection")]),
        obj(common.MANAGER, scripts=[script(common.MANAGER, PizzaMakingModes=MODES)]),
        common.sound_manager(),
        common.voice_player(),
        common.music(),
        *objects,
        common.particle_bank(),
        obj("Canvas", canvas={}, children=canvas),
    ], PROMPTS))


SCENES = {"PizzaMakingMode": build_scene}
