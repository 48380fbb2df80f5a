"""Mode 0, the dough. Flour, oil, water and salt stand by the bowl one at a time; a tap pours each
(its clip's events fill the bowl and take the container away, and the next one comes). Then the
mixture is kneaded: it drags about the bowl, humming, and the kneading clip runs only while the
finger is down. When the dough ball is made, Next shows."""

from kit import call, event, obj, script, set_active, sprite, track, tween, world_button
from .common import hint, prop, shadow, tap_prop

ROOT = "DoughMode"
HANDLER = "AnimationsCompleted_MakingDough_PMM"
TAP = "PlayAnimations_MakingDough_PMM"
BOWL = [0, -1.3]
MOUTH = [0, -0.55]  # the bowl's rim, where things pour


def _away(next_item):
    """The container's way out (played by tweenPlay at the end of its out clip)."""
    calls = [set_active(f"{ROOT}/{next_item}"), set_active(f"{ROOT}/Hint_{next_item}")] if next_item else []
    return [tween("Away", "moveLocalX", 12, 0.6, ease="InBack", onComplete=calls)]


def _pour_clip(scene, name, start, tilt, pour_event, pour_t, extra_events=()):
    """Lift over the rim, tilt, pour (the event fills the bowl), tilt back; then the out state."""
    over = [MOUTH[0] + 1.2, MOUTH[1] + 2.2]
    return scene.clip(name, 2.2, [
        track("", "pos", [[0, start], [0.5, over], [1.8, over]]),
        track("", "rot", [[0, [0]], [0.5, [0]], [0.8, [tilt]], [1.6, [tilt]], [1.9, [0]]]),
    ], [event(pour_t, pour_event), *extra_events])


def build(scene):
    items = [
        ("Flour", [-5.6, -1.0], "pizza/flour_bag", [2.2, 2.8], "onFlour", "FlourobjOut", "florout", "OilJar"),
        ("OilJar", [-5.6, -0.9], "pizza/oil_jar", [1.6, 3.0], "onOil", "OilobjOut", "jarOut", "WaterJug"),
        ("WaterJug", [-5.6, -1.0], "pizza/water_jug", [2.4, 2.8], "Waterbowl", "WaterobjOut", "watrout", None),
    ]
    props = []
    for i, (name, pos, sprite_id, size, pour, out, out_state, nxt) in enumerate(items):
        pour_clip = _pour_clip(scene, f"Pour_{name}", pos, -70, pour, 0.9, [event(2.2, out)])
        out_events = [event(0.3, "tweenPlay")]
        if name == "WaterJug":
            out_events.insert(0, event(0.2, "OnSaltBotl"))
        out_clip = scene.clip(f"{out_state}_{name}", 0.3, [track("", "rot", [[0, [0]], [0.3, [10]]])], out_events)
        props.append(tap_prop(name, pos, sprite_id, 30, TAP, size,
                              {"Pour": pour_clip, out_state: out_clip}, "Pour", HANDLER,
                              active=(i == 0), indicator=f"{ROOT}/Hint_{name}", tweens=_away(nxt)))
        props.append(hint(f"Hint_{name}", [pos[0], pos[1] + 2.0], active=(i == 0)))
    salt_clip = scene.clip("Pour_Salt", 2.0, [
        track("", "pos", [[0, [-5.4, -1.4]], [0.5, [MOUTH[0] + 0.4, MOUTH[1] + 1.6]], [1.7, [MOUTH[0] + 0.4, MOUTH[1] + 1.6]]]),
        track("", "rot", [[0, [0]], [0.5, [150]], [0.7, [120]], [0.9, [150]], [1.1, [120]], [1.3, [150]], [1.7, [150]], [2.0, [0]]]),
    ], [event(0.7, "SaltSoundOn"), event(0.9, "Saltbowl"), event(1.1, "SaltSoundOn"), event(1.3, "SaltSoundOn"),
        event(2.0, "tweenPlay")])
    props.append(tap_prop("Salt", [-5.4, -1.4], "pizza/salt_bottle", 30, TAP, [1.4, 2.2],
                          {"Pour": salt_clip}, "Pour", HANDLER, active=False, indicator=f"{ROOT}/Hint_Salt",
                          tweens=[tween("Away", "moveLocalX", 12, 0.6, ease="InBack",
                                        onComplete=[set_active("Canvas/DoughKnead"),
                                                    set_active(f"{ROOT}/Hint_Mixture")])]))
    props.append(hint("Hint_Salt", [-5.4, 0.4]))
    props.append(hint("Hint_Mixture", [BOWL[0], BOWL[1] + 2.6]))
    knead = scene.clip("Knead", 3.0, [
        track("Flourinbol", "alpha", [[0, [1]], [2.0, [0]]]),
        track("waterBowl", "alpha", [[0, [1]], [1.5, [0]]]),
        track("Oil", "alpha", [[0, [1]], [1.2, [0]]]),
        track("saltBowl", "alpha", [[0, [1]], [1.0, [0]]]),
        track("DoghLayer", "active", [[0, [1]]]),
        track("DoghLayer", "scale", [[0, [0.2, 0.2]], [3.0, [1, 1]]]),
    ], [event(3.0, "MixtureOff"), event(3.0, "EndBg1")])
    # The flour puffs up out of the bowl as it lands, then settles.
    puff = obj("Puff", [0, 0.7], scale=[0.4, 0.4], sprite=sprite("pizza/flour_puff", 18),
               tweens=[tween("Puff", "scale", [1.0, 1.0], 0.6, ease="OutBack", autoPlay=True),
                       tween("Settle", "fade", 0, 0.8, delay=0.5, autoPlay=True,
                             onComplete=[set_active(f"{ROOT}/Bowl/Contents/Flourinbol/Puff", False)])])
    contents = obj("Contents", [0, 0.75], animator={"states": {"Knead": knead}, "default": "Knead", "enabled": False},
                   scripts=[script(HANDLER)], children=[
                       prop("Flourinbol", [0, 0], "pizza/flour_in_bowl", 12, active=False, children=[puff]),
                       prop("waterBowl", [0, 0.05], "pizza/water_in_bowl", 13, active=False),
                       prop("Oil", [0.3, 0.1], "pizza/oil_in_bowl", 14, active=False),
                       prop("saltBowl", [-0.4, 0.12], "pizza/salt_in_bowl", 15, active=False),
                       prop("DoghLayer", [0, 0.3], "pizza/dough_ball", 16, active=False),
                   ])
    fields = {f: f"{ROOT}/{f}" for f in ("OilJar", "Salt", "WaterJug", "Flour")}
    fields.update({f: f"{ROOT}/Bowl/Contents/{f}" for f in ("Oil", "waterBowl", "Flourinbol", "DoghLayer")})
    fields.update(saltBowl=f"{ROOT}/Bowl/Contents/saltBowl", Mixture="Canvas/DoughKnead/Mixture",
                  NextButton_MakingDough=f"{ROOT}/NextButton_MakingDough")
    root = obj(ROOT, comment=("one container at a time, each a single tap, then one hold-and-rub: the "
                              "steps a small child can follow without reading"),
               scripts=[script("MakingDough_PizzaMakingMode", **fields)], children=[
                   prop("Table", [0, -3.4], "kitchen/table", -50),
                   obj("Bowl", BOWL, scale=[1.3, 1.3], sprite=sprite("pizza/bowl", 10), children=[
                       contents, obj("Front", [0, 0], sprite=sprite("pizza/bowl_front", 17)),
                       shadow([0, -1.2], 3.6, 9)]),
                   *props,
                   world_button("NextButton_MakingDough", [7.4, -3.0], "ui/btn_next", ROOT,
                                "NextButtonClicked_DoughMaking", active=False, size=[2.0, 2.0]),
               ])
    # The mixture is a canvas drag (in canvas pixels, 108 to a world unit): it is rubbed about the
    # bowl's mouth, and the kneading clip above runs while the finger is down.
    mouth_px = [round(BOWL[0] * 108), round((BOWL[1] + 0.75) * 108)]
    knead_ui = obj("DoughKnead", mouth_px, active=False, size=[460, 240], touch={"size": [460, 240]},
                   children=[obj("Mixture", [0, 0], size=[330, 176], image={"sprite": "pizza/mixture"}, tag="blender",
                                 tweens=[tween("Done", "scale", [0, 0], 0.5, ease="InBack",
                                               onComplete=[call(ROOT, "StopBlender"),
                                                           set_active(f"{ROOT}/Hint_Mixture", False),
                                                           set_active(f"{ROOT}/NextButton_MakingDough")])],
                                 scripts=[script("DragDropScript_MakingDough_PMM", Bounds=True,
                                                 minBounds=[-70, -30], maxBounds=[70, 30], UseVibrate=True),
                                          script("PlayResumeAnimation_MakingDough_PMM",
                                                 animatorCone=[f"{ROOT}/Bowl/Contents"], AnimName=["Knead"])])])
    return {"objects": [root], "ui": [knead_ui]}
