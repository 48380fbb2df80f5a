"""The shops' trolley screen family: the goods on three shelves, the customer beside her trolley
with the shopping list (a page of icons per list page), the trolley's trigger zone, the cross of a
refused good and the Next button that appears once the customer has left. One body; each shop's
trolley screen is a `Trolley` row of its differences."""

from dataclasses import dataclass

from kit import call, obj, script, set_active, sprite, touch, tween, world_button
from pancake.shop import bursts, customer, hand

from . import Load

TROLLEY = [5.6, -2.3]
SHELF_Y = [1.85, 0.25, -1.85]  # the top shelf low enough that its first good is clear of the house button
# What the root does when page p of the list opens (the first is open from the start).
PAGE_OPS = {2: "SetActiveItems_SecondPanel", 3: "SetActiveItems_ThirdPanel", 4: "SetActiveItems_FourthPanel"}
PAGE_TWEENS = {2: "ActiveItems_SecondPanel", 3: "ActiveItems_ThirdPanel", 4: "ActiveItems_FourthPanel"}


@dataclass(frozen=True)
class Trolley:
    root: str  # the screen's root object and its script
    first: bool  # in front when the scene starts
    goods: list  # the shop's goods: (name, picture, page, weight, price, scale)
    load: Load  # how the goods sit in the trolley
    shelf_x: list  # the goods' columns on a shelf (a shelf holds one good a column)
    shelf: tuple  # the shelf planks' x and width
    icon: tuple  # the list icons' spacing and scale
    list_tag: str  # a good's tag is this and its page
    drag_script: str  # the goods' drag and the trolley's trigger script
    trolley_script: str
    customer_x: float  # where the customer stops by her trolley
    hint_at: int  # the good the first hint hand points at
    suffix: str  # ends the names of the Next operation and of the field naming its button

    def build(self, scene):
        return build(self, scene)


def pages(m):
    return sorted({g[2] for g in m.goods})


def page_goods(m, page):
    return [i for i, g in enumerate(m.goods) if g[2] == page]


def tags(m):
    return [f"{m.list_tag}{p}" for p in pages(m)]


def shelf_place(m, i):
    row, col = divmod(i, len(m.shelf_x))
    return [m.shelf_x[col] + (0.95 if row == 2 else 0), SHELF_Y[row] + 0.75]


def hint_tip(m):
    """Where the first hint hand's fingertip taps: the lower right corner of its good, the hand
    slanting up between the goods on the shelf under it (and well below the house button)."""
    x, y = shelf_place(m, m.hint_at)
    return [round(x + 0.35, 3), round(y - 0.5, 3)]


def good(m, i):
    name, pic, page, _, _, scale = m.goods[i]
    children = []
    if name.startswith("EggsBasket"):
        children = [obj("Straw", [0, -0.05], scale=[0.8, 0.25], sprite=sprite("shop/glow", 4, color=[1, 0.85, 0.4, 1]))]
        children += [obj(f"Egg{k}", [x, 0.05], sprite=sprite("shop/egg", 5)) for k, x in ((1, -0.45), (2, 0), (3, 0.45))]
    return obj(name, shelf_place(m, i), tag=tags(m)[page - 1], scale=[scale, scale], sprite=sprite(pic, 3),
               touch=touch([1.6, 1.6]),
               scripts=[script("SetItem_ID", Item_ID=name.lower()), script(m.drag_script)],
               children=children)


def shelves(m):
    x, width = m.shelf
    planks = [obj(f"Shelf{r + 1}", [x, y], scale=[width, 0.3], sprite=sprite("shop/key", 1, color=[0.79, 0.54, 0.34, 1]))
              for r, y in enumerate(SHELF_Y)]
    return obj("Shelves", children=planks + [good(m, i) for i in range(len(m.goods))])


def copy(m, i):
    name, pic = m.goods[i][0], m.goods[i][1]
    size = [m.load.scale, m.load.scale]
    return obj(f"InTrolly_{name}", m.load.place(i), active=False, scale=size, sprite=sprite(pic, 14 - m.load.row(i)),
               scripts=[script("SetItem_ID", Item_ID=name.lower()), script("ItemsData_Trolly")],
               tweens=[tween("Appear", "scale", size, 0.3, ease="OutBack", autoPlay=True, **{"from": [0, 0]})])


def trolley(m):
    tyres = [obj(f"Tyre{k}", [x, -1.1], sprite=sprite("shop/tyre", 16),
                 tweens=[tween("RotateTyre", "rotateBy", [0, 0, -360], 1.0, loops=-1, ease="Linear")])
             for k, x in ((1, -0.9), (2, 1.5))]
    zone = obj("TrollyZone", [0.35, 0.45], touch=touch([3.0, 1.4], trigger=True),
               scripts=[script(m.trolley_script, Panel_ItemNames=tags(m))])
    body = obj("TrollyBody", children=[obj("Basket", sprite=sprite("shop/trolley", 15)), zone] +
               [copy(m, i) for i in range(len(m.goods))])
    return obj("Trolly", TROLLEY, children=[body] + tyres)


def icon(m, i):
    name, pic = m.goods[i][0], m.goods[i][1]
    spacing, scale = m.icon
    on_page = page_goods(m, m.goods[i][2])
    k, n = on_page.index(i), len(on_page)
    return obj(f"Icon_{name}", [(k - (n - 1) / 2) * spacing, -0.25], scale=[scale, scale], sprite=sprite(pic, 42),
               tweens=[tween("ScaleOff_Item", "scale", [0, 0], 0.4, ease="InBack")])


def list_board(m):
    panels = [obj(f"Panel{p}", active=False, children=[icon(m, i) for i in page_goods(m, p)]) for p in pages(m)]
    return obj("ShoppingList", [5.5, 2.3], active=False, scale=[0.9, 0.9], sprite=sprite("shop/list_board", 40),
               tweens=[tween("ScaleOff_IconsPanel", "scale", [0, 0], 0.5, delay=0.6, ease="InBack")],
               children=panels)


def build(m, scene):
    """The trolley screen of shop member `m` (a `Trolley` row)."""
    root = m.root
    # The list's icons, page after page.
    icons = [i for p in pages(m) for i in page_goods(m, p)]
    who = customer(scene, "Customer", [m.customer_x, -1.0], tweens=[
        tween("WalkIn", "moveLocalX", m.customer_x, 1.2, ease="OutQuad", autoPlay=True, **{"from": [11, -1.0, 0]},
              onComplete=[call(root, "StartGameplay"), call(root, "PlayCharcterAnimation_1")]),
        tween("MoveCharacterOutside", "moveLocalX", 12, 1.6, delay=1.0, ease="InBack",
              onComplete=[set_active(f"{root}/NextButton")]),
        tween("ShowMode_NextMode", "scale", [0.8, 0.8], 0.3)])
    screen = obj(root, active=None if m.first else False,
                 comment="the trolley: the shelf goods of the open page go into the trolley",
                 tweens=[tween(PAGE_TWEENS[p], "scale", [1, 1], 1.3, onComplete=[call(root, PAGE_OPS[p])])
                         for p in pages(m)[1:]],
                 scripts=[script(
                     root, CurrentDrag_Pivot="./DragPivot", CharacterObj="./Customer",
                     SelectedItemsIcons_Obj="./ShoppingList",
                     Items_IconPanels=[f"./ShoppingList/Panel{p}" for p in pages(m)],
                     SelectedItems_Icons=[f"./ShoppingList/Panel{m.goods[i][2]}/Icon_{m.goods[i][0]}" for i in icons],
                     ItemsInTrolly=[f"./Trolly/TrollyBody/InTrolly_{g[0]}" for g in m.goods],
                     TrollyCollider_Obj="./Trolly/TrollyBody", WrongSelection="./WrongSelection",
                     HandIndication="./Hand", TrollyTyres=["./Trolly/Tyre1", "./Trolly/Tyre2"],
                     NewParticles=["./Bursts/Accepted", "./Bursts/Spare", "./Bursts/PageDone"],
                     **{f"NextButton_CharacterShopping{m.suffix}": "./NextButton"})],
                 children=[
                     obj("DragPivot"),
                     shelves(m),
                     who,
                     trolley(m),
                     list_board(m),
                     obj("WrongSelection", [5.6, 0.2], active=False, scale=[0.8, 0.8], sprite=sprite("shop/cross", 60),
                         tweens=[tween("ShowWrongSelectionImage", "scale", [0.8, 0.8], 0.35, ease="OutBack",
                                       **{"from": [0, 0]})]),
                     hand("Hand", hint_tip(m), active=True, rot=30),
                     obj("Bursts", children=bursts([("Accepted", [TROLLEY[0], TROLLEY[1] + 0.6]),
                                                    ("Spare", TROLLEY),
                                                    ("PageDone", [5.5, 2.3])])),
                     world_button("NextButton", [7.6, 0.7], "ui/btn_next", root,
                                  f"NextButtonClicked_CharacterShopping{m.suffix}", active=False),
                 ])
    return {"objects": [screen]}
