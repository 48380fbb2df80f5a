"""Modes 3 and 4: the knife choice, then the vegetables cut on the board and slid onto their
plates (tomato, onion, capsicum and mushroom, in the board's order)."""

import kit
from kit import obj
from .common import prop

ROOT = "VegetableCutting"


def selection():
    return kit.row_selection_screen(
        "KnifeSelection", "KnifeSelection_PizzaMakingMode", [f"tools/knife_{n}" for n in (1, 2, 3)], ROOT,
        False, "Pick a knife", extra_fields={"KnifeOBJ": f"{ROOT}/Knife",
                                             "KnifeSprites": [f"tools/knife_{n}" for n in (1, 2, 3)]},
        effects="Canvas/SelectionEffects")


def build(scene):
    root = obj(ROOT, active=False, children=[
        prop("Table", [0, -3.4], "kitchen/table", -50),
        prop("MatBoard", [0, -1.5], "icecream/cutting_board", 10, scale=[1.4, 1.4]),
        prop("Knife", [2.5, -0.5], "tools/knife_1", 60),
    ])
    return {"objects": [root], "ui": [selection()]}
