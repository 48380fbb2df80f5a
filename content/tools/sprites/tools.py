"""Selection screens: icon slots and the burger and pizza tools (canvas pixels)."""
from kit import (Sheet, numbered, dots, card, SW, WHITE, Svg, circle, ellipse, rect, path, shine,
                 lighten, darken, rrect_path)

SHEET = Sheet("")
SPRITES, sprite, register = SHEET.sprites, SHEET.sprite, SHEET.register


def slot(selected):
    d = Svg(220, 220)
    top, bottom = ("#fff59e", "#ffc93c") if selected else ("#ffffff", "#e9f3ff")
    rim = "#ff9f2e" if selected else "#8fc7ff"
    fill = d.lin([(0, top), (1, bottom)], 0, 0, 0, 1)
    d.add(rect(14, 20, 192, 192, 44, darken(rim, 0.25), sw=0))
    d.add(rect(14, 12, 192, 192, 44, fill, sw=SW))
    d.add(path(rrect_path(26, 24, 168, 168, 34), "none", sw=6, stroke=rim, opacity=0.8))
    d.add(rect(40, 30, 90, 18, 9, WHITE, sw=0, opacity=0.7))
    return d


@sprite("ui/icon_slot")
def icon_slot():
    return slot(False)


@sprite("ui/icon_slot_selected")
def icon_slot_selected():
    return slot(True)


@sprite("ui/selection_bar", 900, 300)
def selection_bar(d):
    d.add(card(d, 10, 10, 880, 270, 70, "#b7e3ff", "#6cc1ff", "#3b8fd0"))
    d.add(dots(9, 70, 95, 30, 9, [WHITE], 0.55))


STOVES = [("#ff6b6b", "#c43c3c"), ("#5ccf6a", "#2f9a3e"), ("#a56bf0", "#6e3cc0")]


def stove(d, top, side):
    body = d.lin([(0, lighten(top, 0.25)), (1, side)], 0, 0, 0, 1)
    d.add(rect(20, 70, 220, 140, 26, body, sw=SW))
    d.add(rect(36, 120, 188, 70, 16, "#3a2a2a", sw=5, opacity=0.85))
    d.add(rect(12, 40, 236, 44, 18, "#e9eef5", sw=SW))
    for cx in (80, 180):
        d.add(ellipse(cx, 52, 40, 12, "#4a4a55", sw=5))
        d.add(ellipse(cx, 52, 24, 7, "#ff7a3c", sw=0, opacity=0.9))
    for cx in (70, 130, 190):
        d.add(circle(cx, 104, 10, WHITE, sw=5))
    d.add(shine(60, 150, 18, 8, op=0.35))


SHEET.each("tools/stove_{}", 260, 220, numbered(STOVES), stove)


PATTIES = [("#9b5a32", "#6e3a1e"), ("#c98a52", "#8e5a2e"), ("#7fbf5a", "#4e8a32")]


def patty(d, col, dark):
    meat = d.lin([(0, lighten(col, 0.15)), (1, dark)], 0, 0, 0, 1)
    d.add(ellipse(110, 78, 100, 50, darken(dark, 0.2), sw=0))
    d.add(ellipse(110, 70, 100, 50, meat, sw=SW))
    for x, y in ((70, 60), (110, 50), (150, 62), (90, 84), (135, 86)):
        d.add(ellipse(x, y, 12, 5, darken(dark, 0.25), sw=0, opacity=0.8))
    d.add(path("M40,60Q70,34 110,32", "none", sw=7, stroke=WHITE, opacity=0.5))


SHEET.each("tools/patty_{}", 220, 140, numbered(PATTIES), patty)


KNIVES = [("#c9d3df", "#ff6b6b"), ("#e6c36a", "#3fa9f5"), ("#b9f0e0", "#a56bf0")]


def knife(d, blade, handle):
    metal = d.lin([(0, WHITE), (1, blade)], 0, 0, 0, 1)
    d.add(path("M96,40L236,40Q250,40 246,54Q226,86 110,86L96,86Z", metal, sw=SW))
    d.add(path("M110,50L228,50", "none", sw=5, stroke=WHITE, opacity=0.8))
    grip = d.lin([(0, lighten(handle, 0.25)), (1, handle)], 0, 0, 0, 1)
    d.add(rect(14, 38, 90, 50, 22, grip, sw=SW))
    for x in (40, 70):
        d.add(circle(x, 63, 6, "#fff4d6", sw=4))


SHEET.each("tools/knife_{}", 260, 120, numbered(KNIVES), knife)


CHEESES = ["#ffd23f", "#ffb02e", "#fff1b8"]


def cheese(d, col):
    body = d.lin([(0, lighten(col, 0.2)), (1, col)], 0, 0, 0, 1)
    d.add(path("M20,130L110,20L200,130Q110,150 20,130Z", body, sw=SW))
    for x, y, r in ((80, 100, 12), (130, 80, 9), (150, 112, 7), (108, 56, 6)):
        d.add(circle(x, y, r, darken(col, 0.18), sw=4))
    d.add(path("M50,118L108,44", "none", sw=6, stroke=WHITE, opacity=0.55))


SHEET.each("tools/cheese_{}", 220, 160, numbered(CHEESES), cheese)


BUNS = [("#f2a650", False), ("#c77a3a", True), ("#e8c27a", True)]


def bun(d, col, seeds):
    crust = d.lin([(0, lighten(col, 0.2)), (1, col)], 0, 0, 0, 1)
    d.add(path("M20,110Q20,20 120,20Q220,20 220,110Z", crust, sw=SW))
    d.add(rect(20, 104, 200, 26, 12, lighten(col, 0.45), sw=SW))
    if seeds:
        for x, y in ((80, 52), (120, 40), (160, 54), (100, 76), (142, 78)):
            d.add(ellipse(x, y, 7, 4, "#fff7e0", sw=3))
    d.add(path("M50,70Q60,40 100,32", "none", sw=7, stroke=WHITE, opacity=0.5))


SHEET.each("tools/bun_{}", 240, 150, numbered(BUNS), bun)
