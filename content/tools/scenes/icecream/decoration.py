"""The decoration and tap to eat screen of the ice cream kitchen.

The filled cone stands in the middle with the chosen cone and cream. Four category buttons on
the left (chocolate, sprinkles, fruit, candies) each open a popup of four toppings on the right;
the first topping of each kind is free, the others wait behind a rewarded ad. A tapped topping
pops onto the cone. Once one of each kind is on, Next shows; it slides the menus away and brings
the cone forward: every tap takes a bite, after four bites "Eat again?" offers a fresh cone, and
a Done button that appears a moment later ends the kitchen with the level-complete popup.
A little cone friend in the corner can be dragged about just for fun.
"""

import kit

from .bank import FRUITS

ROOT = "DecorationMode"
SCREEN = "Decoration_IceCreamMaking"

CONES = 4
FLAVOURS = 6
BITES_BEFORE_OFFER = 4

# Category n (from 1): name, popup script, button script, the free button's direct operation,
# picture prefix, the cone layer's place on the cone and its scale, and the scale of the picture
# on a button.
CATEGORIES = [
    ("Chocolate", "ChocolateSelection_IceCreamDecoration", "ChocolateItemSelection_IceCreamDecoration",
     "WithoutAdsItemSelected", "icecream/chocolate_", [0, 1.08], 0.95, 0.55),
    ("Sprinkles", "SprinklesSelection_IceCreamDecoration", "SprinkleItemSelection_IceCreamDecoration",
     "WithoutAdsItemSelected", "icecream/sprinkle_", [0, 1.2], 0.9, 0.55),
    ("Fruit", "FruitSelection_IceCreamDecoration", "FruitItemSelection_IceCreamDecoration", "WithoutAd",
     "icecream/fruit_topping_", [0.35, 1.75], 0.9, 1.05),
    ("Candies", "CandiesSelection_IceCreamDecoration", "CandiesItemSelection_IceCreamDecoration", "WithoutAd",
     "icecream/candy_", [-0.42, 1.62], 0.9, 1.1),
]
TOPPINGS = 4


def _cone(ctx):
    """`ConeObjects`: 0 cone, 1 cream, 2 chocolate, 3 sprinkles, 4 fruit, 5 candies."""
    layers = [
        kit.obj("ConeLayer", pos=[0, -0.9], sprite=kit.sprite("icecream/cone_1", 32)),
        kit.obj("CreamLayer", pos=[0, 0.72], scale=[0.95, 0.95], sprite=kit.sprite("icecream/flavour_1", 31)),
    ]
    for i, (name, _, _, _, picture, pos, scale, _) in enumerate(CATEGORIES):
        layers.append(kit.obj(
            f"{name}Layer",
            active=False,
            pos=pos,
            scale=[scale, scale],
            sprite=kit.sprite(f"{picture}1", 33 + i),
            tweens=[kit.tween("Animate", "scale", [scale, scale], 0.45, ease="OutBack",
                              **{"from": [scale * 0.2, scale * 0.2]})],
        ))
    cone = kit.obj(
        "Cone",
        pos=[-0.6, -0.5],
        scale=[1.35, 1.35],
        tweens=[kit.tween("MoveCone_ForTapToEat", "moveLocal", [0.4, -0.6, 0], 0.8, ease="OutBack",
                          onComplete=[kit.call(ROOT, "PlayDecorationParticles")])],
        children=layers,
    )
    return cone, [f"./Cone/{o['name']}" for o in layers]


def _categories(ctx):
    buttons = []
    for n, (name, _, _, _, picture, _, _, icon) in enumerate(CATEGORIES, start=1):
        y = 2.55 - (n - 1) * 1.7
        buttons.append(kit.obj(
            f"{name}Category",
            pos=[0, y],
            touch=kit.touch([1.5, 1.5]) | {"onTap": [kit.call(ROOT, "MainCategorySelection", n)]},
            tweens=[kit.tween("Wiggle", "rotateTo", [0, 0, 6], 0.6, loops=-1, loopKind="backAndForth",
                              ease="InOutSine", autoPlay=True, **{"from": [0, 0, -6]})],
            children=[
                kit.obj("Marker", scale=[1.1, 1.1], sprite=kit.sprite("parlour/slot", 40)),
                kit.obj("Icon", scale=[icon, icon], sprite=kit.sprite(f"{picture}1", 41)),
            ],
        ))
    bar = kit.obj(
        "CategoryBar",
        pos=[-7.4, 0],
        comment="the four category buttons; slides off to the left for eating",
        tweens=[kit.tween("MoveOutside_MainCategory", "moveLocal", [-11.5, 0, 0], 0.6, ease="InBack")],
        children=buttons,
    )
    names = [f"./CategoryBar/{b['name']}" for b in buttons]
    return bar, names, [f"{p}/Marker" for p in names]


def _topping_button(ctx, category, i):
    name, _, script, direct, picture, _, _, icon = category
    free = i == 1
    return kit.obj(
        f"{name}Topping{i}",
        pos=[-0.95 + 1.9 * ((i - 1) % 2), 0.95 - 1.9 * ((i - 1) // 2)],
        sprite=kit.sprite("parlour/slot", 62),
        scale=[1.15, 1.15],
        touch=kit.touch([1.4, 1.4]),
        # The first topping of each kind is free: it presses its direct choice straight away.
        touchButton={"message": direct if free else "ItemSelected"},
        scripts=[kit.script(script, index=i, ButtonDownSprite="parlour/slot_selected", ButtonUPSprite="parlour/slot")],
        children=[
            kit.obj("Lock", active=not free, pos=[0.45, 0.45], scale=[0.5, 0.5], sprite=kit.sprite("ui/lock", 66)),
            kit.obj("Picture", scale=[icon, icon], sprite=kit.sprite(f"{picture}{i}", 64)),
        ],
    )


def _popups(ctx):
    popups = []
    for category in CATEGORIES:
        name, popup_script = category[0], category[1]
        path = f"{ROOT}/ToppingArea/{name}Popup"
        buttons = [_topping_button(ctx, category, i) for i in range(1, TOPPINGS + 1)]
        board = kit.obj(
            "ShopBG",
            sprite=kit.sprite("parlour/panel_tall", 60),
            touch=kit.touch([4.6, 6]),
            tweens=[
                kit.tween("ScaleOn_SelectionPopup", "scale", [1, 1], 0.4, ease="OutBack", **{"from": [0, 0]}),
                kit.tween("ScaleOff_SelectionPopup", "scale", [0, 0], 0.3, ease="InBack",
                          onComplete=[kit.set_active(path, False)]),
            ],
            children=[
                kit.obj("Buttons", pos=[0, -0.3], children=buttons),
                kit.obj("CrossButton", pos=[2.0, 2.75], scale=[0.8, 0.8], sprite=kit.sprite("ui/btn_close", 66),
                        touch=kit.touch([1.2, 1.2]) | {"onTap": [kit.call(path, "CrossButton_ConePopupClicked")]}),
            ],
        )
        popups.append(kit.obj(
            f"{name}Popup",
            active=False,
            scripts=[kit.script(popup_script, ShopBG="./ShopBG", CrossButton="./ShopBG/CrossButton",
                                Parent="./ShopBG/Buttons")],
            children=[board],
        ))
    area = kit.obj(
        "ToppingArea",
        pos=[5.4, 0.4],
        comment="the four topping popups, one open at a time; slides off to the right for eating",
        tweens=[kit.tween("MoveOutside_SubCategoryCategory", "moveLocal", [14, 0.4, 0], 0.6, ease="InBack")],
        children=popups,
    )
    return area, [f"./ToppingArea/{p['name']}" for p in popups]


def _eating(ctx):
    mask = ctx.template(kit.obj("BiteMark", comment="one bite; the cone's pictures get it cut out",
                                mask={"radius": 0.42}))
    done = kit.obj(
        "DoneButton",
        active=False,
        pos=[6.6, -3.4],
        scale=[0.8, 0.8],
        sprite=kit.sprite("ui/btn_next", 80),
        touch=kit.touch([2, 2]) | {"onTap": [kit.call(ROOT, "NextButtonClicked_2_DecorationMode")]},
        tweens=[kit.tween("Pulse", "scale", [0.9, 0.9], 0.5, loops=-1, loopKind="backAndForth", ease="InOutSine",
                          autoPlay=True)],
    )
    text = {"size": 76, "color": [0.55, 0.2, 0.35, 1]}
    canvas = kit.obj("EatCanvas", canvas={"order": 5}, children=[
        kit.obj("TapToEatText", active=False, pos=[0, 420], size=[700, 110], text=dict(text, text="Tap to eat!"),
                tweens=[kit.tween("ShowText", "scale", [1, 1], 0.5, ease="OutBack", **{"from": [0, 0]})]),
        kit.obj("EatAgainText", active=False, pos=[-560, 250], size=[520, 300],
                image={"sprite": "ui/panel_small"},
                tweens=[kit.tween("ShowText", "scale", [1, 1], 0.5, ease="OutBack", **{"from": [0, 0]})],
                children=[
                    kit.obj("Label", pos=[0, 60], size=[480, 100], text=dict(text, text="Eat again?", size=64)),
                    kit.obj("EatAgainButton", pos=[0, -60], size=[130, 130], image={"sprite": "ui/btn_replay"},
                            button={"onPress": [kit.call(f"{ROOT}/TapToEat", "EatAginButtonClciked")]}),
                ]),
    ])
    stage = kit.obj(
        "TapToEat",
        active=False,
        pos=[0.4, -0.6],
        comment=f"the eating stage: taps anywhere on the cone bite it; the offer comes after {BITES_BEFORE_OFFER} bites",
        touch=kit.touch([3.4, 6.4]),
        scripts=[kit.script("TapToEatScript_IceCreamDecoration", Mask=mask, TapToEatText=f"./EatCanvas/TapToEatText",
                            EatAgainText="./EatCanvas/EatAgainText", index=BITES_BEFORE_OFFER)],
        tweens=[kit.tween("ShowDone", "scale", [1, 1], 3, autoPlay=True,
                          onComplete=[kit.set_active(f"{ROOT}/TapToEat/DoneButton", True)])],
        # Where the playthrough bites: the scoop, the toppings and the cone (taps go to the stage).
        children=[canvas, done] + [kit.obj(f"BiteSpot{i + 1}", pos=p) for i, p in
                                   enumerate([[-0.4, 1.4], [0.5, 1.9], [0.1, 0.6], [-0.2, -0.9], [0.3, 2.3]])],
    )
    return stage


def build(ctx):
    cone, cone_objects = _cone(ctx)
    bar, category_buttons, markers = _categories(ctx)
    area, popups = _popups(ctx)
    next_button = kit.obj(
        "NextButton",
        active=False,
        pos=[7.4, -3.9],
        scale=[0.8, 0.8],
        sprite=kit.sprite("ui/btn_next", 80),
        touch=kit.touch([2, 2]) | {"onTap": [kit.call(ROOT, "NextButtonClicked_DecorationMode")]},
        tweens=[kit.tween("Pulse", "scale", [0.9, 0.9], 0.5, loops=-1, loopKind="backAndForth", ease="InOutSine",
                          autoPlay=True)],
    )
    friend = kit.obj(
        "CharacterSpot",
        pos=[-5.0, -4.2],
        children=[kit.obj("Character", pos=[0, 1.2], scale=[0.7, 0.7], sprite=kit.sprite("parlour/mascot", 45),
                          touch=kit.touch([1.4, 2.1]), scripts=[kit.script("CharacterDrag2_IceCreamDecoration")])],
    )
    fields = {
        "MainCategory_Obj": "./CategoryBar",
        "SubCategory_Obj": "./ToppingArea",
        "Cone_Obj": "./Cone",
        "SubCategoryPopups": popups,
        "MainCategoryButtons": category_buttons,
        "FadeImages_MainCategoryButtons": markers,
        "ConeObjects": cone_objects,
        "Cone_Sprites": [f"icecream/cone_{i}" for i in range(1, CONES + 1)],
        "Cream_Cone_Sprites": [f"icecream/flavour_{i}" for i in range(1, FLAVOURS + 1)],
        "FruitCream_Cone_Sprites": [f"parlour/cream_{f}" for f in FRUITS],
        "Chocolates_Cone_Sprites": [f"icecream/chocolate_{i}" for i in range(1, TOPPINGS + 1)],
        "Sprinkles_Cone_Sprites": [f"icecream/sprinkle_{i}" for i in range(1, TOPPINGS + 1)],
        "Fruit_Cone_Sprites": [f"icecream/fruit_topping_{i}" for i in range(1, TOPPINGS + 1)],
        "Candies_Cone_Sprites": [f"icecream/candy_{i}" for i in range(1, TOPPINGS + 1)],
        "NextButton": "./NextButton",
        "TapToEat": "./TapToEat",
        "IceCreamMaking_F_Live_Obj": "./IceCreamMaking_F_Live_Obj",
        "Selected_icon": "parlour/slot_selected",
        "NotSelected_icon": "parlour/slot",
    }
    root = kit.screen(
        ROOT, SCREEN, fields,
        comment="decoration and tap to eat; the cone machine's loading bar shows it",
        children=[kit.obj("IceCreamMaking_F_Live_Obj", comment="hidden when decorating starts; nothing shows it again"),
                  friend, cone, bar, area, next_button, _eating(ctx)],
    )
    return {"objects": [root], "ui": []}
