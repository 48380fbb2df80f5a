"""The ice cream shop, 09_IceCreamShopping: the fruit counter, the trolley, a wire puzzle, the
weighing station, a second wire puzzle and the checkout (one module each, in chain order), with
the shop's controller, goods, voices and captions in `shop`.

Where the shop sits in the game: the mode selection's sixth tile (menus/mode_selection.py) loads
this scene through its loading bar, and the checkout's end loads the ice cream kitchen
(`NextScene_Name` "03_IceCreamMaking"), so that a child buys the fruit and then makes the ice
cream. The fruit counter is in front when the scene starts; every other screen waits inactive
until the loading screen shows it.
"""

import kit

from . import counter, payment, shop, trolley, weighing, wires

MODULES = [counter, trolley.MEMBER, wires, weighing.MEMBER, payment]


def build_scene():
    scene = kit.Scene(shop.SCENE, "ice cream shop; written by content/tools/scenes/build.py, do not edit by hand")
    objects = shop.shared_objects()
    ui = []
    for module in MODULES:
        part = module.build(scene)
        objects.extend(part["objects"])
        ui.extend(part.get("ui", []))
    objects.append(kit.obj("Canvas", canvas={}, children=ui + shop.canvas_tail(scene)))
    return scene.finish(objects)


SCENES = {shop.SCENE: build_scene}
