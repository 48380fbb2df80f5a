"""The cake kitchen's first three steps, the screens it shares with the ice cream kitchen: fruit
choice and cutting, the bowl selection and the mixing station, built by the ice cream modules
with the cake twins' classes, the cake's fruit popup (closed by its own Next) and the cake's row
selection screens for the bowl and the beater."""

import kit
from icecream import fruit, mixing

from .bank import FRUITS, STEP_BAR

FRUIT_NAMES = {
    "screen": "FruitsCutting_CakeMaking",
    "pieces": "FruitCuttingScript",
    "button": "ItemSelection_FruitsCutting",
    "relay": "AnimationCompleted_CakeMaking",
    "next": "Canvas/BowlSelection",
}


# The picker's free fruits: their buttons have no lock and no reward badge, so a child with no ad
# to watch (offline, or no ad to fill the request) can still choose a fruit and go on; the others
# wait for a rewarded ad.
FREE_FRUITS = (1, 2, 3)


def fruit_popup(ctx, names):
    """The mixing bowl's fruit popup `FruitBowlSelection`; each button's name is its stored key."""
    root = mixing.ROOT
    popup = f"{root}/FruitPicker"
    panel = f"{popup}/Panel"
    buttons = []
    for i, name in enumerate(FRUITS):
        locked = i + 1 not in FREE_FRUITS
        buttons.append(kit.obj(
            f"CakeFruit_{name}",
            pos=[(i % 3 - 1) * 2.7, (1.0 if i < 3 else -1.5)],
            scale=[1.1, 1.1],
            sprite=kit.sprite("icecream/icon_frame", 2),
            touch=kit.touch([1.6, 1.6]),
            comment=None if i not in (0, len(FREE_FRUITS)) else (
                "locked until a rewarded ad has been shown for it; its name is its stored key" if locked
                else "free: it has no lock, so its first run makes its press the selection"),
            touchButton={"message": "ItemSelected"},
            scripts=[kit.script("FruitBowlSelection_CakeMaking", index=i + 1, Particle1="./Stars",
                                Particle2="./Juice")],
            children=mixing.picker_button_parts(name, locked),
        ))
    done = kit.world_button("NextButton", [3.6, -2.9], "ui/btn_next", popup, "NextButton_FruitItemClicked",
                            order=8, active=False, scale=[0.5, 0.5], size=[3.0, 3.0])
    picker = kit.script(
        "FruitBowlSelection",
        Items=[f"{panel}/CakeFruit_{n}" for n in FRUITS],
        FruitItems_OkButons=[f"{panel}/CakeFruit_{n}/Tick" for n in FRUITS],
        NextButton=f"{panel}/NextButton",
        rewardIcons=[None if i + 1 in FREE_FRUITS else f"{panel}/CakeFruit_{n}/Lock" for i, n in enumerate(FRUITS)],
    )
    hide = kit.tween("HideFruitSelectionPopup", "scale", [0, 0], 0.3, ease="InBack",
                     onComplete=[kit.set_active(popup, False), kit.set_active(f"{root}/Slot_Fruit/FruitDish"),
                                 kit.set_active(f"{root}/Hint_Fruit")])
    return mixing.picker_popup(
        picker, [kit.tween("Open", "scale", [0.85, 0.85], 0.45, ease="OutBack", autoPlay=True, **{"from": [0, 0]})],
        buttons + [done], tweens=[hide])


def cake_screens(bursts):
    bowl = kit.row_selection_screen("BowlSelection", "BowlSelection_CakeMaking",
                                    [f"icecream/bowl_{n}" for n in (1, 2, 3)], mixing.ROOT, False, "Pick a bowl")
    beater = kit.row_selection_screen("BeaterSelection", "BeaterSelection_CakeMaking",
                                      [f"icecream/beater_{n}" for n in (1, 2, 3)], None, False, "Pick a beater")
    del beater["scripts"][0]["fields"]["NextMode"]
    return [bowl, beater]


MIXING_NAMES = {
    "station": "MixingMode_CakeMaking",
    "drag": "MixingMode_Drag_CakeMaking",
    "relay": "AnimationCompleted_CakeMaking",
    "fruitHolder": [-12.5, -0.4],  # the dish lands at (10, 2) in it, over the bowl
    "loadingBar": STEP_BAR,
    "picker": fruit_popup,
    "ui": cake_screens,
}


def build(ctx):
    cutting = fruit.build(ctx, FRUIT_NAMES)
    station = mixing.build(ctx, MIXING_NAMES)
    return {"objects": cutting["objects"] + station["objects"],
            "ui": cutting.get("ui", []) + station.get("ui", [])}
