"""The burger decoration mode: the layers tapped off their plates onto the bottom bun one by one,
the ketchup squeezed on, then the patty, cheese and bun picked with the buttons of the panel
(interface images over the burger, which the eating screen copies)."""

from kit import call, event, hand_hint, image, obj, script, set_active, sprite, touch, track, tween, ui_button

ROOT = "DecorationMode"
BURGER = f"{ROOT}/Burger"
PANEL = "Canvas/DecoPanel"
CONTROLLER = "BurgerMake_BurgerMaking"

# The layers from the bottom up: (name, picture, height in the burger, scale).
LAYERS = [
    ("BunBottom", "burger/bun_bottom", -0.95, [1, 1]),
    ("Patty", "tools/patty_1", -0.55, [1.2, 0.75]),
    ("Tomato", "burger/tomato_layer", -0.2, [1, 1]),
    ("Onion", "burger/onion_layer", 0.0, [1, 1]),
    ("Cucumber", "burger/cucumber_layer", 0.2, [1, 1]),
    ("Capsicum", "burger/capsicum_layer", 0.4, [1, 1]),
]
PLATE_Y = -3.0  # clear of a bottom banner
PATTIES = ["tools/patty_1", "tools/patty_2", "tools/patty_3"]
CHEESES = ["tools/cheese_1", "tools/cheese_2", "tools/cheese_3"]
BUNS = ["tools/bun_1", "tools/bun_2", "tools/bun_3"]


def noop(tween_id, seconds, **calls):
    return tween(tween_id, "moveLocal", [0, 0, 0], seconds, relative=True, **calls)


def hint(tip):
    """The hand that taps `tip` with its fingertip from below."""
    return hand_hint("Hand", tip, 40, active=None, seconds=0.5)


def build(scene):
    serve = scene.clip("PlateServe", 0.3, [track("", "scale", [[0, [0.7, 0.7]], [0.12, [0.8, 0.8]], [0.3, [0.7, 0.7]]])],
                       [event(0.3, "BurgerItemsOn")])
    layers, plates = [], []
    for i, (name, picture, y, scale) in enumerate(LAYERS):
        drop = scene.clip(f"Drop{name}", 0.35, [track("", "pos", [[0, [0, y + 3]], [0.35, [0, y]]])],
                          [event(0.35, "NextPlateItem")])
        after = (set_active(f"{ROOT}/EndPlate{i + 1}/Tap") if i + 1 < len(LAYERS)
                 else set_active(f"{ROOT}/KetchupBottle/Tap"))
        layers.append(obj(name, [0, y], active=False, scale=scale, sprite=sprite(picture, 10 + i),
                          animator={"states": {"Drop": drop}, "default": "Drop"},
                          tweens=[tween("Settle", "scale", [scale[0] * 1.06, scale[1] * 0.9], 0.12, loops=2,
                                        loopKind="backAndForth", onComplete=[after])],
                          scripts=[script("ForAniBurgir_BurgerMaking")]))
        tap = obj("Tap", active=i == 0, tag="endPlate", touch=touch([2.6, 1.8]),
                  children=[hint([0.15, -0.5])],
                  scripts=[script("Anim2play_BurgerMaking", Animobject=f"{ROOT}/EndPlate{i}", AnimName="Serve",
                                  indicator="./Hand",
                                  haveObj=True)])
        plates.append(obj(f"EndPlate{i}", [round(-6.25 + 2.35 * i, 2), PLATE_Y], scale=[0.7, 0.7],
                          sprite=sprite("burger/plate", 5),
                          animator={"states": {"Serve": serve}, "enabled": False},
                          children=[obj("Layer", [0, 0.35], scale=[0.8 * scale[0], 0.8 * scale[1]],
                                        sprite=sprite(picture, 6)), tap],
                          scripts=[script("ForAniBurgir_BurgerMaking")]))
    squeeze = scene.clip("KetchupSqueeze", 2.0,
                         [track("", "pos", [[0, [6.4, 1.4]], [0.5, [0.3, 2.9]], [2.0, [0.3, 2.9]]]),
                          track("", "rot", [[0, 0], [0.5, 180], [2.0, 180]])],
                         [event(0.55, "ketchupOn"), event(1.8, "ketchupBottleoff")])
    away = scene.clip("KetchupAway", 0.7,
                      [track("", "pos", [[0, [0.3, 2.9]], [0.7, [9.5, 2.9]]]), track("", "rot", [[0, 180], [0.7, 0]]),
                       track("Stream", "active", [[0, 0]])],
                      [event(0.7, "NextPlateForKetchup")])
    bottle = obj("KetchupBottle", [6.4, 1.4], sprite=sprite("burger/ketchup_bottle", 20),
                 animator={"states": {"Squeeze": squeeze, "ketchpout": away}, "enabled": False},
                 tweens=[noop("Done", 0.2, onStart=[set_active(f"{BURGER}/Ketchup")],
                              onComplete=[set_active(PANEL)])],
                 children=[obj("Stream", [0, 2.2], active=False, rot=180, sprite=sprite("burger/ketchup_stream", 19)),
                           obj("Tap", active=False, tag="endPlate", touch=touch([1.4, 2.6]), children=[hint([0.15, -0.8])],
                               scripts=[script("Anim2play_BurgerMaking", Animobject=f"{ROOT}/KetchupBottle", AnimName="Squeeze",
                                               indicator="./Hand", haveObj=True)])],
                 scripts=[script("ForAniBurgir_BurgerMaking")])
    burger = obj("Burger", [0, -0.1], children=layers + [
        obj("Ketchup", [0, 0.6], active=False, sprite=sprite("burger/ketchup_drizzle", 17))])
    root = obj(ROOT, active=False, comment="the decoration mode; shown by the bun screen's Next",
               children=[burger, *plates, bottle])
    fields = {"EndPlates": [f"{ROOT}/EndPlate{i}" for i in range(len(LAYERS))],
              "InBurgerItems": [f"{BURGER}/{name}" for name, *_ in LAYERS],
              "ketchup": f"{ROOT}/KetchupBottle/Stream", "ketchupBottle": f"{ROOT}/KetchupBottle",
              "PlatesObjects": ROOT, "canvas2": PANEL}
    return root, fields


def panel():
    """The decoration buttons: a row each of patties, cheeses and buns, the chosen cheese and bun
    drawn over the burger, and Next."""
    buttons = "BurgerButtons"
    children = [obj("Cheese", [0, 72], active=False, size=[220, 160], image=image(CHEESES[0], False)),
                obj("TopBun", [0, 118], active=False, size=[300, 160], image=image(BUNS[0], False))]
    rows = [("Patty", PATTIES, 250, "SelectMeat", []),
            ("Cheese", CHEESES, 90, "SelectChese",
             [call(buttons, "PlayParticles_AfterCheeseSelected"), set_active(f"{PANEL}/Cheese")]),
            ("Bun", BUNS, -70, "Selectbuns", [set_active(f"{PANEL}/TopBun")])]
    for row, pictures, y, op, extra in rows:
        for n in (1, 2, 3):
            children.append(ui_button(f"{row}{n}", [330 + 150 * n, y], [130, 130], pictures[n - 1],
                                      [call(buttons, op, n), *extra]))
    children.append(ui_button("Next", [760, -330], [180, 180], "ui/btn_next", [
        call(CONTROLLER, "NextButtonCliced_BurgerDecorationMode"), call(buttons, "PlayBtnSound"),
        set_active(ROOT, False), set_active(PANEL, False), set_active("EatMode"), set_active("Canvas/EatPanel")]))
    return obj("DecoPanel", active=False, size=[1920, 1080], children=children)


def buttons_root():
    """The decoration buttons' script, on a root that is active from the start so the stove mode
    finds the chosen patty through it; `MeatObj` holds that patty's picture."""
    return obj("BurgerButtons", children=[obj("MeatObj", active=False, sprite=sprite(PATTIES[0], 0))],
               scripts=[script("BurgerBtns_BurgerMaking", Meats=[PATTIES[0]] + PATTIES,
                               Cheses=[CHEESES[0]] + CHEESES, buns=[BUNS[0]] + BUNS,
                               meats=[f"{BURGER}/Patty", "EatMode/Burger/Patty"], MeatObj="BurgerButtons/MeatObj",
                               MeatObj2=f"{BURGER}/Patty", CheseObj=f"{PANEL}/Cheese", bunObj=f"{PANEL}/TopBun")])
