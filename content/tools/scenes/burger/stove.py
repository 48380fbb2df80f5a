"""The stove mode: oil poured into the pan, the patty laid in, cooked under the stove's sounds and
sparks, then carried out on its plate; the plate's arrival shows the mode's Next (mode screen 4)."""

from kit import call, event, hand_hint, obj, script, set_active, sprite, touch, track, tween

ROOT = "StoveMode"
CONTROLLER = "BurgerMake_BurgerMaking"
PAN = (0, 0.5)
BOTTLE = (5.4, 0.4)
POUR = (1.3, 2.3)
MEAT = (5.2, -1.6)


def noop(tween_id, seconds, **calls):
    """A tween that moves nothing: a timer whose start and end make calls."""
    return tween(tween_id, "moveLocal", [0, 0, 0], seconds, relative=True, **calls)


def hand(name, tip, active=False):
    """A hint hand that taps `tip` with its fingertip from below."""
    return hand_hint(name, tip, 40, active=active, seconds=0.5)


def build(scene):
    scene.clip("OilPour", 2.6,
               [track("", "pos", [[0, list(BOTTLE)], [0.6, list(POUR)], [2.6, list(POUR)]]),
                track("", "rot", [[0, 0], [0.6, 115], [2.6, 115]])],
               [event(0.7, "OilOnpAn"), event(2.2, "OiloutCall")])
    scene.clip("OilOut", 0.8, [track("", "pos", [[0, list(POUR)], [0.8, [10, 2.3]]]),
                               track("", "rot", [[0, 115], [0.8, 0]])], [event(0.8, "AfterCakeOut")])
    scene.clip("MeatToPan", 0.8, [track("", "pos", [[0, list(MEAT)], [0.4, [2.6, 1.6]], [0.8, [-0.4, 0.6]]])],
               [event(0.8, "onPanMeat"), event(0.8, "DestGameobj")])
    scene.clip("PattyCook", 2.5, [track("", "color", [[0, [1, 0.6, 0.6, 1]], [2.5, [1, 1, 1, 1]]])],
               [event(0.05, "AfterCakeOut")])
    scene.clip("PlateIn", 0.8, [track("", "pos", [[0, [9.5, -1.5]], [0.8, [-0.4, 0.55]]])],
               [event(0.8, "onPlateMeat")])

    pan = obj("Pan", list(PAN), sprite=sprite("burger/pan", 5), children=[
        obj("OilonPan", [-0.4, 0.05], active=False, sprite=sprite("burger/oil_layer", 6)),
        obj("PanMeat", [-0.4, 0.1], active=False, sprite=sprite("tools/patty_1", 7),
            animator={"states": {"Cook": "PattyCook"}, "default": "Cook"},
            tweens=[noop("Cooking", 2.5,
                         onStart=[call("Effects", "OvenParticlesCall")],
                         onComplete=[call(CONTROLLER, "ovenoff"), call(f"{ROOT}/Pan/PanMeat", "Panhand"),
                                     set_active(f"{ROOT}/Pan/PanTap")])],
            scripts=[script("ForAni_BurgerMaking"), script("ForAniBurgir_BurgerMaking")]),
        obj("PanTap", [-0.4, 0.1], active=False, tag="endPlate", touch=touch([3, 1.6]),
            scripts=[script("Anim2play_BurgerMaking", Animobject=f"{ROOT}/Plate", AnimName="PlateIn",
                            indicator=f"{ROOT}/HandForPan", haveObj=True)]),
    ])
    oil_jar = obj("OilJar", list(BOTTLE), sprite=sprite("burger/oil_bottle", 12), touch=touch([1.4, 2.6]),
                  animator={"states": {"oilpour": "OilPour", "oilout": "OilOut"}, "enabled": False},
                  tweens=[noop("ShowMeat", 0.1, onComplete=[set_active(f"{ROOT}/MeatBtns"),
                                                           set_active(f"{ROOT}/MeatHint")])],
                  scripts=[script("Anim2play_BurgerMaking", Animobject=".", AnimName="oilpour",
                                  indicator=f"{ROOT}/OilHint", haveObj=True),
                           script("ForAniBurgir_BurgerMaking"), script("ForAni_BurgerMaking")])
    meat = obj("MeatBtns", list(MEAT), active=False, sprite=sprite("tools/patty_1", 9), touch=touch([2, 1.4]),
               animator={"states": {"Move": "MeatToPan"}, "enabled": False},
               scripts=[script("Anim2play_BurgerMaking", Animobject=".", AnimName="Move",
                               indicator=f"{ROOT}/MeatHint", haveObj=True),
                        script("ForAniBurgir_BurgerMaking")])
    plate = obj("Plate", [9.5, -1.5], sprite=sprite("burger/plate", 8),
                animator={"states": {"PlateIn": "PlateIn"}, "enabled": False},
                tweens=[tween("Serve", "move", [3.8, -2.2, 0], 0.8, ease="OutBack",
                              onStart=[set_active(f"{ROOT}/Pan/PanMeat", False)],
                              onComplete=[call(f"{ROOT}/Plate", "onPlate")])],
                children=[obj("Shine", [0.5, 0.2], sprite=sprite("icecream/glow", 8, color=[1, 1, 1, 0.25])),
                          obj("Patty", [0, 0.2], active=False, sprite=sprite("", 9))],
                scripts=[script("ForAniBurgir_BurgerMaking")])
    root = obj(ROOT, active=False, comment="the stove mode; shown by the meat screen's Next", children=[
        obj("Stove", [0, -1.9], scale=[1.9, 1.9], sprite=sprite("tools/stove_1", 1)),
        pan,
        obj("oilPar", [0.35, 1.55], active=False, particles={
            "sprite": "icecream/sparkle", "color": [1, 0.85, 0.3, 1], "rate": 30, "burst": 4, "loop": True,
            "speed": 2.5, "life": 0.5, "size": 0.16, "direction": [0, -1, 0], "spread": 12}),
        oil_jar,
        hand("OilHint", [BOTTLE[0] + 0.2, BOTTLE[1] - 0.75], active=True),
        obj("Tray", [MEAT[0], MEAT[1] - 0.2], sprite=sprite("burger/plate", 8)),
        meat,
        hand("MeatHint", [MEAT[0] + 0.1, MEAT[1] - 0.45]),
        hand("HandForPan", [PAN[0] - 0.1, PAN[1] - 0.35]),
        plate,
    ])
    fields = {"OilJar": f"{ROOT}/OilJar", "OilonPan": f"{ROOT}/Pan/OilonPan", "oilPar": f"{ROOT}/oilPar",
              "PanMeat": f"{ROOT}/Pan/PanMeat", "HandForPan": f"{ROOT}/HandForPan", "Plate": f"{ROOT}/Plate",
              "Pan": f"{ROOT}/Pan", "MeatBtns": f"{ROOT}/MeatBtns"}
    return root, fields
