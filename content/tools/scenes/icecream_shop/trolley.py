"""The ice cream shop's trolley screen `CharacterShopping`, a member of the shops' trolley family
(shop_screens/trolley.py): thirteen goods for the ice cream on three shelves of five and a
three-page shopping list."""

from shop_screens.trolley import Trolley

from .shop import GOODS, LOAD

MEMBER = Trolley(root="CharacterShopping", first=False, goods=GOODS, load=LOAD, shelf_x=[-7.6, -5.7, -3.8, -1.9, 0.0],
                 shelf=(-4.3, 9.2), icon=(1.2, 0.45), list_tag="IceCreamList", drag_script="CharacterShoppingDrag",
                 trolley_script="CharacterShopping_CollisionScript", customer_x=2.6, hint_at=1, suffix="")
