"""The trolley screen `CharacterShopping`: thirteen goods for the ice cream on three shelves, the
customer beside her trolley with the three-page shopping list, the trolley's trigger zone, the
cross of a refused good and the Next button that appears once the customer has left."""

from kit import call, obj, script, set_active, sprite, touch, tween, world_button

from .shop import GOODS, bursts, customer, hand

ROOT = "CharacterShopping"
TROLLEY = [5.6, -2.3]
SHELF_Y = [2.35, 0.25, -1.85]
SHELF_X = [-7.6, -5.7, -3.8, -1.9, 0.0]
PAGE_OPS = {2: "SetActiveItems_SecondPanel", 3: "SetActiveItems_ThirdPanel"}
PAGE_TWEENS = {2: "ActiveItems_SecondPanel", 3: "ActiveItems_ThirdPanel"}
TAGS = ["IceCreamList1", "IceCreamList2", "IceCreamList3"]


def page_goods(page):
    return [i for i, g in enumerate(GOODS) if g[2] == page]


# The list's icons, page after page: icon k shows good ICONS[k].
ICONS = page_goods(1) + page_goods(2) + page_goods(3)


def shelf_place(i):
    row, col = divmod(i, 5)
    return [SHELF_X[col] + (0.95 if row == 2 else 0), SHELF_Y[row] + 0.75]


def good(i):
    name, pic, page, _, _, scale = GOODS[i]
    children = []
    if name.startswith("EggsBasket"):
        children = [obj("Straw", [0, -0.05], scale=[0.8, 0.25], sprite=sprite("shop/glow", 4, color=[1, 0.85, 0.4, 1]))]
        children += [obj(f"Egg{k}", [x, 0.05], sprite=sprite("shop/egg", 5)) for k, x in ((1, -0.45), (2, 0), (3, 0.45))]
    return obj(name, shelf_place(i), tag=TAGS[page - 1], scale=[scale, scale], sprite=sprite(pic, 3),
               touch=touch([1.6, 1.6]),
               scripts=[script("SetItem_ID", Item_ID=name.lower()), script("CharacterShoppingDrag")],
               children=children)


def shelves():
    planks = [obj(f"Shelf{r + 1}", [-4.3, y], scale=[9.2, 0.3], sprite=sprite("shop/key", 1, color=[0.79, 0.54, 0.34, 1]))
              for r, y in enumerate(SHELF_Y)]
    return obj("Shelves", children=planks + [good(i) for i in range(len(GOODS))])


def copy(i):
    name, pic = GOODS[i][0], GOODS[i][1]
    x = -0.9 + (i % 7) * 0.45 + (i // 7) * 0.25
    y = 0.75 + (i // 7) * 0.3
    return obj(f"InTrolly_{name}", [x, y], active=False, scale=[0.36, 0.36], sprite=sprite(pic, 14 - i // 7),
               scripts=[script("SetItem_ID", Item_ID=name.lower()), script("ItemsData_Trolly")],
               tweens=[tween("Appear", "scale", [0.36, 0.36], 0.3, ease="OutBack", autoPlay=True, **{"from": [0, 0]})])


def trolley():
    tyres = [obj(f"Tyre{k}", [x, -1.1], sprite=sprite("shop/tyre", 16),
                 tweens=[tween("RotateTyre", "rotateBy", [0, 0, -360], 1.0, loops=-1, ease="Linear")])
             for k, x in ((1, -0.9), (2, 1.5))]
    zone = obj("TrollyZone", [0.35, 0.45], touch=touch([3.0, 1.4], trigger=True),
               scripts=[script("CharacterShopping_CollisionScript", Panel_ItemNames=TAGS)])
    body = obj("TrollyBody", children=[obj("Basket", sprite=sprite("shop/trolley", 15)), zone] +
               [copy(i) for i in range(len(GOODS))])
    return obj("Trolly", TROLLEY, children=[body] + tyres)


def icon(i):
    name, pic = GOODS[i][0], GOODS[i][1]
    on_page = page_goods(GOODS[i][2])
    k, n = on_page.index(i), len(on_page)
    return obj(f"Icon_{name}", [(k - (n - 1) / 2) * 1.2, -0.25], scale=[0.45, 0.45], sprite=sprite(pic, 42),
               tweens=[tween("ScaleOff_Item", "scale", [0, 0], 0.4, ease="InBack")])


def list_board():
    panels = [obj(f"Panel{p}", active=False, children=[icon(i) for i in page_goods(p)]) for p in (1, 2, 3)]
    return obj("ShoppingList", [5.5, 2.3], active=False, scale=[0.9, 0.9], sprite=sprite("shop/list_board", 40),
               tweens=[tween("ScaleOff_IconsPanel", "scale", [0, 0], 0.5, delay=0.6, ease="InBack")],
               children=panels)


def build(scene):
    who = customer(scene, "Customer", [2.6, -1.0], tweens=[
        tween("WalkIn", "moveLocalX", 2.6, 1.2, ease="OutQuad", autoPlay=True, **{"from": [11, -1.0, 0]},
              onComplete=[call(ROOT, "StartGameplay"), call(ROOT, "PlayCharcterAnimation_1")]),
        tween("MoveCharacterOutside", "moveLocalX", 12, 1.6, delay=1.0, ease="InBack",
              onComplete=[set_active(f"{ROOT}/NextButton")]),
        tween("ShowMode_NextMode", "scale", [0.8, 0.8], 0.3)])
    root = obj(ROOT, active=False, comment="the trolley: the shelf goods of the open page go into the trolley",
               tweens=[tween(PAGE_TWEENS[p], "scale", [1, 1], 1.3, onComplete=[call(ROOT, PAGE_OPS[p])])
                       for p in (2, 3)],
               scripts=[script(
                   ROOT, CurrentDrag_Pivot="./DragPivot", CharacterObj="./Customer",
                   SelectedItemsIcons_Obj="./ShoppingList",
                   Items_IconPanels=[f"./ShoppingList/Panel{p}" for p in (1, 2, 3)],
                   SelectedItems_Icons=[f"./ShoppingList/Panel{GOODS[i][2]}/Icon_{GOODS[i][0]}" for i in ICONS],
                   ItemsInTrolly=[f"./Trolly/TrollyBody/InTrolly_{g[0]}" for g in GOODS],
                   TrollyCollider_Obj="./Trolly/TrollyBody", WrongSelection="./WrongSelection",
                   HandIndication="./Hand", TrollyTyres=["./Trolly/Tyre1", "./Trolly/Tyre2"],
                   NewParticles=["./Bursts/Accepted", "./Bursts/Spare", "./Bursts/PageDone"],
                   NextButton_CharacterShopping="./NextButton")],
               children=[
                   obj("DragPivot"),
                   shelves(),
                   who,
                   trolley(),
                   list_board(),
                   obj("WrongSelection", [5.6, 0.2], active=False, scale=[0.8, 0.8], sprite=sprite("shop/cross", 60),
                       tweens=[tween("ShowWrongSelectionImage", "scale", [0.8, 0.8], 0.35, ease="OutBack",
                                     **{"from": [0, 0]})]),
                   hand("Hand", shelf_place(1), active=True),
                   obj("Bursts", children=bursts([("Accepted", [TROLLEY[0], TROLLEY[1] + 0.6]),
                                                  ("Spare", TROLLEY),
                                                  ("PageDone", [5.5, 2.3])])),
                   world_button("NextButton", [7.6, 0.7], "ui/btn_next", ROOT, "NextButtonClicked_CharacterShopping",
                                active=False),
               ])
    return {"objects": [root]}
