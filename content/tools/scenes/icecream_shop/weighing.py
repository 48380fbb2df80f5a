"""The weighing station `IceCream_WeightMode`: the thirteen goods on the counter, the scale with its
plate, counting display and the product keypad (a key per good, its price per kilogram under
it), the weight label, the trolley, and the Skip (rewarded) and Next buttons."""

import kit
from kit import call, event, obj, restart, script, set_active, sprite, touch, track, tween, world_button

from .shop import GOODS, bursts, customer, hand, ui_pos

ROOT = "IceCream_WeightMode"
SCALE = [0.4, -1.6]
PLATE = [0.4, 0.45]
TROLLEY = [6.2, -2.5]
KEYS_AT = [2.8, 2.8]
KEY_STEP = 1.05
PER_KG = [2, 3, 5, 6, 6, 5, 4, 6, 5, 3, 4, 4, 3]


def counter_place(i):
    row, col = divmod(i, 7)
    return [-8.2 + col * 1.0 + row * 0.5, -0.35 - row * 2.0]


def key_place(i):
    row, col = divmod(i, 5)
    return [KEYS_AT[0] + col * KEY_STEP, KEYS_AT[1] - row * KEY_STEP]


def good(i):
    name, pic, _, weight, _, scale = GOODS[i]
    path = f"{ROOT}/Goods/Weigh{name}"
    return obj(f"Weigh{name}", counter_place(i), scale=[scale * 0.75, scale * 0.75], sprite=sprite(pic, 10),
               touch=touch([1.7, 1.7]),
               scripts=[dict(script("RecieptButton_Script", ReciptButton_Obj=f"{ROOT}/Keypad/Key{i + 1}",
                                    HandIndication=f"{ROOT}/KeyHands/KeyHand{i + 1}", BarCode="./BarCode",
                                    PriceText=f"Canvas/WeighLabels/Weight{i + 1}",
                                    ItemInTrolly=f"{ROOT}/Trolly/InTrolly_{name}", CurrentItem_Wieght=weight),
                             enabled=False),
                        script("IceCream_WeightModeDrag")],
               tweens=[tween("Move_Item", "move", PLATE + [0], 0.45, ease="OutQuad",
                             onComplete=[call(ROOT, "Enable_ScoreScript")])],
               children=[obj("BarCode", [0, -0.45], active=False, sprite=sprite("shop/barcode", 11),
                             tweens=[tween("Appear", "scale", [1, 1], 0.35, ease="OutBack", autoPlay=True,
                                           **{"from": [0, 0]},
                                           onComplete=[call(ROOT, "AddDragAgain_CurrentDragItem")])])])


def key(i):
    name, pic = GOODS[i][0], GOODS[i][1]
    return obj(f"Key{i + 1}", key_place(i), sprite=sprite("shop/key", 50),
               touch={"size": [1.1, 1.1], "enabled": False,
                      "onTap": [call(ROOT, "Item_ButtonIconClicked", i + 1)]},
               scripts=[script("ItemsPriceList", PriceList=PER_KG, Perkg_Text=f"Canvas/WeighLabels/PerKg{i + 1}",
                               Button_ItemNumber=i + 1)],
               tweens=[tween("ColorAnimation", "fade", 0.45, 0.4, loops=-1, loopKind="backAndForth",
                             ease="InOutSine")],
               children=[obj("Icon", [0, 0.08], scale=[0.38, 0.38], sprite=sprite(pic, 51))])


def trolley():
    copies = [obj(f"InTrolly_{g[0]}", [-0.9 + (i % 7) * 0.45 + (i // 7) * 0.25, 0.75 + (i // 7) * 0.3],
                  active=False, scale=[0.36, 0.36], sprite=sprite(g[1], 11 - i // 7),
                  scripts=[script("ItemsData_Trolly", PriceText=f"Canvas/WeighLabels/Weight{i + 1}")],
                  tweens=[tween("Appear", "scale", [0.38, 0.38], 0.3, ease="OutBack", autoPlay=True,
                                **{"from": [0, 0]},
                                onComplete=[set_active(f"{ROOT}/NextButton"), call(ROOT, "BasketEffect")])])
              for i, g in enumerate(GOODS)]
    zone = obj("TrollyZone", [0.35, 0.45], touch=touch([3.0, 1.4], trigger=True),
               scripts=[script("IceCreamWeight_CollisionScript")])
    return obj("Trolly", TROLLEY, children=[obj("Basket", sprite=sprite("shop/trolley", 12)), zone] + copies)


def label(scene):
    scene.clip("WeightTag", 1.8, [track("", "scale", [[0, [0, 0, 1]], [0.3, [1.1, 1.1, 1]], [0.45, [1, 1, 1]], [1.5, [1, 1, 1]],
                                                     [1.8, [0, 0, 1]]])],
               [event(0.15, "PlayTagSound"), event(0.5, "Set_WeightTagText"),
                event(1.8, "WeightTag_AnimationCompleted")])
    return obj("WeightTag", ui_pos([SCALE[0] + 1.6, SCALE[1] + 3.4]), active=False, size=[320, 180],
               image=kit.image("shop/weight_tag", False),
               animator={"states": {"Show": "WeightTag"}, "default": "Show"},
               scripts=[script("ObjectAnimationCompleted")],
               children=[obj("TagText", [10, 0], size=[240, 120], sortingGroup={"order": 21},
                             text={"text": "", "size": 72})])


def ui(scene):
    display = obj("Display", ui_pos([SCALE[0] - 1.1, SCALE[1] - 0.25]), size=[200, 90],
                  text={"text": "0", "size": 70, "color": [0.4, 1, 0.5, 1]},
                  scripts=[{"type": "ScoreScript", "enabled": False, "fields": {"Weight_Text": "."}}])
    weights = [obj(f"Weight{i + 1}", ui_pos([counter_place(i)[0], counter_place(i)[1] - 0.95]), size=[120, 50],
                   text={"text": "", "size": 36}) for i in range(len(GOODS))]
    per_kg = [obj(f"PerKg{i + 1}", ui_pos([key_place(i)[0], key_place(i)[1] - 0.38]), size=[100, 36],
                  text={"text": "", "size": 26}) for i in range(len(GOODS))]
    return obj("WeighLabels", active=False, comment="the texts of the weighing station, shown with it",
               children=[display, label(scene)] + weights + per_kg)


def build(scene):
    root = obj(ROOT, active=False, comment="the weighing station: each good weighed and put in the trolley",
               scripts=[script(
                   ROOT, CurrentDrag_Pivot="./DragPivot", CurrentDrag_Pivot2="./DragPivot2",
                   DragItems_Name=[f"Weigh{g[0]}" for g in GOODS],
                   DragItem_TargetOjects=["./Scale/ScaleZone"],
                   DraggedItemPosition_WeightMachine=[-1.7, 1.7],
                   WeightMachine_Objects=["./Scale", "./Scale/Plate", "Canvas/WeighLabels/Display", "./Keypad",
                                          "Canvas/WeighLabels/WeightTag", "Canvas/WeighLabels/WeightTag/TagText"],
                   TrollyCollider_Obj="./Trolly", CharacterObj="./Customer",
                   IconzButtons_WeightMachine=[f"./Keypad/Key{i + 1}" for i in range(len(GOODS))],
                   HandIndications=["./Hands/ToTrolley", "./Hands/ToTrolley2", "./Hands/ToScale"],
                   Sounds=["./Sounds/Tag", "./Sounds/BarCode"],
                   NewParticles=["./Bursts/Trolley", "./Bursts/Spare", "./Bursts/Final"],
                   WeightButton_Particles=[f"./Keypad/KeyBurst{i + 1}" for i in range(len(GOODS))],
                   NextButton_WeightMode="./NextButton", SkipButton_WeightMode="./SkipButton")],
               tweens=[tween("Appear", "scale", [1, 1], 0.01, autoPlay=True,
                             onComplete=[set_active("Canvas/WeighLabels"),
                                         call("ShoppingSoundManager", "WeightStufff_sound")])],
               children=[
                   obj("DragPivot"), obj("DragPivot2"),
                   obj("Counter", [-4.6, -2.9], scale=[1.1, 1.0], sprite=sprite("shop/checkout", 2)),
                   obj("Shelf", [-5.1, -1.1], scale=[7.0, 0.3], sprite=sprite("shop/key", 3, color=[0.79, 0.54, 0.34, 1])),
                   customer(scene, "Customer", [-7.3, 2.3], scale=0.55),
                   obj("Scale", SCALE, sprite=sprite("shop/scale", 5), children=[
                       obj("Plate", [PLATE[0] - SCALE[0], 1.4], sprite=sprite("shop/plate", 6)),
                       obj("ScaleZone", [PLATE[0] - SCALE[0], 2.2], scale=[1.6, 1.3],
                           sprite=sprite("shop/glow", 0, color=[1, 1, 1, 0]))]),
                   obj("Keypad", children=[key(i) for i in range(len(GOODS))] +
                       bursts([(f"KeyBurst{i + 1}", key_place(i)) for i in range(len(GOODS))])),
                   obj("KeyHands", children=[hand(f"KeyHand{i + 1}", key_place(i), order=310)
                                             for i in range(len(GOODS))]),
                   trolley(),
                   obj("Goods", children=[good(i) for i in range(len(GOODS))]),
                   obj("Hands", children=[hand("ToTrolley", [TROLLEY[0], TROLLEY[1] + 1.0]),
                                          hand("ToTrolley2", [TROLLEY[0] - 1.0, TROLLEY[1] + 1.0]),
                                          hand("ToScale", counter_place(0), active=True)]),
                   obj("Sounds", children=[kit.voice("Tag", "bell"), kit.voice("BarCode", "tick")]),
                   obj("Bursts", children=bursts([("Trolley", [TROLLEY[0], TROLLEY[1] + 0.6]), ("Spare", TROLLEY),
                                                  ("Final", [0, 1])])),
                   world_button("SkipButton", [8.1, 4.1], "ui/reward_badge", ROOT,
                                "SkipButtonClicked_WeightMode", size=[1.3, 1.3]),
                   world_button("NextButton", [8.25, -0.3], "ui/btn_next", ROOT, "NextButtonClicked_WeightMode",
                                active=False, size=[1.4, 1.4]),
               ])
    return {"objects": [root], "ui": [ui(scene)]}
