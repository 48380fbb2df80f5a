"""The fruit counter `IceCreamShopping`, the first screen of the shop. Three rotten fruits lie on
the counter beside an open dustbin, each with a ring; the customer's basket stands empty on the
right. Each rotten fruit dragged into the bin drops inside with a dust cloud; after the third the
bin's lid closes and it slides into the corner, and Next comes up. Next brings the basket with an
outline for each of the fourteen fresh fruits, which then come out on the counter; each fruit
dragged onto its own outline fills it (the two cherries fit either cherry outline, "Fruit11_Image7"
and "Fruit11_Image8"). When the basket is full it is carried off and Next leads to the trolley.
A fresh fruit over the bin, or a rotten one over the basket, goes back where it was."""

import kit
from kit import call, obj, restart, script, set_active, sprite, touch, track, tween, world_button

from .shop import bursts, hand

ROOT = "IceCreamShopping"
BIN = [-7.4, -2.75]
BASKET = [5.0, -1.2]
COUNTER_Y = -3.4

ROTTEN = [("RottenApple", "fruitshop/rotten_apple", [-5.6, -1.35]),
          ("RottenBanana", "fruitshop/rotten_banana", [-4.2, -1.45]),
          ("RottenTomato", "fruitshop/rotten_tomato", [-2.8, -1.35])]

# The fourteen fresh fruits in flag order (sprite, scale); 11 and 12 are the same fruit.
FRESH = [("icecream/apple", 0.45), ("icecream/banana", 0.45), ("icecream/mango", 0.42), ("icecream/orange", 0.45),
         ("icecream/strawberry", 0.45), ("icecream/watermelon", 0.42), ("shop/blueberries", 0.55),
         ("fruitshop/pear", 0.45), ("fruitshop/grapes", 0.45), ("fruitshop/lemon", 0.45),
         ("fruitshop/cherries", 0.45), ("fruitshop/cherries", 0.45), ("fruitshop/kiwi", 0.45),
         ("fruitshop/pineapple", 0.4)]
OUTLINE_NAMES = {10: "Fruit11_Image7", 11: "Fruit11_Image8"}
SHADOW = [0.25, 0.18, 0.12, 0.55]  # the tint of an empty outline


def fruit_name(k):
    return f"FreshFruit{k + 1}"


def outline_name(k):
    return OUTLINE_NAMES.get(k, f"Outline{k + 1}")


def counter_place(k):
    row, col = divmod(k, 7)
    return [-6.0 + col * 1.15 + row * 0.45, -1.35 + row * 1.45]


def basket_place(k):
    # Two rows of seven inside the basket, the cherry pair side by side at the end of the top row.
    row, col = divmod(k, 7)
    return [round((col - 3) * 0.72, 2), 0.0 if row == 0 else -0.85]


def rotten_fruit(k):
    name, pic, pos = ROTTEN[k]
    return obj(name, pos, scale=[0.8, 0.8], sprite=sprite(pic, 30), touch=touch([1.5, 1.5]),
               scripts=[script("IceCreamShoppingDrag", CircleIndication=f"{ROOT}/RottenRings/Ring{k + 1}")],
               tweens=[tween("Rotate_RottenItem", "rotateBy", [0, 0, 200], 0.45, ease="Linear"),
                       tween("Move_RottenItem", "moveLocal", [0, 0.5, 0], 0.45, ease="InQuad"),
                       tween("Move_RottenItem", "fade", 0, 0.25, delay=0.3)])


def dustbin(scene):
    scene.clip("DustbinOpen", 1.2, [track("Lid", "rot", [[0, 62], [0.6, 70], [1.2, 62]]),
                                    track("Lid", "pos", [[0, [-0.95, 1.75, 0]], [1.2, [-0.95, 1.75, 0]]])], loop=True)
    scene.clip("DustPuff", 0.36, [track("", "scale", [[0, [0.3, 0.3, 1]], [0.2, [1.1, 1.1, 1]], [0.36, [1.3, 1.3, 1]]]),
                                  track("", "alpha", [[0, 1], [0.2, 0.9], [0.36, 0]])])
    lid = obj("Lid", [-0.95, 1.75], rot=62, sprite=sprite("fruitshop/dustbin_lid", 21),
              tweens=[tween("Close", "rotateTo", [0, 0, 0], 0.3, ease="OutBack"),
                      tween("Close", "moveLocal", [0, 1.32, 0], 0.3, ease="OutQuad")])
    zone = obj("BinZone", [0, 0.7], touch=touch([1.9, 1.8], trigger=True),
               scripts=[script("IceCreamShopping_CollisionScript")])
    dust = obj("Dust", [0, 1.5], active=False, sprite=sprite("fruitshop/dust", 95),
               animator={"states": {"DustParticlesAnim": "DustPuff"}, "default": "DustParticlesAnim"})
    return obj("Dustbin", BIN, sprite=sprite("fruitshop/dustbin", 20),
               animator={"states": {"Open": "DustbinOpen"}, "default": "Open"},
               tweens=[tween("MoveOutside_Dustbin", "moveLocal", [-7.9, -3.4, 0], 0.6, delay=0.6, ease="InOutQuad",
                             onComplete=[restart(f"{ROOT}/Dustbin/Lid", "Close"), set_active(f"{ROOT}/NextRotten")]),
                       tween("MoveOutside_Dustbin", "scale", [0.75, 0.75], 0.6, delay=0.6, ease="InOutQuad")],
               children=[lid, zone, dust])


def fresh_fruit(k):
    pic, scale = FRESH[k]
    return obj(fruit_name(k), counter_place(k), scale=[scale, scale], sprite=sprite(pic, 75), touch=touch([2.2, 2.2]),
               scripts=[script("IceCreamShoppingDrag_2")])


def basket():
    outlines = [obj(outline_name(k), basket_place(k), scale=[FRESH[k][1] * 0.8] * 2,
                    sprite=sprite(FRESH[k][0], 41, color=SHADOW),
                    tweens=[tween("Animate_NewFruit", "scale", [FRESH[k][1] * 0.8] * 2, 0.35, ease="OutBack",
                                  **{"from": [FRESH[k][1] * 1.2] * 2})])
                for k in range(len(FRESH))]
    rings = [obj(f"Ring{k + 1}", basket_place(k), scale=[0.45, 0.45], sprite=sprite("fruitshop/ring", 42),
                 tweens=[kit.pulse([0.5, 0.5], 0.6)]) for k in range(len(FRESH))]
    return obj("Basket", BASKET, active=False, comment="the basket with an outline for each fresh fruit",
               tweens=[tween("Appear", "moveLocalX", BASKET[0], 0.6, ease="OutBack", autoPlay=True,
                             **{"from": [11, BASKET[1], 0]},
                             onComplete=[set_active(f"{ROOT}/BasketStand", False), call(ROOT, "ActiveTrue_FreshFruits")]),
                       tween("MoveOutside_FruitBasket", "moveLocalX", 12, 0.9, delay=1.0, ease="InBack",
                             onComplete=[set_active(f"{ROOT}/NextFresh")])],
               children=[obj("Back", [0, -0.35], sprite=sprite("fruitshop/basket", 40)),
                         obj("Outlines", [0, -0.35], children=outlines),
                         obj("Rings", [0, -0.35], children=rings),
                         obj("Front", [0, -1.95], sprite=sprite("fruitshop/basket_front", 80))])


def build(scene):
    fields = dict(
        HandIndication=f"./Hands/ToDustbin", HandIndication2="./FreshFruits/Hand",
        DragItems=[f"./FreshFruits/{fruit_name(k)}" for k in range(len(FRESH))],
        DragItems_Name=[fruit_name(k) for k in range(len(FRESH))],
        DragItem_TargetOjects=[f"./Basket/Outlines/{outline_name(k)}" for k in range(len(FRESH))],
        CurrentDrag_Pivot="./DragPivot", DustbinObj="./Dustbin", FruitBasket_Obj="./Basket",
        FreshFruits=["./FreshFruits"],
        CircleIndication_FreshFruits=[f"./Basket/Rings/Ring{k + 1}" for k in range(len(FRESH))],
        CircleIndication_RottenFruits=[f"./RottenRings/Ring{k + 1}" for k in range(len(ROTTEN))],
        RottenItem_ParticlesAnim="./Dustbin/Dust", NextButtons=["./NextRotten", "./NextFresh"])
    rings = [obj(f"Ring{k + 1}", pos, scale=[0.75, 0.75], sprite=sprite("fruitshop/ring", 29),
                 tweens=[kit.pulse([0.82, 0.82], 0.6)]) for k, (_, _, pos) in enumerate(ROTTEN)]
    fresh = obj("FreshFruits", active=False, comment="shown when the basket has come",
                children=[fresh_fruit(k) for k in range(len(FRESH))] +
                [hand("Hand", [counter_place(0)[0], counter_place(0)[1] - 0.45], active=True, order=320)])
    root = obj(ROOT, comment="the fruit counter: rotten fruits into the bin, fresh fruits into the basket",
               scripts=[script(ROOT, **fields)],
               tweens=[tween("Intro", "scale", [1, 1], 0.6, autoPlay=True,
                             onComplete=[call(ROOT, "SetActiveTrue_CircleIndications"),
                                         call("ShoppingSoundManager", "PlaySound_RottenItems")])],
               children=[
                   obj("DragPivot"),
                   obj("Counter", [0, COUNTER_Y], sprite=sprite("fruitshop/counter", 10)),
                   obj("Shelf", [-3.0, -0.55], scale=[8.6, 0.25], sprite=sprite("shop/key", 11, color=[0.79, 0.54, 0.34, 1])),
                   obj("BasketStand", BASKET, comment="the empty basket before Next brings the outlines",
                       children=[obj("Back", [0, -0.35], sprite=sprite("fruitshop/basket", 40)),
                                 obj("Front", [0, -1.95], sprite=sprite("fruitshop/basket_front", 80))]),
                   dustbin(scene),
                   obj("RottenRings", children=rings),
                   obj("RottenFruits", children=[rotten_fruit(k) for k in range(len(ROTTEN))]),
                   basket(),
                   fresh,
                   obj("Hands", children=[hand("ToDustbin", [BIN[0] + 0.2, BIN[1] + 0.5], active=True)]),
                   world_button("NextRotten", [7.6, 3.6], "ui/btn_next", ROOT, "NextButtonClicked_RottenFruits",
                                active=False, size=[1.4, 1.4]),
                   world_button("NextFresh", [7.6, 3.6], "ui/btn_next", ROOT, "NextButtonClicked_IceCreamShopping",
                                active=False, size=[1.4, 1.4]),
                   obj("Bursts", children=bursts([("Spare", BASKET)])),
               ])
    return {"objects": [root]}
