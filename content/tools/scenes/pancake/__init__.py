"""The pancake shop, 10_PanCakeShopping: for now its manager, the popup and the loading bar."""

import kit
from kit import obj, script, sprite


def build_scene():
    scene = kit.Scene("10_PanCakeShopping", "pancake shop; its shopping screens come with the shop")
    return scene.finish([
        obj("Background", sprite=sprite("kitchen/shop_bg", -100)),
        obj("PanCakeShoppingManager", scripts=[script("PanCakeShoppingManager", LoadingObj="Canvas/LoadingObj",
                                                      levelcompletepop="Canvas/Level_completepop")]),
        obj("Canvas", canvas={}, children=[kit.level_complete_popup(),
                                           kit.loading_bar("LoadingObj", "LoadingScript", 0.5)]),
    ])


SCENES = {"10_PanCakeShopping": build_scene}
