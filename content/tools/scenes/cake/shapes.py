"""The shapes step: the bowl of batter and an empty baking tin. The shape selection comes up over
the step as soon as it is shown (the step resets the shape when it first runs, so the choice must
come after that); its Next brings in the bowl, which is dragged onto the tin, tips and pours."""

import kit

from .bank import FRUIT_COLORS, FRUITS, SHAPES, arrow, next_button

ROOT = "ShapesMode"
TIN = f"{ROOT}/TinSlot"
TIN_POS = [-2.5, -1.6]
TIN_SCALE = 0.55
SLOT = [-6.0, -0.85]  # the bowl's holder: its landing position (1.7, 1.45) tips it over the tin
BOWL_REST = [9.5, -0.35]  # local to the holder: on the counter at the right
POUR_SECONDS = 2.2


def tin_slot(ctx):
    for n, shape in enumerate(SHAPES, start=1):
        ctx.clip(f"TinChosen_{shape}", 0.5, [
            kit.track("Tin", "sprite", [[0, f"cake/tin_{shape}"]]),
            kit.track("Rim", "sprite", [[0, f"cake/tin_{shape}_front"]]),
            kit.track("", "scale", [[0, [TIN_SCALE, TIN_SCALE]], [0.2, [TIN_SCALE * 1.12, TIN_SCALE * 1.12]],
                                    [0.5, [TIN_SCALE, TIN_SCALE]]]),
        ])
    batter = [
        kit.obj(f"Batter_{shape}", scale=[0, 0], sprite=kit.sprite(f"cake/batter_{shape}_strawberry", 25),
                tweens=[kit.tween("Scale_ShapeInBowl", "scale", [1, 1], 1.8, ease="OutQuad")])
        for shape in SHAPES
    ]
    return kit.obj(
        "TinSlot",
        pos=TIN_POS,
        scale=[TIN_SCALE, TIN_SCALE],
        comment="the tin shows the shape chosen on the selection screen through its animator",
        animator={"states": {f"ItemSelectionAnim_Item{n}": f"TinChosen_{shape}" for n, shape in
                             enumerate(SHAPES, start=1)},
                  "default": "ItemSelectionAnim_Item1", "enabled": False},
        children=[kit.obj("Tin", sprite=kit.sprite("cake/tin_round", 20)), *batter,
                  kit.obj("Rim", sprite=kit.sprite("cake/tin_round_front", 30))],
    )


def bowl(ctx):
    ctx.clip("BowlPour", POUR_SECONDS, [
        kit.track("Batter", "scale", [[0, [0.95, 0.95]], [POUR_SECONDS - 0.2, [0.35, 0.35]]]),
        kit.track("PourOverlay", "alpha", [[0, 1], [POUR_SECONDS - 0.3, 1], [POUR_SECONDS, 0]]),
    ], [kit.event(POUR_SECONDS, "MixingAnimCompleted_ShapeMode")])
    return kit.obj(
        "MainBowl",
        pos=BOWL_REST,
        touch=kit.touch([3.0, 2.2]),
        animator={"states": {"Pour": "BowlPour"}, "default": "Pour", "enabled": False},
        scripts=[kit.script("ShapeMode_Drag_CakeMaking"), kit.script("AnimationCompleted_CakeMaking")],
        children=[
            kit.obj("BowlBack", sprite=kit.sprite("icecream/bowl_1", 52)),
            kit.obj("Batter", pos=[0, 0.3], scale=[0.95, 0.95], sprite=kit.sprite("icecream/batter_1", 53)),
            kit.obj("BowlFront", sprite=kit.sprite("icecream/bowl_1_front", 54)),
            kit.obj("Shadow", pos=[0, -0.95], scale=[0.9, 0.2],
                    sprite=kit.sprite("icecream/glow", 51, color=[0, 0, 0, 0.25])),
            kit.obj("PourStream", pos=[1.3, 0.5], particles={
                "sprite": "icecream/glow", "color": FRUIT_COLORS[FRUITS[0]], "rate": 40, "burst": 4, "loop": True,
                "duration": POUR_SECONDS - 0.3, "speed": 2.5, "life": 0.45, "size": 0.22, "direction": [0.3, -1, 0],
                "spread": 14}),
            kit.obj("PourOverlay", active=False, pos=[1.5, -0.4], rot=40, scale=[0.35, 1.4],
                    sprite=kit.sprite("icecream/glow", 50)),
        ],
    )


def build(ctx):
    hint = [BOWL_REST[0], BOWL_REST[1] + 1.9]
    fields = {
        "MainBowl": f"{ROOT}/BowlSlot/MainBowl",
        "DragItems_Name": ["MainBowl"],
        "DragItem_TargetOjects": [f"{TIN}/Tin"],
        "CurrentDragItem_Pivot": f"{ROOT}/BowlSlot/Pivot",
        "ItemsFaded_Indications": [f"{ROOT}/BowlSlot/Hint_Bowl"],
        "MainBowl_Objects": [f"{ROOT}/BowlSlot/MainBowl/{n}" for n in
                             ("BowlBack", "Batter", "BowlFront", "Shadow", "PourStream", "PourOverlay")],
        "ShapeBowl_Objects": [f"{TIN}/Tin", f"{TIN}/Rim"] + [f"{TIN}/Batter_{s}" for s in SHAPES],
        "Fruits_MixingAnims": [f"icecream/batter_{n}" for n in range(1, len(FRUITS) + 1)],
        "MixtureAnim_Colors": [FRUIT_COLORS[f] for f in FRUITS],
        "BowlShapes": [f"cake/tin_{s}" for s in SHAPES],
        "BowlShapes_Fronts": [f"cake/tin_{s}_front" for s in SHAPES],
        "RoundShapes_Mixtures": [f"cake/batter_round_{f}" for f in FRUITS],
        "HeartShapes_Mixtures": [f"cake/batter_heart_{f}" for f in FRUITS],
        "StarShapes_Mixtures": [f"cake/batter_star_{f}" for f in FRUITS],
        "NextButton": f"{ROOT}/NextButton",
        "LoadingObj": "Canvas/StepLoadingBar",
    }
    root = kit.screen(
        ROOT, "ShapesMode_CakeMaking", fields,
        comment=("the tin waits on the table; the shape screen comes up over it at once, and only its Next "
                 "brings in the bowl, so the child chooses first and pours second"),
        tweens=[kit.tween("ShowShapeSelection", "moveLocal", [0, 0, 0], 0.05, relative=True, autoPlay=True,
                          onComplete=[kit.set_active("Canvas/ShapeSelection")])],
        children=[
            kit.obj("Table", pos=[0, -3.4], sprite=kit.sprite("kitchen/table", -50)),
            tin_slot(ctx),
            kit.obj("BowlSlot", active=False, pos=SLOT, children=[
                kit.obj("Pivot"),
                bowl(ctx),
                arrow("Hint_Bowl", hint, active=True),
            ]),
            next_button(ROOT, "NextButtonClicked"),
        ],
    )
    selection = kit.row_selection_screen(
        "ShapeSelection", "ShapesSelection_CakeMaking", [f"cake/shape_icon_{s}" for s in SHAPES],
        f"{ROOT}/BowlSlot", False, "Pick a tin", extra_fields={"ItemSelection_Obj": TIN})
    return {"objects": [root], "ui": [selection], "root": ROOT, "screens": {"ShapeSelection": "Canvas/ShapeSelection"}}
