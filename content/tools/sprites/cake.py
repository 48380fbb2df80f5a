"""The cake kitchen's own pictures (world sprites, 100 px per unit): baking tins of the three
shapes with their batter and risen sponge in each fruit colour, the baked cake whole and in two
pieces, the creamed cake in the four cream colours, piping bags and the palette knife, the oven,
the trays, the cream toppings, candies and the topping machine.

Shapes are drawn as a top face seen from a little above (squashed in y) over a darker side band,
so the same outline gives the tin, the batter, the sponge, the cake and its pieces."""
import math

from kit import (Sheet, OUT, SW, WHITE, Svg, circle, ellipse, rect, path, poly, line, shine, lighten,
                 darken, round_star_path, heart_path)
from ui import CANDY

SHEET = Sheet("cake/")
SPRITES, sprite, register = SHEET.sprites, SHEET.sprite, SHEET.register

SHAPES = ["round", "heart", "star"]
FRUITS = ["strawberry", "mango", "banana", "orange", "watermelon", "apple"]
BATTER = ["#ff9fb6", "#ffc94d", "#fff0a0", "#ffb35c", "#ff7a8a", "#c8ef8a"]
# Cream colours in stored order: 0 vanilla, 1 strawberry, 2 chocolate, 3 mint.
CREAMS = ["#fff6e6", "#ffb3cf", "#9a5b3a", "#a8ecd2"]
SQUASH = 0.62


def outline(shape, r, n=72):
    """The shape's outline as points around (0, 0), about 2r wide, y down, not yet squashed."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi / 2
        if shape == "round":
            k = 1.0
        elif shape == "star":
            # five soft points
            k = 0.72 + 0.28 * math.cos(5 * (a + math.pi / 2))
        else:
            k = None
        if k is not None:
            pts.append((r * k * math.cos(a), r * k * math.sin(a)))
    if shape == "heart":
        for i in range(n):
            t = 2 * math.pi * i / n
            x = 16 * math.sin(t) ** 3
            y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
            pts.append((x * r / 17, (y + 2) * r / 17))
    return pts


def clip_half(pts, side):
    """The part of a closed outline with x on one side of 0 (side -1 left, +1 right)."""
    out = []
    for i, p in enumerate(pts):
        q = pts[(i + 1) % len(pts)]
        pin, qin = p[0] * side >= 0, q[0] * side >= 0
        if pin:
            out.append(p)
        if pin != qin:
            t = p[0] / (p[0] - q[0])
            out.append((0.0, p[1] + (q[1] - p[1]) * t))
    return out


def place(pts, cx, cy, squash=SQUASH):
    return [(round(cx + x, 1), round(cy + y * squash, 1)) for x, y in pts]


def block(pts, cx, cy, depth, top, side, sw=SW):
    """An extruded shape: the side band `depth` px deep under a top face."""
    out = []
    for k in range(depth, 0, -max(1, depth // 6)):
        out.append(poly(place(pts, cx, cy + k), side, sw=0))
    out.append(poly(place(pts, cx, cy + depth), side, sw=sw))
    out.append(poly(place(pts, cx, cy), top, sw=sw))
    return out


def front_band(pts, cx, cy, depth):
    """The front of a rim: the lower half of the outline and the same points `depth` px lower."""
    lower = [p for p in place(pts, cx, cy) if p[1] >= cy - 2]
    lower.sort(key=lambda p: p[0])
    return lower + [(x, y + depth) for x, y in reversed(lower)]


def baked(col):
    return darken(lighten(col, 0.2), 0.0)


def sponge_colour(fruit):
    base = BATTER[fruit]
    # a golden crust mixed into the fruit colour
    r = (int(base[1:3], 16) + 0xf0) // 2
    g = (int(base[3:5], 16) + 0xb0) // 2
    b = (int(base[5:7], 16) + 0x5a) // 2
    return f"#{r:02x}{g:02x}{b:02x}"


# -- tins, batter and sponge (drawn large: the tin group in the baking step is scaled down) -----

TIN_W, TIN_H, TIN_R = 640, 480, 270
SPONGE_RISE = 190  # how far the baked sponge's sides climb from the tin's top face


@sprite("tin_icon", 200, 160)
def tin_icon(d):
    d.add(block(outline("round", 80), 100, 70, 30, "#c9d3de", "#8e9aa8"))


for _s in SHAPES:
    def _tin(shape=_s):
        d = Svg(TIN_W, TIN_H)
        metal = d.lin([(0, "#eef2f7"), (1, "#b7c2cf")], 0, 0, 0, 1)
        d.add(block(outline(shape, TIN_R), 320, 210, 90, metal, "#8e9aa8"))
        d.add(poly(place(outline(shape, TIN_R * 0.9), 320, 214), "#7d8a99", sw=4))
        return d

    def _front(shape=_s):
        d = Svg(TIN_W, TIN_H)
        metal = d.lin([(0, "#dfe6ee"), (1, "#9aa7b6")], 0, 0, 0, 1)
        d.add(poly(front_band(outline(shape, TIN_R), 320, 210, 90), metal, sw=SW))
        d.add(line(140, 330, 240, 352, WHITE, 10, opacity=0.45))
        return d

    def _icon(shape=_s):
        d = Svg(240, 200)
        d.add(block(outline(shape, 100), 120, 90, 40, "#e3e9f0", "#8e9aa8"))
        d.add(poly(place(outline(shape, 86), 120, 92), "#9aa7b6", sw=4))
        return d
    register(f"tin_{_s}", _tin)
    register(f"tin_{_s}_front", _front)
    register(f"shape_icon_{_s}", _icon)

    for _f in range(6):
        def _batter(shape=_s, fruit=_f):
            d = Svg(TIN_W, TIN_H)
            col = BATTER[fruit]
            d.add(poly(place(outline(shape, TIN_R * 0.88), 320, 214), col, sw=5))
            d.add(ellipse(250, 180, 70, 16, WHITE, sw=0, opacity=0.35))
            return d

        def _sponge(shape=_s, fruit=_f):
            # Risen well over the tin's rim: the sides climb SPONGE_RISE px from the base, which
            # sits 210 px below the sprite's centre on the tin's top face, to a golden crust that
            # swells into a dome. The oven grows it on y from that base, out of a flat layer.
            d = Svg(TIN_W, 640)
            col = sponge_colour(fruit)
            pts = outline(shape, TIN_R * 0.9)
            top = 530 - SPONGE_RISE
            for k in range(0, SPONGE_RISE, 12):
                d.add(poly(place(pts, 320, 530 - k, SQUASH * (1 - k / 700)), darken(col, 0.1), sw=0))
            d.add(poly(place(pts, 320, top, SQUASH * 0.72), col, sw=SW))
            for k, (f, lift) in enumerate(((0.72, 12), (0.45, 22))):
                d.add(poly(place([(x * f, y * f) for x, y in pts], 320, top - lift, SQUASH * 0.72),
                           lighten(col, 0.1 * (k + 1)), sw=0))
            d.add(ellipse(262, top - 34, 70, 16, WHITE, sw=0, opacity=0.35))
            for (x, y) in [(370, 12), (300, 28), (410, -8), (250, 4), (340, -22)]:
                d.add(ellipse(x, top + y, 10, 4, darken(col, 0.22), sw=0, opacity=0.6))
            return d
        register(f"batter_{_s}_{FRUITS[_f]}", _batter)
        register(f"sponge_{_s}_{FRUITS[_f]}", _sponge)


# -- the baked cake, whole and in two pieces, and creamed --------------------------------------

CAKE_W, CAKE_H, CAKE_R, CAKE_D = 460, 380, 200, 90


def cake_block(shape, fruit, half=0):
    col = sponge_colour(fruit)
    pts = outline(shape, CAKE_R)
    if half:
        pts = clip_half(pts, half)
    out = block(pts, 230, 170, CAKE_D, col, darken(col, 0.18))
    # a stripe of fruit jam in the side
    jam = darken(BATTER[fruit], 0.15)
    band = [p for p in place(pts, 230, 170 + CAKE_D // 2) if p[1] >= 170 + CAKE_D // 2 - 2]
    if len(band) > 2:
        band.sort(key=lambda p: p[0])
        out.append(poly(band + [(x, y + 14) for x, y in reversed(band)], jam, sw=0, opacity=0.9))
    if half:
        # the cut face
        ys = [y for x, y in place(pts, 230, 170) if abs(x - 230) < 0.5]
        if ys:
            y0, y1 = min(ys), max(ys)
            out.append(poly([(230, y0), (230, y1), (230, y1 + CAKE_D), (230, y0 + CAKE_D)], lighten(col, 0.3), sw=4))
    out.append(shine(160, 150, 50, 12, 0.35))
    return out


def cream_top(shape, colour):
    pts = outline(shape, CAKE_R * 1.03)
    out = [poly(place(pts, 230, 166), colour, sw=SW)]
    # drips down the side
    lower = sorted([p for p in place(pts, 230, 166) if p[1] >= 166], key=lambda p: p[0])
    for i in range(0, len(lower), 4):
        x, y = lower[i]
        out.append(ellipse(x, y + 18 + (i % 3) * 8, 13, 22 + (i % 3) * 6, colour, sw=4))
    out.append(ellipse(170, 140, 60, 14, WHITE, sw=0, opacity=0.45))
    return out


for _s in SHAPES:
    for _f in range(6):
        for _half, _suffix in ((0, ""), (-1, "_1"), (1, "_2")):
            def _cake(shape=_s, fruit=_f, half=_half):
                d = Svg(CAKE_W, CAKE_H)
                d.add(cake_block(shape, fruit, half))
                return d
            register(f"cake_{_s}_{FRUITS[_f]}{_suffix}", _cake)
    for _c in range(4):
        def _creamed(shape=_s, c=_c):
            d = Svg(CAKE_W, CAKE_H)
            d.add(cake_block(shape, 0))
            d.add(cream_top(shape, CREAMS[c]))
            return d
        register(f"creamed_{_s}_{_c}", _creamed)


# -- cream, piping bags, palette knife ---------------------------------------------------------

for _c in range(4):
    def _dollop(c=_c):
        d = Svg(90, 90)
        col = CREAMS[c]
        d.add(path("M45,8C58,24 78,30 80,52C82,72 64,84 45,84C26,84 8,72 10,52C12,30 32,24 45,8Z", col, sw=5))
        d.add(path("M30,54Q45,42 60,54", "none", sw=4, stroke=darken(col, 0.15)))
        d.add(ellipse(34, 40, 8, 5, WHITE, sw=0, opacity=0.6))
        return d

    def _smear(c=_c):
        d = Svg(160, 70)
        col = CREAMS[c]
        d.add(path("M10,40Q40,10 80,26Q120,42 150,22Q150,54 110,58Q70,62 40,56Q14,52 10,40Z", col, sw=4))
        d.add(path("M30,40Q70,30 120,40", "none", sw=4, stroke=WHITE, opacity=0.5))
        return d

    def _bag(c=_c):
        d = Svg(180, 260)
        col = CREAMS[c]
        d.add(path("M30,20L150,20L100,210L80,210Z", col, sw=SW))
        d.add(path("M30,20L150,20L140,60L40,60Z", lighten("#7fc8ff", 0.3), sw=SW))
        d.add(rect(78, 206, 24, 34, 6, "#c3ccd8", sw=5))
        d.add(path("M74,244L106,244L98,256L82,256Z", "#9aa7b6", sw=4))
        d.add(line(56, 80, 84, 180, WHITE, 8, opacity=0.5))
        return d

    def _knife_cream(c=_c):
        d = Svg(200, 70)
        d.add(path("M20,38Q60,12 120,24Q170,34 180,46Q120,60 60,56Q26,52 20,38Z", CREAMS[c], sw=4))
        return d
    register(f"dollop_{_c}", _dollop)
    register(f"smear_{_c}", _smear)
    register(f"bag_{_c}", _bag)
    register(f"knife_cream_{_c}", _knife_cream)


@sprite("palette_knife", 360, 90)
def palette_knife(d):
    metal = d.lin([(0, "#f7f9fc"), (1, "#aab5c3")], 0, 0, 0, 1)
    d.add(path("M10,44Q10,26 34,24L220,30L220,58L34,64Q10,62 10,44Z", metal, sw=SW))
    d.add(rect(214, 36, 26, 16, 6, "#c3ccd8", sw=5))
    d.add(rect(236, 26, 116, 36, 18, "#a56bf0", sw=SW))
    d.add(rect(250, 32, 80, 7, 3.5, WHITE, sw=0, opacity=0.5))


# -- oven --------------------------------------------------------------------------------------

@sprite("oven", 520, 560)
def oven(d):
    body = d.lin([(0, "#ff9fb8"), (1, "#e9607f")], 0, 0, 0, 1)
    d.add(rect(20, 20, 480, 520, 44, body, sw=SW))
    d.add(rect(60, 150, 400, 330, 30, "#5b3b4a", sw=SW))
    d.add(rect(84, 176, 352, 280, 20, "#3a2530", sw=4))
    for (x, col) in [(110, "#ffd23f"), (190, "#7fc8ff"), (330, "#9be38a")]:
        d.add(circle(x, 84, 26, col, sw=SW - 1))
        d.add(line(x, 84, x, 66, OUT, 6))
    d.add(rect(380, 60, 90, 50, 14, "#fff6ea", sw=5))
    d.add(rect(40, 40, 200, 14, 7, WHITE, sw=0, opacity=0.4))


@sprite("oven_door", 420, 350)
def oven_door(d):
    door = d.lin([(0, "#ffc2d2"), (1, "#f07f9b")], 0, 0, 0, 1)
    d.add(rect(10, 10, 400, 330, 30, door, sw=SW))
    d.add(rect(50, 70, 320, 220, 24, "#6d4a5c", sw=SW - 1))
    d.add(rect(64, 84, 292, 190, 18, "#8fd3ff", sw=0, opacity=0.35))
    d.add(line(90, 110, 160, 240, WHITE, 10, opacity=0.35))
    d.add(rect(110, 28, 200, 26, 13, "#fff6ea", sw=5))


@sprite("oven_glow", 360, 290)
def oven_glow(d):
    g = d.rad([(0, "#fff2a8"), (0.55, "#ffb33c"), (1, "#ff7a1f")], 0.5, 0.6, 0.7)
    d.add(rect(6, 6, 348, 278, 20, g, sw=0, opacity=0.85))


# -- trays ---------------------------------------------------------------------------------------

TRAYS = [("#ffffff", "#cfe8fb"), ("#7fc8ff", "#3f8fd6"), ("#ffd23f", "#e0a21a")]

for _t, (_top, _rim) in enumerate(TRAYS, start=1):
    def _tray(top=_top, rim=_rim, t=_t):
        d = Svg(560, 220)
        d.add(ellipse(280, 120, 260, 80, rim, sw=SW))
        d.add(ellipse(280, 106, 236, 64, top, sw=SW - 2))
        if t == 3:
            d.add(rect(240, 180, 80, 30, 10, darken(rim, 0.1), sw=5))
        for i in range(10):
            a = 2 * math.pi * i / 10
            d.add(circle(280 + 246 * math.cos(a), 113 + 70 * math.sin(a), 7, WHITE, sw=0, opacity=0.7))
        return d
    register(f"tray_{_t}", _tray)


# -- decoration: cream toppings, candies, the topping machine, category icons ---------------------

TOPPING_COLS = ["#ffffff", "#ff8fbd", "#7a4a2e", "#9be38a"]

for _n, _col in enumerate(TOPPING_COLS, start=1):
    def _rosettes(col=_col, n=_n):
        d = Svg(460, 300)
        for i in range(8):
            a = 2 * math.pi * i / 8
            x, y = 230 + 120 * math.cos(a), 130 + 120 * SQUASH * math.sin(a)
            d.add(path(round_star_path(x, y, 26, 14, 6), col, sw=5))
            d.add(circle(x, y, 6, lighten(col, 0.4), sw=0))
        if n % 2 == 0:
            d.add(path(round_star_path(230, 128, 40, 22, 8), col, sw=5))
        return d

    def _swirl(col=_col):
        d = Svg(460, 300)
        d.add(path("M130,150Q230,70 330,150Q230,200 130,150Z", col, sw=5))
        d.add(path("M170,150Q230,110 290,150", "none", sw=6, stroke=lighten(col, 0.45)))
        return d
    register(f"topping_{_n}_a", _rosettes)
    register(f"topping_{_n}_b", _swirl)

for _n in range(1, 5):
    def _candies(n=_n):
        d = Svg(460, 300)
        import random
        rng = random.Random(40 + n)
        for i in range(14):
            a = rng.uniform(0, 2 * math.pi)
            r = rng.uniform(20, 140)
            x, y = 230 + r * math.cos(a), 140 + r * SQUASH * math.sin(a)
            col = CANDY[(i + n) % len(CANDY)]
            if n == 1:
                d.add(circle(x, y, 13, col, sw=4))
            elif n == 2:
                d.add(rect(x - 16, y - 6, 32, 12, 6, col, sw=4, transform=f"rotate({rng.randint(0, 180)} {x} {y})"))
            elif n == 3:
                d.add(path(heart_path(x, y, 13), col, sw=4))
            else:
                d.add(path(round_star_path(x, y, 16, 8), col, sw=4))
        return d
    register(f"candies_{_n}", _candies)


@sprite("topping_machine", 260, 300)
def topping_machine(d):
    body = d.lin([(0, "#b9a4ff"), (1, "#7f5ce0")], 0, 0, 0, 1)
    d.add(rect(30, 20, 200, 170, 40, body, sw=SW))
    d.add(path("M90,190L170,190L146,270L114,270Z", "#c3ccd8", sw=SW))
    d.add(path(round_star_path(130, 276, 18, 9, 6), "#9aa7b6", sw=4))
    d.add(circle(130, 100, 40, "#fff6ea", sw=5))
    d.add(rect(50, 36, 120, 14, 7, WHITE, sw=0, opacity=0.5))


@sprite("category_cream", 200, 200)
def category_cream(d):
    d.add(circle(100, 100, 90, "#ffe7f1", sw=SW))
    d.add(path("M100,30C122,60 160,70 158,110C156,146 128,164 100,164C72,164 44,146 42,110C40,70 78,60 100,30Z",
               "#ffffff", sw=SW))
    d.add(path("M70,112Q100,90 130,112", "none", sw=6, stroke="#ffb3cf"))


@sprite("category_candy", 200, 200)
def category_candy(d):
    d.add(circle(100, 100, 90, "#e7f6ff", sw=SW))
    for (x, y, col) in [(70, 80, "#ff4d5e"), (128, 76, "#ffd23f"), (100, 128, "#5ccf6a"), (62, 134, "#3fa9f5"),
                        (138, 132, "#a56bf0")]:
        d.add(circle(x, y, 20, col, sw=5))
        d.add(circle(x - 6, y - 6, 5, WHITE, sw=0, opacity=0.7))


@sprite("lock", 110, 120)
def lock(d):
    d.add(path("M30,56L30,38Q30,12 55,12Q80,12 80,38L80,56", "none", sw=14, stroke=OUT))
    d.add(path("M30,56L30,38Q30,12 55,12Q80,12 80,38L80,56", "none", sw=7, stroke="#c3ccd8"))
    d.add(rect(16, 50, 78, 60, 14, "#ffd23f", sw=SW))
    d.add(circle(55, 78, 9, OUT, sw=0))
