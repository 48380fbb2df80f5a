"""The cone machine: pouring, sugar, cone and flavour screen of the ice cream kitchen.

The machine stands in the middle with a glowing mouth on top and an empty cone under its chute.
The bowl of frozen batter waits on the left: dragged onto the mouth, it shrinks over the machine,
tips and pours, then leaves to the left. The scissors then light up; a tap snips the sugar pack
open, and the pack is dragged onto the mouth, where it hops up, tips and drops six sugar cubes,
then leaves. The green On button lights; the machine shakes and hums for ten seconds under a
countdown clock while the phone buzzes. The red Off button then opens the cone picker (the first
cone is free, the others behind a rewarded ad); the flavour button, usable from then on, opens
the flavour picker. Closing the cone picker frees the handle; pulling it fills the cone, and the
Next button appears.

Several screen operations take coordinates in their parents' frames (the bowl lands at local
(1.3, 4) at scale 0.3; the pack hops to (10, 5), (9, 6), (-0.9, -0.4), (-12, -0.4)): the bowl and
the pack sit on stage objects placed and scaled so that those points fall over the machine.
"""

import kit

from .bank import FRUITS

ROOT = "PouringMode"
SCREEN = "PouringMode_IceCreamMaking"

FRUIT_TINTS = [[1, 0.5, 0.62, 1], [1, 0.75, 0.25, 1], [1, 0.92, 0.5, 1],
               [1, 0.62, 0.24, 1], [1, 0.42, 0.48, 1], [0.66, 0.88, 0.42, 1]]
# Flavour n's tint of the cone's ice cream, matching the flavour pictures.
FLAVOUR_TINTS = [[1, 0.94, 0.77, 1], [0.55, 0.31, 0.2, 1], [1, 0.62, 0.75, 1],
                 [0.66, 0.93, 0.78, 1], [1, 0.77, 0.28, 1], [0.62, 0.55, 0.94, 1]]
CONES = 4
FLAVOURS = 6

MACHINE_AT = [0.8, 0.3]
MACHINE_SCALE = 0.9
# The bowl's stage: (1.3, 4) at scale 0.3 on it is just over the machine's mouth.
BOWL_STAGE = {"pos": [-1.0, -4.0], "scale": [2, 2]}
BOWL_REST = [-1.8, 0.85]
# The sugar's stage: (9, 6) on it is over the mouth and (-12, -0.4) off the left edge.
SUGAR_STAGE = {"pos": [-5.3, -0.3], "scale": [0.7, 0.7]}
PACK_REST = [-3.29, -2.43]
SCISSORS_REST = [-1.86, 0.14]
# Touch area of the machine's small round buttons (On, Off, flavour), in their own units: about
# 1.2 world units across, wider than the pictures so a small finger finds them, yet clear of the
# neighbouring button.
BUTTON_TOUCH = [2.4, 2.4]


def _hand(ctx, name, pos, comment, active=False, rot=None):
    return kit.obj(
        name,
        pos=pos,
        active=active,
        comment=comment,
        rot=rot,
        scale=[0.6, 0.6],
        sprite=kit.sprite("ui/hand_hint", 55),
        tweens=[kit.tween("Bob", "moveLocalY", pos[1] + 0.25, 0.45, loops=-1, loopKind="backAndForth",
                          ease="InOutSine", autoPlay=True)],
    )


def _hints(ctx):
    """`ItemsFaded_Indications`: 0 bowl, 1 the mouth, 2 pack, 3 On, 4 Off, 5 handle. The hands point
    up at what they show from below it, their fingertips short of its middle."""
    mx, my = MACHINE_AT
    return [
        # The hand slides from the bowl up to the machine's mouth, showing which way to drag.
        kit.hand_hint("HintBowl", [-4.3, -1.2], 55, scale=0.6, active=True, comment="drag the bowl",
                      to=[mx, my + 2.5], seconds=1.3),
        kit.obj("HintMouth", active=False, pos=[mx, my + 3.9], rot=180, comment="drop it here",
                scale=[0.7, 0.7], sprite=kit.sprite("icecream/arrow_hint", 55),
                tweens=[kit.tween("Bob", "moveLocalY", my + 4.15, 0.4, loops=-1, loopKind="backAndForth",
                                  ease="InOutSine", autoPlay=True)]),
        _hand(ctx, "HintPack", [-7.6, -3.2], "drag the sugar"),
        _hand(ctx, "HintOn", [mx - 0.7, my - 2.45], "press On"),
        _hand(ctx, "HintOff", [mx - 0.7, my - 2.45], "press Off"),
        _hand(ctx, "HintHandle", [mx + 2.6, my - 1.85], "pull the handle"),
    ]


def _tap(ctx, op, target=ROOT):
    return [kit.call(target, op)]


def _machine(ctx):
    """`ConeMachine_Objects` 0 to 11; the body shakes and its parts shake with it."""
    body_parts = [
        kit.obj("OnButton", pos=[-1.1, -1.5], scale=[0.55, 0.55], sprite=kit.sprite("parlour/machine_on", 12),
                touch=kit.touch(BUTTON_TOUCH, enabled=False) | {"onTap": _tap(ctx, "OnButtonClicked")}),
        kit.obj("Part2"),
        kit.obj("Part3"),
        kit.obj("Part4"),
        kit.obj("Part5"),
        kit.obj("Part6"),
        kit.obj("Cream", pos=[0, 0.35], comment="the cream in the machine's window", scale=[0.95, 0.95],
                sprite=kit.sprite("parlour/cup_strawberry", 12)),
        kit.obj("Rack", active=False, pos=[-3.4, -2.0], comment="the machine's flavour rack",
                sprite=kit.sprite("parlour/rack_strawberry", 12)),
        kit.obj("OffButton", active=False, pos=[-1.1, -1.5], scale=[0.55, 0.55],
                sprite=kit.sprite("parlour/machine_off", 12),
                touch=kit.touch(BUTTON_TOUCH, enabled=False) | {"onTap": _tap(ctx, "OffButtonClicked")}),
        kit.obj("Cover", active=False, pos=[0, 2.44], scale=[1.3, 1.3], comment="closes while the machine runs",
                sprite=kit.sprite("parlour/cover", 13),
                touch=kit.touch([3, 0.9]) | {"onTap": _tap(ctx, "CoverButtonClicked_ConeMachine")}),
        kit.obj("FlavourButton", pos=[0.35, -1.5], scale=[0.55, 0.55], sprite=kit.sprite("parlour/flavour_button", 12),
                touch=kit.touch(BUTTON_TOUCH, enabled=False) | {"onTap": _tap(ctx, "FlavourSelectionButtonClicked")}),
        kit.obj("Mouth", pos=[0, 3.1], comment="the machine's opening",
                sprite=kit.sprite("parlour/opening", 11, color=[1, 1, 1, 0.85])),
        # The bowl and the sugar land when they are let go anywhere over the machine's top half, a
        # zone wider and taller than the bowl itself, not only over the small opening.
        kit.obj("DropZone", pos=[0, 1.6], scale=[1.5, 1.5], comment="drop zone of the bowl and the sugar",
                sprite=kit.sprite("icecream/glow", 0, color=[1, 1, 1, 0])),
    ]
    body = kit.obj(
        "Body",
        sprite=kit.sprite("icecream/cone_machine", 10),
        tweens=[kit.tween("Shake_ConeMachine", "shakeRotation", [0, 0, 2.5], 10)],
        children=body_parts,
    )
    handle = kit.obj(
        "Handle",
        pos=[2.4, -0.6],
        children=[
            kit.obj("HandleUp", sprite=kit.sprite("parlour/handle_up", 14),
                    touch=kit.touch([1.2, 2.7], enabled=False) | {"onTap": _tap(ctx, "OnButtonClicked_MachineHandle")}),
            kit.obj("HandleDown", active=False, sprite=kit.sprite("parlour/handle_down", 14)),
        ],
    )
    machine = kit.obj("ConeMachine", pos=MACHINE_AT, scale=[MACHINE_SCALE, MACHINE_SCALE], children=[body, handle])
    objects = ["ConeMachine/Body"] + [f"ConeMachine/Body/{o['name']}" for o in body_parts]
    return machine, [f"./{p}" for p in objects], ["./ConeMachine/Handle", "./ConeMachine/Handle/HandleUp",
                                                   "./ConeMachine/Handle/HandleDown"]


def _cone(ctx):
    """`Cone_Objects`: 1 cone back, 3 cone front over the ice cream, 4 the ice cream."""
    cream = kit.obj(
        "IceCream",
        active=False,
        pos=[0, 1.55],
        comment="filled by the handle; when it has grown, Next shows",
        scale=[0.85, 0.85],
        sprite=kit.sprite("parlour/cone_cream", 32, color=FRUIT_TINTS[0]),
        tweens=[kit.tween("Fill", "scale", [0.85, 0.85], 0.8, ease="OutBack", autoPlay=True,
                          onComplete=[kit.set_active(f"{ROOT}/NextButton", True)], **{"from": [0.2, 0.2]})],
    )
    cone = kit.obj(
        "Cone",
        pos=[MACHINE_AT[0], -3.4],
        scale=[0.75, 0.75],
        children=[
            kit.obj("Shadow", pos=[0, -1.3], scale=[0.6, 0.12], sprite=kit.sprite("icecream/glow", 28, color=[0, 0, 0, 0.3])),
            kit.obj("ConeBack", sprite=kit.sprite("icecream/cone_1", 30)),
            kit.obj("Holder"),
            kit.obj("ConeFront", sprite=kit.sprite("icecream/cone_1", 33)),
            cream,
        ],
    )
    return cone, [f"./Cone/{n}" for n in ("Shadow", "ConeBack", "Holder", "ConeFront", "IceCream")]


def _bowl(ctx):
    """The bowl of batter (`DragItems`[0]) with `MainBowl_Objects` 0 back, 1 batter, 2 front, 3 shadow."""
    pour = ctx.clip(
        "PourBatter_PouringMode",
        2.2,
        tracks=[
            kit.track("", "rot", [[0, 0], [0.5, 35], [1.7, 35], [2.2, 30]]),
            kit.track("Stream", "active", [[0, 0], [0.45, 1], [1.7, 0]]),
            kit.track("Stream", "scale.y", [[0.45, 0.2], [0.7, 1.0], [1.5, 1.0], [1.7, 0.2]]),
            kit.track("Batter", "scale", [[0.4, [1, 1]], [1.7, [0.8, 0.5]]]),
        ],
        events=[kit.event(0.45, "PourSound"), kit.event(2.1, "MixingAnimCompleted_PouringMode")],
    )
    parts = [
        kit.obj("BowlBack", sprite=kit.sprite("icecream/bowl_1", 15)),
        kit.obj("Batter", pos=[0, 0.1], sprite=kit.sprite("parlour/frozen_batter_strawberry", 17)),
        kit.obj("BowlFront", sprite=kit.sprite("icecream/bowl_1_front", 20)),
        kit.obj("BowlShadow", pos=[0, -0.95], scale=[1, 0.2], sprite=kit.sprite("icecream/glow", 9, color=[0, 0, 0, 0.3])),
        kit.obj("Stream", active=False, pos=[-1.75, -0.9], rot=-35, comment="batter falling into the machine",
                sprite=kit.sprite("parlour/stream", 16, color=[1, 0.85, 0.85, 1]),
                scale=[1, 1]),
    ]
    bowl = kit.obj(
        "Bowl",
        pos=BOWL_REST,
        scale=[0.55, 0.55],
        touch=kit.touch([3, 2]),
        animator={"states": {"Pour": pour}, "default": "Pour", "enabled": False},
        tweens=[kit.tween("MoveBowlIOut_PouringMode", "moveLocal", [-8, BOWL_REST[1], 0], 0.6, ease="InBack",
                          onComplete=_tap(ctx, "Enabled_ScissorButton"))],
        scripts=[kit.script("PouringMode_Drag_IceCreamMaking"), kit.script("AnimationCompleted_IceCreamMaking")],
        children=parts,
    )
    stage = kit.obj("BowlStage", comment="frame of the bowl's moves", **BOWL_STAGE, children=[bowl])
    return stage, [f"./BowlStage/Bowl/{n}" for n in ("BowlBack", "Batter", "BowlFront", "BowlShadow")]


def _sugar(ctx):
    """The sugar set `Item1_Objects`: 0 its stage, 1 the cut strip, 2 scissors, 3 the pack's shadow,
    4 the scissors hint, 5 the cube printed on the pack."""
    top_off = ctx.clip(
        "PackTopOff_PouringMode",
        0.7,
        tracks=[
            kit.track("", "pos", [[0, [0, 0.85, 0]], [0.7, [0.6, 1.9, 0]]]),
            kit.track("", "rot", [[0, 0], [0.7, 50]]),
            kit.track("", "alpha", [[0, 1], [0.7, 0]]),
        ],
    )
    sx, sy = SCISSORS_REST
    px, py = PACK_REST
    snip = ctx.clip(
        "ScissorsSnip_PouringMode",
        1.3,
        tracks=[
            kit.track("", "pos", [[0, [sx, sy, 0]], [0.5, [px + 0.5, py + 1.2, 0]], [0.9, [px - 0.5, py + 1.2, 0]],
                                  [1.3, [px - 0.5, py + 2.2, 0]]]),
            kit.track("", "rot", [[0.5, 0], [0.6, -20], [0.7, 0], [0.8, -20], [0.9, 0]]),
        ],
        events=[kit.event(0.6, "ScissorSound"), kit.event(0.7, "PlaySugarPackCutAnimation_PouringMode"),
                kit.event(1.3, "ScissorAnimCompleted_PouringSugar")],
    )
    pack = kit.obj(
        "Pack",
        pos=PACK_REST,
        scale=[1.2, 1.2],
        sprite=kit.sprite("icecream/sugar_pack", 21),
        touch=kit.touch([1.6, 2], enabled=False),
        scripts=[kit.script("PouringMode_Drag_IceCreamMaking")],
        children=[
            kit.obj("PackTop", pos=[0, 0.85], sprite=kit.sprite("parlour/pack_top", 22),
                    animator={"states": {"Cut": top_off}, "default": "Cut", "enabled": False}),
            kit.obj("PackShadow", pos=[0, -1.1], scale=[0.55, 0.12], sprite=kit.sprite("icecream/glow", 20, color=[0, 0, 0, 0.3])),
            kit.obj("PackCube", pos=[0, -0.2], scale=[0.9, 0.9], sprite=kit.sprite("parlour/sugar_cube", 25)),
        ],
    )
    scissors = kit.obj(
        "Scissors",
        pos=SCISSORS_REST,
        sprite=kit.sprite("icecream/scissors", 40),
        touch=kit.touch([2, 1.8], enabled=False) | {"onTap": _tap(ctx, "ScissorButtonClicked")},
        animator={"states": {"Snip": snip}, "default": "Snip", "enabled": False},
        scripts=[kit.script("AnimationCompleted_IceCreamMaking")],
    )
    hint = kit.obj("HintScissors", active=False, pos=[sx + 0.3, sy - 0.9], scale=[0.85, 0.85],
                   sprite=kit.sprite("ui/hand_hint", 90),
                   tweens=[kit.tween("Bob", "moveLocalY", sy - 0.55, 0.45, loops=-1, loopKind="backAndForth",
                                     ease="InOutSine", autoPlay=True)])
    stage = kit.obj("SugarStage", comment="frame of the sugar pack's moves", **SUGAR_STAGE,
                    children=[pack, scissors, hint])
    items = ["./SugarStage", "./SugarStage/Pack/PackTop", "./SugarStage/Scissors", "./SugarStage/Pack/PackShadow",
             "./SugarStage/HintScissors", "./SugarStage/Pack/PackCube"]
    return stage, items


def _cubes(ctx):
    mx, my = MACHINE_AT
    cubes = []
    for i, (dx, dy) in enumerate([(0.3, 0.6), (0.7, 0.65), (0.4, 0.4), (0.8, 0.45), (0.5, 0.2), (0.2, 0.25)]):
        y = my + 3.1 + dy
        cubes.append(kit.obj(
            f"Cube{i}", active=False, pos=[mx + dx - 0.3, y], rot=15 * i,
            sprite=kit.sprite("parlour/sugar_cube", 50),
            tweens=[kit.tween("Drop", "moveLocalY", y - 0.7, 0.45, ease="InQuad", autoPlay=True)],
        ))
    return kit.obj("SugarCubes", children=cubes), [f"./SugarCubes/Cube{i}" for i in range(6)]


def _picker_button(ctx, name, index, script, picture, free, popup_path):
    fields = {"index": index}
    if script == "ConesItemSelection_IceCreamMaking":
        fields["Selected_Image"] = "parlour/slot_selected"
    lock = kit.obj("Lock", active=not free, pos=[0.45, 0.45], scale=[0.5, 0.5], sprite=kit.sprite("ui/lock", 66))
    children = [lock] if script == "ConesItemSelection_IceCreamMaking" else []
    children.append(kit.obj("Picture", scale=[0.5, 0.5] if "cone" in picture else [0.55, 0.55],
                            sprite=kit.sprite(picture, 64)))
    message = "ItemSelected"
    if free and script == "ConesItemSelection_IceCreamMaking":
        message = "RewarVideoAdButtonClicked_ItemSelected"  # the first cone is free
    return kit.obj(
        name,
        sprite=kit.sprite("parlour/slot", 62),
        touch=kit.touch([1.4, 1.4]),
        touchButton={"message": message},
        scripts=[kit.script(script, **fields)],
        children=children,
    )


def _popup(ctx, name, script, buttons, extra_fields, on_closed):
    """A picker popup: a board that scales on with its buttons, a mascot that slides in, a close button."""
    path = f"{ROOT}/{name}"
    # The row fits the board: up to five buttons at full size, more of them closer and smaller.
    n = len(buttons)
    step = min(1.55, 7.6 / n)
    for i, b in enumerate(buttons):
        b["pos"] = [round((i - (n - 1) / 2) * step, 3), -0.2]
        if step < 1.55:
            b["scale"] = [round(step / 1.55, 3)] * 2
    close = kit.obj(
        "CrossButton",
        active=script == "FlavourSelection_IceCreamMaking",
        pos=[4.15, 1.75],
        scale=[0.9, 0.9],
        sprite=kit.sprite("ui/btn_close", 66),
        touch=kit.touch([1.2, 1.2]) | {"onTap": [kit.call(path, "CrossButton_ConePopupClicked")]},
    )
    board = kit.obj(
        "ShopBG",
        pos=[0.8, 0.6],
        sprite=kit.sprite("parlour/board", 60),
        # Taller than the board: the machine's top behind it takes no touch through the popup.
        touch=kit.touch([9, 5.2]),
        tweens=[
            kit.tween("ScaleOn_SelectionPopup", "scale", [1, 1], 0.45, ease="OutBack", **{"from": [0, 0]}),
            kit.tween("ScaleOff_SelectionPopup", "scale", [0, 0], 0.35, ease="InBack", onComplete=on_closed),
        ],
        children=buttons + [close],
    )
    character = kit.obj(
        "Character",
        pos=[-6.9, -1.7],
        sprite=kit.sprite("parlour/mascot", 61),
        tweens=[
            kit.tween("MoveOn_Character", "moveLocal", [-6.9, -1.7, 0], 0.5, ease="OutBack", **{"from": [-11, -1.7, 0]}),
            kit.tween("MoveOff_Character", "moveLocal", [-11, -1.7, 0], 0.4, ease="InBack"),
        ],
    )
    fields = {"ShopBG": "./ShopBG", "Character": "./Character", "CrossButton": "./ShopBG/CrossButton",
              "Items": [f"./ShopBG/{b['name']}" for b in buttons]}
    fields.update(extra_fields)
    return kit.obj(name, active=False, scripts=[kit.script(script, **fields)], children=[board, character])


def _pickers(ctx):
    cones = [_picker_button(ctx, f"ConeButton{i}", i, "ConesItemSelection_IceCreamMaking", f"icecream/cone_{i}",
                            i == 1, f"{ROOT}/ConeSelection") for i in range(1, CONES + 1)]
    cone_popup = _popup(
        ctx, "ConeSelection", "ConeSelection_IceCreamMaking", cones, {},
        on_closed=[kit.set_active(f"{ROOT}/ConeSelection", False), kit.call(ROOT, "EnableOnButton_MachineHandle"),
                   kit.set_active(f"{ROOT}/Hints/HintHandle", True)],
    )
    flavours = [_picker_button(ctx, f"FlavourButton{i}", i, "FlavourItemSelection_IceCreamMaking",
                               f"icecream/flavour_{i}", True, f"{ROOT}/FlavourSelection")
                for i in range(1, FLAVOURS + 1)]
    flavour_popup = _popup(
        ctx, "FlavourSelection", "FlavourSelection_IceCreamMaking", flavours,
        {"Flavours_Sprites": [f"icecream/flavour_{i}" for i in range(1, FLAVOURS + 1)]},
        on_closed=[kit.set_active(f"{ROOT}/FlavourSelection", False)],
    )
    return cone_popup, flavour_popup


def _clock(ctx):
    """The countdown clock, on a canvas of the screen's own so that it leaves with the screen."""
    timer = kit.obj(
        "Timer_ConeMachine",
        active=False,
        pos=[40, -4],
        size=[160, 100],
        text={"text": "10", "size": 72, "color": [0.35, 0.2, 0.12, 1]},
        scripts=[kit.script("TimerScript_IceCreamMaking", TimeLeft=10, TimerTxt=".", ClockSound="./Tick")],
        children=[kit.obj("Tick", audio={"clip": "tick"})],
    )
    clock = kit.obj(
        "ClockTimer",
        active=False,
        pos=[0, 700],
        size=[260, 120],
        image={"sprite": "ui/timer_bg", "touchable": False},
        tweens=[kit.tween("MoveIn_ClockTimer", "anchorMove", [0, 430], 0.5, ease="OutBack", **{"from": [0, 700]})],
        children=[timer],
    )
    return kit.obj("ClockCanvas", canvas={"order": 5}, children=[clock])


def build(ctx):
    machine, machine_objects, handle_objects = _machine(ctx)
    cone, cone_objects = _cone(ctx)
    bowl_stage, bowl_objects = _bowl(ctx)
    sugar_stage, sugar_objects = _sugar(ctx)
    cubes, cube_objects = _cubes(ctx)
    cone_popup, flavour_popup = _pickers(ctx)
    next_button = kit.obj(
        "NextButton",
        active=False,
        pos=[6.6, -3.4],
        scale=[0.8, 0.8],
        sprite=kit.sprite("ui/btn_next", 80),
        touch=kit.touch([2, 2]) | {"onTap": _tap(ctx, "NextButtonClicked_PouringMode")},
        tweens=[kit.tween("Pulse", "scale", [0.9, 0.9], 0.5, loops=-1, loopKind="backAndForth", ease="InOutSine",
                          autoPlay=True)],
    )
    hints = _hints(ctx)
    fields = {
        "DragItems": ["./BowlStage/Bowl", "./SugarStage/Pack"],
        "DragItems_Name": ["Bowl", "Pack"],
        "DragItem_TargetOjects": ["./ConeMachine/Body/DropZone"],
        "CurrentDragItem_Pivot": "./Pivot",
        "ItemsFaded_Indications": [f"./Hints/{h['name']}" for h in hints],
        "MainBowl_Objects": bowl_objects,
        "Item1_Objects": sugar_objects,
        "SugarCube_Objs": cube_objects,
        # the batter comes out of the freezer frozen
        "Fruits_MixingAnims": [f"parlour/frozen_batter_{f}" for f in FRUITS],
        "ConeMachine_Objects": machine_objects,
        "Cone_Objects": cone_objects,
        "ConeSprites": [f"icecream/cone_{i}" for i in range(1, CONES + 1)],
        "ConeFront_Sprites": [f"icecream/cone_{i}" for i in range(1, CONES + 1)],
        "MachineRackFlavour_Sprites": [f"parlour/rack_{f}" for f in FRUITS],
        "FruitCream_Sprites": [f"parlour/cup_{f}" for f in FRUITS],
        "Fruits_ConeIceCreamAnim_Colors": FRUIT_TINTS,
        "Flavours_ConeIceCream_Anim_Colors": FLAVOUR_TINTS,
        "MachineHandle_Objects": handle_objects,
        "FlavourSelection": "./FlavourSelection",
        "ConeSelection": "./ConeSelection",
        "Timer_ConeMachine": "./ClockCanvas/ClockTimer/Timer_ConeMachine",
        "ClockTimer": "./ClockCanvas/ClockTimer",
        "LoadingObj": "Canvas/LoadingBarObj",
        "IceCreamBowl": bowl_objects[0],
        "IceCreamBowl_FrontImage": bowl_objects[2],
        "NotSelectedImages": "parlour/slot",
    }
    root = kit.screen(
        ROOT, SCREEN, fields,
        comment="cone machine: pouring, sugar, cone and flavour; the wire puzzle's closing tween shows it",
        children=[
            kit.obj("Pivot", comment="remembers where the dragged item was picked up"),
            machine, cone, bowl_stage, sugar_stage, cubes, kit.obj("Hints", children=hints),
            cone_popup, flavour_popup, next_button, _clock(ctx),
        ],
    )
    return {"objects": [root], "ui": []}
