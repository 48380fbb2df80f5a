"""The shop screens: pancake goods for the shelves and their small list icons, the customer,
the trolley and its wheel, the cross of a refused good, the scale with its display, keypad and
weight label, the bar code, the checkout (scanner, light, bagging basket, bill), coins and notes
with the cash rack, and the payment option cards.

Goods are drawn at 100 px per world unit, centred; interface pieces in screen pixels.
"""
import math
from kit import (Sheet, OUT, SW, WHITE, Svg, circle, ellipse, rect, path, poly, line, polyline, at, shine,
                 handle, lighten, darken, heart_path, rrect_path, star_points)
from ui import sparkle_shape

SHEET = Sheet("shop/")
SPRITES, sprite = SHEET.sprites, SHEET.sprite


# -- goods ---------------------------------------------------------------------------------------

def bag(d, w, h, col, band, icon):
    body = d.lin([(0, lighten(col, 0.25)), (1, col)], 0, 0, 1, 0)
    top = h * 0.18
    out = [path(f"M{-w / 2 + 6},{-h / 2 + top}L{-w / 2},{h / 2 - 12}Q{-w / 2},{h / 2} {-w / 2 + 12},{h / 2}"
                f"L{w / 2 - 12},{h / 2}Q{w / 2},{h / 2} {w / 2},{h / 2 - 12}L{w / 2 - 6},{-h / 2 + top}Z", body),
           path(f"M{-w / 2 + 6},{-h / 2 + top}L{-w / 2 + 14},{-h / 2}L{w / 2 - 14},{-h / 2}L{w / 2 - 6},{-h / 2 + top}Z",
                lighten(col, 0.4)),
           rect(-w / 2 + 12, -h * 0.08, w - 24, h * 0.38, 10, band, sw=0),
           icon,
           rect(-w / 2 + 14, -h / 2 + top + 10, 10, h * 0.55, 5, WHITE, sw=0, opacity=0.5)]
    return out


def good(w, h, draw):
    d = Svg(w, h)
    d.add(at(draw(d), w / 2, h / 2))
    return d


@sprite("flour")
def flour():
    return good(150, 190, lambda d: bag(d, 130, 170, "#f3ead8", "#7fc8ff",
                                        [circle(0, 25, 22, WHITE, sw=4), path(heart_path(0, 25, 10), "#ffd38a", sw=0)]))


@sprite("sugar")
def sugar():
    return good(130, 170, lambda d: bag(d, 110, 150, "#ffffff", "#ff7eb6",
                                        [rect(-20, 5, 18, 18, 3, WHITE, sw=4), rect(4, 18, 18, 18, 3, WHITE, sw=4)]))


@sprite("milk")
def milk():
    def draw(d):
        body = d.lin([(0, "#ffffff"), (1, "#e3eefa")], 0, 0, 1, 0)
        return [rect(-45, -50, 90, 130, 12, body),
                path("M-45,-50L0,-95L45,-50Z", "#3fa9f5"),
                rect(-8, -112, 16, 20, 4, "#ff7eb6", sw=5),
                rect(-45, 0, 90, 40, 0, "#3fa9f5", sw=0),
                path(heart_path(0, 20, 12), WHITE, sw=0),
                rect(-45, -50, 90, 130, 12, "none"),
                rect(-34, -40, 10, 100, 5, WHITE, sw=0, opacity=0.6)]
    return good(110, 230, draw)


def egg_shape(x, y, s=1.0, col="#fff7ea"):
    return path(f"M{x},{y - 30 * s}C{x + 20 * s},{y - 30 * s} {x + 26 * s},{y + 2 * s} {x + 26 * s},{y + 10 * s}"
                f"C{x + 26 * s},{y + 26 * s} {x + 14 * s},{y + 32 * s} {x},{y + 32 * s}"
                f"C{x - 14 * s},{y + 32 * s} {x - 26 * s},{y + 26 * s} {x - 26 * s},{y + 10 * s}"
                f"C{x - 26 * s},{y + 2 * s} {x - 20 * s},{y - 30 * s} {x},{y - 30 * s}Z", col, sw=5)


@sprite("eggs_basket")
def eggs_basket():
    """The basket behind its eggs (child 0 of the egg-basket good)."""
    def draw(d):
        wicker = d.lin([(0, "#e9b06a"), (1, "#c9803a")], 0, 0, 0, 1)
        out = [path("M-80,-55Q0,-150 80,-55", "none", sw=14, stroke=OUT),
               path("M-80,-55Q0,-150 80,-55", "none", sw=6, stroke="#e9b06a"),
               path("M-90,-20L90,-20L72,60L-72,60Z", wicker)]
        for x in range(-70, 80, 28):
            out.append(line(x, -16, x * 0.85, 56, darken("#c9803a", 0.15), 4))
        out.append(line(-86, 18, 86, 18, darken("#c9803a", 0.15), 4))
        out.append(path("M-90,-20L90,-20L72,60L-72,60Z", "none"))
        return out
    return good(200, 180, draw)


@sprite("egg", 60, 70)
def egg(d):
    fill = d.rad([(0, "#ffffff"), (0.6, "#fff7ea"), (1, "#f4dfc2")], 0.4, 0.35, 0.7)
    d.add(egg_shape(30, 34, 1.0, fill))
    d.add(ellipse(21, 24, 5, 9, WHITE, sw=0, opacity=0.9))


@sprite("butter")
def butter():
    def draw(d):
        top = d.lin([(0, "#fff3a6"), (1, "#ffd94d")], 0, 0, 0, 1)
        return [path("M-70,-10L-40,-40L80,-40L50,-10Z", lighten("#ffd94d", 0.4)),
                rect(-70, -10, 120, 50, 8, top),
                path("M50,-10L80,-40L80,12L50,40Z", darken("#ffd94d", 0.15)),
                rect(-60, 2, 60, 22, 6, "#3fa9f5", sw=0),
                path(heart_path(-30, 13, 8), WHITE, sw=0)]
    return good(170, 100, draw)


@sprite("honey")
def honey():
    def draw(d):
        glass = d.lin([(0, "#ffcf5a"), (1, "#e89a1c")], 0, 0, 1, 0)
        return [rect(-48, -40, 96, 110, 22, glass),
                rect(-54, -62, 108, 28, 9, "#ff7eb6"),
                rect(-34, -2, 68, 40, 10, WHITE, sw=4),
                path("M-12,10L0,4L12,10L12,24L0,30L-12,24Z", "#ffcf5a", sw=4),
                rect(-36, -30, 10, 80, 5, WHITE, sw=0, opacity=0.5)]
    return good(130, 150, draw)


def punnet(d, berry, col):
    box = d.lin([(0, "#7fd6ff"), (1, "#3fa9f5")], 0, 0, 0, 1)
    out = []
    for i, (x, y) in enumerate([(-40, -20), (-10, -30), (22, -24), (48, -14), (-25, -4), (10, -8), (38, 0)]):
        out.append(berry(x, y, col))
    out += [path("M-74,-6L74,-6L62,50L-62,50Z", box),
            line(-40, 0, -36, 44, WHITE, 5, opacity=0.7), line(0, 0, 0, 44, WHITE, 5, opacity=0.7),
            line(40, 0, 36, 44, WHITE, 5, opacity=0.7)]
    return out


def strawberry(x, y, col):
    return [path(f"M{x - 18},{y - 8}Q{x},{y - 18} {x + 18},{y - 8}Q{x + 16},{y + 18} {x},{y + 24}"
                 f"Q{x - 16},{y + 18} {x - 18},{y - 8}Z", col, sw=5),
            path(f"M{x - 10},{y - 12}L{x},{y - 4}L{x + 10},{y - 12}L{x},{y - 20}Z", "#5ccf6a", sw=4)]


def blueberry(x, y, col):
    return [circle(x, y, 16, col, sw=5), circle(x - 4, y - 5, 4, WHITE, sw=0, opacity=0.6),
            path(f"M{x - 4},{y + 8}L{x + 4},{y + 8}", "none", sw=3)]


@sprite("strawberries")
def strawberries():
    return good(170, 130, lambda d: punnet(d, strawberry, "#ff4d5e"))


@sprite("blueberries")
def blueberries():
    return good(170, 130, lambda d: punnet(d, blueberry, "#5a6ee8"))


@sprite("bananas")
def bananas():
    def draw(d):
        out = []
        for i, rot in enumerate((-18, 0, 18)):
            out.append(at([path("M-60,-10Q0,60 60,-10Q58,8 44,22Q0,54 -44,22Q-58,8 -60,-10Z", "#ffe14d", sw=6),
                           path("M-60,-10L-68,-20", "none", sw=9)], 0, -10 + i * 6, 1, rot))
        return out
    return good(170, 130, draw)


@sprite("syrup")
def syrup():
    def draw(d):
        glass = d.lin([(0, "#d9853b"), (1, "#9b4f16")], 0, 0, 1, 0)
        return [path("M-16,-100L16,-100L16,-70Q46,-56 46,-20L46,80Q46,96 30,96L-30,96Q-46,96 -46,80L-46,-20"
                     "Q-46,-56 -16,-70Z", glass),
                rect(-20, -118, 40, 22, 6, "#ff7eb6"),
                path("M-34,10L34,10L34,60L-34,60Z", "#fff3d6", sw=4),
                path("M-20,28Q-26,22 -20,16Q0,10 20,16Q26,22 20,28Q0,34 -20,28Z", "#ffd38a", sw=3),
                rect(-36, -40, 9, 110, 4, WHITE, sw=0, opacity=0.45)]
    return good(110, 230, draw)


@sprite("chocolate")
def chocolate():
    def draw(d):
        out = [rect(-80, -44, 160, 88, 10, "#7a4626")]
        for i in range(4):
            for j in range(2):
                out.append(rect(-72 + i * 38, -36 + j * 38, 32, 32, 5, "#8f5530", sw=3))
        out.append(path("M-80,-6L80,-6L80,34Q80,44 70,44L-70,44Q-80,44 -80,34Z", "#ff4d5e"))
        out.append(path(heart_path(0, 19, 11), WHITE, sw=0))
        return out
    return good(180, 110, draw)


# -- customer and trolley ------------------------------------------------------------------------

@sprite("customer", 260, 460)
def customer(d):
    skin, hair, dress = "#ffd2b0", "#7a4626", "#a56bf0"
    body = d.lin([(0, lighten(dress, 0.2)), (1, dress)], 0, 0, 0, 1)
    d.add(rect(92, 350, 30, 90, 12, skin), rect(138, 350, 30, 90, 12, skin))
    d.add(ellipse(104, 444, 30, 14, "#ff4d5e"), ellipse(156, 444, 30, 14, "#ff4d5e"))
    d.add(path("M80,190Q130,170 180,190L222,370Q130,396 38,370Z", body))
    d.add(path("M60,230Q30,300 52,340", "none", sw=30, stroke=OUT), path("M60,230Q30,300 52,340", "none", sw=18, stroke=skin))
    d.add(path("M200,230Q230,300 208,340", "none", sw=30, stroke=OUT),
          path("M200,230Q230,300 208,340", "none", sw=18, stroke=skin))
    d.add(rect(100, 250, 60, 60, 10, WHITE, sw=5), line(112, 268, 148, 268, "#a56bf0", 5),
          line(112, 284, 140, 284, "#a56bf0", 5))
    d.add(circle(130, 112, 82, hair))
    d.add(circle(130, 124, 66, skin))
    d.add(path("M64,110Q80,40 150,46Q200,56 196,110Q170,80 120,84Q90,86 64,110Z", hair, sw=SW))
    d.add(circle(106, 128, 9, OUT, sw=0), circle(154, 128, 9, OUT, sw=0))
    d.add(circle(109, 125, 3, WHITE, sw=0), circle(157, 125, 3, WHITE, sw=0))
    d.add(circle(92, 150, 11, "#ff9fb8", sw=0, opacity=0.7), circle(168, 150, 11, "#ff9fb8", sw=0, opacity=0.7))
    d.add(path("M112,160Q130,178 148,160", "none", sw=6))
    d.add(path(heart_path(180, 62, 14), "#ff7eb6", sw=5))


@sprite("trolley", 420, 320)
def trolley(d):
    basket = d.lin([(0, "#5fb8ff"), (1, "#2f86d9")], 0, 0, 0, 1)
    d.add(polyline([(20, 40), (60, 40), (110, 250), (360, 250)], OUT, SW + 6))
    d.add(polyline([(20, 40), (60, 40), (110, 250), (360, 250)], "#ff9f2e", SW))
    d.add(path("M70,80L400,80L370,220L110,220Z", basket, sw=SW))
    for x in range(120, 380, 44):
        d.add(line(x, 88, x - 8, 212, WHITE, 5, opacity=0.75))
    d.add(line(88, 150, 388, 150, WHITE, 5, opacity=0.75))
    d.add(path("M70,80L400,80L370,220L110,220Z", "none", sw=SW))


@sprite("tyre", 70, 70)
def tyre(d):
    d.add(circle(35, 35, 28, "#5a3a2a", sw=0), circle(35, 35, 12, "#ffd23f", sw=0))
    d.add(line(35, 12, 35, 22, "#8b6a58", 6), line(35, 48, 35, 58, "#8b6a58", 6))


@sprite("list_board", 520, 300)
def list_board(d):
    d.add(rect(10, 20, 500, 270, 26, "#fff8e6"))
    d.add(rect(180, 4, 160, 40, 14, "#ff7eb6"))
    for y in (110, 190, 260):
        d.add(line(40, y, 480, y, "#f2d9a6", 4))


@sprite("cross", 200, 200)
def cross(d):
    d.add(circle(100, 100, 86, "#ff4d5e"))
    d.add(line(62, 62, 138, 138, WHITE, 22), line(138, 62, 62, 138, WHITE, 22))


# -- weighing ------------------------------------------------------------------------------------

@sprite("scale", 560, 420)
def scale(d):
    body = d.lin([(0, "#9fd3ff"), (1, "#5aa9e6")], 0, 0, 0, 1)
    d.add(rect(30, 150, 500, 250, 34, body))
    d.add(rect(60, 110, 440, 40, 16, "#d9ecf7"))
    d.add(rect(40, 70, 480, 44, 22, "#eef6fb"))
    d.add(rect(70, 190, 200, 90, 16, "#2b3a55"))
    d.add(rect(300, 180, 200, 190, 18, "#eaf6ff", sw=5))
    d.add(shine(120, 168, 40, 8, 0.4))


@sprite("plate", 480, 60)
def plate(d):
    d.add(ellipse(240, 30, 230, 24, "#eef6fb"))
    d.add(ellipse(240, 24, 180, 10, WHITE, sw=0, opacity=0.7))


@sprite("key", 100, 100)
def key(d):
    d.add(rect(6, 6, 88, 88, 20, "#ffffff"))
    d.add(rect(14, 12, 72, 20, 10, WHITE, sw=0, opacity=0.8))


@sprite("weight_tag", 320, 180)
def weight_tag(d):
    d.add(path("M40,20L300,20L300,160L40,160L10,90Z", "#ffe14d"))
    d.add(circle(44, 90, 12, WHITE, sw=5))
    d.add(sparkle_shape(280, 40, 16, WHITE, 3))


@sprite("barcode", 140, 80)
def barcode(d):
    d.add(rect(4, 4, 132, 72, 10, WHITE, sw=4))
    x = 18
    for i, w in enumerate((4, 2, 6, 2, 3, 5, 2, 4, 2, 6, 3, 2, 4)):
        d.add(rect(x, 14, w * 1.4, 52, 0, OUT, sw=0))
        x += w * 1.4 + 3.2


# -- checkout ------------------------------------------------------------------------------------

@sprite("checkout", 1100, 300)
def checkout(d):
    top = d.lin([(0, "#ffe3b8"), (1, "#f2c38a")], 0, 0, 0, 1)
    d.add(rect(10, 70, 1080, 220, 24, "#ff9fb8"))
    d.add(rect(0, 40, 1100, 50, 20, top))
    d.add(rect(40, 120, 1020, 30, 12, WHITE, sw=0, opacity=0.4))


@sprite("scanner", 240, 170)
def scanner(d):
    d.add(rect(10, 60, 220, 100, 20, "#4a5a78"))
    d.add(rect(34, 20, 172, 60, 18, "#2b3a55"))
    d.add(rect(54, 36, 132, 26, 10, "#ff4d5e", sw=0, opacity=0.85))


@sprite("scanner_light", 240, 200)
def scanner_light(d):
    glow = d.lin([(0, "#ff4d5e", 0.75), (1, "#ff4d5e", 0)], 0, 1, 0, 0)
    d.add(path("M80,200L160,200L230,0L10,0Z", glow, sw=0))
    d.add(line(10, 0, 230, 0, "#ff4d5e", 6))


@sprite("bag", 360, 300)
def shopping_bag(d):
    paper = d.lin([(0, "#f7d9a8"), (1, "#e2b274")], 0, 0, 1, 0)
    d.add(handle("M110,80Q110,20 180,20Q250,20 250,80", "#ff7eb6"))
    d.add(path("M30,80L330,80L310,290L50,290Z", paper))
    d.add(path(heart_path(180, 190, 34), "#ff7eb6", sw=5))


@sprite("bill", 440, 640)
def bill(d):
    d.add(path("M10,10L430,10L430,600L395,630L360,600L325,630L290,600L255,630L220,600L185,630L150,600"
               "L115,630L80,600L45,630L10,600Z", "#ffffff"))
    d.add(line(40, 80, 400, 80, "#f2d9a6", 5))
    d.add(line(40, 520, 400, 520, "#f2d9a6", 5))


def coin_art(d, col, mark):
    face = d.rad([(0, lighten(col, 0.45)), (1, col)], 0.4, 0.35, 0.7)
    return [circle(0, 0, 46, face), circle(0, 0, 34, "none", sw=4, stroke=darken(col, 0.25)), mark]


@sprite("coin_gold")
def coin_gold():
    return good(100, 100, lambda d: coin_art(d, "#ffc93c", poly(star_points(0, 0, 18, 8), WHITE, sw=0)))


@sprite("coin_silver")
def coin_silver():
    return good(100, 100, lambda d: coin_art(d, "#c9d3dd", path(heart_path(0, 2, 14), WHITE, sw=0)))


def note_art(d, col):
    paper = d.lin([(0, lighten(col, 0.35)), (1, col)], 0, 0, 1, 0)
    return [rect(-80, -42, 160, 84, 12, paper), circle(0, 0, 24, WHITE, sw=4),
            circle(0, 0, 10, col, sw=0), rect(-70, -32, 20, 20, 6, WHITE, sw=0, opacity=0.6),
            rect(50, 12, 20, 20, 6, WHITE, sw=0, opacity=0.6)]


@sprite("note_green")
def note_green():
    return good(180, 100, lambda d: note_art(d, "#5ccf6a"))


@sprite("note_blue")
def note_blue():
    return good(180, 100, lambda d: note_art(d, "#3fa9f5"))


@sprite("cash_rack", 900, 360)
def cash_rack(d):
    wood = d.lin([(0, "#b9875a"), (1, "#8f6340")], 0, 0, 0, 1)
    d.add(rect(10, 20, 880, 330, 30, wood))
    d.add(rect(40, 50, 820, 270, 20, "#5b3d2a", sw=4))


@sprite("rack_slot", 190, 110)
def rack_slot(d):
    d.add(rect(6, 6, 178, 98, 16, "#7a5238", sw=4, stroke="#3d2718"))


@sprite("rack_lid", 900, 360)
def rack_lid(d):
    lid = d.lin([(0, "#d9a46e"), (1, "#b9875a")], 0, 0, 0, 1)
    d.add(rect(10, 20, 880, 330, 30, lid))
    d.add(rect(390, 160, 120, 40, 16, "#ffd23f"))
    d.add(path(heart_path(450, 100, 30), "#ff7eb6", sw=5))


def option_card(icon):
    d = Svg(300, 300)
    d.add(rect(10, 10, 280, 280, 40, "#fff8e6"))
    d.add(icon(d))
    return d


@sprite("option_cash")
def option_cash():
    return option_card(lambda d: [at(note_art(d, "#5ccf6a"), 150, 130),
                                  at(coin_art(d, "#ffc93c", None), 200, 200, 0.9)])


@sprite("option_card")
def option_card_pay():
    return option_card(lambda d: [rect(50, 90, 200, 130, 18, "#3fa9f5"), rect(50, 120, 200, 26, 0, OUT, sw=0),
                                  rect(72, 170, 50, 30, 8, "#ffd23f", sw=4)])


@sprite("option_phone")
def option_phone():
    return option_card(lambda d: [rect(100, 50, 100, 200, 20, "#a56bf0"),
                                  rect(114, 74, 72, 130, 8, "#e4f6ff", sw=4), circle(150, 226, 9, WHITE, sw=0)])


@sprite("glow", 200, 200)
def glow(d):
    g = d.rad([(0, "#fff7c2", 0.9), (1, "#fff7c2", 0)], 0.5, 0.5, 0.5)
    d.add(circle(100, 100, 100, g, sw=0))
