"""The freezing screen: the chosen freezer, whose door opens; the bowl of batter goes inside, On
starts a ten-second countdown, Off lights up a second after it, the chef walks off and Next goes
on through the loading bar to the wire puzzle. Also the freezer selection screen before it."""

import kit

from . import bank
from .bank import FRUITS

ROOT = "FreezingMode"
FREEZER_POS = [2.6, -0.2]
FREEZER_SCALE = 1.1
BOWL_REST = [-4.5, -1.6]  # where the mixing station left the bowl
SLOT = [2.85, -0.5]       # the bowl's holder: its landing position (-0.25, -0.6) is inside the freezer


def build(ctx):
    bowl_local = [round(BOWL_REST[0] - SLOT[0], 3), round(BOWL_REST[1] - SLOT[1], 3)]
    door = f"{ROOT}/Freezer/Door"
    layers = [
        kit.obj("BowlBack", sprite=kit.sprite("icecream/bowl_1", 15)),
        kit.obj("Batter", pos=[0, 0.3], scale=[0.95, 0.95], sprite=kit.sprite("icecream/batter_1", 17),
                # shown when the freezing is done; at the bowl's sorting orders inside the freezer
                children=[kit.obj("Frost", active=False, sprite=kit.sprite("icecream/frost", 53))]),
        kit.obj("BowlFront", sprite=kit.sprite("icecream/bowl_1_front", 20)),
        kit.obj("Shadow", pos=[0, -0.95], scale=[0.9, 0.2], sprite=kit.sprite("icecream/glow", 9, color=[0, 0, 0, 0.25])),
    ]
    bowl = kit.appliances.dragged_in("Bowl", bowl_local, 1.2, kit.touch([3.0, 2.0]), "FreezingMode_Drag_IceCreamMaking",
                                     "Freezer", [-0.25, -0.35, 0], 0.75, [kit.restart(door, "Close_FreezerDoor")],
                                     layers)
    freezer = kit.obj("Freezer", pos=FREEZER_POS, scale=[FREEZER_SCALE, FREEZER_SCALE],
                      sprite=kit.sprite("icecream/freezer_1", 50), children=[
        kit.obj("Inside", pos=[0, -0.3], scale=[1.1, 1.1], sprite=kit.sprite("icecream/glow", 0, color=[1, 1, 1, 0])),
        kit.voice_line("freeze", "(the freezer going cold)", name="FreezeSound"),
        kit.appliances.door(
            ROOT, "Freezer", "icecream/freezer_door_1", [4.6, 5.6], ([0.12, 1], "moveLocalX", -2.35),
            f"{ROOT}/Hint_Bowl", f"{ROOT}/BowlSlot/DoorClosedCover",
            # the shut freezer is heard going cold; once the cook has gone the door opens on the
            # frozen mix
            more_tweens=[kit.tween("Close_FreezerDoor", "scale", [1, 1], 0.45, ease="OutBack",
                                   onComplete=[kit.call(f"{ROOT}/Freezer/FreezeSound", "Say"),
                                               kit.call(ROOT, "Enable_FreezerOnButton")]),
                         kit.tween("Close_FreezerDoor", "moveLocalX", 0, 0.45, ease="OutBack"),
                         kit.tween("Show_FrozenMix", "scale", [0.12, 1], 0.5, ease="InOutQuad"),
                         kit.tween("Show_FrozenMix", "moveLocalX", -2.35, 0.5, ease="InOutQuad")],
            door_hint=f"{ROOT}/Hint_Door"),
    ])
    buttons = kit.appliances.switches(ROOT, "Freezer", FREEZER_POS[0] + 3.3, 1.3, -0.4)

    def arrow(name, pos, active=False):
        return kit.obj(name, active=active, pos=pos, scale=[0.6, 0.6],
                       sprite=kit.sprite("icecream/arrow_hint", 70),
                       tweens=[kit.tween("Bob", "moveLocalY", pos[1] + 0.3, 0.5, loops=-1, loopKind="backAndForth",
                                         ease="InOutSine", autoPlay=True)])

    hints = [
        arrow("Hint_Bowl", [BOWL_REST[0], BOWL_REST[1] + 1.9]),
        kit.obj("Hint_Inside", active=False, pos=[FREEZER_POS[0], FREEZER_POS[1] - 0.3], scale=[1.3, 1.3],
                sprite=kit.sprite("icecream/glow", 55, color=[0.7, 0.9, 1, 0.7])),
        arrow("Hint_On", [FREEZER_POS[0] + 3.3, 2.5]),
        # from below, where a hand comes from: an arrow above Off would lie on the On button; the
        # fingertip on the button's lower rim, short of the middle of its touch area
        kit.hand_hint("Hint_Off", [FREEZER_POS[0] + 3.3, -0.9], 70),
    ]
    # The first thing to do: the door's handle is tapped (the door hides this as it opens).
    door_hint = kit.hand_hint("Hint_Door", [FREEZER_POS[0] + 1.7, FREEZER_POS[1]], 70, active=True,
                              comment="tap the door")
    fields = {
        "DragItems": [f"{ROOT}/BowlSlot/Bowl"],
        "DragItems_Name": ["Bowl"],
        "DragItem_TargetOjects": [f"{ROOT}/Freezer/Inside"],
        "CurrentDragItem_Pivot": f"{ROOT}/BowlSlot/Pivot",
        "MainBowl_Ingredients": [f"{ROOT}/BowlSlot/Bowl/{o['name']}" for o in layers],
        "ItemsFaded_Indications": [f"{ROOT}/{h['name']}" for h in hints],
        "Freezer": f"{ROOT}/Freezer",
        "FreezerObjects": [door, f"{ROOT}/OnButton", f"{ROOT}/OffButton"],
        "Fruits_MixingAnims": [f"icecream/batter_{n}" for n in range(1, len(FRUITS) + 1)],
        **kit.appliances.clock_fields(ROOT),
        "LoadingObj": "Canvas/ModeLoadingBar",
        "IceCreamBowl": f"{ROOT}/BowlSlot/Bowl/BowlBack",
        "IceCreamBowl_FrontImage": f"{ROOT}/BowlSlot/Bowl/BowlFront",
    }
    parts = [freezer,
             kit.appliances.slot("BowlSlot", SLOT, bowl, bowl_local, [3.0, 2.0],
                                 "takes the touches on the bowl until the door is open, so it goes in through the door",
                                 cover_scale=[1.2, 1.2]),
             *buttons, *hints, door_hint,
             dict(kit.world_button("NextButton", [6.6, -3.6], "ui/btn_next", ROOT, "NextButtonClicked", active=False,
                                   scale=[0.8, 0.8], size=[2.2, 2.2]),
                  tweens=[kit.tween("Pulse", "scale", [0.9, 0.9], 0.5, loops=-1, loopKind="backAndForth",
                                    ease="InOutSine", autoPlay=True)])]
    root = kit.appliances.appliance_screen(
        ROOT, "FreezingMode_IceCreamMaking", fields,
        ("the door is tapped open, the bowl goes in and the door closes by itself; On lights up "
         "only then, so the child meets one control at a time"),
        parts, cook_at=[-7.2, -0.6],
        cook_then=[kit.set_active(f"{ROOT}/NextButton"), kit.set_active(f"{ROOT}/BowlSlot/Bowl/Batter/Frost"),
                   kit.restart(door, "Show_FrozenMix")])
    bursts = []
    clock = kit.appliances.clock_timer(leaves_with_countdown=True)
    ui = [
        bank.selection_screen("Freezer", [kit.call("MixingMode", "StartFreezing_Gameplay"),
                                          kit.set_active("MixingMode", False),
                                          kit.set_active("Canvas/FreezerSelection", False)], bursts),
        clock,
    ]
    return {"objects": [root], "ui": ui, "bursts": bursts}
