"""The cake kitchen, 04_CakeMakingMode: for now its controller, the popup and the loading bar."""

import kit
from kit import obj, script, sprite


def build_scene():
    scene = kit.Scene("04_CakeMakingMode", "cake kitchen; its step screens come with the kitchen")
    canvas = [kit.level_complete_popup(), kit.loading_bar("LoadingBarObj", "LoadingScript_IceCreamMaking", 0.5)]
    return scene.finish([
        obj("Background", sprite=sprite("kitchen/cake_bg", -100)),
        obj("CakeMaking", scripts=[script("CakeMaking", LoadingBarObj="Canvas/LoadingBarObj")]),
        obj("Canvas", canvas={}, children=canvas),
    ])


SCENES = {"04_CakeMakingMode": build_scene}
