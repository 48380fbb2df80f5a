"""The pancake shop's trolley screen `CharacterShopping_PanCake`, a member of the shops' trolley
family (shop_screens/trolley.py): eleven goods on three shelves of four and a four-page shopping
list; it is in front when the scene starts."""

from shop_screens.trolley import Trolley

from .shop import GOODS, LOAD

MEMBER = Trolley(root="CharacterShopping_PanCake", first=True, goods=GOODS, load=LOAD,
                 shelf_x=[-7.6, -5.7, -3.8, -1.9], shelf=(-4.8, 7.6), icon=(1.35, 0.5), list_tag="PanCakeList",
                 drag_script="CharacterShoppingDrag_PanCake", trolley_script="CharacterShoppingPanCake_CollisionScript",
                 customer_x=2.4, hint_at=0, suffix="PanCake")
