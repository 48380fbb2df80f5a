#!/usr/bin/env python3
"""Writes the shared screens' show scenes: content/scenes/shared_selection.json (the cake bowl,
burger meat and stove and pizza stove selection screens in a row, with the ad manager on test
units), shared_drag.json (the freezer drag on the ice cream freezing screen), shared_timer.json
(two countdowns) and shared_sound.json with shared_sound_later.json (the burger settings panel,
then a later scene that brings its own copies of the sound singletons).
Run: python3 content/tools/scenes/shared/build.py [--check]  (--check: fail if a file differs)
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.normpath(os.path.join(HERE, "..", "..", "..", "scenes"))


def obj(name, **kw):
    o = {"name": name}
    o.update({k: v for k, v in kw.items() if v is not None})
    return o


def image(sprite, touchable=None):
    i = {"sprite": sprite}
    if touchable is not None:
        i["touchable"] = touchable
    return i


def call(target, op, arg=None):
    c = {"target": target, "call": op}
    if arg is not None:
        c["arg"] = arg
    return c


def ads_manager():
    ids = {"Intersitial": "unit/inter", "SmallBanner_1_Medium_Ecpm": "unit/banner1",
           "SmallBanner_2_Medium_Ecpm": "unit/banner2", "MediumBanner_Medium_Ecpm": "unit/mrec",
           "RewardedVideo": "unit/rewarded", "RewardedInt": "unit/rewardedint"}
    return [obj("QorAdmobAdsManager", comment="the ad manager on test units, so rewards really play",
                scripts=[{"type": "QorAdmobAdsManager",
                          "fields": {"EnableTestModeAds": True, "banner1": "Top", "banner2": "Bottom",
                                     "TestAdmob_Ads_ID": ids}}]),
            obj("showAD", scripts=[{"type": "showAD"}])]


ICON_X = [-280, 0, 280]
ICON_Y = -40


def row_screen(name, script, icons, next_mode, active, title, extra_children=(), extra_fields=None):
    """An icon-row selection screen on the canvas: slots, icons (icon 1 touchable), reward
    badges over the corners of icons 2 and 3, and a Next button."""
    path = "Canvas/" + name
    children = [obj("Title", pos=[0, 300], size=[1200, 120], text={"text": title, "size": 72})]
    children.append(obj("Bar", pos=[0, ICON_Y], size=[900, 300], image=image("ui/selection_bar", False)))
    for n in range(1, 4):
        children.append(obj(f"Slot{n}", pos=[ICON_X[n - 1], ICON_Y], size=[220, 220],
                            image=image("ui/icon_slot", False)))
    for n in range(1, 4):
        children.append(obj(f"Icon{n}", pos=[ICON_X[n - 1], ICON_Y], size=[170, 170],
                            image=image(icons[n - 1]),
                            button={"enabled": n == 1, "onPress": [call(path, "IconzButtonClicked", n)]}))
    for n in (2, 3):
        children.append(obj(f"Reward{n}", pos=[ICON_X[n - 1] + 70, ICON_Y + 70], size=[100, 100],
                            image=image("ui/reward_badge"),
                            button={"onPress": [call(path, f"RewarVideoAdButtonClicked_Icon{n}")]}))
    children.append(obj("Next", active=False, pos=[0, -330], size=[180, 180], image=image("ui/btn_next"),
                        button={"onPress": [call(path, "NextButtonClicked")]}))
    children.extend(extra_children)
    fields = {
        "MainItems": [f"./Icon{n}" for n in range(1, 4)],
        "RewardIconz_Objs": ["./Reward2", "./Reward3"],
        "Buttons_Objs": [f"./Slot{n}" for n in range(1, 4)],
        "SelectedImage_Button": "ui/icon_slot_selected",
        "NotSelectedImage_Button": "ui/icon_slot",
        "Particle": "Effects/Sparkle",
        "ParticleSound": "Effects/ChoiceSound",
        "RewardSound": "Effects/RewardSound",
        "NextButton": "./Next",
        "NextMode": next_mode,
    }
    fields.update(extra_fields or {})
    return obj(name, active=active, size=[1920, 1080], children=children,
               scripts=[{"type": script, "fields": fields}])


def selection_scene():
    stoves = ["tools/stove_1", "tools/stove_2", "tools/stove_3"]
    patties = ["tools/patty_1", "tools/patty_2", "tools/patty_3"]
    bowls = ["icecream/bowl_1", "icecream/bowl_2", "icecream/bowl_3"]
    preview = lambda sprite: obj("Preview", pos=[0, 160], size=[260, 200], image=image(sprite, False))
    screens = [
        row_screen("BowlScreen", "BowlSelection_CakeMaking", bowls, "Canvas/MeatScreen", True, "Pick a bowl"),
        row_screen("MeatScreen", "MeatSelection_BurgerMaking", patties, "Canvas/StoveScreen", False,
                   "Pick a patty", [preview("tools/patty_1")],
                   {"Patty_OBJs": ["./Preview"], "PattySprites": [patties[0]] + patties}),
        row_screen("StoveScreen", "StoveSelection_BurgerMaking", stoves, "Canvas/PizzaStoveScreen", False,
                   "Pick a stove", [preview("tools/stove_1")],
                   {"StoveOBJ": "./Preview", "StoveSprites": stoves}),
        row_screen("PizzaStoveScreen", "StoveSelection_PizzaMakingMode", stoves, "Canvas/Done", False,
                   "Pick a pizza oven", [preview("tools/stove_1")],
                   {"StoveOBJ": "./Preview", "StoveSprites": stoves}),
        obj("Done", active=False, size=[700, 500], image=image("ui/panel_small", False),
            children=[obj("Tick", size=[160, 160], image=image("ui/tick", False))]),
    ]
    effects = obj("Effects", children=[
        obj("Sparkle", pos=[0, -0.4], particles={"sprite": "icecream/sparkle", "burst": 16}),
        obj("ChoiceSound", audio={"clip": "chime"}),
        obj("RewardSound", audio={"clip": "fanfare"}),
    ])
    return {
        "scene": "shared_selection",
        "comment": "written by content/tools/scenes/shared/build.py: four selection screens in a row",
        "objects": ads_manager() + [
            obj("Background", sprite={"id": "kitchen/cake_bg", "order": -100}),
            effects,
            obj("Canvas", canvas={}, children=screens),
        ],
    }


def drag_scene():
    """The ice cream freezing screen reduced to its drag: the bowl of batter, the freezer's inside
    as the drop zone (the 3x3 glow at (3, 0): x in (1.5, 4.5), y in (-1.5, 1.5)) and the hints."""
    def sounds(prefix, count, clip):
        return [obj(f"{prefix}{i}", audio={"clip": clip}) for i in range(count)]
    bank_lists = {"Buttons": (15, "click"), "OtherzSounds": (13, "drop"), "ParticlesSounds": (8, "sparkle")}
    bank_children, bank_fields = [], {}
    for lst, (count, clip) in bank_lists.items():
        bank_children += sounds(lst, count, clip)
        bank_fields[lst] = [f"./{lst}{i}" for i in range(count)]
    particles = [obj(f"Task{i}", particles={"sprite": "icecream/sparkle"}) for i in range(6)]
    bowl_parts = [obj(f"Part{i}", sprite={"id": sid, "order": o})
                  for i, (sid, o) in enumerate([("icecream/bowl_1", 15), ("icecream/milk_fill", 17),
                                                ("icecream/bowl_1_front", 20), ("icecream/glow", 9)])]
    tween = lambda tid, kind, to: {"id": tid, "kind": kind, "to": to, "duration": 0.5}
    screen = obj("FreezingMode", children=[
        obj("Freezer", pos=[3, 0], sprite={"id": "icecream/freezer_1", "order": 1}),
        obj("Door", active=False, pos=[3, 0], sprite={"id": "icecream/freezer_door_1", "order": 2}),
        obj("Inside", pos=[3, 0], sprite={"id": "icecream/glow", "order": 0, "color": [1, 1, 1, 0.4]}),
        obj("Bowl", pos=[-4, 0], touch={"size": [2, 1.6]}, children=bowl_parts,
            scripts=[{"type": "FreezingMode_Drag_IceCreamMaking"}],
            tweens=[tween("Move_BowlInFreezer", "moveLocal", [3, 0]),
                    tween("Scale_BowlInFreezer", "scale", [0.8, 0.8])]),
        obj("Pivot"),
        obj("Hint0", pos=[3, 0], sprite={"id": "icecream/arrow_hint", "order": 30}),
        obj("Hint1", active=False, pos=[3, 0], sprite={"id": "icecream/glow", "order": 30}),
        obj("Hint2", active=False), obj("Hint3", active=False),
    ], scripts=[{"type": "FreezingMode_IceCreamMaking", "fields": {
        "DragItems": ["./Bowl"], "DragItems_Name": ["Bowl"], "DragItem_TargetOjects": ["./Inside"],
        "CurrentDragItem_Pivot": "./Pivot", "MainBowl_Ingredients": [f"./Bowl/Part{i}" for i in range(4)],
        "ItemsFaded_Indications": [f"./Hint{i}" for i in range(4)], "Freezer": "./Freezer",
        "FreezerObjects": ["./Door"], "Fruits_MixingAnims": ["icecream/milk_fill"] * 6,
        "IceCreamBowl": "./Bowl/Part0", "IceCreamBowl_FrontImage": "./Bowl/Part2"}}])
    controller = obj("IceCream_MakingMode", scripts=[{"type": "IceCream_MakingMode", "fields": {
        "TaskParticles": [f"Particles/Task{i}" for i in range(6)],
        "IceCreamBowl_Sprites": ["icecream/bowl_1"], "IceCreamBowlFront_Sprites": ["icecream/bowl_1_front"],
        "IceCreamFreezer_Sprites": ["icecream/freezer_1"],
        "IceCreamFreezerDoor_Sprites": ["icecream/freezer_door_1"]}}])
    return {
        "scene": "shared_drag",
        "comment": "written by content/tools/scenes/shared/build.py: one drag onto one drop zone",
        "objects": [
            obj("Background", sprite={"id": "kitchen/icecream_bg", "order": -100}),
            obj("SoundController_IceCreamMaking", children=bank_children,
                scripts=[{"type": "SoundController_IceCreamMaking", "fields": bank_fields}]),
            obj("Particles", children=particles),
            controller,
            screen,
        ],
    }


def timer_scene():
    def timer(name, script, start, active):
        return obj(name, active=active, pos=[0, 0], size=[260, 120], image=image("ui/timer_bg", False),
                   children=[obj("Seconds", pos=[36, 0], size=[130, 90], text={"text": "--", "size": 64})],
                   scripts=[{"type": script, "fields": {"TimeLeft": start, "TimerTxt": "./Seconds",
                                                        "ClockSound": "Tick"}}])
    return {
        "scene": "shared_timer",
        "comment": "written by content/tools/scenes/shared/build.py: a countdown from 75 s and one from 0",
        "objects": [
            obj("Background", sprite={"id": "kitchen/cake_bg", "order": -100}),
            obj("Tick", audio={"clip": "tick"}),
            obj("Canvas", canvas={}, children=[timer("Timer75", "TimerScript", 75, True),
                                               timer("Timer0", "TimerScript_IceCreamMaking", 0, False)]),
        ],
    }


def sound_objects():
    """The burger sound manager (effect 5 the click), a voice player and a cake sound bank."""
    effects = [obj(f"Effect{i}", audio={"clip": "click" if i == 5 else "pop"}) for i in range(10)]
    manager = obj("SoundManager_BurgerMaking", children=effects + [obj("Music", audio={
        "clip": "music_kitchen", "music": True, "loop": True, "playOnStart": True})],
        scripts=[{"type": "SoundManager_BurgerMaking", "fields": {
            "EffectsSource": [f"./Effect{i}" for i in range(10)],
            "audioClips": ["click" if i == 5 else "pop" for i in range(10)],
            "MusicSource": "./Music", "musicClip": "music_kitchen"}}])
    voices = obj("Voices", audio={"clip": "voice_wow"}, scripts=[{"type": "RandomTasksounds_BurgerMaking", "fields": {
        "TaskSounds": ["voice_wow", "voice_yummy"], "Itemssounds": ["voice_burger"],
        "VoiceSounds": ["voice_great"]}}])
    bank = obj("Bank", children=[obj("Button0", audio={"clip": "click"})],
               scripts=[{"type": "SoundController", "fields": {"Buttons": ["./Button0"]}}])
    return [manager, voices, bank]


def sound_scene():
    def switch(name, x, op, on_sprite, off_sprite, field_order):
        pics = [obj(n, size=[150, 150], image=image(s, False)) for n, s in zip(field_order, (on_sprite, off_sprite))]
        return obj(name, pos=[x, 60], size=[150, 150], image=image("ui/icon_slot", True),
                   button={"onPress": [call("Canvas/Panel", op)]}, children=pics)
    panel = obj("Panel", size=[700, 500], image=image("ui/panel_small", False), children=[
        switch("SoundButton", -220, "ForSound", "ui/sound_off", "ui/sound_on", ("SoundOff", "SoundOn")),
        switch("MusicButton", 0, "ForMusic", "ui/music_off", "ui/music_on", ("MusicOff", "MusicOn")),
        obj("VibrateOn", pos=[220, 60], size=[150, 150], image=image("ui/vibrate_on"),
            button={"onPress": [call("Canvas/Panel", "VibrateOf")]}),
        obj("VibrateOff", pos=[220, 60], size=[150, 150], image=image("ui/vibrate_off"),
            button={"onPress": [call("Canvas/Panel", "VibrateOn")]}),
        obj("Privacy", pos=[-120, -150], size=[120, 120], image=image("ui/privacy"),
            button={"onPress": [call("Canvas/Panel", "PP")]}),
        obj("Rate", pos=[120, -150], size=[120, 120], image=image("ui/rate"),
            button={"onPress": [call("Canvas/Panel", "RateUs")]}),
    ], scripts=[{"type": "Setting_BurgerMaking", "fields": {
        "musicBtnSprite": ["./MusicButton/MusicOff", "./MusicButton/MusicOn"],
        "soundBtnSprite": ["./SoundButton/SoundOff", "./SoundButton/SoundOn"],
        "Vibrate": ["./VibrateOn", "./VibrateOff"],
        "PrivacyPolicyUrl": "https://chefpop.example/privacy", "TermsUrl": "https://chefpop.example/terms"}}])
    bar = obj("LoadingBar", active=False, pos=[0, -420], size=[900, 80], image=image("ui/bar_frame", False),
              children=[obj("Fill", size=[880, 60], image={"sprite": "ui/bar_fill", "filled": True, "fill": 0})],
              scripts=[{"type": "LoadingScript_CakeMaker", "fields": {
                  "imageComp": "./Fill", "speed": 0.5, "LoadNextScene": "shared_sound_later"}}])
    return {
        "scene": "shared_sound",
        "comment": "written by content/tools/scenes/shared/build.py: the burger settings panel",
        "objects": sound_objects() + [
            obj("Background", sprite={"id": "kitchen/burger_bg", "order": -100}),
            obj("Canvas", canvas={}, children=[panel, bar]),
        ],
    }


def sound_later_scene():
    return {
        "scene": "shared_sound_later",
        "comment": "written by content/tools/scenes/shared/build.py: brings a second copy of each sound "
                   "singleton, which destroys itself",
        "objects": sound_objects() + [obj("Background", sprite={"id": "kitchen/pizza_bg", "order": -100})],
    }


def main(check):
    bad = []
    for scene in (selection_scene(), drag_scene(), timer_scene(), sound_scene(), sound_later_scene()):
        path = os.path.join(SCENES, scene["scene"] + ".json")
        text = json.dumps(scene, indent=2) + "\n"
        if check:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    bad.append(path)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if bad:
        print("out of date (run content/tools/scenes/shared/build.py):", *bad)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main("--check" in sys.argv))
