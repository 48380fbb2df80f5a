"""The ice cream shop's weighing station `IceCream_WeightMode`, a member of the shops' weighing
family (shop_screens/weighing.py): the thirteen goods on the counter in two rows of seven, and a
keypad of five keys a row."""

from shop_screens.weighing import Weighing

from .shop import GOODS, LOAD

MEMBER = Weighing(root="IceCream_WeightMode", goods=GOODS, load=LOAD, counter=(7, -8.2, 1.0, 0.5),
                  keypad=(5, [2.8, 2.8], 1.05), per_kg=[2, 3, 5, 6, 6, 5, 4, 6, 5, 3, 4, 4, 3],
                  drag_script="IceCream_WeightModeDrag", trolley_script="IceCreamWeight_CollisionScript",
                  display_script="ScoreScript",
                  tag_events=["PlayTagSound", "Set_WeightTagText", "WeightTag_AnimationCompleted"], suffix="")
