"""The burger kitchen, BurgerMaking: for now its controller, the popup and the loading screen."""

import kit
from kit import obj, script, sprite


def build_scene():
    scene = kit.Scene("BurgerMaking", "burger kitchen; its modes come with the kitchen")
    scene.clip("BurgerLoading", 2, [kit.track("Fill", "fill", [[0, 0], [2, 1]])], [kit.event(2, "GotoScene")])
    loading = kit.loading_screen(
        "Loadinghome", [script("ForLoading_BurgerMaking")],
        "the bar clip fills in 2 s and ends in GotoScene, which loads the scene the popup set",
        animator={"states": {"Loading": "BurgerLoading"}, "default": "Loading"})
    return scene.finish([
        obj("Background", sprite=sprite("kitchen/burger_bg", -100)),
        obj("BurgerMake_BurgerMaking", scripts=[script("BurgerMake_BurgerMaking", Loadinghome="Canvas/Loadinghome")]),
        obj("Canvas", canvas={}, children=[kit.level_complete_popup(), loading]),
    ])


SCENES = {"BurgerMaking": build_scene}
