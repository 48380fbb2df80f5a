"""The pizza kitchen, PizzaMakingMode: for now its interface manager with the Home button, the
popup and the loading bar."""

import kit
from kit import call, obj, script, sprite

MANAGER = "UIManager_PizzaMakingMode"


def build_scene():
    scene = kit.Scene("PizzaMakingMode", "pizza kitchen; its eight modes come with the kitchen")
    canvas = [
        kit.ui_button("HomeButton", [-820, 400], [180, 180], "ui/btn_home", [call(MANAGER, "HomeButtonClicked")]),
        kit.level_complete_popup(),
        kit.loading_bar("LoadingOBJ", "LoadingScript_PizzaMakingMode", 0.5),
    ]
    return scene.finish([
        obj("Background", sprite=sprite("kitchen/pizza_bg", -100)),
        obj(MANAGER, scripts=[script(MANAGER, LoadingOBJ="Canvas/LoadingOBJ", NextSceneName="ModeSelection")]),
        obj("Canvas", canvas={}, children=canvas),
    ])


SCENES = {"PizzaMakingMode": build_scene}
