"""The pancake shop, 10_PanCakeShopping: the trolley screen, the weighing station and the checkout
(one module each), with the shop's controller, sound bank, voices and captions in `shop`.

Each screen module's `build(scene)` returns `objects` (root objects, in drawing order) and `ui`
(children of the canvas). The first screen, the trolley, is in front when the scene starts.
"""

import kit

from . import payment, shop, trolley, weighing

MODULES = [trolley.MEMBER, weighing.MEMBER, payment]


def build_scene():
    scene = kit.Scene("10_PanCakeShopping",
                      "pancake shop; written by content/tools/scenes/build.py, do not edit by hand")
    objects = shop.shared_objects()
    ui = []
    for module in MODULES:
        part = module.build(scene)
        objects.extend(part["objects"])
        ui.extend(part.get("ui", []))
    objects.append(kit.obj("Canvas", canvas={}, children=ui + shop.canvas_tail(scene)))
    return scene.finish(objects)


SCENES = {"10_PanCakeShopping": build_scene}
