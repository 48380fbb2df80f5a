"""The ice cream shop's fruit counter: the counter itself, three rotten fruits (bruised, spotted,
with a little smell), the fresh fruits the other sheets do not draw (pear, grapes, lemon,
cherries, kiwi, pineapple), the dustbin with its lid, the fruit basket (back and front rim, the
outlines sit between them), the ring round a fruit to move and the dust cloud of a throw.

Drawn at 100 px per world unit, centred.
"""
from kit import (Sheet, OUT, SW, WHITE, circle, ellipse, rect, path, line, at, shine, lighten, darken)

SHEET = Sheet("fruitshop/")
SPRITES, sprite = SHEET.sprites, SHEET.sprite


# -- the counter, the dustbin and the basket ------------------------------------------------------

@sprite("counter", 1200, 300)
def counter(d):
    top = d.lin([(0, "#f2c08a"), (1, "#d9955a")], 0, 0, 0, 1)
    front = d.lin([(0, "#c98450"), (1, "#9c5c32")], 0, 0, 0, 1)
    d.add(rect(20, 40, 1160, 60, 24, top, sw=SW),
          rect(40, 96, 1120, 190, 18, front, sw=SW))
    for x in range(140, 1100, 200):
        d.add(line(x, 104, x, 278, darken("#9c5c32", 0.2), 5, opacity=0.6))
    d.add(rect(60, 52, 1080, 14, 7, WHITE, sw=0, opacity=0.35))
    for x, col in ((200, "#ff7eb6"), (600, "#5ccf6a"), (1000, "#ffd23f")):
        d.add(circle(x, 190, 34, col, sw=6), circle(x, 190, 14, WHITE, sw=0, opacity=0.8))


@sprite("dustbin", 220, 260)
def dustbin(d):
    body = d.lin([(0, "#7bd88f"), (1, "#3f9e57")], 0, 0, 1, 0)
    d.add(path("M30,40L190,40L170,248Q168,256 160,256L60,256Q52,256 50,248Z", body, sw=SW))
    for x in (80, 110, 140):
        d.add(line(x, 64, x - (x - 110) * 0.12, 232, darken("#3f9e57", 0.25), 6, opacity=0.7))
    d.add(rect(22, 30, 176, 26, 12, "#2f7d45", sw=SW))
    d.add(path("M70,140L90,120L110,140L130,120L150,140", "none", sw=7, stroke=WHITE, opacity=0.8))
    d.add(shine(52, 100, 8, 40, 0.45))


@sprite("dustbin_lid", 240, 90)
def dustbin_lid(d):
    lid = d.lin([(0, "#8fe3a2"), (1, "#3f9e57")], 0, 0, 0, 1)
    d.add(rect(92, 8, 56, 26, 12, "none", sw=SW + 2),
          path("M12,70Q20,32 120,30Q220,32 228,70Z", lid, sw=SW),
          rect(8, 64, 224, 20, 10, "#2f7d45", sw=SW),
          path("M50,56Q90,40 150,42", "none", sw=7, stroke=WHITE, opacity=0.6))


@sprite("basket", 560, 300)
def basket(d):
    weave = d.lin([(0, "#f3c27a"), (1, "#c98a3e")], 0, 0, 0, 1)
    d.add(path("M60,40Q280,-20 500,40", "none", sw=22),
          path("M60,40Q280,-20 500,40", "none", sw=12, stroke="#f3c27a"),
          ellipse(280, 120, 250, 60, darken("#c98a3e", 0.35), sw=SW),
          path("M30,120L530,120L480,290L80,290Z", weave, sw=SW))
    for y in (160, 205, 250):
        d.add(path(f"M{40 + (y - 120) * 0.28},{y}L{520 - (y - 120) * 0.28},{y}", "none", sw=5,
                   stroke=darken("#c98a3e", 0.2)))


@sprite("basket_front", 560, 120)
def basket_front(d):
    rim = d.lin([(0, "#ffd596"), (1, "#d99a4e")], 0, 0, 0, 1)
    d.add(rect(18, 20, 524, 46, 23, rim, sw=SW))
    for x in range(60, 520, 50):
        d.add(path(f"M{x},28Q{x + 25},44 {x + 50},28", "none", sw=4, stroke=darken("#d99a4e", 0.25)))


@sprite("ring", 180, 180)
def ring(d):
    d.add(circle(90, 90, 78, "none", sw=16, stroke="#ffffff"), circle(90, 90, 78, "none", sw=9, stroke="#ffcf2e"))
    for k in range(8):
        d.add(at([circle(0, -77, 5, WHITE, sw=0)], 90, 90, 1, k * 45))


@sprite("dust", 320, 220)
def dust(d):
    for x, y, r, c in ((110, 130, 62, "#c9c2b8"), (200, 120, 70, "#d8d2c8"), (160, 80, 58, "#e6e0d6"),
                       (80, 90, 40, "#e6e0d6"), (250, 70, 38, "#d8d2c8")):
        d.add(circle(x, y, r, c, sw=0, opacity=0.9))
    d.add(path("M40,170Q160,196 290,160", "none", sw=6, stroke="#bfb6aa", opacity=0.8))


# -- rotten fruits -----------------------------------------------------------------------------

def smell(d):
    return [path(f"M{x},-70Q{x - 12},-84 {x},-98Q{x + 12},-112 {x},-126", "none", sw=5, stroke="#8fae3a",
                 opacity=0.8) for x in (-24, 6, 36)]


def spots(coords):
    return [ellipse(x, y, r, r * 0.8, "#5b4a1c", sw=0, opacity=0.75) for x, y, r in coords]


@sprite("rotten_apple", 180, 200)
def rotten_apple(d):
    skin = d.rad([(0, "#b5894a"), (1, "#7a5628")], 0.4, 0.35, 0.7)
    body = [path("M0,-40Q-24,-62 -62,-48Q-86,-20 -74,24Q-58,70 -20,70Q0,62 20,70Q58,70 74,24Q86,-20 62,-48"
                 "Q24,-62 0,-40Z", skin, sw=SW),
            path("M0,-40Q-6,-60 4,-72", "none", sw=9),
            path("M6,-62Q22,-80 44,-66Q26,-50 6,-62Z", "#8c8a3a", sw=5)]
    d.add(at(smell(d) + body + spots([(-30, 0, 12), (22, 24, 15), (30, -20, 8), (-10, 40, 9)]), 90, 118))


@sprite("rotten_banana", 200, 180)
def rotten_banana(d):
    skin = d.lin([(0, "#c9a64a"), (1, "#7d5f22")], 0, 0, 0, 1)
    body = [path("M-82,-10Q-40,50 40,40Q78,30 90,-4Q60,18 20,16Q-40,12 -70,-24Z", skin, sw=SW),
            rect(-92, -30, 18, 14, 4, "#4a3714", sw=5)]
    d.add(at(smell(d) + body + spots([(-40, 14, 9), (0, 26, 12), (40, 22, 8), (62, 8, 6)]), 100, 108))


@sprite("rotten_tomato", 180, 190)
def rotten_tomato(d):
    skin = d.rad([(0, "#b9663e"), (1, "#7a3a22")], 0.4, 0.35, 0.7)
    body = [path("M-70,0Q-72,-46 -20,-50Q0,-44 20,-50Q72,-46 70,0Q70,62 0,64Q-70,62 -70,0Z", skin, sw=SW),
            path("M-26,-50L-6,-40L0,-60L10,-40L30,-50L14,-32L-14,-32Z", "#7a7a30", sw=5)]
    d.add(at(smell(d) + body + spots([(-28, 4, 13), (24, -8, 10), (10, 34, 14)]), 90, 112))


# -- fresh fruits the other sheets do not have --------------------------------------------------

@sprite("pear", 160, 200)
def pear(d):
    skin = d.rad([(0, "#e6f27a"), (1, "#a9c93a")], 0.4, 0.45, 0.7)
    d.add(at([path("M0,-66Q-26,-66 -28,-30Q-30,-8 -52,20Q-66,66 0,76Q66,66 52,20Q30,-8 28,-30Q26,-66 0,-66Z",
                   skin, sw=SW),
              path("M0,-64Q0,-82 10,-92", "none", sw=8),
              path("M8,-80Q28,-96 44,-80Q26,-68 8,-80Z", "#5ccf6a", sw=5),
              shine(-26, 24, 10, 22, 0.5, 15)], 80, 104))


@sprite("grapes", 170, 200)
def grapes(d):
    out = [path("M0,-70Q4,-86 16,-94", "none", sw=8),
           path("M4,-80Q-30,-100 -46,-74Q-20,-64 4,-80Z", "#5ccf6a", sw=5)]
    rows = [(-48, [-36, -12, 12, 36]), (-22, [-24, 0, 24]), (4, [-36, -12, 12, 36]), (30, [-24, 0, 24]),
            (54, [-12, 12]), (76, [0])]
    for y, xs in rows:
        for x in xs:
            out += [circle(x, y, 16, "#9b59d0", sw=5), circle(x - 5, y - 6, 4, WHITE, sw=0, opacity=0.7)]
    d.add(at(out, 85, 102))


@sprite("lemon", 180, 150)
def lemon(d):
    skin = d.rad([(0, "#fff48a"), (1, "#f2cf1f")], 0.4, 0.4, 0.7)
    d.add(at([path("M-78,0Q-70,-52 0,-54Q70,-52 78,0Q70,52 0,54Q-70,52 -78,0Z", skin, sw=SW),
              ellipse(-80, 0, 8, 10, "#e0b812", sw=5), ellipse(80, 0, 8, 10, "#e0b812", sw=5),
              shine(-30, -22, 22, 10, 0.55, -10)], 90, 75))


@sprite("cherries", 170, 190)
def cherries(d):
    out = [path("M-30,30Q-20,-40 10,-80", "none", sw=7), path("M34,34Q30,-30 10,-80", "none", sw=7),
           path("M10,-78Q40,-96 58,-74Q34,-60 10,-78Z", "#5ccf6a", sw=5)]
    for x, y in ((-34, 44), (36, 48)):
        out += [circle(x, y, 34, "#e8233a", sw=SW), shine(x - 12, y - 12, 8, 6, 0.7, -30)]
    d.add(at(out, 85, 100))


@sprite("kiwi", 170, 170)
def kiwi(d):
    out = [circle(0, 0, 72, "#8b5e34", sw=SW), circle(0, 0, 58, "#7ccf3a", sw=0),
           circle(0, 0, 22, "#f3f7d0", sw=0)]
    for k in range(12):
        out.append(at([ellipse(0, -36, 3.5, 7, "#2b2b1a", sw=0)], 0, 0, 1, k * 30))
    d.add(at(out, 85, 85))


@sprite("pineapple", 170, 240)
def pineapple(d):
    skin = d.lin([(0, "#ffd23f"), (1, "#e49a25")], 0, 0, 1, 1)
    out = [path(f"M0,-40L{x},-{h}L{x * 0.3},-40Z", "#4fb85e", sw=5)
           for x, h in ((-36, 96), (-14, 116), (14, 116), (36, 96), (0, 124))]
    out.append(ellipse(0, 36, 58, 78, skin, sw=SW))
    for row in range(-2, 3):
        for col in range(-2, 3):
            x, y = col * 20 + (row % 2) * 10, 36 + row * 26
            if (x / 50) ** 2 + ((y - 36) / 66) ** 2 < 1:
                out.append(path(f"M{x},{y - 7}L{x + 7},{y}L{x},{y + 7}L{x - 7},{y}Z", "#b9741a", sw=0, opacity=0.8))
    d.add(at(out, 85, 140))
