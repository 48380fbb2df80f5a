"""shared_selection: the cake bowl, burger meat and stove and pizza stove selection screens in a
row, with the ad manager on test units."""

import kit
from kit import image, obj

def selection_scene():
    stoves = ["tools/stove_1", "tools/stove_2", "tools/stove_3"]
    patties = ["tools/patty_1", "tools/patty_2", "tools/patty_3"]
    bowls = ["icecream/bowl_1", "icecream/bowl_2", "icecream/bowl_3"]
    preview = lambda sprite: obj("Preview", pos=[0, 160], size=[260, 200], image=image(sprite, False))
    screens = [
        kit.row_selection_screen("BowlScreen", "BowlSelection_CakeMaking", bowls, "Canvas/MeatScreen", True, "Pick a bowl"),
        kit.row_selection_screen("MeatScreen", "MeatSelection_BurgerMaking", patties, "Canvas/StoveScreen", False,
                   "Pick a patty", [preview("tools/patty_1")],
                   {"Patty_OBJs": ["./Preview"], "PattySprites": [patties[0]] + patties}),
        kit.row_selection_screen("StoveScreen", "StoveSelection_BurgerMaking", stoves, "Canvas/PizzaStoveScreen", False,
                   "Pick a stove", [preview("tools/stove_1")],
                   {"StoveOBJ": "./Preview", "StoveSprites": stoves}),
        kit.row_selection_screen("PizzaStoveScreen", "StoveSelection_PizzaMakingMode", stoves, "Canvas/Done", False,
                   "Pick a pizza oven", [preview("tools/stove_1")],
                   {"StoveOBJ": "./Preview", "StoveSprites": stoves}),
        obj("Done", active=False, size=[700, 500], image=image("ui/panel_small", False),
            children=[obj("Tick", size=[160, 160], image=image("ui/tick", False))]),
    ]
    effects = obj("Effects", children=[
        obj("Sparkle", pos=[0, -0.4], particles={"sprite": "icecream/sparkle", "burst": 16}),
        obj("ChoiceSound", audio={"clip": "chime"}),
        obj("RewardSound", audio={"clip": "fanfare"}),
    ])
    return {
        "scene": "shared_selection",
        "comment": "written by content/tools/scenes/build.py: four selection screens in a row",
        "objects": kit.ads_singletons() + [
            obj("Background", sprite={"id": "kitchen/cake_bg", "order": -100}),
            effects,
            obj("Canvas", canvas={}, children=screens),
        ],
    }


