"""The mixing station: milk, two eggs and the chosen fruit go into the bowl, then a hand mixer or
a beater machine mixes the batter; the bowl then slides towards the freezer. Also the bowl and
beater selection screens and the mixing-bowl fruit picker that belong to this step."""

import kit

from . import bank
from .bank import FRUIT_COLORS, FRUITS

ROOT = "MixingMode"
BOWL = f"{ROOT}/MainBowl"
BOWL_POS = [-2.6, -1.4]
BOWL_SCALE = 1.5
FREEZER_BOWL_POS = [-4.5, -1.6]  # where the freezing screen's bowl stands
FREEZER_BOWL_SCALE = 1.2

# Each drag item hangs in a holder placed so that the item's landing position (given in the
# holder's local space by the station) is just above the bowl; `rest` is its world position on
# the counter before it is dragged.
HOLDERS = {
    "Milk": {"holder": [1.9, -0.21], "rest": [4.2, -0.4]},
    "Egg1": {"holder": [0.037, -1.426], "rest": [2.6, -2.5]},
    "Egg2": {"holder": [-2.288, -0.908], "rest": [3.5, -2.5]},
    "Fruit": {"holder": [-9.5, -2.0], "rest": [6.1, -2.9]},
}
MIXER_REST = [5.7, -0.3]
MIX_SECONDS = 4.0


def local(name, world):
    h = HOLDERS[name]["holder"]
    return [round(world[0] - h[0], 3), round(world[1] - h[1], 3)]


def drag_item(names, name, pos, scale, picture, touch_size, active=None, enabled=None, **keys):
    """An item the child drags into the bowl: a picture in front of the bowl (order 21) with the
    station's drag script."""
    return kit.obj(name, pos, active=active, scale=[scale, scale], sprite=kit.sprite(picture, 21),
                   touch=kit.touch(touch_size, enabled=enabled), scripts=[kit.script(names["drag"])],
                   **keys)


def hint(ctx, name, pos, active=False):
    return kit.obj(name, active=active, pos=[pos[0], pos[1] + 1.5], scale=[0.6, 0.6],
                   sprite=kit.sprite("icecream/arrow_hint", 45),
                   tweens=[kit.tween("Bob", "moveLocalY", pos[1] + 1.8, 0.5, loops=-1, loopKind="backAndForth",
                                     ease="InOutSine", autoPlay=True)])


def bowl_clips(ctx):
    for n, name in enumerate(FRUITS, start=1):
        col = FRUIT_COLORS[name]
        ctx.clip(
            f"BowlMix_{name}",
            MIX_SECONDS,
            [
                kit.track("", "rot", [[0, 0], [0.5, 3], [1.0, -3], [1.5, 3], [2.0, -3], [2.5, 3], [3.0, -3],
                                      [3.5, 2], [MIX_SECONDS, 0]]),
                kit.track("Ingredients/Milk", "color", [[0, [1, 1, 1, 1]], [MIX_SECONDS, col]]),
                kit.track("Ingredients/FruitLayer", "alpha", [[0, 1], [MIX_SECONDS * 0.8, 0]]),
                kit.track("Ingredients/Yolk1", "alpha", [[0, 1], [1.5, 0]]),
                kit.track("Ingredients/Yolk2", "alpha", [[0, 1], [1.8, 0]]),
                kit.track("Ingredients/HandMixerInBowl", "rot", [[0, 12], [0.25, 4], [0.5, 12], [0.75, 4], [1.0, 12],
                                                               [1.5, 4], [2.0, 12], [2.5, 4], [3.0, 12],
                                                               [MIX_SECONDS, 10]]),
            ],
            [kit.event(0.6, "SetFalse_AllSingleFruits_OBJS"), kit.event(MIX_SECONDS, "FruitMixerAnimationCompleted")],
        )


def main_bowl(ctx, names):
    ingredients = [
        kit.obj("Milk", pos=[0, 0.3], scale=[0.95, 0], sprite=kit.sprite("icecream/milk_fill", 12),
                tweens=[kit.tween("Scale_Milk_InMainBowl", "scale", [0.95, 0.95], 1.8, ease="OutQuad",
                                  onComplete=[kit.call(ROOT, "MilkInMainBowl_Scaled")])]),
        kit.obj("Yolk1", active=False, pos=[-0.35, 0.3], scale=[0.6, 0.6], sprite=kit.sprite("icecream/egg_yolk", 13)),
        kit.obj("Yolk2", active=False, pos=[0.35, 0.28], scale=[0.6, 0.6], sprite=kit.sprite("icecream/egg_yolk", 13)),
        kit.obj("Sparkles", pos=[0, 0.4]),
        kit.obj("FruitLayer", pos=[0, 0.35], scale=[0.8, 0.8],
                sprite=kit.sprite("icecream/strawberry_slice", 14, color=[1, 1, 1, 0])),
        kit.obj("HandMixerInBowl", active=False, pos=[0.35, 1.2], rot=12, scale=[0.7, 0.7],
                sprite=kit.sprite("icecream/hand_mixer", 18),
                tweens=[kit.tween("Move_MixerInBowl", "moveLocalY", 6, 0.9, ease="InBack",
                                  onComplete=[kit.call(ROOT, "MixingGameplay_Completed")]),
                        kit.tween("ScaleOff_Mixer", "scale", [0, 0], 0.3, ease="InBack")]),
    ]
    return kit.obj(
        "MainBowl",
        pos=BOWL_POS,
        scale=[BOWL_SCALE, BOWL_SCALE],
        animator={"states": {f"MainBowlAnimation_Fruit{n}": f"BowlMix_{name}" for n, name in enumerate(FRUITS, 1)},
                  "default": "MainBowlAnimation_Fruit1", "enabled": False},
        scripts=[kit.script(names["relay"])],
        tweens=[
            kit.tween("Move_MainBowlForFreezingMode", "moveLocal", FREEZER_BOWL_POS + [0], 1.0, delay=0.6,
                      ease="InOutQuad", onComplete=[kit.set_active(f"{ROOT}/NextButton")]),
            kit.tween("Scale_MainBowlForFreezingMode", "scale", [FREEZER_BOWL_SCALE, FREEZER_BOWL_SCALE], 1.0,
                      delay=0.6, ease="InOutQuad"),
        ],
        children=[
            kit.obj("BowlGlow", active=False, pos=[0, 0.2], scale=[1.3, 1.0],
                    sprite=kit.sprite("icecream/glow", 9, color=[1, 1, 0.7, 0.8])),
            kit.obj("BowlBack", sprite=kit.sprite("icecream/bowl_1", 10)),
            kit.obj("Ingredients", children=ingredients),
            kit.obj("BowlFront", sprite=kit.sprite("icecream/bowl_1_front", 20)),
            kit.obj("DropZone", pos=[0, 0.3], scale=[0.9, 0.9], sprite=kit.sprite("icecream/glow", 0, color=[1, 1, 1, 0])),
        ],
    )


def milk(ctx, names):
    h = HOLDERS["Milk"]
    return kit.obj(
        "Slot_Milk",
        pos=h["holder"],
        tweens=[kit.tween("MoveOutside_Item1", "moveLocalX", 14, 1.0, ease="InBack",
                          onComplete=[kit.call(ROOT, "SetActiveTrue_Item2"), kit.set_active(f"{ROOT}/Hint_Egg1")])],
        children=[drag_item(
            names, "MilkJug", local("Milk", h["rest"]), 0.8, "icecream/milk_jug", [1.9, 2.5],
            children=[
                kit.obj("Top"),
                kit.obj("Shadow", pos=[0, -1.3], scale=[0.6, 0.15], sprite=kit.sprite("icecream/glow", 19, color=[0, 0, 0, 0.25])),
                kit.obj("Shine", pos=[-0.4, 0.2], scale=[0.5, 0.5], sprite=kit.sprite("icecream/sparkle", 26)),
            ],
        )],
    )


def egg(ctx, n, names):
    key = f"Egg{n}"
    h = HOLDERS[key]
    broken = f"{ROOT}/BrokenEgg{n}"
    yolk_target = f"{BOWL}/Ingredients/Yolk{n}"
    after = [kit.call(ROOT, f"SetActiveTrue_BrokenEgg{n}"),
             kit.restart(f"{broken}/ShellLeft", "Away"), kit.restart(f"{broken}/ShellRight", "Away"),
             kit.restart(f"{broken}/Yolk", "Fall")]
    if n == 1:
        after += [kit.set_active(f"{ROOT}/Slot_Egg2"), kit.restart(f"{ROOT}/Slot_Egg2/Egg2", "Appear"),
                  kit.set_active(f"{ROOT}/Hint_Egg2")]
    else:
        after += [kit.set_active(f"{ROOT}/FruitBasket"), kit.restart(f"{ROOT}/FruitBasket", "Appear"),
                  kit.set_active(f"{ROOT}/FruitBasket/Hint")]
    egg_obj = drag_item(
        names, key, local(key, h["rest"]), 0.9, "icecream/egg", [1.7, 1.8], enabled=(n == 2),
        tweens=[kit.tween("EggBroken_Animation", "moveLocalY", -0.25, 0.12, relative=True, loops=2,
                          loopKind="backAndForth", ease="OutQuad", onComplete=after)]
        + ([kit.tween("Appear", "scale", [0.9, 0.9], 0.4, ease="OutBack", **{"from": [0, 0]})] if n == 2 else []),
        children=[kit.obj("Shadow", pos=[0, -0.6], scale=[0.35, 0.1],
                          sprite=kit.sprite("icecream/glow", 19, color=[0, 0, 0, 0.25]))],
    )
    drop = [h["holder"][0] + (-1.637 if n == 1 else -1.012), h["holder"][1] + (2.326 if n == 1 else 1.808)]
    broken_obj = kit.obj(
        f"BrokenEgg{n}",
        active=False,
        pos=[drop[0], drop[1] - 0.1],
        sprite=kit.sprite("icecream/egg_broken", 22),
        touchButton={"message": ""},
        children=[
            kit.obj("ShellLeft", active=False, pos=[-0.35, 0.1], rot=25, scale=[0.6, 0.6],
                    sprite=kit.sprite("icecream/egg_broken", 22),
                    tweens=[kit.tween("Away", "moveLocal", [-4, 10, 0], 0.9, delay=0.5, ease="InBack")]),
            kit.obj("ShellRight", active=False, pos=[0.35, 0.1], rot=-25, scale=[0.6, 0.6],
                    sprite=kit.sprite("icecream/egg_broken", 22, flipX=True),
                    tweens=[kit.tween("Away", "moveLocal", [4, 10, 0], 0.9, delay=0.5, ease="InBack")]),
            kit.obj("Yolk", active=False, pos=[0, -0.1], scale=[0.7, 0.7], sprite=kit.sprite("icecream/egg_yolk", 21),
                    tweens=[kit.tween("Fall", "moveLocalY", -1.3, 0.45, ease="InQuad",
                                      onComplete=[kit.set_active(f"{broken}/Yolk", False),
                                                  kit.set_active(yolk_target)])]),
        ],
    )
    slot = kit.obj(f"Slot_{key}", active=(n == 1), pos=h["holder"], children=[egg_obj])
    return slot, broken_obj


def fruit_dish(ctx, names):
    h = dict(HOLDERS["Fruit"], holder=names["fruitHolder"])
    rest = [round(h["rest"][0] - h["holder"][0], 3), round(h["rest"][1] - h["holder"][1], 3)]
    singles = [
        kit.obj(f"Single_{name}", active=False, pos=[0, 0.55], scale=[0.6, 0.6],
                sprite=kit.sprite(f"icecream/{name}", 23),
                animator={"states": {"Fall": "SingleFruitFall"}, "default": "Fall", "enabled": False},
                scripts=[kit.script(names["relay"])])
        for name in FRUITS
    ]
    dish = drag_item(
        names, "FruitDish", rest, 0.7, "icecream/fruit_bowl", [2.6, 2.4], active=False,
        tweens=[
            kit.tween("MoveTOOriginalPosition_Item4", "moveLocal", rest + [0], 0.8, ease="InOutQuad",
                      onComplete=[kit.set_active("Canvas/BeaterSelection")]),
            kit.tween("MoveTOOriginalPosition_Item4", "rotateTo", [0, 0, 0], 0.8, ease="InOutQuad"),
        ],
        children=[
            kit.obj("FruitSlices", pos=[0, 0.35], scale=[0.9, 0.9], sprite=kit.sprite("icecream/strawberry_slice", 22),
                    animator={"states": {"Pour": "SlicesPour"}, "default": "Pour", "enabled": False},
                    scripts=[kit.script(names["relay"])]),
            kit.obj("Rim", pos=[0, 0.45], scale=[0.5, 0.5], sprite=kit.sprite("icecream/sparkle", 24)),
            *singles,
        ],
    )
    return kit.obj("Slot_Fruit", pos=h["holder"], children=[dish]), [
        f"{ROOT}/Slot_Fruit/FruitDish/Single_{name}" for name in FRUITS]


def fruit_basket(ctx):
    deco = [kit.obj(f"Deco_{name}", pos=[x, 0.45], scale=[0.45, 0.45], sprite=kit.sprite(f"icecream/{name}", 5))
            for name, x in (("strawberry", -0.6), ("banana", 0.05), ("orange", 0.65))]
    return kit.obj(
        "FruitBasket",
        active=False,
        comment="comes onto the counter once both eggs are in, so the fruit cannot go in before them",
        pos=[7.2, -0.9],
        sprite=kit.sprite("icecream/fruit_bowl", 6),
        touch=kit.touch([2.4, 2.2], offset=[0, 0.3]),
        touchButton={"message": ""},
        scripts=[kit.script("PointerRelay", target=ROOT, onUp="FruitBowl_ButtonClicked")],
        tweens=[kit.tween("Appear", "scale", [1, 1], 0.45, ease="OutBack", **{"from": [0, 0]}),
                kit.tween("ScaleOff_FruitBowl", "scale", [0, 0], 0.4, ease="InBack")],
        # The hint taps the basket from below: above it is the jar shelf, which an arrow there
        # would point at instead.
        children=[kit.hand_hint("Hint", [-0.2, -0.1], 45), *deco],
    )


def beater_machine(ctx):
    return kit.obj(
        "BeaterMachine",
        active=False,
        pos=[-2.2, 0.6],
        comment="beats only while its body is held; releasing it pauses the bowl where it is",
        tweens=[
            kit.tween("Animate1_Beater", "shakeRotation", [0, 0, 4], 0.5, loops=-1),
            kit.tween("Animate2_Beater", "moveLocalY", 0.7, 0.15, loops=-1, loopKind="backAndForth", ease="InOutSine"),
            kit.tween("MoveBeaterOutside", "moveLocalY", 9, 1.0, ease="InBack"),
        ],
        children=[
            # Held by its head: the blades hang below it, drawn over the rest of the machine.
            kit.obj("Body", sprite=kit.sprite("icecream/beater_2", 22), touch=kit.touch([2.4, 1.4], offset=[0, 0.64]),
                    scripts=[kit.script("PointerRelay", target=ROOT, onDown="BeaterButtonClicked",
                                        onUp="BeaterButton_NotClicked")]),
            kit.obj("Blades", pos=[-0.4, -0.76], sprite=kit.sprite("icecream/beater_blades", 20),
                    animator={"states": {"Spin": "BladesSpin"}, "default": "Spin", "enabled": False}),
            kit.obj("HandHint", pos=[0.7, -0.45], scale=[0.8, 0.8], sprite=kit.sprite("ui/hand_hint", 30),
                    tweens=[kit.tween("Press", "scale", [0.7, 0.7], 0.4, loops=-1, loopKind="backAndForth",
                                      ease="InOutSine", autoPlay=True)]),
        ],
    )


def picker_button_parts(name, locked=True):
    """What a fruit button of the picker shows: its lock (a locked button's only), the fruit, the
    tick once chosen, and the bursts of its choice."""
    lock = [kit.obj("Lock", pos=[0.5, 0.5], scale=[0.45, 0.45], sprite=kit.sprite("ui/reward_badge", 6))]
    return (lock if locked else []) + [
        kit.obj("Picture", scale=[0.6, 0.6], sprite=kit.sprite(f"icecream/{name}", 3)),
        kit.obj("Tick", active=False, pos=[-0.5, 0.5], scale=[0.35, 0.35], sprite=kit.sprite("ui/tick", 7)),
        kit.burst("Stars", None, [1, 0.9, 0.4, 1], count=16),
        kit.burst("Juice", None, FRUIT_COLORS[name], sprite="icecream/glow", count=10, size=0.25),
    ]


def picker_popup(picker_script, panel_tweens, panel_children, tweens=None):
    """The fruit popup over the mixing bowl, with its script and its panel of fruit buttons."""
    return kit.obj("FruitPicker", active=False, pos=[0, 0.4], sortingGroup={"order": 90}, scripts=[picker_script],
                   tweens=tweens, children=[kit.obj("Panel", scale=[0.85, 0.85], sprite=kit.sprite("ui/popup_panel", 1),
                                                    tweens=panel_tweens, children=panel_children)])


def fruit_picker(ctx, names):
    """The mixing bowl's fruit popup. Each button's object name is its stored unlock key."""
    popup = f"{ROOT}/FruitPicker"
    panel = f"{popup}/Panel"
    buttons = []
    for i, name in enumerate(FRUITS):
        x, y = (i % 3 - 1) * 2.7, (1.0 if i < 3 else -1.5)
        buttons.append(kit.obj(
            f"IceCreamFruit_{name}",
            pos=[x, y],
            scale=[1.1, 1.1],
            sprite=kit.sprite("icecream/icon_frame", 2),
            touch=kit.touch([1.6, 1.6]),
            touchButton={"message": "ItemSelected"},
            animator={"states": {"Pop": "PickerButtonPop"}, "default": "Pop", "enabled": False},
            scripts=[kit.script("FruitsItemSelection_IceCreamMaking", index=i + 1, Particle1="./Stars",
                                Particle2="./Juice"),
                     kit.script(names["relay"])],
            children=picker_button_parts(name),
        ))
    # The close button sits inside the panel's corner, clear of its gold star and of the fruit
    # buttons, and is drawn as large as the fingertip-sized area that takes its touch.
    cross = kit.world_button("CrossButton", [3.25, 2.6], "ui/btn_close", popup, "CrossButton_FruitPopupClicked",
                             order=8, scale=[0.95, 0.95], size=[1.2, 1.2])
    picker = kit.script(
        "FruitsSelection_IceCreamMaking",
        ShopBG=panel,
        CrossButton=f"{panel}/CrossButton",
        Items=[f"{panel}/IceCreamFruit_{n}" for n in FRUITS],
        FruitItems_OkButons=[f"{panel}/IceCreamFruit_{n}/Tick" for n in FRUITS],
        Selected_icon="icecream/icon_frame_selected",
        NotSelected_icon="icecream/icon_frame",
        rewardIcons=[f"{panel}/IceCreamFruit_{n}/Lock" for n in FRUITS],
    )
    panel_tweens = [
        kit.tween("ScaleOn_SelectionPopup", "scale", [0.85, 0.85], 0.45, ease="OutBack", **{"from": [0, 0]}),
        kit.tween("ScaleOff_SelectionPopup", "scale", [0, 0], 0.3, ease="InBack",
                  onComplete=[kit.set_active(popup, False), kit.set_active(f"{ROOT}/Slot_Fruit/FruitDish"),
                              kit.set_active(f"{ROOT}/Hint_Fruit")]),
    ]
    return picker_popup(picker, panel_tweens, buttons + [cross])


def build(ctx, names=None):
    names = names or NAMES
    bowl_clips(ctx)
    ctx.clip("SingleFruitFall", 0.8, [kit.track("", "pos", [[0, [0, 0.55]], [0.8, [0, 2.7]]]),
                                      kit.track("", "rot", [[0, 0], [0.8, 160]])],
             [kit.event(0.8, "RotateFruitBowlAgain")])
    ctx.clip("SlicesPour", 1.4, [kit.track("", "pos", [[0, [0, 0.35]], [1.2, [0, 2.4]]]),
                                 kit.track("", "alpha", [[0, 1], [0.9, 1], [1.3, 0]])],
             [kit.event(1.4, "FruitAnimationCompleted")])
    ctx.clip("BladesSpin", 0.2, [kit.track("", "scale.x", [[0, 1], [0.1, -1], [0.2, 1]])], loop=True)
    ctx.clip("PickerButtonPop", 0.45, [kit.track("", "scale", [[0, [0, 0]], [0.3, [1.25, 1.25]], [0.45, [1.1, 1.1]]])],
             [kit.event(0.45, "SetEnabledFalse_FruitItemsAnimation")])

    egg1, broken1 = egg(ctx, 1, names)
    egg2, broken2 = egg(ctx, 2, names)
    dish, singles = fruit_dish(ctx, names)
    hand_mixer = drag_item(
        names, "HandMixer", MIXER_REST, 0.8, "icecream/hand_mixer", [1.9, 2.6], active=False,
        tweens=[kit.tween("Move_Item5_ForDragging", "moveLocal", MIXER_REST + [0], 0.7, ease="OutBack",
                          onComplete=[kit.set_active(f"{ROOT}/Hint_Mixer")], **{"from": [12, MIXER_REST[1], 0]})],
    )
    hints = [
        hint(ctx, "Hint_Milk", HOLDERS["Milk"]["rest"], active=True),
        hint(ctx, "Hint_Egg1", HOLDERS["Egg1"]["rest"]),
        hint(ctx, "Hint_Egg2", HOLDERS["Egg2"]["rest"]),
        hint(ctx, "Hint_Fruit", HOLDERS["Fruit"]["rest"]),
        hint(ctx, "Hint_Mixer", MIXER_REST),
    ]
    fields = {
        "Items": [f"{ROOT}/Slot_Milk", f"{ROOT}/Slot_Egg1", f"{ROOT}/Slot_Egg2", f"{ROOT}/Slot_Fruit/FruitDish",
                  f"{ROOT}/HandMixer"],
        "DragItems": [f"{ROOT}/Slot_Milk/MilkJug", f"{ROOT}/Slot_Egg1/Egg1", f"{ROOT}/Slot_Egg2/Egg2",
                      f"{ROOT}/Slot_Fruit/FruitDish", f"{ROOT}/HandMixer"],
        "DragItems_Name": ["MilkJug", "Egg1", "Egg2", "FruitDish", "HandMixer"],
        "DragItem_TargetOjects": [f"{BOWL}/DropZone"],
        "CurrentDragItem_Pivot": f"{ROOT}/Pivot",
        "ItemsFaded_Indications": [f"{ROOT}/{h['name']}" for h in hints],
        "MainBowl": BOWL,
        "IceCreamBowl": f"{BOWL}/BowlBack",
        "IceCreamBowl_FrontImage": f"{BOWL}/BowlFront",
        "MainBowl_Ingredients": [f"{BOWL}/Ingredients/{n}" for n in
                                 ("Milk", "Yolk1", "Yolk2", "Sparkles", "FruitLayer", "HandMixerInBowl")],
        "Beater_OBJS": [f"{ROOT}/BeaterMachine", f"{ROOT}/BeaterMachine/Body", f"{ROOT}/BeaterMachine/Blades",
                        f"{ROOT}/BeaterMachine/HandHint"],
        "FruitBowl": f"{ROOT}/FruitBasket",
        "FruitSelection_Popup": f"{ROOT}/FruitPicker",
        "FruitItems_Sprites": [f"icecream/{n}_slice" for n in FRUITS],
        "SingleFruits_OBJS": singles,
        "EggBroken_Objects": [f"{ROOT}/BrokenEgg1", f"{ROOT}/BrokenEgg2"],
        "Salt": f"{ROOT}/Salt",
        "WaterJug": f"{ROOT}/WaterJug",
        "MainBowlIndication": f"{BOWL}/BowlGlow",
        "LoadingBarObj": names["loadingBar"],
        "Particles_DragItems": [f"{ROOT}/MilkStream"],
        "ItemSelection_Beater": "Canvas/BeaterSelection",
    }
    root = kit.screen(
        ROOT, names["station"], fields,
        comment=("milk, two eggs and the fruit go into the bowl one after another: each item becomes "
                 "touchable (or appears) only when the one before has landed, so a small child always "
                 "has one obvious next thing; the beater choice comes after the fruit"),
        tweens=[kit.tween("MixingModeCompleted", "moveLocal", [0, 0, 0], 0.2, relative=True)],
        children=[
            kit.obj("Table", pos=[0, -3.4], sprite=kit.sprite("kitchen/table", -50)),
            kit.obj("Salt", pos=[-6.6, -0.9], sprite=kit.sprite("icecream/salt", 6),
                    tweens=[kit.tween("ScaleOff_Salt", "scale", [0, 0], 0.4, ease="InBack")]),
            kit.obj("WaterJug", pos=[-7.7, -0.6], scale=[0.7, 0.7],
                    sprite=kit.sprite("icecream/milk_jug", 6, color=[0.7, 0.88, 1, 1]),
                    tweens=[kit.tween("ScaleOff_WaterJug", "scale", [0, 0], 0.4, ease="InBack")]),
            main_bowl(ctx, names),
            kit.obj("Pivot"),
            kit.obj("MilkStream", pos=[-2.1, 0.9], particles={
                "sprite": "icecream/glow", "color": [1, 1, 1, 1], "rate": 40, "burst": 4, "loop": True,
                "speed": 3.0, "life": 0.35, "size": 0.18, "direction": [0, -1, 0], "spread": 12}),
            milk(ctx, names),
            egg1,
            egg2,
            broken1,
            broken2,
            fruit_basket(ctx),
            dish,
            hand_mixer,
            beater_machine(ctx),
            *hints,
            names["picker"](ctx, names),
            # Next goes once pressed, so it does not stay behind the freezer selection that the
            # station's loading bar brings up over the station.
            kit.obj("NextButton", [6.6, -3.6], active=False, scale=[0.8, 0.8], sprite=kit.sprite("ui/btn_next", 70),
                    touch={"size": [2.2, 2.2], "onTap": [kit.call(ROOT, "NextButtonClicked"),
                                                         kit.set_active(f"{ROOT}/NextButton", False)]},
                    tweens=[kit.tween("Pulse", "scale", [0.9, 0.9], 0.5, loops=-1, loopKind="backAndForth",
                                      ease="InOutSine", autoPlay=True)]),
        ],
    )
    bursts = []
    return {"objects": [root], "ui": names["ui"](bursts), "bursts": bursts}


def icecream_screens(bursts):
    """The ice cream kitchen's bowl and beater selection screens and the station's loading bar."""
    return [
        bank.selection_screen("Bowl", [kit.set_active("Canvas/BowlSelection", False), kit.set_active(ROOT)], bursts),
        bank.selection_screen("Beater", [kit.call(ROOT, "SetCurrentBeater_ForMixingMode"),
                                         kit.call(ROOT, "PlayParticles_AfterBeaterSelected")], bursts),
        bank.loading_bar("MixingLoadingBar", next_object="Canvas/FreezerSelection"),
    ]


# The station's script classes and what else its kitchen gives it; the cake kitchen builds the
# same station with its twins, its own fruit popup and its own selection screens.
NAMES = {
    "station": "MixingMode_IceCreamMaking",
    "drag": "MixingMode_Drag_IceCreamMaking",
    "relay": "AnimationCompleted_IceCreamMaking",
    "fruitHolder": HOLDERS["Fruit"]["holder"],
    "loadingBar": "Canvas/MixingLoadingBar",
    "picker": fruit_picker,
    "ui": icecream_screens,
}
