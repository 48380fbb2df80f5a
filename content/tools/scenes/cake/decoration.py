"""The decoration step and the eating that ends the kitchen: the creamed cake on its tray, two
category buttons (cream toppings piped by the topping machine, candies that drop onto the cake),
each opening a panel of four items of which two are free and two wait for a rewarded ad; then
tap to eat, an eat-again offer, and the second Next that ends the kitchen.

A free item has no lock and presses "WithoutAdsItemSelected" from the start, so a child with no ads
to watch (offline, or none to fill the request) can still put a cream and a candy on and finish the
kitchen. A locked item presses `ItemSelected`; its script hides the lock and switches the message
once the item is unlocked by its stored key (its object name) or the unlock switches."""

import kit

ROOT = "DecorationMode"
CAKE = f"{ROOT}/CakeSlot"
CAKE_SLOT = [-1.0, -0.4]
TRAY_POS = [-1.0, -2.1]
BITES_BEFORE_OFFER = 4
FREE_ITEMS = (1, 2)  # the others start locked behind a rewarded ad
ITEMS = 4
# What leaves the screen when eating begins (each has a "Leave" tween).
TOOLS = ("ToppingMachine", "CreamPanel", "CandyPanel", "CreamButton", "CandyButton", "Cover1", "Cover2")

CATEGORIES = [  # (button, picture, panel, item class, item object prefix, item pictures)
    ("CreamButton", "cake/category_cream", "CreamPanel", "CreamSelection_CakeDecoration", "CakeCreamTopping",
     "cake/topping_{}_a"),
    ("CandyButton", "cake/category_candy", "CandyPanel", "CandiesSelection_CakeDecoration", "CakeCandy",
     "cake/candies_{}"),
]


def leave_left():
    """The category buttons and their glows slide off to the left when eating begins."""
    return kit.tween("Leave", "moveLocalX", -11, 0.6, ease="InBack")


def category_button(n, name, picture):
    y = 1.6 - 2.6 * (n - 1)
    return kit.obj(
        name,
        pos=[-7.4, y],
        sprite=kit.sprite("icecream/icon_frame", 60),
        scale=[1.1, 1.1],
        touch=kit.touch([1.7, 1.7]) | {"onTap": [kit.call(ROOT, "MainCategorySelection", n)]},
        tweens=[kit.tween("Idle", "scale", [1.2, 1.2], 0.6, loops=-1, loopKind="backAndForth", ease="InOutSine",
                          autoPlay=True),
                leave_left()],
        children=[kit.obj("Picture", scale=[0.7, 0.7], sprite=kit.sprite(picture, 61))],
    )


def item(cls, prefix, picture, n):
    free = n in FREE_ITEMS
    # Two by two, the frames side by side and not over each other.
    x, y = (n - 1) % 2 * 3.3 - 1.65, 1.5 - (n - 1) // 2 * 3.2
    return kit.obj(
        f"{prefix}_{n}",
        pos=[x, y],
        comment=None if free else "locked until a rewarded ad has been shown for it; its name is its stored key",
        sprite=kit.sprite("icecream/icon_frame", 82),
        touch=kit.touch([1.6, 1.6]),
        touchButton={"message": "WithoutAdsItemSelected" if free else "ItemSelected"},
        scripts=[kit.script(cls, index=n, ButtonDownSprite="icecream/icon_frame_selected",
                            ButtonUPSprite="icecream/icon_frame")],
        children=[
            kit.obj("Lock", active=not free, pos=[0.45, 0.45], scale=[0.45, 0.45], sprite=kit.sprite("cake/lock", 85)),
            kit.obj("Picture", scale=[0.3, 0.3], sprite=kit.sprite(picture.format(n), 83)),
        ],
    )


def panel(name, cls, prefix, picture):
    return kit.obj(name, active=False, pos=[5.6, 0.2], sprite=kit.sprite("ui/popup_panel", 80), scale=[0.55, 0.55],
                   tweens=[kit.tween("Open", "scale", [0.55, 0.55], 0.35, ease="OutBack", autoPlay=True,
                                     **{"from": [0, 0]}),
                           kit.tween("Leave", "moveLocalX", 14, 0.6, ease="InBack")],
                   children=[dict(item(cls, prefix, picture, n), scale=[1.8, 1.8]) for n in range(1, ITEMS + 1)])


def eating(ctx):
    mask = ctx.template(kit.obj("BiteMark", comment="one bite out of the decorated cake",
                                mask={"radius": 0.5, "cuts": CAKE}))
    text = {"size": 76, "color": [0.55, 0.2, 0.35, 1]}
    canvas = kit.obj("EatCanvas", canvas={"order": 5}, children=[
        kit.obj("TapToEatText", active=False, pos=[0, 420], size=[700, 110], text=dict(text, text="Tap to eat!"),
                tweens=[kit.tween("ShowText", "scale", [1, 1], 0.5, ease="OutBack", **{"from": [0, 0]})]),
        # Above the cake's left side, where the category buttons were.
        kit.obj("EatAgainText", active=False, pos=[-440, 300], size=[520, 300], image={"sprite": "ui/panel_small"},
                tweens=[kit.tween("ShowText", "scale", [1, 1], 0.5, ease="OutBack", **{"from": [0, 0]})],
                children=[
                    kit.obj("Label", pos=[0, 60], size=[480, 100], text=dict(text, text="Eat again?", size=64)),
                    kit.obj("EatAgainButton", pos=[0, -60], size=[130, 130], image={"sprite": "ui/btn_replay"},
                            button={"onPress": [kit.call(f"{ROOT}/TapToEat/Eater", "EatAginButtonClciked")]}),
                ]),
    ])
    done = kit.obj("DoneButton", active=False, pos=[6.6, -3.4], scale=[0.8, 0.8], sprite=kit.sprite("ui/btn_next", 90),
                   touch=kit.touch([2, 2]) | {"onTap": [kit.call(ROOT, "NextButtonClicked_2_DecorationMode")]},
                   tweens=[kit.pulse([0.9, 0.9], 0.5)])
    eater = kit.obj(
        "Eater",
        pos=[CAKE_SLOT[0], CAKE_SLOT[1] + 0.3],
        comment=f"taps on the cake bite it; the offer to eat again comes after {BITES_BEFORE_OFFER} bites",
        touch=kit.touch([4.6, 3.4]),
        scripts=[kit.script("TapToEatScript_CakeMaking", Mask=mask, TapToEatText=f"{ROOT}/TapToEat/EatCanvas/TapToEatText",
                            EatAgainText=f"{ROOT}/TapToEat/EatCanvas/EatAgainText", index=BITES_BEFORE_OFFER)],
        children=[kit.obj(f"BiteSpot{i + 1}", pos=p) for i, p in
                  enumerate([[-1.2, 0.4], [1.1, 0.5], [0, 0.9], [-0.4, -0.6], [0.8, -0.4]])],
    )
    # The decorating tools leave as eating begins: the piping bag up, the panels off to the right,
    # the category buttons off to the left, so only the cake is left to tap.
    leaving = [kit.restart(f"{ROOT}/{name}", "Leave") for name in TOOLS]
    return kit.obj("TapToEat", active=False,
                   tweens=[kit.tween("ShowDone", "scale", [1, 1], 3, autoPlay=True, onStart=leaving,
                                     onComplete=[kit.set_active(f"{ROOT}/TapToEat/DoneButton", True)])],
                   children=[eater, canvas, done])


def build(ctx):
    cake = kit.obj("CakeSlot", pos=CAKE_SLOT, children=[
        kit.obj("Creamed", pos=[0.07, 0.36], sprite=kit.sprite("cake/creamed_round_0", 20)),
        kit.obj("ToppingLower", active=False, pos=[0.07, 0.5], sprite=kit.sprite("cake/topping_1_b", 22),
                tweens=[kit.tween("Animate", "scale", [1, 1], 0.4, ease="OutBack", **{"from": [0.6, 0.6]})]),
        kit.obj("ToppingUpper", active=False, pos=[0.07, 0.5], sprite=kit.sprite("cake/topping_1_a", 23),
                tweens=[kit.tween("Animate", "scale", [1, 1], 0.4, ease="OutBack", **{"from": [0.6, 0.6]})]),
        kit.obj("Candies", active=False, pos=[0.07, 0.5], sprite=kit.sprite("cake/candies_1", 24),
                tweens=[kit.tween("Animate", "scale", [1, 1], 0.3, ease="OutBack", **{"from": [0.8, 0.8]}),
                        kit.tween("PlayAnim", "moveLocalY", 0.5, 0.6, ease="OutBounce", **{"from": [0, 2.2, 0]})]),
    ])
    buttons = [category_button(n, name, picture) for n, (name, picture, *_rest) in enumerate(CATEGORIES, start=1)]
    covers = [kit.obj(f"Cover{n}", pos=[-7.4, 1.6 - 2.6 * (n - 1)], scale=[1.4, 1.4],
                      sprite=kit.sprite("icecream/glow", 59, color=[1, 0.95, 0.6, 0.8]), tweens=[leave_left()])
              for n in (1, 2)]
    panels = [panel(p, cls, prefix, picture) for (_b, _p, p, cls, prefix, picture) in CATEGORIES]
    machine = kit.obj("ToppingMachine", pos=[CAKE_SLOT[0], 6.5], scale=[0.9, 0.9],
                      sprite=kit.sprite("cake/topping_machine", 70),
                      scripts=[kit.script("ShakeEffect_CakeDecoration")],
                      tweens=[kit.tween("Move_ToppingMachine", "moveLocalY", 2.6, 0.5, ease="OutBack",
                                        **{"from": [CAKE_SLOT[0], 6.5, 0]}),
                              kit.tween("Scale_ToppingMachine", "scale", [1.0, 0.8], 0.2, loops=4,
                                        loopKind="backAndForth", delay=0.5),
                              kit.tween("Leave", "moveLocalY", 7.5, 0.5, ease="InBack")])
    bursts = [kit.burst(f"Burst{i}", [CAKE_SLOT[0] + (i - 2.5) * 0.6, 0.8], None, count=20 + 2 * i) for i in range(6)]
    next_button = dict(kit.world_button("NextButton", [6.6, -3.6], "ui/btn_next", ROOT,
                                        "NextButtonClicked_DecorationMode", active=False, order=90,
                                        scale=[0.8, 0.8], size=[2.2, 2.2]),
                       tweens=[kit.pulse([0.9, 0.9], 0.5)])
    fields = {
        "MainCategoryButtons": [f"{ROOT}/{b['name']}" for b in buttons],
        "FadeImages_MainCategoryButtons": [f"{ROOT}/{c['name']}" for c in covers],
        "SubCategoryPopups": [f"{ROOT}/{p['name']}" for p in panels],
        "BakedCakeObjects": [CAKE, f"{CAKE}/Creamed", f"{CAKE}/ToppingLower", f"{CAKE}/ToppingUpper", f"{CAKE}/Candies"],
        "RoundToppingCake_Sprites": [f"cake/creamed_round_{c}" for c in range(4)],
        "HeartToppingCake_Sprites": [f"cake/creamed_heart_{c}" for c in range(4)],
        "StarToppingCake_Sprites": [f"cake/creamed_star_{c}" for c in range(4)],
        "CreamTopping_Sprites": [f"cake/topping_{n}_a" for n in range(1, ITEMS + 1)],
        "CreamTopping_Sprites2": [f"cake/topping_{n}_b" for n in range(1, ITEMS + 1)],
        "Candies_Sprites": [f"cake/candies_{n}" for n in range(1, ITEMS + 1)],
        "ToppingMachine": [f"{ROOT}/ToppingMachine"],
        "Tray_Objs": [f"{ROOT}/TrayGroup", f"{ROOT}/TrayGroup/Tray"],
        "TraySprites": [f"cake/tray_{n}" for n in range(1, 4)],
        "NextButton": f"{ROOT}/NextButton",
        "TapToEat": f"{ROOT}/TapToEat",
        "DecoreParticles": [f"{ROOT}/Bursts/Burst{i}" for i in range(6)],
    }
    root = kit.screen(
        ROOT, "CakeDecoration", fields,
        comment=("the cake waits on its tray; a glow marks each category until it is opened, and while a "
                 "panel is open only its own category button stays lit. Next comes once the cake has a cream "
                 "topping and candies"),
        children=[
            kit.obj("Table", pos=[0, -3.4], sprite=kit.sprite("kitchen/table", -50)),
            kit.obj("TrayGroup", pos=TRAY_POS, children=[kit.obj("Tray", sprite=kit.sprite("cake/tray_1", 10))]),
            cake,
            machine,
            *covers,
            *buttons,
            *panels,
            kit.obj("Bursts", children=bursts),
            next_button,
            eating(ctx),
        ],
    )
    return {"objects": [root], "ui": []}
