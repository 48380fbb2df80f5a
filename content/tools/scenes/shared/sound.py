"""shared_sound and shared_sound_later: the burger settings panel, then a later scene that brings
its own copies of the sound singletons."""

import kit
from kit import call, image, obj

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
        "comment": "written by content/tools/scenes/build.py: the burger settings panel",
        "objects": sound_objects() + [
            obj("Background", sprite={"id": "kitchen/burger_bg", "order": -100}),
            obj("Canvas", canvas={}, children=[panel, bar]),
            kit.grown_up_gate(),
        ],
    }


def sound_later_scene():
    return {
        "scene": "shared_sound_later",
        "comment": "written by content/tools/scenes/build.py: brings a second copy of each sound "
                   "singleton, which destroys itself",
        "objects": sound_objects() + [obj("Background", sprite={"id": "kitchen/pizza_bg", "order": -100})],
    }


