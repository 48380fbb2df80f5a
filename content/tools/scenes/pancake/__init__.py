"""The pancake shop, 10_PanCakeShopping: the trolley screen, the weighing station and the checkout
(one module each, each a row of its family in shop_screens/), with the shop's controller, goods,
sound bank, voices and captions in `shop`. The trolley is in front when the scene starts.
"""

import kit
from shop_screens import scene

from . import payment, shop, trolley, weighing

SCREENS = [trolley.MEMBER, weighing.MEMBER, payment.MEMBER]


def build_scene():
    return scene.build("10_PanCakeShopping", "pancake shop", shop.controller(), SCREENS, [kit.level_complete_popup()])


SCENES = {"10_PanCakeShopping": build_scene}
