"""ModeSelection: a button per kitchen and shop, each loading its scene through the bar."""

import kit
from kit import call, image, obj, script

from .main_menu import MENU_MUSIC

# (button, picture, operation of `ModeSelection`, position), left to right.
MODES = [
    ("IceCreamButton", "ui/mode_icecream", "IceCreamMaking_ButtonClicked", [-720, 40]),
    ("CakeButton", "ui/mode_cake", "CakeMaking_ButtonClicked", [-360, -80]),
    ("BurgerButton", "ui/mode_burger", "BurgerMaking_ButtonClicked", [0, 40]),
    ("ShoppingButton", "ui/mode_shop", "Shopping_ButtonClicked", [360, -80]),
    ("PizzaButton", "ui/mode_pizza", "Pizza_ButtonClicked", [720, 40]),
]


def build_scene():
    scene = kit.Scene("ModeSelection")
    # Each button pulses a little slower than the one before, so they do not beat together.
    buttons = [kit.ui_button(name, pos, [320, 320], picture, [call("ModeSelection", op)],
                             tweens=[kit.pulse([1.05, 1.05], 0.8 + 0.1 * i)])
               for i, (name, picture, op, pos) in enumerate(MODES)]
    canvas = [obj("ModeBg", [0, 0], image=image("ui/mode_bg"), size=kit.SCREEN), *buttons,
              kit.loading_bar("LoadingObj", "LoadingScript_CakeMaker", 0.5)]
    return scene.finish([
        obj("ModeSelection", scripts=[script("ModeSelection", LoadingObj="Canvas/LoadingObj")]),
        obj("Music", audio=MENU_MUSIC),
        obj("Canvas", canvas={}, children=canvas),
    ])
