"""The burger kitchen, BurgerMaking: the stove, patty, knife, cheese and bun selection screens
around the three kitchen modes (stove, vegetables, decoration), the eating screen, the settings
panel, the popup and the loading screen.

The chain, as the screens' Next buttons hand over: stove screen, patty screen, stove mode (its
Next is mode screen 4, shown when the patty reaches its plate), knife screen, vegetable mode
(its Next is on the overlay shown once the board has gone), cheese screen, bun screen,
decoration mode, eating, popup.
"""

import kit
from kit import call, image, obj, script, set_active, sprite, ui_button

from . import bank, decoration, eating, stove, vegetables

CONTROLLER = "BurgerMake_BurgerMaking"
STOVES = ["tools/stove_1", "tools/stove_2", "tools/stove_3"]
PATTIES = ["tools/patty_1", "tools/patty_2", "tools/patty_3"]
KNIVES = ["tools/knife_1", "tools/knife_2", "tools/knife_3"]
CHEESES = ["tools/cheese_1", "tools/cheese_2", "tools/cheese_3"]
BUNS = ["tools/bun_1", "tools/bun_2", "tools/bun_3"]


def done_overlay(name, next_calls, dark, comment):
    """A mode's closing overlay with its Next button."""
    children = [ui_button("Next", [760, -330], [200, 200], "ui/btn_next", next_calls, tweens=[kit.pulse([1.1, 1.1], 0.5)])]
    o = obj(name, active=False, comment=comment, size=kit.SCREEN, children=children)
    if dark:
        o["image"] = image("ui/loading_bg", False, color=[0, 0, 0, 0.35])
    return o


def settings_panel():
    panel = "Canvas/Settings"

    def switch(name, x, op, first, second):
        pictures = [obj(n, size=[150, 150], image=image(s, False)) for n, s in (first, second)]
        return obj(name, [x, 90], size=[150, 150], image=image("ui/icon_slot"),
                   button={"onPress": [call(panel, op)]}, children=pictures)

    return obj("Settings", active=False, size=kit.SCREEN, image=image("ui/loading_bg", color=[0, 0, 0, 0.45]),
               children=[
                   obj("Panel", size=[900, 620], image=image("ui/popup_panel", False)),
                   switch("SoundButton", -240, "ForSound", ("SoundOff", "ui/sound_off"), ("SoundOn", "ui/sound_on")),
                   switch("MusicButton", 0, "ForMusic", ("MusicOff", "ui/music_off"), ("MusicOn", "ui/music_on")),
                   ui_button("VibrateOn", [240, 90], [150, 150], "ui/vibrate_on", [call(panel, "VibrateOf")]),
                   ui_button("VibrateOff", [240, 90], [150, 150], "ui/vibrate_off", [call(panel, "VibrateOn")]),
                   ui_button("Privacy", [-240, -130], [130, 130], "ui/privacy", [call(panel, "PP")]),
                   ui_button("Terms", [0, -130], [130, 130], "ui/terms", [call(panel, "Term")]),
                   ui_button("Rate", [240, -130], [130, 130], "ui/rate", [call(panel, "RateUs")]),
                   ui_button("Close", [400, 260], [120, 120], "ui/btn_close",
                             [call(panel, "playSound"), set_active(panel, False)]),
               ],
               scripts=[script("Setting_BurgerMaking", musicBtnSprite=["./MusicButton/MusicOff", "./MusicButton/MusicOn"],
                               soundBtnSprite=["./SoundButton/SoundOff", "./SoundButton/SoundOn"],
                               Vibrate=["./VibrateOn", "./VibrateOff"],
                               PrivacyPolicyUrl="https://chefpop.example/privacy",
                               TermsUrl="https://chefpop.example/terms")])


PICK_ONE = ("prompt_pick_one", "Pick one!")
TAP_ARROW = ("prompt_tap_arrow", "Tap the arrow!")
# What each step says when it begins.
PROMPTS = {
    "Canvas/StoveSelection": PICK_ONE,
    "Canvas/MeatSelection": PICK_ONE,
    "Canvas/KnifeSelection": (*PICK_ONE, "voice_knife"),
    "StoveMode": ("prompt_cook_patty", "Cook the burger!"),
    "Canvas/StoveDone": TAP_ARROW,
    "VegetableMode": ("prompt_cut_vegetables", "Cut the vegetables!"),
    "Canvas/VegetableDone": TAP_ARROW,
    "Canvas/CheeseSelection": PICK_ONE,
    "Canvas/BunSelection": PICK_ONE,
    "DecorationMode": ("prompt_build_burger", "Build your burger!"),
    "EatMode": ("prompt_tap_to_eat", "Tap to eat!"),
}


def build_scene():
    scene = kit.Scene("BurgerMaking", "burger kitchen; written by content/tools/scenes/build.py, do not edit by hand")
    scene.clip("BurgerLoading", 2, [kit.track("Fill", "fill", [[0, 0], [2, 1]])], [kit.event(2, "GotoScene")])
    loading = kit.loading_screen(
        "Loadinghome", [script("ForLoading_BurgerMaking")],
        "the bar clip fills in 2 s and ends in GotoScene, which loads the scene the popup set",
        animator={"states": {"Loading": "BurgerLoading"}, "default": "Loading"})

    stove_mode, stove_fields = stove.build(scene)
    vegetable_mode, vegetable_fields, knife_objects = vegetables.build(scene)
    decoration_mode, decoration_fields = decoration.build(scene)
    eat_mode, eat_fields = eating.build(scene)

    def row(name, script_name, icons, next_mode, title, active=False, **extra):
        return kit.row_selection_screen(name, script_name, icons, next_mode, active, title, extra_fields=extra)

    screens = [
        row("StoveSelection", "StoveSelection_BurgerMaking", STOVES, "Canvas/MeatSelection", "Pick a stove",
            active=True, StoveOBJ="StoveMode/Stove", StoveSprites=STOVES),
        row("MeatSelection", "MeatSelection_BurgerMaking", PATTIES, "StoveMode", "Pick a patty",
            Patty_OBJs=["StoveMode/Pan/PanMeat", "StoveMode/MeatBtns", "BurgerButtons/MeatObj",
                        "DecorationMode/Burger/Patty", "DecorationMode/EndPlate1/Layer", "EatMode/Burger/Patty"],
            PattySprites=[PATTIES[0]] + PATTIES),
        row("KnifeSelection", "KnifeSelection_BurgerMaking", KNIVES, "VegetableMode", "Pick a knife",
            KnifeOBJ="VegetableMode/Stage/Knife", ALL_KnifeOBJs=knife_objects, KnifeSprites=KNIVES),
        row("CheeseSelection", "CheeseSelection_BurgerMaking", CHEESES, "Canvas/BunSelection", "Pick a cheese"),
        row("BunSelection", "BurgerBunSelection_BurgerMaking", BUNS, "DecorationMode", "Pick a bun"),
    ]
    stove_done = done_overlay("StoveDone", [
        call(CONTROLLER, "NextButtonCliced_StoveMode"), set_active("StoveMode", False),
        set_active("Canvas/StoveDone", False), set_active("Canvas/KnifeSelection")], False,
        "mode screen 4: the patty is on its plate")
    vegetable_done = done_overlay("VegetableDone", [
        call(CONTROLLER, "NextButtonCliced_VegetableMode"), set_active("VegetableMode", False),
        set_active("Canvas/VegetableDone", False), set_active("Canvas/CheeseSelection")], True,
        "shown once every vegetable is on its plate and the board has gone")
    settings_button = ui_button("SettingsButton", [-840, 260], [130, 130], "ui/settings",
                                [call("Canvas/Settings", "playSound"), set_active("Canvas/Settings")])

    fields = {"ALL_Modes": ["Canvas/StoveSelection", "Canvas/MeatSelection", "Canvas/KnifeSelection", "StoveMode",
                            "Canvas/StoveDone", "VegetableMode", "Canvas/CheeseSelection", "Canvas/BunSelection",
                            "DecorationMode", "EatMode"],
              "Loadinghome": "Canvas/Loadinghome", "Blackimg2": "Canvas/VegetableDone"}
    for part in (stove_fields, vegetable_fields, decoration_fields, eat_fields):
        fields.update(part)
    return scene.finish(kit.add_prompts([
        obj("Background", sprite=sprite("kitchen/burger_bg", -100)),
        obj(CONTROLLER, scripts=[script(CONTROLLER, **fields)]),
        bank.sound_manager(),
        bank.voices(),
        bank.effects(),
        decoration.buttons_root(),
        stove_mode,
        vegetable_mode,
        decoration_mode,
        eat_mode,
        obj("Canvas", canvas={}, children=[*screens, stove_done, vegetable_done, decoration.panel(), eating.panel(),
                                           settings_button, kit.home_control(), settings_panel(), kit.level_complete_popup(),
                                           loading]),
        kit.grown_up_gate(),
    ], PROMPTS))


SCENES = {"BurgerMaking": build_scene}
