"""Mode 7, the oven, and the eating screen after it. The oven slides in and its start button lights
up; a tap opens the door, slides the pizza in and starts the clock; the oven glows and a second
button lights up; its tap stops the clock and takes the baked pizza out onto the serving cloth,
and Next shows. The mode's own animator plays these steps: its clips call the mode's operations
and handlers, which sit on the same object.

Eating: Next of the oven hides the oven screen and shows the eating screen (the oven's Next starts
no loading bar). Every tap on the pizza bites it where the finger is; a Done button comes after
two seconds and opens the level-complete popup, the kitchen's end."""

from kit import call, event, obj, script, set_active, sprite, touch, track, tween
from .common import hint, prop, shadow

ROOT = "OvenMode"
HANDLER = "AnimationsCompleted_OvenMode_PMM"
TAP = "PlayAnimations_OvenMode_PMM"
OVEN = [2.2, -0.2]
TABLE_PIZZA = [-4.6, -1.9]
CLOTH = [-3.6, -2.2]


def _button(name, pos, sprite_id, state):
    return obj(name, pos, tag="endPlate", scale=[0.8, 0.8], sprite=sprite(sprite_id, 70),
               touch=touch([1.8, 1.8], enabled=False),
               scripts=[script(TAP, Animobject=ROOT, AnimName=state)],
               children=[hint("Hint", [0, 1.6])])


def build(scene):
    intro = scene.clip("OvenIn", 1.0, [track("Oven", "pos", [[0, [12, OVEN[1]]], [1.0, OVEN]])],
                       [event(1.0, "OnOvnBtn")])
    bake = scene.clip("Bake", 1.4, [track("OvenBtn/Hint", "active", [[0, False]]),
                                     track("PizzaBefore/Picture/Melt", "active", [[0, False], [1.0, True]])],
                      [event(0, "OvenDoor"), event(0.1, "PizzaOut"), event(0.8, "ClockOn"), event(0.8, "playsound"),
                       event(1.4, "OnOvnBtn2")])
    take_out = scene.clip("TakeOut", 2.2, [
        track("OvenBtn2/Hint", "active", [[0, False]]),
        track("Oven/Glow", "active", [[0, False]]),
        track("NextButton_OvenMode", "active", [[0, False], [2.2, True]]),
    ], [event(0, "Clockoff"), event(0, "OvenDoor"), event(0.1, "Pizzabaked"), event(1.1, "OvnOut"),
        event(1.6, "EndPizaOn")])
    pizaout = scene.clip("pizaout", 1.0, [track("", "pos", [[0, TABLE_PIZZA], [1.0, [OVEN[0], OVEN[1] - 0.5]]]),
                                          track("", "scale", [[0, [0.8, 0.8]], [1.0, [0.55, 0.55]]])])
    pizabaked = scene.clip("pizabaked", 1.0, [
        track("Picture", "sprite", [[0, "pizza/pizza_baked"]]),
        track("", "pos", [[0, [OVEN[0], OVEN[1] - 0.5]], [1.0, [CLOTH[0], CLOTH[1] + 0.3]]]),
        track("", "scale", [[0, [0.55, 0.55]], [1.0, [0.8, 0.8]]]),
    ])
    before = obj("PizzaBefore", TABLE_PIZZA, scale=[0.8, 0.8],
                 animator={"states": {"pizaout": pizaout, "pizabaked": pizabaked}, "default": "pizaout",
                           "enabled": False},
                 tweens=[tween("Served", "scale", [0, 0], 0.4, ease="InBack")],
                 children=[prop("Picture", [0, 0], "pizza/pizza_topped", 30, children=[
                     # the cheese melts and the crust browns while the clock runs
                     obj("Melt", [0, 0], active=False, sprite=sprite("pizza/pizza_baked", 31, color=[1, 1, 1, 0]),
                         tweens=[tween("Melt", "fade", 1, 2.4, ease="InOutSine", autoPlay=True)])])])
    oven = obj("Oven", [12, OVEN[1]], scale=[0.95, 0.95], sprite=sprite("pizza/oven", 20),
               tweens=[tween("Away", "moveLocalX", 14, 0.7, ease="InBack")],
               children=[obj("Glow", [0, -0.5], active=False, sprite=sprite("pizza/oven_glow", 21),
                             tweens=[tween("Flicker", "fade", 0.65, 0.45, loops=-1, loopKind="backAndForth",
                                           ease="InOutSine", autoPlay=True)]),
                         obj("Window", [0, -0.6], sprite=sprite("pizza/oven_door", 40, color=[1, 1, 1, 0.35])),
                         shadow([0, -2.55], 5.0, 19)])
    clock = obj("ClockFace", [6.6, 2.4], scale=[0.8, 0.8], sprite=sprite("pizza/clock", 60), children=[
        obj("Clock", [0, -0.06], sprite=sprite("pizza/clock_hand", 61),
            tweens=[tween("Turn", "rotateBy", [0, 0, -360], 3.0, ease="Linear")])])
    fields = {"Oven": f"{ROOT}/Oven", "OvenBtn": f"{ROOT}/OvenBtn", "OvenBtn2": f"{ROOT}/OvenBtn2",
              "PizzaBefore": f"{ROOT}/PizzaBefore", "Clock": f"{ROOT}/ClockFace/Clock", "EndRomal": f"{ROOT}/Cloth",
              "PizzaParticl": f"{ROOT}/Oven/Glow", "NextButton_OvenMode": f"{ROOT}/NextButton_OvenMode"}
    # The oven's Next starts no loading bar: its tap shows the eating screen, then hands over.
    next_button = obj("NextButton_OvenMode", [7.4, -3.0], active=False, sprite=sprite("ui/btn_next", 70),
                      touch=dict(touch([2.0, 2.0]), onTap=[set_active("EatingMode"),
                                                           call(ROOT, "NextButtonClicked_OvenMode")]))
    root = obj(ROOT, active=False,
               animator={"states": {"OvenIn": intro, "Bake": bake, "TakeOut": take_out}, "default": "OvenIn"},
               scripts=[script("OvenMode_PizzaMakingMode", **fields), script(HANDLER)], children=[
                   oven,
                   prop("Table", [0, -3.4], "kitchen/table", -50),
                   obj("Cloth", CLOTH, scale=[0.8, 0.8], sprite=sprite("pizza/cloth", 10), children=[
                       prop("Served", [0, 0.35], "pizza/pizza_baked", 12, active=False)]),
                   before, clock,
                   _button("OvenBtn", [6.6, 0.2], "pizza/oven_button", "Bake"),
                   _button("OvenBtn2", [6.6, -1.8], "pizza/oven_button_stop", "TakeOut"),
                   next_button,
               ])
    # Eating.
    bite = scene.template(obj("BiteMark", mask={"radius": 0.5}))
    eating = obj("EatingMode", active=False, comment=("the end of the kitchen: bite as often as you like; Done "
                                                      "opens the level-complete popup"), children=[
        prop("Table", [0, -3.4], "kitchen/table", -50),
        prop("Cloth", [0, -1.6], "pizza/cloth", 10),
        obj("ServedPizza", [0, -0.6], scale=[1.3, 1.3], sprite=sprite("pizza/pizza_baked", 20),
            touch=touch([3.8, 3.8]), scripts=[script("Eat_PizzaMaking", BiteMark=bite)]),
        obj("DoneButton", [7.2, -2.6], scale=[0, 0], sprite=sprite("ui/tick", 70),
            touch=dict(touch([2.0, 2.0]), onTap=[set_active("Canvas/Level_completepop")]),
            tweens=[tween("In", "scale", [1, 1], 0.5, ease="OutBack", delay=2, autoPlay=True)]),
    ])
    return {"objects": [root, eating]}
