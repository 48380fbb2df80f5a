"""Eating: the finished burger, a bite wherever it is tapped (61 at most), and after a while the
button that shows the level-complete popup."""

from kit import obj, script, set_active, sprite, touch, tween, ui_button

ROOT = "EatMode"
LAYERS = [("BunBottom", "burger/bun_bottom", -0.95, [1, 1]), ("Patty", "tools/patty_1", -0.55, [1.2, 0.75]),
          ("Tomato", "burger/tomato_layer", -0.2, [1, 1]), ("Onion", "burger/onion_layer", 0.0, [1, 1]),
          ("Cucumber", "burger/cucumber_layer", 0.2, [1, 1]), ("Capsicum", "burger/capsicum_layer", 0.4, [1, 1]),
          ("Ketchup", "burger/ketchup_drizzle", 0.6, [1, 1]), ("Cheese", "tools/cheese_1", 0.7, [1, 0.6]),
          ("TopBun", "tools/bun_1", 1.1, [1.15, 1])]


def build(scene):
    bite = scene.template(obj("BurgerBite", mask={"radius": 0.5}))
    layers = [obj(name, [0, y], scale=scale, sprite=sprite(picture, 10 + i))
              for i, (name, picture, y, scale) in enumerate(LAYERS)]
    burger = obj("Burger", [0, -0.4], scale=[1.3, 1.3], touch=touch([3.2, 3.0], offset=[0, 0.1]), children=layers,
                 scripts=[script("Eat_BurgerMaking", Bite=bite),
                          script("setSprites_BurgerMaking", SetBurgerSprite=["./Cheese", "./TopBun"],
                                 ImgSprite=["Canvas/DecoPanel/Cheese", "Canvas/DecoPanel/TopBun"])])
    root = obj(ROOT, active=False, comment="eating; shown by the decoration mode's Next", children=[burger],
               tweens=[tween("ShowDone", "moveLocal", [0, 0, 0], 4, relative=True, autoPlay=True,
                             onComplete=[set_active("Canvas/EatPanel/Done")])])
    return root, {"TapToEatText": "Canvas/EatPanel/TapToEat"}


def panel():
    return obj("EatPanel", active=False, size=[1920, 1080], children=[
                   obj("TapToEat", [0, 330], size=[900, 120], text={"text": "Tap the burger to eat it!", "size": 64}),
                   ui_button("Done", [760, -330], [180, 180], "ui/tick",
                             [set_active("Canvas/Level_completepop"), set_active("Canvas/EatPanel", False)],
                             active=False),
               ])
