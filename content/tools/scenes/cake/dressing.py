"""The three steps that dress the baked sponge, and the two selection screens between them: the
tray selection before cutting, cake cutting with the knife, the cream selection showing the cut
cake, cream piped from the bag, and the palette knife that smooths it into the finished cake."""

import kit

from .bank import CREAMS, FRUITS, SHAPES, STEP_BAR, TRAYS, arrow, ghost, next_button

CUT = "CuttingMode"
CREAM = "CreamMode"
TOPPING = "ToppingMode"
CAKE_SLOT = [0, -0.6]
TRAY_POS = [0, -2.3]


def full_lists():
    return {
        "RoundBakedCakeFull_Sprites": [f"cake/cake_round_{f}" for f in FRUITS],
        "HeartBakedCakeFull_Sprites": [f"cake/cake_heart_{f}" for f in FRUITS],
        "StarBakedCakeFull_Sprites": [f"cake/cake_star_{f}" for f in FRUITS],
    }


def tray(root):
    return kit.obj("TrayGroup", pos=TRAY_POS, children=[kit.obj("Tray", sprite=kit.sprite("cake/tray_1", 10))])


def tray_fields(root):
    return {"Tray_Objs": [f"{root}/TrayGroup", f"{root}/TrayGroup/Tray"],
            "TraySprites": [f"cake/tray_{n}" for n in range(1, TRAYS + 1)]}


def drag_fields(root, word, item, target):
    """The drag fields of a step with one item `item`, held in "<word>Slot" with its hint
    "Hint_<word>" and its ghost "<word>Ghost" at the drop spot, dropped on `target`."""
    slot = f"{root}/{word}Slot"
    return {
        "DragItems": [f"{slot}/{item}"],
        "DragItems_Name": [item],
        "DragItem_TargetOjects": [target],
        "CurrentDragItem_Pivot": f"{slot}/Pivot",
        "Items_Indications": [f"{slot}/Hint_{word}", f"{root}/{word}Ghost"],
    }


def dressing_step(root, script_name, fields, comment, cake, ghost_obj, word, slot_pos, item, hint_at, tweens=None):
    """A step's screen: the table, the tray, the `cake` objects, the ghost, the item's slot with
    its pivot and hint, and Next."""
    slot = kit.obj(f"{word}Slot", pos=slot_pos, children=[kit.obj("Pivot"), item, arrow(f"Hint_{word}", hint_at, active=True)])
    children = [kit.obj("Table", pos=[0, -3.4], sprite=kit.sprite("kitchen/table", -50)), tray(root), *cake, ghost_obj,
                slot, next_button(root, "NextButtonClicked")]
    return kit.screen(root, script_name, fields, children, comment=comment, tweens=tweens)


def put_away(step):
    """A tween that hides `step` as soon as this root is shown (the baking step stays up under the
    bar and the tray screen; the cutting step takes its place)."""
    return kit.tween("PutAwayOven", "moveLocal", [0, 0, 0], 0.05, relative=True, autoPlay=True,
                     onComplete=[kit.set_active(step, False)])


# --- cutting -----------------------------------------------------------------------------------

KNIFE_SLOT = [-2.0, 0.4]
KNIFE_REST = [7.6, -2.9]  # local to the slot: on the counter at the right
KNIFE_AT_CAKE = [3.2, 0.5]  # where the step puts the knife on landing


def knife_clip(ctx, shape, x_shift):
    x, y = KNIFE_AT_CAKE[0] + x_shift, KNIFE_AT_CAKE[1]
    return ctx.clip(f"KnifeCut_{shape}", 2.6, [
        kit.track("", "pos", [[0, [x, y]], [0.3, [x, y + 0.4]], [0.7, [x, y - 1.6]], [1.0, [x, y + 0.4]],
                              [1.9, [x, y + 0.4]], [2.5, [KNIFE_REST[0], KNIFE_REST[1]]]]),
        kit.track("", "rot", [[0, 0], [0.3, -75], [1.0, -75], [1.4, 0]]),
    ], [kit.event(0.5, "AnimateBakedCakeDown_CakeCuttingMode"), kit.event(0.75, "ScissorSound"),
        kit.event(0.9, "AnimateBakedCakeUP_CakeCuttingMode"), kit.event(1.1, "Animate_BakedCake_1"),
        kit.event(1.25, "Animate_BakedCake_2"), kit.event(2.6, "KnifeAnimationCompleted")])


def cutting(ctx):
    states = {}
    for shape, name, shift in (("round", "KinfrCutingAnim_BakedCake", 0), ("heart", "KinfrCutingAnim_HeartBakedCake", 0.1),
                               ("star", "KinfrCutingAnim_StarBakedCake", 0.2)):
        states[name] = knife_clip(ctx, shape, shift)
    cake = f"{CUT}/CakeGroup"
    pieces = [
        kit.obj("Piece1", sprite=kit.sprite("cake/cake_round_strawberry_1", 21),
                tweens=[kit.tween("Move_BakedCake_1", "moveLocal", [-1.1, 0.1, 0], 0.6, ease="OutBack",
                                  onStart=[kit.restart(f"{cake}/WholeCake", "HideWhole")]),
                        kit.tween("Rotate_BakedCake_1", "rotateTo", [0, 0, 12], 0.6, ease="OutBack")]),
        kit.obj("Piece2", sprite=kit.sprite("cake/cake_round_strawberry_2", 21),
                tweens=[kit.tween("Move_BakedCake_2", "moveLocal", [1.1, 0.1, 0], 0.6, ease="OutBack"),
                        kit.tween("Rotate_BakedCake_2", "rotateTo", [0, 0, -12], 0.6, ease="OutBack")]),
    ]
    whole = kit.obj("WholeCake", pos=[-0.2, -0.4], sprite=kit.sprite("cake/cake_round_strawberry", 20),
                    comment="the two pieces lie over it and together look like it; it fades as they part",
                    tweens=[kit.tween("HideWhole", "fade", 0, 0.05)], children=pieces)
    group = kit.obj("CakeGroup", pos=CAKE_SLOT,
                    tweens=[kit.tween("AnimateBakedCake_Down", "moveLocalY", CAKE_SLOT[1] - 0.25, 0.2, ease="OutQuad"),
                            kit.tween("AnimateBakedCake_UP", "moveLocalY", CAKE_SLOT[1], 0.3, ease="OutBack")],
                    children=[whole])
    knife = kit.obj(
        "Knife",
        pos=KNIFE_REST,
        sprite=kit.sprite("icecream/knife", 61),
        touch=kit.touch([3.0, 1.4]),
        animator={"states": states, "default": "KinfrCutingAnim_BakedCake", "enabled": False},
        scripts=[kit.script("CakeCuttingMode_DragScript"), kit.script("AnimationCompleted_CakeMaking")],
    )
    slot = f"{CUT}/KnifeSlot"
    fields = {
        **drag_fields(CUT, "Knife", "Knife", f"{cake}/WholeCake"),
        "Cake_Objs": [cake, f"{cake}/WholeCake", f"{cake}/WholeCake/Piece1", f"{cake}/WholeCake/Piece2"],
        "Knife_Objs": [f"{slot}/Knife"],
        "NextButton": f"{CUT}/NextButton",
        "NextMode": "Canvas/CreamSelection",
    }
    for shape, cap in (("round", "Round"), ("heart", "Heart"), ("star", "Star")):
        fields[f"{cap}BakedCakeFull_Sprites"] = [f"cake/cake_{shape}_{f}" for f in FRUITS]
        fields[f"{cap}BakedCake_1_Sprites"] = [f"cake/cake_{shape}_{f}_1" for f in FRUITS]
        fields[f"{cap}BakedCake_2_Sprites"] = [f"cake/cake_{shape}_{f}_2" for f in FRUITS]
    fields.update(tray_fields(CUT))
    return dressing_step(
        CUT, "CuttingMode_CakeMaking", fields,
        "the knife is dragged onto the cake and cuts it by itself; the two pieces part and Next shows", [group],
        ghost("KnifeGhost", "icecream/knife", [KNIFE_SLOT[0] + KNIFE_AT_CAKE[0], KNIFE_SLOT[1] + KNIFE_AT_CAKE[1]]),
        "Knife", KNIFE_SLOT, knife, [KNIFE_REST[0], KNIFE_REST[1] + 1.3], tweens=[put_away("BakingMode")])


# --- cream ---------------------------------------------------------------------------------------

DOLLOPS = 10
BAG_SLOT = [3.4, 0.2]
BAG_REST = [2.6, -1.2]


def ring(i, n, rx, ry, cy=0.15):
    import math
    a = 2 * math.pi * i / n + math.pi / 2
    return [round(rx * math.cos(a), 3), round(cy + ry * math.sin(a), 3)]


def cream_animation(ctx, shape, state, size):
    rx, ry = size
    points = [ring(i, DOLLOPS, rx, ry) for i in range(DOLLOPS)] + [[0, 0.15]]
    step = 0.22
    tracks = [kit.track(f"Frame{i}", "active", [[0, False], [0.3 + step * i, True]]) for i in range(len(points))]
    bag_keys = [[0, [points[0][0] + 0.3, points[0][1] + 1.2]]]
    bag_keys += [[round(0.3 + step * i, 3), [p[0] + 0.3, p[1] + 1.2]] for i, p in enumerate(points)]
    end = round(0.3 + step * len(points) + 0.4, 3)
    bag_keys.append([end, [4, 3]])
    tracks.append(kit.track("Bag", "pos", bag_keys))
    ctx.clip(f"Cream_{shape}", end, tracks, [kit.event(end, "CreamAnimationCompleted_CakeCreamMode")])
    frames = [kit.obj(f"Frame{i}", active=False, pos=p, scale=[0.8, 0.8], sprite=kit.sprite("cake/dollop_0", 30))
              for i, p in enumerate(points)]
    fields = {
        "Canvas_CreamCone": "./Bag",
        "CakeTopping_Animations": [f"./Frame{i}" for i in range(len(points))],
    }
    for c in range(CREAMS):
        fields[f"ToppingCake_Color{c + 1}Sprites"] = [f"cake/dollop_{c}"] * len(points)
    return kit.obj(
        shape.capitalize(),
        active=False,
        animator={"states": {state: f"Cream_{shape}"}, "default": state, "enabled": False},
        scripts=[kit.script("CreamAnimationsScript", **fields), kit.script("AnimationCompleted_CakeMaking")],
        children=frames + [kit.obj("Bag", rot=-150, scale=[0.7, 0.7], sprite=kit.sprite("cake/bag_0", 40))],
    )


def cream(ctx):
    anims = [cream_animation(ctx, "round", "CreamAnimation", (1.55, 0.9)),
             cream_animation(ctx, "heart", "CreamAnimation_Heart", (1.3, 0.75)),
             cream_animation(ctx, "star", "CreamAnimation_Star", (1.2, 0.7))]
    layer = kit.obj("CreamAnim", active=False, pos=CAKE_SLOT, comment="the cream piped for each shape",
                    children=anims)
    slot = f"{CREAM}/BagSlot"
    fields = {
        **drag_fields(CREAM, "Bag", "Bag", f"{CREAM}/CakeSlot/Cake"),
        "Canvas_CreamAnim_Objs": [f"{CREAM}/CreamAnim"] + [f"{CREAM}/CreamAnim/{a['name']}" for a in anims],
        "Cake_Objs": [f"{CREAM}/CakeSlot/Cake"],
        "Cream_Objs": [f"{slot}/Bag"],
        "CreamCone_Sprites": [f"cake/bag_{c}" for c in range(CREAMS)],
        "NextMode": TOPPING,
        "NextButton": f"{CREAM}/NextButton",
        "LoadingObj": STEP_BAR,
    }
    fields.update(full_lists())
    fields.update(tray_fields(CREAM))
    cake = kit.obj("CakeSlot", pos=CAKE_SLOT,
                   children=[kit.obj("Cake", pos=[0.3, -0.4], sprite=kit.sprite("cake/cake_round_strawberry", 20))])
    bag = kit.obj("Bag", pos=BAG_REST, scale=[0.7, 0.7], sprite=kit.sprite("cake/bag_0", 61),
                  touch=kit.touch([2.2, 3.4]), scripts=[kit.script("CakeCreamMode_DragScript")])
    return dressing_step(CREAM, "CreamMode_CakeMaking", fields,
                         "the piping bag is dragged onto the cake and pipes a ring of cream by itself", [cake, layer],
                         ghost("BagGhost", "cake/bag_0", [0.6, 1.2], 0.7), "Bag", BAG_SLOT, bag,
                         [BAG_REST[0], BAG_REST[1] + 1.7])


# --- topping ---------------------------------------------------------------------------------------

SMEARS = 6
PALETTE_SLOT = [2.0, -1.2]
PALETTE_REST = [3.2, -1.3]  # its touch area clear of a bottom banner


def topping(ctx):
    # The spreading: the knife sweeps the cake back and forth; half way its frames fade out while
    # the finished cake fades in, and at the end the step's bursts play.
    sweep = [[0, [-2.5, 3]], [0.3, [-3.6, 1.6]], [0.7, [-1.4, 1.7]], [1.1, [-3.8, 1.4]], [1.5, [-1.2, 1.5]],
             [1.9, [-3.4, 1.7]], [2.4, [3.0, 3.0]]]
    ctx.clip("PaletteSpread", 2.6, [kit.track("", "pos", sweep), kit.track("", "rot", [[0, -20], [1.2, -8], [2.4, -20]])],
             [kit.event(0.2, "PourSound"), kit.event(1.2, "ColorOff_ToppingAnimations"),
              kit.event(2.6, "PlayFinalParticles")])
    smears = [kit.obj(f"Smear{i}", active=False, pos=ring(i, SMEARS, 1.0, 0.55, 0), rot=(i * 37) % 50 - 25,
                      sprite=kit.sprite("cake/smear_0", 30),
                      tweens=[kit.tween("ColorOff_ToppingAnimations", "fade", 0, 1.0)]) for i in range(SMEARS)]
    slot = f"{TOPPING}/PaletteSlot"
    fields = {
        **drag_fields(TOPPING, "Palette", "PaletteKnife", f"{TOPPING}/CakeSlot/Cake"),
        "BakedCakeObjects": [f"{TOPPING}/CakeSlot", f"{TOPPING}/CakeSlot/Cake", f"{TOPPING}/CakeSlot/Layer"],
        "ToppingCake": f"{TOPPING}/CakeSlot/ToppingCake",
        "CakeTopping_Animations": [f"{TOPPING}/CakeSlot/Layer/Smear{i}" for i in range(SMEARS)],
        "CreamPalletKnife_Sprites": [f"cake/knife_cream_{c}" for c in range(CREAMS)],
        "Cream_PalletKnife": f"{slot}/PaletteKnife/Cream",
        "TaskParticles": [f"{TOPPING}/Bursts/Stars", f"{TOPPING}/Bursts/Hearts"],
        "NextButton": f"{TOPPING}/NextButton",
        "LoadingObj": STEP_BAR,
        "CakeDecoration": "DecorationMode",
    }
    for shape, cap in (("round", "Round"), ("heart", "Heart"), ("star", "Star")):
        fields[f"{cap}BakedCakeFull_Sprites"] = [f"cake/cake_{shape}_{f}" for f in FRUITS]
        fields[f"{cap}ToppingCake_Sprites"] = [f"cake/creamed_{shape}_{c}" for c in range(CREAMS)]
        for c in range(CREAMS):
            fields[f"{cap}CakeTopping_Color{c + 1}Sprites"] = [f"cake/smear_{c}"] * SMEARS
    fields.update(tray_fields(TOPPING))
    cake = [
        kit.obj("CakeSlot", pos=CAKE_SLOT, children=[
            kit.obj("Cake", pos=[-0.2, -0.2], sprite=kit.sprite("cake/cake_round_strawberry", 20)),
            kit.obj("Layer", pos=[0, 0.4], children=smears),
            kit.obj("ToppingCake", pos=[0.07, 0.36], sprite=kit.sprite("cake/creamed_round_0", 25, color=[1, 1, 1, 0]),
                    tweens=[kit.tween("ColorOn_ToppingCake", "fade", 1, 2.2, ease="InQuad")]),
        ]),
        kit.obj("Bursts", pos=[0, 0.4], children=[
            kit.burst("Stars", None, [1, 0.9, 0.4, 1], count=30, speed=4),
            kit.burst("Hearts", None, [1, 0.6, 0.8, 1], sprite="icecream/glow", count=24, speed=3),
        ]),
    ]
    knife = kit.obj("PaletteKnife", pos=PALETTE_REST, rot=-20, sprite=kit.sprite("cake/palette_knife", 61),
                    touch=kit.touch([3.4, 1.2]),
                    animator={"states": {"Spread": "PaletteSpread"}, "default": "Spread", "enabled": False},
                    scripts=[kit.script("CakeToppingMode_DragScript"), kit.script("AnimationCompleted_CakeMaking")],
                    children=[kit.obj("Cream", pos=[-0.8, 0], sprite=kit.sprite("cake/knife_cream_0", 62))])
    return dressing_step(TOPPING, "ToppingMode_CakeMaking", fields,
                         "the palette knife is dragged onto the cake and smooths the cream by itself", cake,
                         ghost("PaletteGhost", "cake/palette_knife", [PALETTE_SLOT[0] - 2.5, PALETTE_SLOT[1] + 3]),
                         "Palette", PALETTE_SLOT, knife, [PALETTE_REST[0], PALETTE_REST[1] + 1.2])


# --- the two selection screens -----------------------------------------------------------------------

def tray_selection():
    screen = kit.row_selection_screen("TraySelection", "TraySelection_CakeMaking",
                                      [f"cake/tray_{n}" for n in range(1, TRAYS + 1)], None, False, "Pick a tray",
                                      extra_fields={"LoadingObj": STEP_BAR})
    del screen["scripts"][0]["fields"]["NextMode"]
    return screen


def cream_selection():
    preview = [
        kit.obj("TrayPreview", [-700, 140], size=[360, 140], children=[
            kit.obj("Tray", size=[360, 140], image=kit.image("cake/tray_1", False))]),
        kit.obj("CakePreview", [-700, 200], size=[300, 250], children=[
            kit.obj("Cake", size=[300, 250], image=kit.image("cake/cake_round_strawberry", False))]),
    ]
    fields = {
        "LoadingObj": STEP_BAR,
        "Particles": [f"Effects/Sparkle{n}" for n in range(1, CREAMS + 1)],
        "Cake_Objs": ["./CakePreview", "./CakePreview/Cake"],
        "Tray_Objs": ["./TrayPreview", "./TrayPreview/Tray"],
        "TraySprites": [f"cake/tray_{n}" for n in range(1, TRAYS + 1)],
    }
    fields.update(full_lists())
    screen = kit.row_selection_screen("CreamSelection", "CreamSelection_CakeMaking",
                                      [f"cake/bag_{c}" for c in range(CREAMS)], None, False, "Pick a cream",
                                      extra_children=preview, extra_fields=fields)
    del screen["scripts"][0]["fields"]["NextMode"]
    return screen


def build(ctx):
    return {"objects": [cutting(ctx), cream(ctx), topping(ctx)], "ui": [tray_selection(), cream_selection()]}
