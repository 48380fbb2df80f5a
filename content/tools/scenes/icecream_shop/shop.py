"""What the ice cream shop's screens share: the goods of the shopping list (in trolley-copy order,
with their list page, weight and price), the controller `IceCreamShoppingManager` with the chain
of mode screens, and the shops' hints and customer (taken from the pancake shop, whose screens are
of the same families; the sound bank, voices and captions come with every shop's scene, see
shop_screens/scene.py)."""

from kit import obj, script
from pancake.shop import PX, bursts, customer, hand, ui_pos  # noqa: F401 (used by the screens)
from shop_screens import Load

SCENE = "09_IceCreamShopping"
NEXT_SCENE = "03_IceCreamMaking"
# The chain, in `ShoppingModes` order.
ROOTS = ["IceCreamShopping", "CharacterShopping", "WireConnection_WeightMode", "IceCream_WeightMode",
         "WireConnection_PaymentMode", "IceCream_PaymentMode"]

# (name, sprite, list page, weight, price, scale on the shelf), in the order of the trolley
# copies; the pages take copies 1, 6, 8, 11 / 0, 4, 9, 12 / 2, 3, 5, 7, 10.
GOODS = [
    ("Sugar", "shop/sugar", 2, 10, 2, 0.8),
    ("Milk", "shop/milk", 1, 8, 3, 0.7),
    ("Chocolate", "shop/chocolate", 3, 4, 5, 0.8),
    ("Syrup", "shop/syrup", 3, 8, 6, 0.7),
    ("Honey", "shop/honey", 2, 7, 6, 0.8),
    ("Strawberries", "shop/strawberries", 3, 9, 5, 0.8),
    ("Butter", "shop/butter", 1, 5, 4, 0.8),
    ("Blueberries", "shop/blueberries", 3, 6, 6, 0.8),
    ("EggsBasket1", "shop/eggs_basket", 1, 6, 5, 0.75),
    ("Bananas", "shop/bananas", 2, 11, 3, 0.8),
    ("Mango", "icecream/mango", 3, 7, 4, 0.6),
    ("Flour", "shop/flour", 1, 12, 4, 0.8),
    ("Orange", "icecream/orange", 2, 6, 3, 0.6),
]
# The weights the checkout shows, one per good in checkout order (the weighing station of this
# shop records none; these come with the scene).
WEIGHTS = [g[3] for g in GOODS]
# How the goods' copies sit in the trolley.
LOAD = Load(per_row=7, step=0.45, scale=0.36)


def controller():
    return obj("IceCreamShoppingManager", scripts=[script(
        "IceCreamShoppingManager", ShoppingModes=ROOTS, LoadingObj="Canvas/LoadingObj", NextScene_Name=NEXT_SCENE,
        Items_TotalWeight=WEIGHTS)])
