"""What the ice cream shop's screens share: the goods of the shopping list (in trolley-copy order,
with their list page, weight and price), the controller `IceCreamShoppingManager` with the chain
of mode screens, and the shops' hints and customer (taken from the pancake shop, whose screens are
of the same families; the sound bank, voices and captions come with every shop's scene, see
shop_screens/scene.py)."""

from kit import obj, script
from pancake.shop import PX, bursts, customer, hand, ui_pos  # noqa: F401 (used by the screens)
from shop_screens import Load
from shop_screens.goods import goods

SCENE = "09_IceCreamShopping"
NEXT_SCENE = "03_IceCreamMaking"
# The chain, in `ShoppingModes` order.
ROOTS = ["IceCreamShopping", "CharacterShopping", "WireConnection_WeightMode", "IceCream_WeightMode",
         "WireConnection_PaymentMode", "IceCream_PaymentMode"]

# The goods in the order of the trolley copies, with their list page (see shop_screens/goods.py);
# the pages take copies 1, 6, 8, 11 / 0, 4, 9, 12 / 2, 3, 5, 7, 10.
GOODS = goods([("Sugar", 2), ("Milk", 1), ("Chocolate", 3), ("Syrup", 3), ("Honey", 2), ("Strawberries", 3),
               ("Butter", 1), ("Blueberries", 3), ("EggsBasket1", 1), ("Bananas", 2), ("Mango", 3), ("Flour", 1),
               ("Orange", 2)])
# The weights the checkout shows, one per good in checkout order (the weighing station of this
# shop records none; these come with the scene).
WEIGHTS = [g[3] for g in GOODS]
# How the goods' copies sit in the trolley.
LOAD = Load(per_row=7, step=0.45, scale=0.36)


def controller():
    return obj("IceCreamShoppingManager", scripts=[script(
        "IceCreamShoppingManager", ShoppingModes=ROOTS, LoadingObj="Canvas/LoadingObj", NextScene_Name=NEXT_SCENE,
        Items_TotalWeight=WEIGHTS)])
