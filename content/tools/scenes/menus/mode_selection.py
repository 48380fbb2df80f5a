"""ModeSelection: a button per kitchen and shop, each loading its scene through the bar.

The sixth tile, the fruit basket, leads to the ice cream shop. No code names that scene: the tile
shows a second loading bar of the screen's class whose scene is set here, so the shop is reached
by touch like every other mode and loads through the same bar."""

import kit
from kit import call, image, obj, script, set_active

from .main_menu import MENU_MUSIC

ICE_CREAM_SHOP = "09_IceCreamShopping"

# (button, picture, what a tap does, position, the name it says when pressed), left to right.
MODES = [
    ("IceCreamButton", "ui/mode_icecream", [call("ModeSelection", "IceCreamMaking_ButtonClicked")], [-800, 40],
     ("voice_ice_cream", "Ice cream!")),
    ("CakeButton", "ui/mode_cake", [call("ModeSelection", "CakeMaking_ButtonClicked")], [-480, -80],
     ("voice_cake", "Cake!")),
    ("BurgerButton", "ui/mode_burger", [call("ModeSelection", "BurgerMaking_ButtonClicked")], [-160, 40],
     ("voice_burger", "Burger!")),
    ("ShoppingButton", "ui/mode_shop", [call("ModeSelection", "Shopping_ButtonClicked")], [160, -80],
     ("voice_pancake", "Pancake!")),
    ("PizzaButton", "ui/mode_pizza", [call("ModeSelection", "Pizza_ButtonClicked")], [480, 40],
     ("voice_pizza", "Pizza!")),
    ("FruitShopButton", "ui/mode_fruitshop", [set_active("Canvas/ShopLoadingObj")], [800, -80],
     ("voice_fruit_shop", "Fruit shop!")),
]


def build_scene():
    scene = kit.Scene("ModeSelection")
    # Each button pulses a little slower than the one before, so they do not beat together.
    # Each button says what it makes, so a child who cannot read hears what was picked.
    buttons = [kit.ui_button(name, pos, [300, 300], picture, [call(f"Canvas/{name}/Say", "Say"), *calls],
                             tweens=[kit.pulse([1.05, 1.05], 0.8 + 0.1 * i)], children=[kit.voice_line(*says)])
               for i, (name, picture, calls, pos, says) in enumerate(MODES)]
    canvas = [obj("ModeBg", [0, 0], image=image("ui/mode_bg"), size=kit.SCREEN), *buttons,
              kit.loading_bar("LoadingObj", "LoadingScript_CakeMaker", 0.5),
              kit.loading_bar("ShopLoadingObj", "LoadingScript_CakeMaker", 0.5, scene=ICE_CREAM_SHOP)]
    return scene.finish([
        obj("ModeSelection", scripts=[script("ModeSelection", LoadingObj="Canvas/LoadingObj")]),
        obj("Music", audio=MENU_MUSIC),
        obj("Canvas", canvas={}, children=canvas),
    ])
