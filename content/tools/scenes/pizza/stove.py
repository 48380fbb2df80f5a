"""Modes 1 and 2: the stove choice, then the sauce cooked on the chosen stove. The pan slides on
and the stove button lights up; a tap lights the burner, then the oil bottle, the sauce bottle
and the salt shaker come one at a time, each poured or shaken by a tap; a tap on the pan's handle
takes it off the stove and pours the sauce into its bowl, and Next shows."""

import kit
from kit import call, event, obj, script, set_active, sprite, touch, track, tween, world_button
from .common import hint, prop, shadow, tap_prop

ROOT = "StoveMode"
HANDLER = "AnimationsCompleted_StoveMode_PMM"
TAP = "PlayAnimations_StoveMode_PMM"
STOVE = [1.4, -1.9]
PAN_ON = [1.2, -0.55]  # the pan on the burner (local to the mode)


def selection():
    return kit.row_selection_screen(
        "StoveSelection", "StoveSelection_PizzaMakingMode", [f"tools/stove_{n}" for n in (1, 2, 3)], ROOT,
        False, "Pick a stove", extra_fields={"StoveOBJ": f"{ROOT}/Stove",
                                             "StoveSprites": [f"tools/stove_{n}" for n in (1, 2, 3)]},
        effects="Canvas/SelectionEffects")


def _pour(scene, name, start, over, tilt, events, length=2.4):
    return scene.clip(name, length, [
        track("", "pos", [[0, start], [0.5, over], [length - 0.4, over], [length, over]]),
        track("", "rot", [[0, 0], [0.5, 0], [0.8, tilt], [length - 0.6, tilt], [length - 0.3, 0]]),
    ], events)


def build(scene):
    pan_on = scene.clip("PanOn", 1.0, [track("", "pos", [[0, [-9, PAN_ON[1]]], [1.0, PAN_ON]])],
                        [event(1.0, "ButtonOn")])
    salts = [prop(f"Salt_{i}", [-0.6 + i * 0.6, 0.05 + 0.05 * (i % 2)], "pizza/salt_pinch", 24, active=False)
             for i in range(3)]
    # What goes in the pan lies in its opening: the pan's round body is left of its handle, its rim
    # 0.3 above its centre.
    pan = obj("Pan", PAN_ON, scale=[1.1, 1.1], sprite=sprite("pizza/pan", 20),
              animator={"states": {"PanOn": pan_on}, "default": "PanOn"},
              scripts=[script(HANDLER)],
              children=[prop("OilPan", [-0.7, 0.3], "pizza/oil_in_pan", 21, active=False),
                        prop("KtchpPan", [-0.7, 0.3], "pizza/sauce_in_pan", 22, active=False),
                        *[dict(s, pos=[s["pos"][0] - 0.7, 0.35]) for s in salts]])
    # Oil, sauce and salt over the pan, each a tap. Each is held where its tilted mouth comes over
    # the middle of the pan (the oil jar lies almost flat, the sauce bottle upside down).
    over = [PAN_ON[0] - 2.2, PAN_ON[1] + 2.3]
    sauce_over = [PAN_ON[0] - 1.5, PAN_ON[1] + 2.3]
    salt_over = [PAN_ON[0] + 0.4, PAN_ON[1] + 1.9]
    oil = tap_prop("OilBottle", [-5.6, -0.9], "pizza/oil_jar", 30, TAP, [1.6, 3.0],
                   {"Pour": _pour(scene, "Pour_PanOil", [-5.6, -0.9], over, -100,
                                  [event(0.9, "OilPanOn"), event(2.4, "tweenPlay")])}, "Pour", HANDLER,
                   active=False, indicator=f"{ROOT}/Hint_OilBottle",
                   tweens=[tween("Away", "moveLocalX", -12, 0.6, ease="InBack",
                                 onComplete=[set_active(f"{ROOT}/KtchpBotel"), set_active(f"{ROOT}/Hint_KtchpBotel")])])
    ktchout = scene.clip("ktchout", 0.6, [track("", "pos", [[0, sauce_over], [0.6, [sauce_over[0] - 12, sauce_over[1]]]])],
                         [event(0.6, "SaltOn")])
    bottle = tap_prop("KtchpBotel", [-5.6, -0.9], "pizza/sauce_bottle", 30, TAP, [1.6, 3.0],
                      {"Pour": _pour(scene, "Pour_PanSauce", [-5.6, -0.9], sauce_over, -150,
                                     [event(0.9, "KtchpPanOn"), event(2.4, "KtchpBotelOut")]),
                       "ktchout": ktchout}, "Pour", HANDLER, active=False, indicator=f"{ROOT}/Hint_KtchpBotel")
    shake = scene.clip("Shake_Salt", 2.4, [
        track("", "pos", [[0, [-5.4, -1.4]], [0.5, salt_over], [2.0, salt_over]]),
        track("", "rot", [[0, 0], [0.5, 160], [0.7, 130], [0.9, 160], [1.1, 130], [1.3, 160], [1.5, 130],
                          [1.7, 160], [2.1, 160], [2.4, 0]]),
    ], [event(0.7, "SaltSoundOn"), event(0.75, "OnSaltsPan"), event(1.1, "SaltSoundOn"), event(1.15, "OnSaltsPan"),
        event(1.5, "SaltSoundOn"), event(1.55, "OnSaltsPan"), event(2.4, "tweenPlay")])
    shaker = tap_prop("salt", [-5.4, -1.4], "pizza/salt_bottle", 30, TAP, [1.4, 2.2], {"Shake": shake}, "Shake",
                      HANDLER, active=False, indicator=f"{ROOT}/Hint_salt",
                      tweens=[tween("Away", "moveLocalX", -12, 0.6, ease="InBack",
                                    onComplete=[set_active(f"{ROOT}/Handle"), set_active(f"{ROOT}/Hint_Handle")])])
    # The pan off the stove: the handle's tap lifts it, PanOut pours the sauce into the bowl.
    lift = scene.clip("Lift", 0.3, [track("", "scale", [[0, [1, 1]], [0.3, [1.2, 1.2]]])],
                      [event(0.3, "ChangePanPrent")])
    handle = tap_prop("Handle", [PAN_ON[0] + 2.5, PAN_ON[1] + 0.25], "icecream/glow", 19, TAP, [2.2, 1.4],
                      {"Lift": lift}, "Lift", HANDLER, active=False, indicator=f"{ROOT}/Hint_Handle")
    handle["sprite"]["color"] = [1, 1, 1, 0]
    bowl_at = [-4.6, -1.9]
    pour_out = scene.clip("PanPour", 2.2, [
        track("", "pos", [[0, PAN_ON], [0.7, [bowl_at[0] + 1.5, bowl_at[1] + 1.6]], [2.2, [bowl_at[0] + 1.5, bowl_at[1] + 1.6]]]),
        track("", "rot", [[0, 0], [0.7, 0], [1.0, 60], [1.8, 60], [2.2, 20]]),
    ], [event(1.1, "SaucePlay"), event(2.2, "PanBack")])
    pan_out = obj("PanOut", PAN_ON, active=False, scale=[1.1, 1.1], sprite=sprite("pizza/pan", 40),
                  animator={"states": {"PanPour": pour_out}, "default": "PanPour"},
                  tweens=[tween("Back", "moveLocalX", 12, 0.8, ease="InBack",
                                onComplete=[set_active(f"{ROOT}/NextButton_StoveMode")])],
                  scripts=[script(HANDLER)],
                  children=[prop("Sauce", [-0.7, 0.3], "pizza/sauce_in_pan", 41)])
    fill = scene.clip("SauceFill", 1.0, [track("Sauce", "active", [[0, True]]),
                                         track("Sauce", "scale", [[0, [0.2, 0.2]], [1.0, [1, 1]]])],
                      [event(1.0, "PlayExplosionStar")])
    sauce_bowl = obj("SauceBowl", bowl_at, scale=[1.1, 1.1], sprite=sprite("pizza/empty_bowl", 30),
                     animator={"states": {"Fill": fill}, "default": "Fill", "enabled": False},
                     scripts=[script(HANDLER)],
                     children=[prop("Sauce", [0, 0.15], "pizza/sauce_bowl", 31, active=False),
                               shadow([0, -0.8], 2.4, 29)])
    burner = obj("Burner", [STOVE[0] - 0.2, STOVE[1] + 1.1], active=False, sprite=sprite("pizza/flame", 15),
                 tweens=[kit.pulse([1.1, 1.25], 0.25)])
    stove_btn = obj("StoveBtnHolder", [STOVE[0] + 2.9, STOVE[1] + 0.3],
                    tweens=[tween("Away", "scale", [0, 0], 0.3, ease="InBack",
                                  onStart=[call(ROOT, "StopStovesound")],
                                  onComplete=[set_active(f"{ROOT}/Burner", False)])],
                    children=[obj("StoveBtn", [0, 0], sprite=sprite("pizza/oven_button", 60), scale=[0.8, 0.8],
                                  touch=dict(touch([1.8, 1.8], enabled=False), onTap=[
                                      call(ROOT, "stovesound"), set_active(f"{ROOT}/Burner"),
                                      set_active(f"{ROOT}/OilBottle"), set_active(f"{ROOT}/Hint_OilBottle"),
                                      set_active(f"{ROOT}/StoveBtnHolder/StoveBtn/Hint", False)]),
                                  children=[hint("Hint", [0, 1.6])])])
    fields = {"Salts": [f"{ROOT}/Pan/Salt_{i}" for i in range(3)], "salt": f"{ROOT}/salt",
              "StoveBtn": f"{ROOT}/StoveBtnHolder/StoveBtn", "Pan": f"{ROOT}/Pan", "PanOut": f"{ROOT}/PanOut",
              "SauceBowl": f"{ROOT}/SauceBowl", "OilPan": f"{ROOT}/Pan/OilPan", "KtchpPan": f"{ROOT}/Pan/KtchpPan",
              "KtchpBotel": f"{ROOT}/KtchpBotel", "NextButton_StoveMode": f"{ROOT}/NextButton_StoveMode"}
    root = obj(ROOT, active=False, scripts=[script("StoveMode_PizzaMakingMode", **fields)], children=[
        prop("Table", [0, -3.4], "kitchen/table", -50),
        prop("Stove", STOVE, "tools/stove_1", 5, scale=[2.4, 2.4]),
        burner, pan, sauce_bowl, oil, bottle, shaker, handle, pan_out, stove_btn,
        hint("Hint_OilBottle", [-5.6, 1.0]), hint("Hint_KtchpBotel", [-5.6, 1.0]), hint("Hint_salt", [-5.4, 0.4]),
        hint("Hint_Handle", [PAN_ON[0] + 2.5, PAN_ON[1] + 1.4]),
        world_button("NextButton_StoveMode", [7.4, -3.0], "ui/btn_next", ROOT, "NextButtonClicked_StoveMode",
                     active=False, size=[2.0, 2.0]),
    ])
    return {"objects": [root], "ui": [selection()]}
