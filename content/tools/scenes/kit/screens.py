"""Whole screens every kitchen and shop uses: the loading bar, the level-complete popup, the
reward-locked tool selection screens in their two layouts, and the ad singletons on test units.

All of them are user-interface trees for the scene's canvas (paths start with "Canvas/"),
except `ads_singletons`, which are root objects.
"""

from .objects import burst, call, image, obj, pulse, restart, script, set_active, tween, ui_button, voice

SCREEN = [1920, 1080]


def bar_track():
    """The frame and the fill ("Fill", a filled image from the left) of a loading bar."""
    return [
        obj("Frame", [0, -330], image=image("ui/bar_frame", False), size=[900, 80]),
        obj("Fill", [0, -330], size=[880, 60],
            image={"sprite": "ui/bar_fill", "filled": True, "fill": 0, "touchable": False}),
    ]


COVERS = "covers the screen (and catches touches) while the bar fills"


def loading_screen(name, scripts, comment=COVERS, **keys):
    """A hidden full-screen cover with a loading bar, driven by `scripts` (and `keys`, e.g. an
    animator)."""
    screen = {"name": name, "active": False, "size": SCREEN, "image": image("ui/loading_bg"), "comment": comment,
              "scripts": scripts}
    screen.update(keys)
    screen["children"] = bar_track()
    return screen


def loading_bar(name, script_name, speed=None, next_object=None, active=False, scene=None, comment=COVERS):
    """A full-screen loading bar of class `script_name`: fills at `speed` per second (the
    script's default without one), then loads the scene named `scene` or shows `next_object`."""
    fields = {"imageComp": "./Fill"}
    if scene:
        fields["LoadNextScene"] = scene
    if speed is not None:
        fields["speed"] = speed
    if next_object:
        fields["Active_NextObject"] = next_object
    bar = loading_screen(name, [script(script_name, **fields)], comment)
    bar["active"] = active
    return bar


def _star(name, x, y, size, duration):
    return {"name": name, "pos": [x, y], "image": image("ui/star", False), "size": [size, size],
            "tweens": [pulse([1.12, 1.12], duration)]}


HOME = "HomeButton"
# The home control's place: the top left corner, where no banner is placed (they sit at the top
# centre and the bottom corners), clear of the screen's edge; a touch area of 150 canvas pixels is
# twice the size of a fingertip on the smallest supported screen.
HOME_POS, HOME_SIZE = [-840, 430], 150


def home_control(calls=None):
    """The house button "HomeButton" of every kitchen and shop screen: its `HomeControl` leaves
    through the scene's loading bar to the mode selection. A scene whose own controller has the
    home operation gives its `calls` instead. Goes in the canvas before the level-complete popup
    and the loading bar, so that both are drawn over it."""
    if calls is None:
        return ui_button(HOME, HOME_POS, [HOME_SIZE, HOME_SIZE], "ui/btn_home", [call(".", "GoHome")],
                         scripts=[script("HomeControl")])
    return ui_button(HOME, HOME_POS, [HOME_SIZE, HOME_SIZE], "ui/btn_home", calls)


POPUP = "Canvas/Level_completepop"

# The popup's scene buttons: (object, picture, operation of `Level_completepop`).
POPUP_BUTTONS = [
    ("IceCreamButton", "ui/btn_icecream", "Click_icreambtn"),
    ("CakeButton", "ui/btn_cake", "Click_cakebtn"),
    ("BurgerButton", "ui/btn_burger", "Click_Burgerbtn"),
    ("ShoppingButton", "ui/btn_shop", "Click_shoppinggbtn"),
    ("PizzaButton", "ui/btn_pizza", "Click_Pizzabutton"),
]


def _popup_button(name, x, y, sprite_id, op, size=180):
    return ui_button(name, [x, y], [size, size], sprite_id, [call(POPUP, op)])


def level_complete_popup():
    """The level-complete popup "Level_completepop": three stars, a button per scene and Replay;
    hidden until the last screen shows it."""
    replay = _popup_button("ReplayButton", 0, -210, "ui/btn_replay", "Replay", 200)
    replay["tweens"] = [pulse([1.08, 1.08], 0.6)]
    buttons = [_popup_button(name, -380 + 190 * i, 20, picture, op)
               for i, (name, picture, op) in enumerate(POPUP_BUTTONS)]
    return {
        "name": "Level_completepop",
        "active": False,
        "comment": "level-complete popup, hidden until the kitchen's last screen shows it",
        "size": SCREEN,
        "image": {"sprite": "ui/loading_bg", "color": [0, 0, 0, 0.45]},
        "scripts": [{"type": "Level_completepop"}],
        "children": [
            {"name": "Panel", "pos": [0, 0], "image": {"sprite": "ui/popup_panel"}, "size": [1000, 700]},
            _star("Star1", -150, 250, 120, 0.5),
            _star("Star2", 0, 270, 150, 0.65),
            _star("Star3", 150, 250, 120, 0.8),
            *buttons,
            replay,
        ],
    }


# --- tool selection screens -----------------------------------------------------------------------


def _scale_tween(tween_id, to, duration, ease, frm=None):
    t = tween(tween_id, "scale", to, duration, ease=ease)
    if frm is not None:
        t["from"] = frm
    return t


def _scale_on_off(on_id, off_id, on_from=None):
    """The pair of tweens that scale a panel in (from nothing) and out again."""
    return [_scale_tween(on_id, [1, 1], 0.5, "OutBack", frm=[0, 0] if on_from is None else on_from),
            _scale_tween(off_id, [0, 0], 0.35, "InBack")]


def preview_selection_screen(kind, tool, hand_over, bursts, choice_clip, reward_clip, scripts=True):
    """A tool screen "Canvas/{kind}Selection" in the preview layout: a big picture of the tool, a
    row of three icons (2 and 3 behind reward badges), ticks, and Next.

    `tool` gives the selection `script`, the three `sprites`, the picture's `size`, its entrance
    tween `moveIn` (an id starting with "MoveIn" slides in, any other scales in) and, for a tool
    drawn in two layers, the `front` sprites. `hand_over` are the calls made once Next's hiding
    tweens have played; `bursts` collects the world particle objects (under the root
    "SelectionBursts") the screen plays. Without `scripts` (a
    scene for layout checks) the icons only show Next and Next only hands over."""
    root = f"Canvas/{kind}Selection"
    icons = []
    for n in (1, 2, 3):
        children = [
            obj("Picture", size=[150, 150], image=image(tool["sprites"][n - 1], False)),
            obj("Tick", [70, 70], active=False, size=[70, 70], image=image("ui/tick", False)),
        ]
        press = [call(root, "IconzButtonClicked", n)] if scripts else [set_active(f"{root}/NextButton", True)]
        icon = obj(f"Icon{n}", [(n - 2) * 280, 0], size=[190, 190], image=image("icecream/icon_frame"),
                   button={"onPress": press}, children=children)
        if n > 1:
            icon["button"]["enabled"] = False
            reward = [call(root, f"RewarVideoAdButtonClicked_Icon{n}")] if scripts else []
            children.append(obj("Reward", [0, 0], size=[150, 150], image=image("ui/reward_badge"),
                                button={"onPress": reward}))
        icons.append(icon)
    move_in = tool["moveIn"]
    main_item = obj("MainItem", [0, 130], size=tool["size"], image=image(tool["sprites"][0], False), tweens=[
        {"id": move_in, "kind": "anchorMove", "from": [0, 900], "to": [0, 130], "duration": 0.6, "ease": "OutBack"}
        if move_in.startswith("MoveIn")
        else _scale_tween(move_in, [1, 1], 0.5, "OutBack", frm=[0, 0]),
        _scale_tween("ScaleOff_MainItem", [0, 0], 0.35, "InBack"),
    ])
    if "front" in tool:
        main_item["children"] = [obj("Door", size=tool["size"], image=image(tool["front"][0], False))]
    bursts.append(burst(f"{kind}Burst", [0, 1.2], [1, 0.85, 0.3, 1], count=30, speed=4))
    for n in (2, 3):
        bursts.append(burst(f"{kind}RewardBurst{n}", [(n - 2) * 2.8, -3.3], [0.6, 0.9, 1, 1]))
    fields = {
        "MainItem": f"{root}/MainItem",
        "MainItem_Sprites": tool["sprites"],
        "SelectionPopup": f"{root}/SelectionPopup",
        "Iconz_Objs": [f"{root}/SelectionPopup/Icon{n}" for n in (1, 2, 3)],
        "RewardIconz_Objs": [f"{root}/SelectionPopup/Icon{n}/Reward" for n in (2, 3)],
        "RewardIconzParticles_Objs": [f"SelectionBursts/{kind}RewardBurst{n}" for n in (2, 3)],
        "Ok_Buttons": [f"{root}/SelectionPopup/Icon{n}/Tick" for n in (1, 2, 3)],
        "Particle": f"SelectionBursts/{kind}Burst",
        # The screen's own sound objects, not entries of the sound bank: on a replay of the kitchen
        # the scene's copy of the bank gives way to the one kept from the first visit, and
        # references into it would point at destroyed objects.
        "ParticleSound": f"{root}/ChoiceSound",
        "RewardSound": f"{root}/RewardSound",
        "NextButton": f"{root}/NextButton",
    }
    if "front" in tool:
        fields["MainItemFront"] = f"{root}/MainItem/Door"
        fields["MainItemFront_Sprites"] = tool["front"]
    next_calls = [call(root, "NextButtonClicked") if scripts else set_active(f"{root}/NextButton", False),
                  restart(root, "HandOver")]
    return obj(
        f"{kind}Selection",
        active=False,
        size=SCREEN,
        tweens=[{"id": "HandOver", "kind": "moveLocal", "to": [0, 0, 0], "relative": True, "duration": 0.45,
                 "onComplete": hand_over}],
        children=[
            obj("Shade", size=SCREEN, image=image("ui/loading_bg", color=[1, 1, 1, 0.55])),
            voice("ChoiceSound", choice_clip),
            voice("RewardSound", reward_clip),
            main_item,
            # the icons' row clear of a bottom banner
            obj("SelectionPopup", [0, -290], size=[960, 280], image=image("ui/panel_small"),
                tweens=_scale_on_off("ScaleOn_IconzBG", "ScaleOff_IconzBG"), children=icons),
            obj("NextButton", [760, -330], active=False, size=[200, 200], image=image("ui/btn_next"),
                button={"onPress": next_calls}, tweens=[pulse([1.1, 1.1], 0.5)]),
        ],
        scripts=[script(tool["script"], **fields)] if scripts else None,
    )


ICON_X = [-280, 0, 280]
ICON_Y = -40
ICON_X_FOUR = [-390, -130, 130, 390]  # the cake cream screen's four icons


def row_selection_screen(name, script_name, icons, next_mode, active, title, extra_children=(),
                         extra_fields=None, effects="Effects"):
    """A tool screen "Canvas/{name}" in the row layout: a title, three (or four) slots with icons
    (icon 1 touchable), reward badges over the corners of the others, and a Next button that hands
    over to `next_mode`. The burst and the two sounds are the objects Sparkle, ChoiceSound and
    RewardSound under the root `effects`."""
    path = "Canvas/" + name
    children = [obj("Title", [0, 300], size=[1200, 120], text={"text": title, "size": 72}),
                obj("Bar", [0, ICON_Y], size=[900, 300], image=image("ui/selection_bar", False))]
    count = len(icons)
    xs = ICON_X if count == 3 else ICON_X_FOUR
    for n in range(1, count + 1):
        children.append(obj(f"Slot{n}", [xs[n - 1], ICON_Y], size=[220, 220],
                            image=image("ui/icon_slot", False)))
    for n in range(1, count + 1):
        children.append(obj(f"Icon{n}", [xs[n - 1], ICON_Y], size=[170, 170], image=image(icons[n - 1]),
                            button={"enabled": n == 1, "onPress": [call(path, "IconzButtonClicked", n)]}))
    for n in range(2, count + 1):
        children.append(obj(f"Reward{n}", [xs[n - 1] + 70, ICON_Y + 70], size=[100, 100],
                            image=image("ui/reward_badge"),
                            button={"onPress": [call(path, f"RewarVideoAdButtonClicked_Icon{n}")]}))
    # Next sits above the bottom edge's band, clear of a bottom banner (125 pixels tall).
    children.append(obj("Next", [0, -300], active=False, size=[180, 180], image=image("ui/btn_next"),
                        button={"onPress": [call(path, "NextButtonClicked")]}))
    children.extend(extra_children)
    fields = {
        "MainItems": [f"./Icon{n}" for n in range(1, count + 1)],
        "RewardIconz_Objs": [f"./Reward{n}" for n in range(2, count + 1)],
        "Buttons_Objs": [f"./Slot{n}" for n in range(1, count + 1)],
        "SelectedImage_Button": "ui/icon_slot_selected",
        "NotSelectedImage_Button": "ui/icon_slot",
        "Particle": f"{effects}/Sparkle",
        "ParticleSound": f"{effects}/ChoiceSound",
        "RewardSound": f"{effects}/RewardSound",
        "NextButton": "./Next",
        "NextMode": next_mode,
    }
    fields.update(extra_fields or {})
    return obj(name, active=active, size=SCREEN, children=children, scripts=[script(script_name, **fields)])


# --- singletons -------------------------------------------------------------------------------------

TEST_AD_UNITS = {"Intersitial": "unit/inter", "SmallBanner_1_Medium_Ecpm": "unit/banner1",
                 "SmallBanner_2_Medium_Ecpm": "unit/banner2", "MediumBanner_Medium_Ecpm": "unit/mrec",
                 "RewardedVideo": "unit/rewarded", "RewardedInt": "unit/rewardedint"}


# Who the ads are for: young children. Every ad request says so (child-directed, under the age of
# consent, rated G at most, not personalised).
CHILDREN_AUDIENCE = {"TagForChildDirectedTreatment": True, "TagForUnderAgeOfConsent": True,
                     "MaxAdContentRating": "G", "NonPersonalizedAds": True}


def ads_singletons():
    """The ad manager on test units (so rewards really play), the consent manager for players under the
    age of consent (no form; full-screen ads wait until it has the status) and the interstitial singleton."""
    return [obj("QorAdmobAdsManager", comment="the ad manager on test units, so rewards really play",
                scripts=[script("QorAdmobAdsManager", EnableTestModeAds=True, banner1="Top", banner2="Bottom",
                                TestAdmob_Ads_ID=TEST_AD_UNITS, Audience=CHILDREN_AUDIENCE)]),
            obj("GDPR_QorManager", scripts=[script("GDPR_QorManager", TagForUnderAgeOfConsent=True)]),
            obj("showAD", scripts=[script("showAD")])]


def grown_up_gate():
    """The grown-up gate: a root object with its own canvas over everything else. Its dialog covers the
    screen (taking every touch), names four digits in words and has a keypad of digit pictures and a
    close button. Every scene with a control that opens an address carries one."""
    gate = "GrownUpGate"
    keys = [obj(f"Key{d}", [-300 + 150 * (i % 5), -40 - 150 * (i // 5)], size=[130, 130], image=image("ui/icon_slot"),
                button={"onPress": [call(gate, "KeyPressed", d)]},
                children=[obj("Digit", size=[130, 130], text={"text": str(d), "size": 84})])
            for i, d in enumerate([1, 2, 3, 4, 5, 6, 7, 8, 9, 0])]
    panel = obj("Panel", size=[1000, 760], image=image("ui/popup_panel"), children=[
        obj("Prompt", [0, 230], size=[900, 100], text={"text": "", "size": 54}),
        obj("Entered", [0, 120], size=[600, 80], text={"text": "", "size": 64}),
        *keys,
        ui_button("Close", [440, 320], [120, 120], "ui/btn_close", [call(gate, "CloseButtonClicked")]),
    ])
    dialog = obj("Dialog", active=False, size=SCREEN, image=image("ui/loading_bg", color=[0, 0, 0, 0.6]),
                 children=[panel, voice("Voice", "voice_ask_grown_up")])
    return obj(gate, comment="stands between the child and every address the game opens", canvas={"order": 150},
               scripts=[script("GrownUpGate", Dialog="./Dialog", Prompt="./Dialog/Panel/Prompt",
                               Entered="./Dialog/Panel/Entered", Voice="./Dialog/Voice", TimeoutSeconds=20)],
               children=[dialog])

