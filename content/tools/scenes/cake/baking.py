"""The baking step: the filled tin before the oven. The door is tapped open, the tin dragged in,
On starts ten seconds of baking (glow, hum, a buzz a second) while the batter fades into sponge
that rises from a flat layer in the tin to a domed cake over its rim, Off lights up a second
after the countdown, the cook walks off and Next brings the bar over the oven."""

import kit

from .bank import FRUITS, STEP_BAR, arrow, next_button

ROOT = "BakingMode"
OVEN_POS = [2.4, -0.3]
OVEN_SCALE = 0.9
WINDOW = [0, -0.35]  # the oven's window, local to the oven
TIN_SCALE = 0.4
# The tin's holder: the tin lands at (-0.25, -0.6) in it and then moves and shrinks into the
# window; its pictures hang 3.4 units (local) under its own point.
SLOT = [2.65, 1.17]
TIN_REST = [-7.15, -1.9]
# The sponge grows from the tin's top face, local to the tin (the sponge's base lies there for
# every shape, within a tenth of a unit), out of a layer a tenth of its height.
RISE_BASE = -3.3
RISE_FROM = 0.1


def build(ctx):
    door = f"{ROOT}/Oven/Door"
    tin = f"{ROOT}/TinSlot/Tin"
    layers = [
        kit.obj("TinBack", pos=[0, -3.4], sprite=kit.sprite("cake/tin_round", 15)),
        kit.obj("Batter", pos=[-0.1, -3.4], sprite=kit.sprite("cake/batter_round_strawberry", 17),
                tweens=[kit.tween("ColorOff_UnBakedDough", "fade", 0, 9, ease="InQuad")]),
        kit.obj("Rim", pos=[0, -3.4], sprite=kit.sprite("cake/tin_round_front", 20)),
        kit.obj("Shadow", pos=[0, -5.6], scale=[5.5, 0.8], sprite=kit.sprite("icecream/glow", 9, color=[0, 0, 0, 0.25])),
        # The sponge rises while it fades in: it hangs in a holder whose point is the tin's top
        # face (its children offset back by as much, so the sponge keeps the place the step gives
        # it), and the holder grows on y from a flat layer there to its full height.
        kit.obj("Rise", pos=[0, RISE_BASE], scale=[1, RISE_FROM], tweens=[
            kit.tween("Rise", "scale", [1, 1], 9, ease="OutSine", **{"from": [1, RISE_FROM]})], children=[
            kit.obj("Base", pos=[0, -RISE_BASE], children=[
                kit.obj("Sponge", pos=[-0.23, -1.3], scale=[0.9, 0.9],
                        sprite=kit.sprite("cake/sponge_round_strawberry", 17, color=[1, 1, 1, 0]),
                        tweens=[kit.tween("ColorOn_BakedDough", "fade", 1, 9, ease="OutQuad",
                                          onStart=[kit.restart(f"{tin}/Rise", "Rise")])]),
            ]),
        ]),
    ]
    ingredients = [f"{tin}/{o['name']}" for o in layers[:4]] + [f"{tin}/Rise/Base/Sponge"]
    tin_obj = kit.appliances.dragged_in("Tin", TIN_REST, TIN_SCALE, kit.touch([6.6, 6.0], offset=[0, -3.0]),
                                        "BakingModeDrag_CakeMaking", "Oven", [-0.25, -0.75, 0], 0.3,
                                        [kit.call(ROOT, "Enable_OvenOnButton")], layers)
    oven = kit.obj("Oven", pos=OVEN_POS, scale=[OVEN_SCALE, OVEN_SCALE], sprite=kit.sprite("cake/oven", 48), children=[
        kit.obj("Inside", pos=WINDOW, sprite=kit.sprite("cake/oven_glow", 47, color=[1, 1, 1, 0])),
        # While the oven is on its window glows behind the tin and, faintly, in front of it: the
        # cake rises behind the warm glass.
        kit.obj("Glow", active=False, pos=WINDOW, sprite=kit.sprite("cake/oven_glow", 49),
                tweens=[kit.tween("Flicker", "fade", 0.7, 0.6, loops=-1, loopKind="backAndForth",
                                  ease="InOutSine", autoPlay=True)],
                children=[kit.obj("Haze", sprite=kit.sprite("cake/oven_glow", 56, color=[1, 1, 1, 0.25]),
                                  tweens=[kit.tween("Flicker", "fade", 0.12, 0.6, loops=-1, loopKind="backAndForth",
                                                    ease="InOutSine", autoPlay=True)])]),
        kit.appliances.door(ROOT, "Oven", "cake/oven_door", [4.2, 3.5], ([1, 0.15], "moveLocalY", WINDOW[1] - 1.9),
                            f"{ROOT}/Hint_Tin", f"{ROOT}/TinSlot/DoorClosedCover", pos=WINDOW,
                            door_hint=f"{ROOT}/Hint_Door"),
    ])
    switch_x = OVEN_POS[0] + 3.4
    buttons = kit.appliances.switches(ROOT, "Oven", switch_x, 1.3, -0.5)
    tin_world = [SLOT[0] + TIN_REST[0], SLOT[1] + TIN_REST[1] - 3.4 * TIN_SCALE]
    hints = [
        arrow("Hint_Tin", [tin_world[0], tin_world[1] + 1.6]),
        kit.obj("Hint_Inside", active=False, pos=[OVEN_POS[0], OVEN_POS[1] + WINDOW[1] * OVEN_SCALE],
                scale=[0.9, 0.9], sprite=kit.sprite("cake/oven_glow", 61, color=[1, 1, 0.8, 0.45])),
        arrow("Hint_On", [switch_x, 2.5]),
        arrow("Hint_Off", [switch_x, 0.7]),
    ]
    # The first thing to do: the door is tapped, from below, with the fingertip on its lower rim
    # (the door hides this as it opens).
    door_hint = kit.hand_hint("Hint_Door", [OVEN_POS[0] + 0.6, OVEN_POS[1] + WINDOW[1] * OVEN_SCALE - 1.3], 70,
                              active=True, comment="tap the door")
    fields = {
        "CakeBowl_Sprites": ["cake/tin_round", "cake/tin_heart", "cake/tin_star"],
        "CakeBowlFront_Sprites": ["cake/tin_round_front", "cake/tin_heart_front", "cake/tin_star_front"],
        "RoundShapes_Mixtures": [f"cake/batter_round_{f}" for f in FRUITS],
        "HeartShapes_Mixtures": [f"cake/batter_heart_{f}" for f in FRUITS],
        "StarShapes_Mixtures": [f"cake/batter_star_{f}" for f in FRUITS],
        "Baked_RoundShapes_Mixtures": [f"cake/sponge_round_{f}" for f in FRUITS],
        "Baked_HeartShapes_Mixtures": [f"cake/sponge_heart_{f}" for f in FRUITS],
        "Baked_StarShapes_Mixtures": [f"cake/sponge_star_{f}" for f in FRUITS],
        "DragItems": [tin],
        "DragItems_Name": ["Tin"],
        "DragItem_TargetOjects": [f"{ROOT}/Oven/Inside"],
        "CurrentDragItem_Pivot": f"{ROOT}/TinSlot/Pivot",
        "ItemsFaded_Indications": [f"{ROOT}/{h['name']}" for h in hints],
        "MainBowl_Ingredients": ingredients,
        "OvenObjects": [door, f"{ROOT}/OnButton", f"{ROOT}/OffButton", f"{ROOT}/Oven/Glow"],
        "Oven": f"{ROOT}/Oven",
        **kit.appliances.clock_fields(ROOT),
        "NextButton": f"{ROOT}/NextButton",
        "LoadingObj": STEP_BAR,
        "LoadingBarObj": STEP_BAR,
    }
    parts = [oven,
             kit.appliances.slot("TinSlot", SLOT, tin_obj, [TIN_REST[0], TIN_REST[1] - 3.4 * TIN_SCALE], [2.8, 2.2],
                                 "takes the touches on the tin until the oven door is open"),
             *buttons, *hints, door_hint, next_button(ROOT, "NextButtonClicked")]
    root = kit.appliances.appliance_screen(
        ROOT, "BakingMode_CakeMaking", fields,
        ("the door is tapped open first and only then can the tin be dragged in; On lights up once "
         "the tin is inside and Off once the sponge is baked, so there is one thing to do at a time"),
        parts, cook_at=[-6.9, 0.4])
    clock = kit.appliances.clock_timer(leaves_with_countdown=True)
    return {"objects": [root], "ui": [clock], "root": ROOT}
