"""MainMenu: the logo and the Play button, which loads the mode selection screen through a bar."""

import kit
from kit import call, image, obj, script

MENU_MUSIC = {"clip": "music_menu", "loop": True, "music": True, "volume": 0.6, "playOnStart": True}


def build_scene():
    scene = kit.Scene("MainMenu")
    canvas = [
        obj("MenuBg", [0, 0], image=image("ui/menu_bg"), size=kit.SCREEN),
        obj("Logo", [0, 230], image=image("ui/splash_logo", False), size=[600, 360]),
        kit.ui_button("PlayButton", [0, -200], [320, 320], "ui/play_button", [call("MainMenu", "PlayButtonClicked")],
                      tweens=[kit.pulse([1.08, 1.08], 0.7)]),
        kit.loading_bar("Loading_Obj", "LoadingScript_CakeMaker", 0.5, scene="ModeSelection"),
    ]
    return scene.finish([
        obj("MainMenu", scripts=[script("MainMenu", Loading_Obj="Canvas/Loading_Obj")]),
        obj("Music", audio=MENU_MUSIC),
        obj("Canvas", canvas={}, children=canvas),
    ])
