"""The pancake shop's weighing station `PanCake_WeightMode`, a member of the shops' weighing
family (shop_screens/weighing.py): the eleven goods on the counter in two rows of six, and a
keypad of four keys a row."""

from shop_screens.weighing import Weighing

from .shop import GOODS, LOAD

# The keypad sits high enough that the hint hands under its lower rows stay clear of the Next button.
MEMBER = Weighing(root="PanCake_WeightMode", goods=GOODS, load=LOAD, counter=(6, -8.1, 1.15, 0.6),
                  keypad=(4, [4.6, 2.5], 1.2), per_kg=[3, 2, 4, 2, 6, 5, 7, 8, 2, 6, 9],
                  drag_script="PanCake_WeightModeDrag", trolley_script="PanCakeWeight_CollisionScript",
                  display_script="PanCake_ScoreScript",
                  tag_events=["PlayTagSound_PanCake", "Set_WeightTagText_PanCake",
                              "WeightTag_AnimationCompleted_Pancake"], suffix="PanCake")
