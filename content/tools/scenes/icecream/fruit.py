"""The fruit selection and cutting screen: six fruits on two racks, a knife that slides in, a
fruit that falls apart cut by cut on the board."""

import kit

from .bank import FRUIT_COLORS, FRUITS

ROOT = "FruitCuttingMode"
ABOUT = ("first screen of the kitchen. One fruit is cut, then Next: a small child learns the knife on one "
         "fruit and the long kitchen keeps moving; the racks slide out for the cut and do not come back")

# Cuts per fruit and the pieces each whole fruit falls apart into (fruit number n at entry n - 1):
# the two halves make up the whole fruit, slices wait behind them.
CUTS = [
    ["AnimateFruit_Piece1", "AnimateFruit_Piece2"],
    ["AnimateFruit2_Piece1", "AnimateFruit2_Piece2", "AnimateFruit2_Piece3"],
    ["AnimateFruit3_Piece1", "AnimateFruit3_Piece2"],
    ["AnimateFruit4_Piece1", "AnimateFruit4_Piece2", "AnimateFruit4_Piece3"],
    ["AnimateFruit5_Piece1", "AnimateFruit5_Piece2", "AnimateFruit5_Piece3"],
    ["AnimateFruit6_Piece1", "AnimateFruit6_Piece2"],
]
PIECE_COUNT = [3, 4, 3, 4, 4, 3]

# Each piece: (sprite suffix, local position, sorting order, where it flies, how far it turns).
PIECES = [
    ("half_left", [-0.44, 0], 22, [-1.3, -0.35], 40),
    ("half_right", [0.44, 0], 22, [1.3, -0.35], -40),
    ("slice", [-0.1, 0.05], 20, [-0.6, -1.15], 25),
    ("slice", [0.15, -0.05], 20, [0.75, -1.05], -25),
]

FRUIT_POS = [0, -1.15]  # where the whole fruit sits on the board
KNIFE_HOLDER = [4.3, 1.9]
KNIFE_UP = [-3.7, -1.35]  # knife (local to its holder) above the fruit
KNIFE_DOWN_Y = -2.75

RACKS = {"Left": (-7.0, [1, 2, 3]), "Right": (7.0, [4, 5, 6])}

# The script classes of the screen; the cake kitchen builds the same screen with its twins.
NAMES = {
    "screen": "FruitsCutting_IceCreamMaking",
    "pieces": "FruitCuttingScript_IceCreamMaking",
    "button": "ItemSelectionFruitsCutting_IceCreamMaking",
    "relay": "AnimationCompleted_IceCreamFruitsCutting",
    "next": "Canvas/BowlSelection",
}
RACK_SLOTS = [2.25, -0.35, -2.9]


def knife_clip(ctx, fruit):
    """The knife's cutting state for one fruit: a chop per cut, each calling that cut at the
    moment the blade goes through, then back into its holder."""
    cuts = CUTS[fruit - 1]
    pos = [[0, KNIFE_UP]]
    rot = [[0, 0]]
    events = []
    t = 0.45
    for i, op in enumerate(cuts):
        x = KNIFE_UP[0] + (i - (len(cuts) - 1) / 2) * 0.45
        pos += [[t, [x, KNIFE_UP[1]]], [t + 0.15, [x, KNIFE_DOWN_Y]], [t + 0.45, [x, KNIFE_UP[1]]]]
        rot += [[t, 8], [t + 0.15, -6], [t + 0.45, 0]]
        events.append(kit.event(round(t + 0.15, 3), op))
        t += 0.6
    end = round(t + 0.3, 3)
    pos.append([end, [0, 0]])
    rot.append([end, 0])
    events.append(kit.event(end, "FruitsSelection_KnifeAnimationCompleted"))
    return ctx.clip(f"KnifeCut_{FRUITS[fruit - 1]}", end,
                    [kit.track("", "pos", pos), kit.track("", "rot", rot)], events)


def whole_fruit(ctx, fruit, names=NAMES):
    name = FRUITS[fruit - 1]
    path = f"{ROOT}/CutFruits/Whole_{name}"
    pieces = []
    for i in range(PIECE_COUNT[fruit - 1]):
        suffix, pos, order, away, turn = PIECES[i]
        pieces.append(kit.obj(
            f"Piece{i}",
            pos=pos,
            scale=[0.85, 0.85] if suffix == "slice" else None,
            sprite=kit.sprite(f"icecream/{name}_{suffix}", order),
            tweens=[
                kit.tween("Rotate_Piece", "rotateBy", [0, 0, turn], 0.5, ease="OutBack"),
                kit.tween("Move_Piece", "moveLocal", [away[0], away[1], 0], 0.5, relative=True, ease="OutBack",
                          onStart=[kit.set_active(f"{path}/Skin", False)]),
                kit.tween("PlayAnim", "scale", [1.12, 1.12], 0.12, relative=False, loops=2,
                          loopKind="backAndForth", ease="OutQuad",
                          **({"from": [0.85, 0.85]} if suffix == "slice" else {"from": [1, 1]})),
            ],
        ))
    juice = [kit.burst(f"Juice{i}", [0.2 * (i - 1), -0.1 * i], FRUIT_COLORS[name], sprite="icecream/glow",
                       count=14, speed=2.6, size=0.22) for i in range(3)]
    return kit.obj(
        f"Whole_{name}",
        active=False,
        scale=[1.6, 1.6],
        scripts=[kit.script(
            names["pieces"],
            FruitPieces=[f"./Piece{i}" for i in range(len(pieces))],
            Particles=[f"./Juice{i}" for i in range(3)],
        )],
        tweens=[
            kit.tween("ShowFruit", "scale", [1.6, 1.6], 0.5, ease="OutBack", **{"from": [0, 0]}),
            kit.tween("MoveOutside_AfterCutting", "moveLocalY", -9, 0.8, delay=0.5, ease="InBack"),
        ],
        # The uncut fruit is seen whole, its skin over the pieces, until the first piece falls away.
        children=[kit.obj("Skin", scale=[1.3, 1.3], sprite=kit.sprite(f"icecream/{name}", 23)), *pieces, *juice],
    ), path


def fruit_button(ctx, fruit, y, names=NAMES):
    name = FRUITS[fruit - 1]
    return kit.obj(
        f"Fruit_{name}",
        pos=[0, y],
        scale=[0.78, 0.78],
        sprite=kit.sprite(f"icecream/{name}", 10),
        touch=kit.touch([1.9, 1.9], enabled=False),
        touchButton={"message": "RewarVideoAdButtonClicked_FruitSelection"},
        animator={"states": {"Entrance": "FruitButtonPop", "ItemAnim": "FruitButtonWiggle"},
                  "default": "Entrance", "enabled": False},
        scripts=[
            kit.script(names["button"], index=fruit, Particle1="./Stars", Particle2="./Juice"),
            kit.script(names["relay"]),
        ],
        children=[
            kit.burst("Stars", None, [1, 0.9, 0.4, 1], count=16, speed=3),
            kit.burst("Juice", None, FRUIT_COLORS[name], sprite="icecream/glow", count=10, speed=2, size=0.25),
            kit.obj("Hint", active=False, pos=[0, 1.35], sprite=kit.sprite("icecream/arrow_hint", 12),
                    scale=[0.6, 0.6]),
        ],
    )


def build(ctx, names=NAMES):
    ctx.clip("FruitButtonPop", 0.5,
             [kit.track("", "scale", [[0, [0, 0]], [0.32, [0.9, 0.9]], [0.5, [0.78, 0.78]]])],
             [kit.event(0.5, "SetEnabledFalse_FruitItemsAnimation")])
    ctx.clip("FruitButtonWiggle", 1.2,
             [kit.track("", "rot", [[0, 0], [0.3, 6], [0.9, -6], [1.2, 0]]),
              kit.track("", "scale", [[0, [0.78, 0.78]], [0.6, [0.84, 0.84]], [1.2, [0.78, 0.78]]])],
             loop=True)
    for fruit in range(1, 7):
        knife_clip(ctx, fruit)

    racks = []
    items, hints = [], []
    for side, (x, fruits) in RACKS.items():
        buttons = []
        for slot, fruit in enumerate(fruits):
            buttons.append(fruit_button(ctx, fruit, RACK_SLOTS[slot], names))
            items.append(f"{ROOT}/{side}Rack/Fruit_{FRUITS[fruit - 1]}")
            hints.append(f"{ROOT}/{side}Rack/Fruit_{FRUITS[fruit - 1]}/Hint")
        away = -11.5 if x < 0 else 11.5
        racks.append(kit.obj(
            f"{side}Rack",
            pos=[x, 0.2],
            sprite=kit.sprite("icecream/fruit_rack", 3),
            tweens=[
                kit.tween(f"MoveOut_{side}SideRack", "moveLocalX", away, 0.6, ease="InBack"),
                kit.tween(f"MoveIn_{side}SideRack", "moveLocalX", x, 0.6, ease="OutBack"),
            ],
            children=buttons,
        ))

    wholes, fruit_paths = [], []
    for fruit in range(1, 7):
        obj, path = whole_fruit(ctx, fruit, names)
        wholes.append(obj)
        fruit_paths.append(path)

    holder = f"{ROOT}/KnifeHolder"
    knife = kit.obj(
        "Knife",
        sprite=kit.sprite("icecream/knife", 30),
        touch=kit.touch([3.0, 1.6]),
        animator={"states": {f"Cut_{FRUITS[f - 1]}": f"KnifeCut_{FRUITS[f - 1]}" for f in range(1, 7)},
                  "default": f"Cut_{FRUITS[0]}", "enabled": False},
        scripts=[kit.script(names["relay"])],
    )
    knife_holder = kit.obj(
        "KnifeHolder",
        active=False,
        pos=KNIFE_HOLDER,
        comment="slides in with the knife once a fruit is chosen; the knife becomes draggable on arrival",
        tweens=[
            kit.tween("MoveIn_KnifeOBJ", "moveLocal", [KNIFE_HOLDER[0], KNIFE_HOLDER[1], 0], 0.7, ease="OutBack",
                      **{"from": [11, KNIFE_HOLDER[1], 0]},
                      onComplete=[kit.call(ROOT, "AddDragScript_Knife"), kit.call(ROOT, "PlaySound_UseKnife"),
                                  kit.set_active(f"{holder}/KnifeGhost"), kit.set_active(f"{ROOT}/CutHint")]),
            kit.tween("MoveOut_KnifeOBJ", "moveLocal", [11, KNIFE_HOLDER[1], 0], 0.6, ease="InBack",
                      onComplete=[kit.call(ROOT, "PlayStarParticles"), kit.call(ROOT, "ShowNextButton")]),
        ],
        children=[
            kit.obj("KnifeGhost", active=False, sprite=kit.sprite("icecream/knife", 25, color=[1, 1, 1, 0.35])),
            kit.obj("KnifePivot"),
            knife,
        ],
    )

    icons = [
        kit.obj(f"Icon_{name}", pos=[(i - 2.5) * 1.1, 0], scale=[0.62, 0.62],
                sprite=kit.sprite("icecream/icon_frame", 60),
                children=[kit.obj("Picture", scale=[0.6, 0.6], sprite=kit.sprite(f"icecream/{name}", 61))])
        for i, name in enumerate(FRUITS)
    ]
    sounds = [kit.voice(f"Say_{name}", f"voice_{name}") for name in FRUITS] + [
        kit.voice("Chop", "chop"),
        kit.voice("Click", "click"),
        kit.voice("UseKnife", "voice_knife"),
        kit.voice("Success", "voice_well_done"),
    ]
    fields = {
        "Items": items,
        "DragItems": [f"{holder}/Knife"],
        "DragItems_Name": ["Knife"],
        "DragItem_TargetOjects": [f"{ROOT}/CuttingBoard"],
        "CurrentDragItem_Pivot": f"{holder}/KnifePivot",
        "ItemsFaded_Indications": [f"{holder}/KnifeGhost", f"{ROOT}/CutHint"],
        "FruitRacks": [f"{ROOT}/LeftRack", f"{ROOT}/RightRack"],
        "Knife_Objs": [holder, f"{holder}/Knife"],
        "Fruits": fruit_paths,
        "CurrentFruitObj": fruit_paths[0],
        "FruitAnimations_Names": [f"Cut_{name}" for name in FRUITS],
        "Items_Indications": hints,
        "Main_Particles": [f"{ROOT}/StarBurst"],
        "Sounds": [f"{ROOT}/Sounds/{s['name']}" for s in sounds],
        "NextButton": f"{ROOT}/NextButton",
        "SkipButton": f"{ROOT}/SkipButton",
        "Buttons_FruitsIcons": [f"{ROOT}/FruitIcons/Icon_{name}" for name in FRUITS],
        "SelectedImage_Button": "icecream/icon_frame_selected",
        "NotSelectedImage_Button": "icecream/icon_frame",
        "FruitBowlSelection_Mode": names["next"],
    }
    root = kit.screen(
        ROOT, names["screen"], fields,
        comment=ABOUT,
        active=None,
        tweens=[kit.tween("StartGameplay_FruitSelection", "moveLocal", [0, 0, 0], 0.3, relative=True,
                          onComplete=[kit.call(ROOT, "SetActiveTrue_AllFruitsButtons"),
                                      kit.call(ROOT, "ShowSkipButton")])],
        children=[
            kit.obj("CuttingBoard", pos=[0, -1.9], scale=[1.2, 1.2], sprite=kit.sprite("icecream/cutting_board", 2)),
            *racks,
            kit.obj("CutFruits", pos=FRUIT_POS, children=wholes),
            knife_holder,
            kit.obj("CutHint", active=False, pos=[FRUIT_POS[0], FRUIT_POS[1] + 2.1], scale=[0.8, 0.8],
                    sprite=kit.sprite("icecream/arrow_hint", 40),
                    tweens=[kit.tween("Bob", "moveLocalY", FRUIT_POS[1] + 2.4, 0.5, loops=-1,
                                      loopKind="backAndForth", ease="InOutSine", autoPlay=True)]),
            kit.burst("StarBurst", [0, -0.6], [1, 0.85, 0.3, 1], count=40, speed=5, size=0.4),
            kit.obj("FruitIcons", pos=[0, 4.15], children=icons),
            kit.obj("Sounds", children=sounds),
            dict(kit.world_button("NextButton", [7.2, -3.6], "ui/btn_next", ROOT, "NextButton_FruitPopupClicked",
                            active=False, scale=[0.8, 0.8], size=[2.2, 2.2]),
                 tweens=[kit.tween("Pulse", "scale", [0.9, 0.9], 0.5, loops=-1, loopKind="backAndForth",
                                   ease="InOutSine", autoPlay=True)]),
            dict(kit.world_button("SkipButton", [7.6, 4.1], "ui/btn_next", ROOT, "SkipButtonClicked_FruitCutting",
                            active=False, scale=[0.5, 0.5], size=[2.8, 2.8]),
                 children=[kit.obj("Badge", pos=[0.7, 0.7], scale=[0.6, 0.6], sprite=kit.sprite("ui/reward_badge", 71))]),
        ],
    )
    return {"objects": [root], "ui": []}
