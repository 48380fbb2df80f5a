"""The shops' weighing station family: the goods on the counter, the scale with its plate,
counting display and the product keypad (a key per good, its price per kilogram under it), the
weight label, the trolley, and the Skip (rewarded) and Next buttons. One body; each shop's
station is a `Weighing` row of its differences."""

from dataclasses import dataclass

import kit
from kit import call, event, obj, script, set_active, sprite, touch, track, tween, world_button
from pancake.shop import bursts, customer, hand, ui_pos

from . import Load

SCALE = [0.4, -1.6]
PLATE = [0.4, 0.45]
TROLLEY = [6.2, -2.5]


@dataclass(frozen=True)
class Weighing:
    root: str  # the screen's root object and its script
    goods: list  # the shop's goods: (name, picture, page, weight, price, scale)
    load: Load  # how the weighed goods sit in the trolley
    counter: tuple  # the goods on the counter: (a row's count, first x, step, how far each row is shifted)
    keypad: tuple  # the keys: (a row's count, the first key's place, step)
    per_kg: list  # each good's price per kilogram, as the keys show it
    drag_script: str  # the goods' drag, the trolley's trigger script and the display's script
    trolley_script: str
    display_script: str
    tag_events: list  # the weight label clip's events: its sound, its text, its end
    suffix: str  # ends the names of the Next and Skip operations and of the fields naming the buttons

    def build(self, scene):
        return build(self, scene)


def counter_place(m, i):
    cols, x, step, shift = m.counter
    row, col = divmod(i, cols)
    return [x + col * step + row * shift, -0.35 - row * 2.0]


def key_place(m, i):
    cols, at, step = m.keypad
    row, col = divmod(i, cols)
    return [at[0] + col * step, at[1] - row * step]


def under(at, dx, dy):
    """A hint hand's fingertip at the lower right of what is at `at`."""
    return [round(at[0] + dx, 3), round(at[1] - dy, 3)]


def good(m, i):
    name, pic, _, weight, _, scale = m.goods[i]
    return obj(f"Weigh{name}", counter_place(m, i), scale=[scale * 0.75, scale * 0.75], sprite=sprite(pic, 10),
               touch=touch([1.7, 1.7]),
               scripts=[dict(script("RecieptButton_Script", ReciptButton_Obj=f"{m.root}/Keypad/Key{i + 1}",
                                    HandIndication=f"{m.root}/KeyHands/KeyHand{i + 1}", BarCode="./BarCode",
                                    PriceText=f"Canvas/WeighLabels/Weight{i + 1}",
                                    ItemInTrolly=f"{m.root}/Trolly/InTrolly_{name}", CurrentItem_Wieght=weight),
                             enabled=False),
                        script(m.drag_script)],
               tweens=[tween("Move_Item", "move", PLATE + [0], 0.45, ease="OutQuad",
                             onComplete=[call(m.root, "Enable_ScoreScript")])],
               children=[obj("BarCode", [0, -0.45], active=False, sprite=sprite("shop/barcode", 11),
                             tweens=[tween("Appear", "scale", [1, 1], 0.35, ease="OutBack", autoPlay=True,
                                           **{"from": [0, 0]},
                                           onComplete=[call(m.root, "AddDragAgain_CurrentDragItem")])])])


def key(m, i):
    name, pic = m.goods[i][0], m.goods[i][1]
    return obj(f"Key{i + 1}", key_place(m, i), sprite=sprite("shop/key", 50),
               touch={"size": [1.1, 1.1], "enabled": False,
                      "onTap": [call(m.root, "Item_ButtonIconClicked", i + 1)]},
               scripts=[script("ItemsPriceList", PriceList=m.per_kg, Perkg_Text=f"Canvas/WeighLabels/PerKg{i + 1}",
                               Button_ItemNumber=i + 1)],
               tweens=[tween("ColorAnimation", "fade", 0.45, 0.4, loops=-1, loopKind="backAndForth",
                             ease="InOutSine")],
               children=[obj("Icon", [0, 0.08], scale=[0.38, 0.38], sprite=sprite(pic, 51))])


def trolley(m):
    size = [m.load.scale, m.load.scale]
    copies = [obj(f"InTrolly_{g[0]}", m.load.place(i), active=False, scale=size,
                  sprite=sprite(g[1], 11 - m.load.row(i)),
                  scripts=[script("ItemsData_Trolly", PriceText=f"Canvas/WeighLabels/Weight{i + 1}")],
                  tweens=[tween("Appear", "scale", size, 0.3, ease="OutBack", autoPlay=True,
                                **{"from": [0, 0]},
                                onComplete=[set_active(f"{m.root}/NextButton"), call(m.root, "BasketEffect")])])
              for i, g in enumerate(m.goods)]
    zone = obj("TrollyZone", [0.35, 0.45], touch=touch([3.0, 1.4], trigger=True), scripts=[script(m.trolley_script)])
    return obj("Trolly", TROLLEY, children=[obj("Basket", sprite=sprite("shop/trolley", 12)), zone] + copies)


def label(m, scene):
    sound, text, end = m.tag_events
    scene.clip("WeightTag", 1.8, [track("", "scale", [[0, [0, 0, 1]], [0.3, [1.1, 1.1, 1]], [0.45, [1, 1, 1]], [1.5, [1, 1, 1]],
                                                     [1.8, [0, 0, 1]]])],
               [event(0.15, sound), event(0.5, text), event(1.8, end)])
    return obj("WeightTag", ui_pos([SCALE[0] + 1.6, SCALE[1] + 3.4]), active=False, size=[320, 180],
               image=kit.image("shop/weight_tag", False),
               animator={"states": {"Show": "WeightTag"}, "default": "Show"},
               scripts=[script("ObjectAnimationCompleted")],
               children=[obj("TagText", [10, 0], size=[240, 120], sortingGroup={"order": 21},
                             text={"text": "", "size": 72})])


def ui(m, scene):
    display = obj("Display", ui_pos([SCALE[0] - 1.1, SCALE[1] - 0.25]), size=[200, 90],
                  text={"text": "0", "size": 70, "color": [0.4, 1, 0.5, 1]},
                  scripts=[{"type": m.display_script, "enabled": False, "fields": {"Weight_Text": "."}}])
    weights = [obj(f"Weight{i + 1}", ui_pos([counter_place(m, i)[0], counter_place(m, i)[1] - 0.95]), size=[120, 50],
                   text={"text": "", "size": 36}) for i in range(len(m.goods))]
    per_kg = [obj(f"PerKg{i + 1}", ui_pos([key_place(m, i)[0], key_place(m, i)[1] - 0.45]), size=[100, 36],
                  text={"text": "", "size": 26}) for i in range(len(m.goods))]
    return obj("WeighLabels", active=False, comment="the texts of the weighing station, shown with it",
               children=[display, label(m, scene)] + weights + per_kg)


def build(m, scene):
    """The weighing station of shop member `m` (a `Weighing` row)."""
    n = len(m.goods)
    root = obj(m.root, active=False, comment="the weighing station: each good weighed and put in the trolley",
               scripts=[script(
                   m.root, CurrentDrag_Pivot="./DragPivot", CurrentDrag_Pivot2="./DragPivot2",
                   DragItems_Name=[f"Weigh{g[0]}" for g in m.goods],
                   DragItem_TargetOjects=["./Scale/ScaleZone"],
                   DraggedItemPosition_WeightMachine=[-1.7, 1.7],
                   WeightMachine_Objects=["./Scale", "./Scale/Plate", "Canvas/WeighLabels/Display", "./Keypad",
                                          "Canvas/WeighLabels/WeightTag", "Canvas/WeighLabels/WeightTag/TagText"],
                   TrollyCollider_Obj="./Trolly", CharacterObj="./Customer",
                   IconzButtons_WeightMachine=[f"./Keypad/Key{i + 1}" for i in range(n)],
                   HandIndications=["./Hands/ToTrolley", "./Hands/ToTrolley2", "./Hands/ToScale"],
                   Sounds=["./Sounds/Tag", "./Sounds/BarCode"],
                   NewParticles=["./Bursts/Trolley", "./Bursts/Spare", "./Bursts/Final"],
                   WeightButton_Particles=[f"./Keypad/KeyBurst{i + 1}" for i in range(n)],
                   **{f"NextButton_WeightMode{m.suffix}": "./NextButton",
                      f"SkipButton_WeightMode{m.suffix}": "./SkipButton"})],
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
                   obj("Keypad", children=[key(m, i) for i in range(n)] +
                       bursts([(f"KeyBurst{i + 1}", key_place(m, i)) for i in range(n)])),
                   obj("KeyHands", children=[hand(f"KeyHand{i + 1}", under(key_place(m, i), 0.2, 0.4), order=310) for i in range(n)]),
                   trolley(m),
                   obj("Goods", children=[good(m, i) for i in range(n)]),
                   obj("Hands", children=[hand("ToTrolley", [TROLLEY[0], TROLLEY[1] + 0.2], rot=30),
                                          hand("ToTrolley2", [TROLLEY[0] - 1.0, TROLLEY[1] + 0.2], rot=30),
                                          hand("ToScale", under(counter_place(m, 0), 0.2, 0.45), active=True, rot=30)]),
                   obj("Sounds", children=[kit.voice("Tag", "bell"), kit.voice("BarCode", "tick")]),
                   obj("Bursts", children=bursts([("Trolley", [TROLLEY[0], TROLLEY[1] + 0.6]), ("Spare", TROLLEY),
                                                  ("Final", [0, 1])])),
                   world_button("SkipButton", [8.1, 4.1], "ui/reward_badge", m.root,
                                f"SkipButtonClicked_WeightMode{m.suffix}", size=[1.3, 1.3]),
                   world_button("NextButton", [8.25, -0.8], "ui/btn_next", m.root,
                                f"NextButtonClicked_WeightMode{m.suffix}", active=False, size=[1.4, 1.4]),
               ])
    return {"objects": [root], "ui": [ui(m, scene)]}
