"""The burger kitchen: pan, oil, plates, bowl and board, the four vegetables (whole, a board
piece with a dotted cutting line, a plate of slices, a burger layer), bottom bun, ketchup
(kitchen pixels: 100 px per world unit)."""
from kit import (Sheet, WHITE, Svg, circle, ellipse, rect, path, line, shine, lighten, darken)

SHEET = Sheet("burger/")
SPRITES, sprite = SHEET.sprites, SHEET.sprite


@sprite("pan", 420, 200)
def pan(d):
    d.add(rect(300, 84, 118, 30, 14, "#3a3a44"))
    d.add(ellipse(160, 108, 150, 80, "#2b2b33"))
    d.add(ellipse(160, 98, 128, 62, d.rad([(0, "#6b6b78"), (1, "#3d3d48")])))
    d.add(shine(110, 74, 40, 12, op=0.25))


@sprite("oil_layer", 240, 110)
def oil_layer(d):
    d.add(ellipse(120, 55, 112, 48, d.rad([(0, "#fff3a0", 0.95), (1, "#f2b72a", 0.8)]), sw=0))
    d.add(shine(90, 40, 30, 8, op=0.6))


@sprite("oil_bottle", 140, 260)
def oil_bottle(d):
    d.add(rect(52, 8, 36, 40, 10, "#3fa34d"))
    d.add(path("M40,48L100,48L118,96L118,236Q118,252 102,252L38,252Q22,252 22,236L22,96Z",
               d.lin([(0, "#fff6b0"), (1, "#f5c030")], 0, 0, 1, 0)))
    d.add(rect(30, 130, 80, 70, 16, WHITE, opacity=0.9))
    d.add(circle(70, 165, 20, "#ffd23f"))
    d.add(shine(40, 120, 8, 50, op=0.5))


@sprite("plate", 300, 140)
def plate(d):
    d.add(ellipse(150, 78, 140, 56, "#c9d6e3", sw=0))
    d.add(ellipse(150, 70, 140, 56, WHITE))
    d.add(ellipse(150, 70, 96, 36, "#eef4fa", sw=4))


@sprite("bowl", 440, 240)
def bowl(d):
    d.add(path("M20,70L420,70Q400,230 220,230Q40,230 20,70Z", d.lin([(0, "#7fd0ff"), (1, "#2f8fd8")])))
    d.add(ellipse(220, 70, 200, 34, "#bfe8ff"))
    d.add(path("M70,110Q120,190 220,196", "none", sw=8, stroke=WHITE, opacity=0.5))


@sprite("board", 700, 300)
def board(d):
    d.add(rect(10, 30, 680, 260, 60, "#a86a3a", sw=0))
    d.add(rect(10, 14, 680, 260, 60, d.lin([(0, "#e9b77a"), (1, "#c98a4e")])))
    d.add(circle(640, 80, 18, "#8a5228"))
    for y in (90, 150, 210):
        d.add(path(f"M60,{y}Q300,{y - 12} 560,{y + 4}", "none", sw=5, stroke="#b77b45", opacity=0.6))


# Each vegetable: skin, flesh, dark and the number of board pieces (its cuts plus one).
VEGETABLES = {
    "tomato": ("#ff4d4d", "#ff8a7a", "#c82828", 4),
    "onion": ("#c77dd6", "#f4e6f7", "#8e4aa0", 5),
    "cucumber": ("#4caf50", "#d7f5b0", "#2e7d32", 4),
    "capsicum": ("#ffcf2e", "#fff0a0", "#d99a00", 4),
}


def whole(name):
    skin, flesh, dark, _ = VEGETABLES[name]
    d = Svg(180, 180)
    fill = d.rad([(0, lighten(skin, 0.35)), (1, skin)], 0.4, 0.35, 0.7)
    if name == "cucumber":
        d.add(rect(20, 60, 140, 64, 32, fill))
        for x in (50, 80, 110, 140):
            d.add(circle(x, 80, 4, darken(skin, 0.3), sw=0))
    elif name == "capsicum":
        d.add(path("M30,70Q20,160 90,166Q160,160 150,70Q120,40 90,56Q60,40 30,70Z", fill))
        d.add(rect(80, 24, 20, 36, 8, "#3f8f3f"))
    else:
        d.add(circle(90, 98, 66, fill))
        top = "#3f8f3f" if name == "tomato" else "#b48a5a"
        d.add(path("M70,40Q90,20 110,40Q100,48 90,44Q80,48 70,40Z", top))
    d.add(shine(64, 78, 16, 9, op=0.55, rot=-30))
    return d


def piece(name):
    """One board piece: a slice of the vegetable seen from the side, with a dotted cutting line
    along its right edge."""
    skin, flesh, dark, _ = VEGETABLES[name]
    d = Svg(60, 150)
    d.add(rect(4, 10, 52, 130, 14, d.lin([(0, flesh), (1, lighten(skin, 0.2))], 0, 0, 1, 0)))
    d.add(rect(4, 10, 52, 20, 10, skin, sw=0))
    d.add(rect(4, 120, 52, 20, 10, skin, sw=0))
    return d


def dots():
    d = Svg(20, 170)
    for y in range(10, 170, 24):
        d.add(rect(6, y, 8, 12, 4, WHITE, sw=0, opacity=0.95))
    return d


def slices(name):
    skin, flesh, dark, _ = VEGETABLES[name]
    d = Svg(220, 110)
    for i, x in enumerate((60, 110, 160)):
        d.add(circle(x, 58 - (i % 2) * 8, 38, skin))
        d.add(circle(x, 58 - (i % 2) * 8, 28, flesh, sw=0))
        d.add(circle(x, 58 - (i % 2) * 8, 8, dark, sw=0, opacity=0.45))
    return d


def layer(name):
    """The vegetable as a thin layer of the burger."""
    skin, flesh, dark, _ = VEGETABLES[name]
    d = Svg(280, 60)
    d.add(rect(10, 14, 260, 34, 17, skin))
    for x in (50, 110, 170, 230):
        d.add(ellipse(x, 31, 22, 9, flesh, sw=0))
    return d


for _name in VEGETABLES:
    sprite(_name)(lambda n=_name: whole(n))
    sprite(f"{_name}_piece")(lambda n=_name: piece(n))
    sprite(f"{_name}_slices")(lambda n=_name: slices(n))
    sprite(f"{_name}_layer")(lambda n=_name: layer(n))
sprite("cut_dots")(dots)


@sprite("bun_bottom", 280, 80)
def bun_bottom(d):
    d.add(path("M14,20L266,20Q266,70 200,72L80,72Q14,70 14,20Z", d.lin([(0, "#f7c27a"), (1, "#d98a3a")])))
    d.add(rect(14, 12, 252, 20, 10, "#fde2b0"))


@sprite("ketchup_bottle", 130, 260)
def ketchup_bottle(d):
    d.add(path("M52,6L78,6L84,40L46,40Z", WHITE))
    d.add(rect(20, 40, 90, 210, 34, d.lin([(0, "#ff5a4a"), (1, "#c81e1e")], 0, 0, 1, 0)))
    d.add(circle(65, 150, 26, WHITE, opacity=0.9))
    d.add(circle(65, 150, 14, "#ff5a4a", sw=0))
    d.add(shine(40, 110, 8, 40, op=0.5))


@sprite("ketchup_stream", 40, 260)
def ketchup_stream(d):
    d.add(rect(12, 0, 16, 250, 8, "#e02a2a", sw=0))
    d.add(circle(20, 248, 12, "#e02a2a", sw=0))


@sprite("ketchup_drizzle", 260, 50)
def ketchup_drizzle(d):
    d.add(path("M14,25Q50,5 86,25T158,25T246,25", "none", sw=14, stroke="#e02a2a"))
