"""The pancake shop, 10_PanCakeShopping: the trolley screen, the weighing station and the checkout
(one module each, each a row of its family in shop_screens/), with the shop's controller, goods,
sound bank, voices and captions in `shop`. The trolley is in front when the scene starts.
"""

import kit
from shop_screens import scene

from . import payment, shop, trolley, weighing

SCREENS = [trolley.MEMBER, weighing.MEMBER, payment.MEMBER]
# What each step says: the shop's own voice says its line when a screen begins, so these prompts
# only say it again when nobody has touched the screen for a while; the payment options speak.
PROMPTS = {
    "CharacterShopping_PanCake": kit.prompt("voice_shop_list", "Let's go shopping! Find the things on the list.",
                                            when_shown=False),
    "PanCake_WeightMode": kit.prompt("voice_shop_weigh", "Weigh everything on the scale!", when_shown=False),
    "PanCake_PaymentMode": kit.prompt("voice_shop_billing", "Scan everything for the bill!", when_shown=False),
    "Canvas/PaymentOptions": ("prompt_pay", "Pick how to pay!"),
    "CashCount": kit.prompt("voice_shop_pay", "Put the money in the cash drawer!", when_shown=False),
}


def build_scene():
    return scene.build("10_PanCakeShopping", "pancake shop", shop.controller(), SCREENS, [kit.level_complete_popup()],
                       prompts=PROMPTS)


SCENES = {"10_PanCakeShopping": build_scene}
