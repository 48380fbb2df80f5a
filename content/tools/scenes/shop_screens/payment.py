"""The shops' checkout family: the goods come up one by one in the trolley and are dragged over the
scanner; each slides into the shopping bag and goes on the bill (its weight and price beside its
picture, the total below). Then the payment options popup, and the cash count screen
`IceCream_PayCash` with eight pieces of money, the cash rack and its lid, Next and a rewarded Skip
that end the shop. One body; each shop's checkout is a `Checkout` row of its differences."""

from dataclasses import dataclass

import kit
from kit import call, image, obj, script, set_active, sprite, touch, tween, ui_button, world_button
from pancake.shop import bursts, customer, hand


@dataclass(frozen=True)
class Checkout:
    root: str  # the screen's root object and its script
    goods: list  # the shop's goods: (name, picture, page, weight, price, scale)
    goods_at: list  # the goods' parent; the scanner is at (-5.5, scanner_rise) from here
    scanner_rise: float
    bag: list
    good_script: str  # the per-good script, its drag and the scanner's trigger script
    drag_script: str
    scanner_script: str
    next_op: str  # the screen's Next and Skip operations and the fields naming their buttons
    skip_op: str
    next_field: str
    skip_field: str

    def build(self, scene):
        return build(self, scene)


CASH = "CashCount"
IN_TROLLEY = [3.7, 1.7]
TROLLEY = [6.0, -2.0]
BILL = [-690, 120]
# The eight pieces: coins 1 to 4, notes 5 to 8, each with its own place in the rack.
PIECES = ["shop/coin_gold", "shop/coin_silver", "shop/coin_gold", "shop/coin_silver",
          "shop/note_green", "shop/note_blue", "shop/note_green", "shop/note_blue"]


def bag_spot(i):
    return [-1.2 + (i % 4) * 0.8, -0.55 + (i // 4) * 0.55]


def good(m, i):
    name, pic, _, _, price, scale = m.goods[i]
    nxt = f"{m.root}/Goods/DragItem_{i + 2}" if i + 1 < len(m.goods) else None
    fields = dict(CurrentItem=".", CurrentItem_HandIndication="./Hand", CurrentItemPrice=price,
                  CurrentItem_WeightText=f"Canvas/Bill/Weight{i + 1}",
                  Current_ItemInTrolly=f"{m.root}/Bag/InBag_{name}", NextItem=nxt,
                  PriceText=f"Canvas/Bill/Price{i + 1}", TotalText="Canvas/Bill/Total",
                  CashPaidText="Canvas/Bill/CashPaid")
    return obj(f"DragItem_{i + 1}", IN_TROLLEY, active=(i == 0), scale=[scale * 0.8, scale * 0.8],
               sprite=sprite(pic, 20), touch=touch([1.8, 1.8]),
               scripts=[script(m.good_script, **fields), script(m.drag_script)],
               children=[obj("Glow", [0, 0], scale=[1.2, 1.2], sprite=sprite("shop/glow", 19, color=[1, 1, 1, 0.6])),
                         hand("Hand", [0.3, -0.6], active=True, order=320, rot=30)])


def bag(m):
    copies = [obj(f"InBag_{g[0]}", bag_spot(i), active=False, scale=[0.4, 0.4], sprite=sprite(g[1], 8),
                  scripts=[script("ItemsData_Trolly", PriceText=f"Canvas/Bill/Weight{i + 1}")])
              for i, g in enumerate(m.goods)]
    return obj("Bag", m.bag, children=copies + [obj("Front", [0, -0.2], sprite=sprite("shop/bag", 9))])


def scanner(m, scene):
    scene.clip("ScannerFlash", 0.5, [kit.track("", "alpha", [[0, 0], [0.1, 1], [0.3, 1], [0.5, 0]]),
                                     kit.track("", "active", [[0, 1], [0.5, 0]])])
    at = [m.goods_at[0] - 5.5, m.goods_at[1] + m.scanner_rise]
    return obj("Scanner", at, children=[
        obj("Body", [0, -0.4], sprite=sprite("shop/scanner", 6)),
        obj("ScannerLight", [0, 0.9], active=False, sprite=sprite("shop/scanner_light", 7),
            animator={"states": {"ScannerLight": "ScannerFlash"}, "default": "ScannerLight"}),
        obj("ScanZone", [0, 0.3], touch=touch([1.6, 1.4], trigger=True),
            scripts=[script(m.scanner_script)]),
        hand("Hand", [0.2, 0.2], order=320, rot=30)])


def bill(m):
    rows = []
    for i, g in enumerate(m.goods):
        y = 200 - i * 38
        rows += [obj(f"Icon{i + 1}", [-170, y], size=[40, 40], image=image(g[1], False)),
                 obj(f"Weight{i + 1}", [-40, y], size=[140, 36], text={"text": "", "size": 28}),
                 obj(f"Price{i + 1}", [120, y], size=[140, 36], text={"text": "", "size": 30})]
    return obj("Bill", BILL, active=False, size=[440, 620], image=image("shop/bill", False),
               children=[obj("Title", [0, 262], size=[400, 50], text={"text": "Bill", "size": 44})] + rows +
               [obj("Total", [0, -232], size=[400, 50], text={"text": "Total :0$", "size": 42}),
                obj("CashPaid", [0, -270], size=[400, 40], text={"text": "", "size": 30})])


def options_popup(m):
    cards = [ui_button(f"Option{n}", [-340 + (n - 1) * 340, -20], [280, 280], pic,
                       [call("Canvas/PaymentOptions", "CurrentButtonClciked", n)])
             for n, pic in ((1, "shop/option_cash"), (2, "shop/option_card"), (3, "shop/option_phone"))]
    return obj("PaymentOptions", active=False, size=[1920, 1080],
               image={"sprite": "ui/loading_bg", "color": [0, 0, 0, 0.45]},
               scripts=[script("PayementOptions_Popup", CashCount_PopupObj=CASH, IceCream_PaymentMode=m.root)],
               tweens=[tween("Appear", "scale", [1, 1], 0.4, ease="OutBack", autoPlay=True, **{"from": [0, 0]})],
               children=[obj("Panel", [0, 0], size=[1200, 600], image=image("ui/popup_panel", False))] + cards)


def slot_place(k):
    return [-3.15 + (k % 4) * 2.1, 1.25 - (k // 4) * 1.6]


def piece_place(k):
    return [-7.35 + k * 2.1, -2.6]


def cash_count(m):
    slots = [obj(f"Place{k + 1}", slot_place(k), sprite=sprite("shop/rack_slot", 31),
                 children=[obj("Outline", scale=[0.8, 0.8], sprite=sprite(PIECES[k], 32, color=[1, 1, 1, 0.3]))])
             for k in range(8)]
    in_rack = [obj(f"InRack{k + 1}", slot_place(k), active=False, scale=[0.8, 0.8], sprite=sprite(PIECES[k], 33))
               for k in range(8)]
    sparkles = [obj(f"Sparkle{k + 1}", slot_place(k), active=False,
                    particles={"sprite": "icecream/sparkle", "burst": 14, "duration": 0.3, "speed": 2.5,
                               "life": 0.8, "size": 0.3, "spread": 360, "rate": 0, "playOnStart": True})
                for k in range(8)]
    pieces = [obj(f"Cash{k + 1}", piece_place(k), sprite=sprite(PIECES[k], 40), touch=touch([1.8, 1.4]),
                  scripts=[script("IceCream_PayCashDrag")]) for k in range(8)]
    lid = obj("RackLid", [0, 7.5], sprite=sprite("shop/rack_lid", 45),
              tweens=[tween("CashRackClosed", "moveLocalY", 0.05, 0.8, delay=0.6, ease="OutBounce",
                            onComplete=[set_active(f"{CASH}/NextButton"), call(CASH, "CashRackSound"),
                                        call(CASH, "GotIt_sound")])])
    next_button = world_button("NextButton", [7.4, 1.6], "ui/btn_next", CASH, "NextButtonClicked", active=False,
                               size=[1.6, 1.6])
    next_button["tweens"] = [kit.pulse([1.1, 1.1], 0.5),
                             tween("MoveNextButtonOut", "moveLocalX", 12, 0.5, ease="InBack")]
    return obj(CASH, active=False, comment="the cash count: eight pieces of money into their places",
               scripts=[script("IceCream_PayCash", DragItems=[f"./Cash{k + 1}" for k in range(8)],
                               DragItems_Name=[f"Cash{k + 1}" for k in range(8)],
                               DragItem_TargetOjects=[f"./Rack/Place{k + 1}" for k in range(8)],
                               NewCash=[f"./Rack/InRack{k + 1}" for k in range(8)],
                               Particles=[f"./Rack/Sparkle{k + 1}" for k in range(8)] + ["./Rack/Final"],
                               CurrentDragItem_Pivot="./DragPivot", HandIndication="./Hand",
                               NextButton="./NextButton", CashRack_Open="./Rack/RackLid")],
               tweens=[tween("ShowFadeImage", "scale", [1, 1], 0.6,
                             onComplete=[call(m.root, m.next_op)])],
               children=[obj("DragPivot"),
                         obj("Rack", [0, 0.4], children=[obj("Frame", [0, 0.05], sprite=sprite("shop/cash_rack", 30))] +
                             [dict(s, pos=[s["pos"][0], s["pos"][1] - 0.4]) for s in slots] +
                             [dict(s, pos=[s["pos"][0], s["pos"][1] - 0.4]) for s in in_rack] +
                             [dict(s, pos=[s["pos"][0], s["pos"][1] - 0.4]) for s in sparkles] +
                             [kit.burst("Final", [0, 0], count=40, speed=4.0), lid]),
                         *pieces,
                         hand("Hand", [piece_place(0)[0] + 0.25, piece_place(0)[1] - 0.4], active=True, order=320, rot=30),
                         world_button("SkipButton", [7.9, 4.0], "ui/reward_badge", m.root, m.skip_op, size=[1.3, 1.3]),
                         next_button])


def build(m, scene):
    """The checkout of shop member `m` (a `Checkout` row)."""
    root = obj(m.root, active=False, comment="the checkout: every good over the scanner, onto the bill",
               scripts=[script(
                   m.root, CurrentDragItem_Pivot="./DragPivot",
                   DragItems=[f"./Goods/DragItem_{i + 1}" for i in range(len(m.goods))],
                   ScannerLight="./Scanner/ScannerLight", HandIncations_Scanner="./Scanner/Hand",
                   CharacterObj="./Customer", TrollyCollider_Obj="./Trolly",
                   TaskParticles=[f"./Bursts/Task{k}" for k in range(5)],
                   NewParticles=["./Bursts/Trolley", "./Bursts/Scanned", "./Bursts/AllScanned"],
                   **{m.next_field: f"{CASH}/NextButton", m.skip_field: f"{CASH}/SkipButton"})],
               tweens=[tween("Show_CashCountPopup", "scale", [1, 1], 1.2,
                             onComplete=[set_active("Canvas/PaymentOptions")]),
                       tween("Appear", "scale", [1, 1], 0.01, autoPlay=True,
                             onComplete=[set_active("Canvas/WeighLabels", False), set_active("Canvas/Bill"),
                                         call("ShoppingSoundManager", "Billing_Sound")])],
               children=[
                   obj("DragPivot"),
                   obj("Counter", [-2.0, -3.6], scale=[1.2, 1.0], sprite=sprite("shop/checkout", 2)),
                   customer(scene, "Customer", [8.1, -0.9], scale=0.5),
                   obj("Trolly", TROLLEY, children=[obj("Basket", sprite=sprite("shop/trolley", 12))]),
                   bag(m),
                   scanner(m, scene),
                   obj("Goods", m.goods_at, children=[good(m, i) for i in range(len(m.goods))]),
                   obj("Bursts", children=bursts([("Trolley", TROLLEY), ("Scanned", [m.bag[0], m.bag[1] + 0.5]),
                                                  ("AllScanned", m.bag)] +
                                                 [(f"Task{k}", [m.bag[0] + k * 0.4 - 0.8, m.bag[1]]) for k in range(5)])),
               ])
    return {"objects": [root, cash_count(m)], "ui": [bill(m), options_popup(m)]}
