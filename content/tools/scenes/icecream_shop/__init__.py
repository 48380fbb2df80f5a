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
from shop_screens import scene

from . import counter, payment, shop, trolley, weighing, wires

SCREENS = [counter, trolley.MEMBER, wires, weighing.MEMBER, payment.MEMBER]
# What each step says: the shop's own voice says its line when a screen begins, so these prompts
# only say it again when nobody has touched the screen for a while; the wire puzzles and the
# payment options speak when they come up.
PROMPTS = {
    "IceCreamShopping": kit.prompt("voice_shop_rotten", "Throw the rotten fruits in the bin!", when_shown=False),
    "CharacterShopping": kit.prompt("voice_shop_list", "Let's go shopping! Find the things on the list.",
                                    when_shown=False),
    "WireConnection_WeightMode": ("prompt_wires", "Join the wires!"),
    "IceCream_WeightMode": kit.prompt("voice_shop_weigh", "Weigh everything on the scale!", when_shown=False),
    "WireConnection_PaymentMode": ("prompt_wires", "Join the wires!"),
    "IceCream_PaymentMode": kit.prompt("voice_shop_billing", "Scan everything for the bill!", when_shown=False),
    "Canvas/PaymentOptions": ("prompt_pay", "Pick how to pay!"),
    "CashCount": kit.prompt("voice_shop_pay", "Put the money in the cash drawer!", when_shown=False),
}


def build_scene():
    return scene.build(shop.SCENE, "ice cream shop", shop.controller(), SCREENS, prompts=PROMPTS)


SCENES = {shop.SCENE: build_scene}
