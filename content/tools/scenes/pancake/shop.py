"""What the pancake shop's screens share: the goods of the shopping list (in list order, with
their page, weight and price), the controller `PanCakeShoppingManager`, the sound bank
`SoundController` (entry i of list L at "SoundController/L/L_i"), the voices of
`ShoppingSoundManager` with the captions of `ShoppingSound_TextManager`, and small builders for
hints, bursts and the customer with her three animations.
"""

import kit
from cake import bank as cake_bank
from kit import obj, script, sprite, track, tween
from shop_screens import Load
from shop_screens.goods import goods
from shop_sounds import SHOP_ENTRIES

ROOTS = ["CharacterShopping_PanCake", "PanCake_WeightMode", "PanCake_PaymentMode"]
PX = 108  # canvas pixels per world unit

# The goods in list order, with their page (see shop_screens/goods.py); the syrup dearer here.
GOODS = goods([("Flour", 1), ("Milk", 1), ("EggsBasket1", 1), ("Sugar", 2), ("Butter", 2), ("Honey", 2),
               ("Strawberries", 3), ("Blueberries", 3), ("Bananas", 3), ("Syrup", 4), ("Chocolate", 4)],
              prices={"Syrup": 7})
# How the goods' copies sit in the trolley.
LOAD = Load(per_row=6, step=0.5, scale=0.38)

# The bank's entries the shop's scripts play, by list; the rest filled with a neutral sound.
# The shops' entries over the cake bank's: the two banks are of one class (see shop_sounds.py).
SOUND_LISTS = {name: {**cake_bank.SOUND_LISTS.get(name, {}), **entries} for name, entries in SHOP_ENTRIES.items()}

# `ShoppingSounds`: entry -> clip; the voice lines' captions (entry -> (caption number, text)).
SHOPPING_SOUNDS = {
    0: "voice_shop_fresh_fruits", 1: "voice_shop_list", 2: "voice_shop_great", 3: "voice_shop_basket_full",
    4: "chime", 5: "voice_shop_oops", 6: "voice_shop_keep_going", 7: "pop", 8: "pop", 9: "pop",
    10: "voice_shop_carefully", 11: "voice_shop_rotten", 12: "pop", 13: "voice_shop_got_everything", 14: "pop",
    15: "voice_shop_pick_items", 16: "cash_register", 17: "slide", 18: "voice_shop_weigh", 19: "coin",
    20: "voice_shop_pay", 21: "voice_shop_billing", 22: "voice_shop_perfect", 23: "voice_shop_got_it",
}
CAPTIONS = [
    "Now pick the fresh fruits!",
    "Let's go shopping! Find the things on the list.",
    "Great shopping!",
    "The basket is full!",
    "Throw the rotten fruits in the bin!",
    "Put the money in the cash drawer!",
    "Scan everything for the bill!",
    "Weigh everything on the scale!",
]


def ui_pos(world):
    return [round(world[0] * PX), round(world[1] * PX)]


def hand(name, tip, active=False, order=300, rot=0):
    """A hint hand that taps `tip` (world, or the parent's units) with its fingertip, coming from
    below; `rot` slants it to come from the lower right, clear of what lies straight under the
    target."""
    return kit.hand_hint(name, tip, order, scale=0.55, active=active, seconds=0.5, rot=rot, bob=0.2)


def bursts(names_and_pos, color=None):
    return [kit.burst(n, p, color=color) for n, p in names_and_pos]


def customer(scene, name, pos, scale=0.8, tweens=None):
    """The customer: the root moves (tweens), its first child "Body" carries the animator with the
    states "CaharcterAnimation" (breathing), "CaharcterAnimation2" (a happy hop) and
    "CaharcterAnimation3" (shaking her head)."""
    if "CustomerIdle" not in scene.clips:
        scene.clip("CustomerIdle", 2.0, [track("", "scale", [[0, [1, 1, 1]], [1.0, [1.02, 0.98, 1]], [2.0, [1, 1, 1]]])],
                   loop=True)
        scene.clip("CustomerHop", 0.8, [track("", "pos.y", [[0, 0], [0.2, 0.6], [0.4, 0], [0.55, 0.25], [0.8, 0]]),
                                        track("", "rot", [[0, 0], [0.2, -6], [0.4, 0], [0.8, 0]])])
        scene.clip("CustomerNo", 0.9, [track("", "rot", [[0, 0], [0.15, 8], [0.35, -8], [0.55, 8], [0.75, -6],
                                                         [0.9, 0]])])
    body = obj("Body", sprite=sprite("shop/customer", 30),
               animator={"states": {"CaharcterAnimation": "CustomerIdle", "CaharcterAnimation2": "CustomerHop",
                                    "CaharcterAnimation3": "CustomerNo"},
                         "default": "CaharcterAnimation"})
    return obj(name, pos, scale=[scale, scale], tweens=tweens, children=[body])


def controller():
    return obj("PanCakeShoppingManager", scripts=[script(
        "PanCakeShoppingManager", ShoppingModes=ROOTS, LoadingObj="Canvas/LoadingObj",
        levelcompletepop="Canvas/Level_completepop")])


def voices():
    items = [obj(f"ShoppingSound_{i}", audio={"clip": SHOPPING_SOUNDS[i]}) for i in range(len(SHOPPING_SOUNDS))]
    return obj("ShoppingSoundManager", comment="the shops' voice lines and effects, by entry",
               scripts=[script("ShoppingSoundManager",
                               ShoppingSounds=[f"./ShoppingSound_{i}" for i in range(len(items))])],
               children=items)


def captions(scene):
    scene.clip("CaptionShow", 3.6, [track("", "scale", [[0, [0, 0, 1]], [0.25, [1.05, 1.05, 1]], [0.35, [1, 1, 1]],
                                                        [3.3, [1, 1, 1]], [3.5, [0, 0, 1]]]),
                                    track("", "active", [[0, 1], [3.55, 0]])])
    # Along the top edge, above the goods, keys and buttons of every shop screen.
    items = [obj(f"Caption_{i}", [0, 480], active=False, size=[1100, 110],
                 image=kit.image("ui/panel_small", False, color=[1, 1, 1, 0.92]),
                 animator={"states": {"Show": "CaptionShow"}, "default": "Show"},
                 children=[obj("Text", size=[1060, 100], text={"text": text, "size": 44})])
             for i, text in enumerate(CAPTIONS)]
    return obj("Captions", comment="what the voice lines say, shown while they play", children=items)
