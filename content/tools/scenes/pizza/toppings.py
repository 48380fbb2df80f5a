"""Mode 6: the toppings go on one bowl at a time. A tap sends the bowl over the pizza, where it
tips its vegetables on; the next bowl comes, and after the fourth a tick celebrates and the pizza
slides off towards the oven; then Next shows."""

from kit import event, obj, script, set_active, sprite, touch, track, tween, world_button
from .common import prop

ROOT = "VegetablesTopping"
HANDLER = "AnimationsCompleted_VegetablesTopping_PMM"
TAP = "PlayAnimations_VegetableTopping_PMM"
KINDS = ["tomato", "onion", "capsicum", "mushroom"]
PIZZA = [0.8, -0.9]
BOWL = [-5.8, -0.8]


def build(scene):
    over = [PIZZA[0] - 0.6, PIZZA[1] + 1.6]
    # The next bowl comes once this one has left the table spot over the pizza: before, the two
    # were drawn over each other while the next one could already be tapped.
    serve = scene.clip("Serve", 1.4, [
        track("", "pos", [[0, BOWL], [0.6, over], [1.4, over]]),
        track("", "rot", [[0, 0], [0.6, 0], [0.9, -70], [1.4, -70]]),
    ], [event(0.6, "OnPlates"), event(1.2, "PlayPartcle"), event(1.3, "OnPizzaPlate")])
    bowls = []
    for i, kind in enumerate(KINDS):
        bowls.append(obj(f"Topping_{i}", BOWL, active=(i == 0), scale=[1.1, 1.1],
                         sprite=sprite(f"pizza/bowl_{kind}", 40), touch=touch([2.6, 1.8]),
                         animator={"states": {"Serve": serve}, "default": "Serve", "enabled": False},
                         scripts=[script(TAP, Animobject="."), script(HANDLER)],
                         children=[obj("Glow", [0, 0], scale=[2.2, 1.6], sprite=sprite("icecream/glow", 39,
                                                                                       color=[1, 1, 0.7, 0.7]))]))
    done = scene.clip("Done", 1.6, [track("", "scale", [[0, [0, 0]], [0.4, [1.2, 1.2]], [0.6, [1, 1]]])],
                      [event(1.6, "CompletePartcle")])
    tick = obj("Done", [BOWL[0], BOWL[1] + 0.2], active=False, sprite=sprite("pizza/plate_tick", 45),
               animator={"states": {"Done": done}, "default": "Done"}, scripts=[script(HANDLER)])
    layers = [prop(f"Layer_{kind}", [0, 0], f"pizza/topping_{kind}", 22 + i, active=False)
              for i, kind in enumerate(KINDS)]
    pizza = obj("Pizza", PIZZA, sprite=sprite("pizza/pizza_raw", 20), children=layers,
                tweens=[tween("Away", "moveLocalX", 11, 0.8, ease="InBack",
                              onComplete=[set_active(f"{ROOT}/NextButton_VegetablesTopping")])])
    fields = {"PizaaObj": f"{ROOT}/Pizza", "PizzaItms": [f"{ROOT}/Pizza/Layer_{k}" for k in KINDS],
              "Plates": [f"{ROOT}/Topping_{i}" for i in (1, 2, 3)] + [f"{ROOT}/Done"],
              "NextButton_VegetablesTopping": f"{ROOT}/NextButton_VegetablesTopping"}
    root = obj(ROOT, active=False, comment="one bowl on the table at a time, so the layers go on in the list's order",
               scripts=[script("VegetablesTopping_PizzaMakingMode", **fields)], children=[
                   prop("Table", [0, -3.4], "kitchen/table", -50),
                   pizza, *bowls, tick,
                   world_button("NextButton_VegetablesTopping", [7.4, -3.0], "ui/btn_next", ROOT,
                                "NextButtonClicked_VegetablesTopping", active=False, size=[2.0, 2.0]),
               ])
    return {"objects": [root]}
