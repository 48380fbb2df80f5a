"""The ice cream shop, 09_IceCreamShopping: the fruit counter, the trolley, a wire puzzle, the
weighing station, a second wire puzzle and the checkout (one module each, in chain order), with
the shop's controller, goods, voices and captions in `shop`.

Where the shop sits in the game: the mode selection's sixth tile (menus/mode_selection.py) loads
this scene through its loading bar, and the checkout's end loads the ice cream kitchen
(`NextScene_Name` "03_IceCreamMaking"), so that a child buys the fruit and then makes the ice
cream. The fruit counter is in front when the scene starts; every other screen waits inactive
until the loading screen shows it.
"""

from shop_screens import scene

from . import counter, payment, shop, trolley, weighing, wires

SCREENS = [counter, trolley.MEMBER, wires, weighing.MEMBER, payment.MEMBER]


def build_scene():
    return scene.build(shop.SCENE, "ice cream shop", shop.controller(), SCREENS)


SCENES = {shop.SCENE: build_scene}
