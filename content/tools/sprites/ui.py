"""Menus, buttons, bars and panels (canvas pixels of the 1920x1080 screen)."""
import math
import random
from kit import (Sheet, OUT, SW, WHITE, Svg, circle, ellipse, rect, path, poly, line, at, shine,
                 fmt, lighten, darken, heart_path, round_star_path, rounded_poly_path,
                 scallop_circle_path, wavy_band_path, ring_path, rrect_path)
from dishes import DISHES, scoop, cherry, waffle_cone

SHEET = Sheet("ui/")
SPRITES, sprite, register = SHEET.sprites, SHEET.sprite, SHEET.register



CANDY = ["#ff4d5e", "#ff7eb6", "#ff9f2e", "#ffd23f", "#5ccf6a", "#3fa9f5", "#a56bf0"]

DISH_COL = {"icecream": "#ff7eb6", "cake": "#a56bf0", "burger": "#ff9f2e",
            "pizza": "#5ccf6a", "shop": "#3fa9f5", "fruitshop": "#ffb627"}
DISH_BG = {"icecream": "#fff0f6", "cake": "#f6efff", "burger": "#fff5e6",
           "pizza": "#effbea", "shop": "#eaf6ff", "fruitshop": "#fff8e0"}


# -- shared bits -------------------------------------------------------------

class Pass:
    """Glyphs are drawn twice: a fat brown outline pass, then the colours."""

    def __init__(self, outline, extra=0):
        self.outline = outline
        self.e = extra

    def f(self, col):
        return OUT if self.outline else col

    def w(self, base):
        return base + self.e


def sticker(glyph, ow=13):
    return glyph(Pass(True, ow)) + glyph(Pass(False, 0))


def shape(P, kind, *a, col=WHITE, **kw):
    fn = {"path": path, "circle": circle, "ellipse": ellipse, "rect": rect,
          "poly": poly}[kind]
    return fn(*a, P.f(col), sw=P.e, stroke=P.f(col), **kw)


def stroke(P, d, width, col=WHITE, **kw):
    return path(d, "none", sw=P.w(width), stroke=P.f(col), **kw)


def round_button(d, size, col, items, margin=10, lip=7):
    c = size / 2
    r = c - margin
    body = d.rad([(0, lighten(col, 0.35)), (0.75, col), (1, darken(col, 0.05))], 0.45, 0.3, 0.7)
    out = [circle(c, c, r, darken(col, 0.28), sw=0),
           circle(c, c - lip, r - lip * 0.6, body, sw=0),
           circle(c, c, r, "none", sw=SW + 1),
           path(f"M{fmt(c - r * 0.62)},{fmt(c - r * 0.5)}A{fmt(r * 0.78)},{fmt(r * 0.78)} 0 0 1 {fmt(c + r * 0.1)},{fmt(c - r * 0.82)}",
                "none", sw=r * 0.11, stroke=WHITE, opacity=0.55)]
    out.append(at(items, c, c - lip * 0.5))
    return out


def dish_button(d, size, key, scale, margin=10):
    """Round picture button: coloured ring around a pale plate with the dish."""
    c = size / 2
    r = c - margin
    col = DISH_COL[key]
    ring = d.rad([(0, lighten(col, 0.3)), (1, col)], 0.4, 0.3, 0.8)
    plate = d.rad([(0, WHITE), (1, DISH_BG[key])], 0.45, 0.4, 0.6)
    out = [circle(c, c, r, darken(col, 0.25), sw=0),
           circle(c, c - 5, r - 4, ring, sw=0),
           circle(c, c - 3, r * 0.8, plate, sw=SW - 1),
           circle(c, c, r, "none", sw=SW + 1),
           path(f"M{fmt(c - r * 0.72)},{fmt(c - r * 0.42)}A{fmt(r * 0.86)},{fmt(r * 0.86)} 0 0 1 {fmt(c - r * 0.05)},{fmt(c - r * 0.88)}",
                "none", sw=r * 0.07, stroke=WHITE, opacity=0.6)]
    out.append(at(DISHES[key](d), c, c - 2, scale))
    return out


def sparkle_shape(cx, cy, r, col="#fff7c2", sw=4):
    d = (f"M{fmt(float(cx))},{fmt(float(cy - r))}"
         f"Q{fmt(float(cx + r * 0.16))},{fmt(float(cy - r * 0.16))} {fmt(float(cx + r))},{fmt(float(cy))}"
         f"Q{fmt(float(cx + r * 0.16))},{fmt(float(cy + r * 0.16))} {fmt(float(cx))},{fmt(float(cy + r))}"
         f"Q{fmt(float(cx - r * 0.16))},{fmt(float(cy + r * 0.16))} {fmt(float(cx - r))},{fmt(float(cy))}"
         f"Q{fmt(float(cx - r * 0.16))},{fmt(float(cy - r * 0.16))} {fmt(float(cx))},{fmt(float(cy - r))}Z")
    return path(d, col, sw=sw)


def gold_star(d, cx, cy, r, sw=SW):
    fill = d.rad([(0, "#fff3a0"), (0.6, "#ffd23f"), (1, "#ffaa1d")], 0.45, 0.35, 0.7)
    return [path(round_star_path(cx, cy, r, r * 0.5, soft=0.22), fill, sw=sw),
            path(round_star_path(cx - r * 0.05, cy - r * 0.02, r * 0.62, r * 0.31, soft=0.3),
                 WHITE, sw=0, opacity=0.25),
            shine(cx - r * 0.22, cy - r * 0.3, r * 0.16, r * 0.09, 0.8, -35)]


def confetti(rng, x0, y0, x1, y1, n, size=(8, 16), avoid=None, op=1.0):
    out = []
    tries = 0
    while len(out) < n and tries < n * 20:
        tries += 1
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if avoid and avoid(x, y):
            continue
        col = rng.choice(CANDY)
        s = rng.uniform(*size)
        k = rng.random()
        if k < 0.4:
            out.append(circle(x, y, s * 0.55, col, sw=0, opacity=op))
        elif k < 0.8:
            out.append(rect(x - s * 0.3, y - s, s * 0.6, s * 2, s * 0.3, col, sw=0, opacity=op,
                            transform=f"rotate({rng.randint(0, 179)} {fmt(x)} {fmt(y)})"))
        else:
            out.append(path(round_star_path(x, y, s, s * 0.5, soft=0.2), col, sw=0, opacity=op))
    return out


def cloud(cx, cy, s, col=WHITE, sw=0, op=1.0):
    d = (f"M{fmt(cx - 100 * s)},{fmt(cy + 30 * s)}"
         f"C{fmt(cx - 140 * s)},{fmt(cy + 30 * s)} {fmt(cx - 140 * s)},{fmt(cy - 30 * s)} {fmt(cx - 95 * s)},{fmt(cy - 25 * s)}"
         f"C{fmt(cx - 95 * s)},{fmt(cy - 75 * s)} {fmt(cx - 30 * s)},{fmt(cy - 80 * s)} {fmt(cx - 15 * s)},{fmt(cy - 45 * s)}"
         f"C{fmt(cx)},{fmt(cy - 95 * s)} {fmt(cx + 85 * s)},{fmt(cy - 90 * s)} {fmt(cx + 80 * s)},{fmt(cy - 30 * s)}"
         f"C{fmt(cx + 135 * s)},{fmt(cy - 40 * s)} {fmt(cx + 140 * s)},{fmt(cy + 30 * s)} {fmt(cx + 100 * s)},{fmt(cy + 30 * s)}Z")
    return path(d, col, sw=sw, opacity=op)


def icing_top(d, w, depth, col, rng, sw=SW):
    """Drippy icing hanging from the top edge of a full screen background."""
    drips = []
    x = -20
    parts = [f"M-20,-20L{w + 20},-20L{w + 20},{depth}"]
    xs = []
    while x < w + 20:
        xs.append(x)
        x += rng.uniform(90, 170)
    xs = xs[::-1]
    cur = w + 20
    for xc in xs[1:]:
        hw = rng.uniform(18, 30)
        ln = rng.choice([0, 0, rng.uniform(30, 90)])
        parts.append(f"Q{fmt((cur + xc + hw) / 2)},{fmt(depth + 18)} {fmt(xc + hw)},{fmt(depth)}")
        if ln:
            parts.append(f"C{fmt(xc + hw)},{fmt(depth + ln)} {fmt(xc + hw * 0.4)},{fmt(depth + ln + hw)} {fmt(xc)},{fmt(depth + ln + hw)}")
            parts.append(f"C{fmt(xc - hw * 0.4)},{fmt(depth + ln + hw)} {fmt(xc - hw)},{fmt(depth + ln)} {fmt(xc - hw)},{fmt(depth)}")
        else:
            parts.append(f"Q{fmt(xc)},{fmt(depth + 26)} {fmt(xc - hw)},{fmt(depth)}")
        cur = xc - hw
    parts.append(f"L-20,{depth}Z")
    fill = d.lin([(0, lighten(col, 0.2)), (1, col)], 0, 0, 0, 1)
    dd = "".join(parts)
    return [path(dd, fill, sw=sw)]


def bunting(rng, x0, x1, y, sag, n, size=60, sw=5):
    out = [path(f"M{x0},{y}Q{(x0 + x1) / 2},{y + sag * 2} {x1},{y}", "none", sw=sw)]
    for i in range(n):
        t = (i + 0.5) / n
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        yy = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        col = CANDY[i % len(CANDY)]
        out.append(poly([(x - size * 0.45, yy), (x + size * 0.45, yy), (x, yy + size)], col, sw=sw))
        out.append(circle(x, yy + size * 0.35, size * 0.1, WHITE, sw=0, opacity=0.8))
    return out


# -- glyphs (drawn around 0,0, about 100 units across) ----------------------

def g_play(P):
    return [shape(P, "path", rounded_poly_path([(-28, -42), (46, 0), (-28, 42)], 12))]


def g_replay(P):
    r = 32
    a0, a1 = math.radians(-30), math.radians(235)
    p0 = (r * math.cos(a0), r * math.sin(a0))
    p1 = (r * math.cos(a1), r * math.sin(a1))
    arc = f"M{fmt(p0[0])},{fmt(p0[1])}A{r},{r} 0 1 1 {fmt(p1[0])},{fmt(p1[1])}"
    # tangent (clockwise) at the end of the arc
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = -ty, tx
    tip = (p1[0] + tx * 26, p1[1] + ty * 26)
    b1 = (p1[0] + nx * 22 - tx * 4, p1[1] + ny * 22 - ty * 4)
    b2 = (p1[0] - nx * 22 - tx * 4, p1[1] - ny * 22 - ty * 4)
    return [stroke(P, arc, 16),
            shape(P, "path", rounded_poly_path([tip, b1, b2], 5))]


def g_home(P, door="#ff7eb6"):
    body = "M-48,-2L0,-46L48,-2L36,-2L36,42L-36,42L-36,-2Z"
    return [shape(P, "rect", 20, -44, 14, 28, 3),
            shape(P, "path", rounded_poly_path([(-50, -2), (0, -48), (50, -2), (36, -2), (36, 42), (-36, 42), (-36, -2)], 6)),
            shape(P, "rect", -11, 10, 22, 32, 8, col=door)]


def g_arrow(P):
    return [shape(P, "path", rounded_poly_path(
        [(-42, -15), (2, -15), (2, -38), (46, 0), (2, 38), (2, 15), (-42, 15)], 7))]


def g_tick(P):
    return [stroke(P, "M-36,2L-10,28L38,-28", 20)]


def g_close(P):
    return [stroke(P, "M-24,-24L24,24M24,-24L-24,24", 18)]


def g_speaker(P):
    return [shape(P, "path", rounded_poly_path([(-42, -15), (-22, -15), (2, -38), (2, 38), (-22, 15), (-42, 15)], 5)),
            stroke(P, "M16,-16Q26,0 16,16", 9),
            stroke(P, "M28,-30Q46,0 28,30", 9)]


def g_music(P):
    return [shape(P, "ellipse", -24, 28, 15, 11, transform="rotate(-20 -24 28)"),
            shape(P, "ellipse", 26, 18, 15, 11, transform="rotate(-20 26 18)"),
            shape(P, "rect", -15, -30, 8, 58, 3),
            shape(P, "rect", 35, -40, 8, 58, 3),
            shape(P, "path", "M-15,-30L43,-42L43,-26L-15,-14Z")]


def g_vibrate(P):
    return [shape(P, "rect", -19, -38, 38, 76, 9),
            shape(P, "rect", -11, -28, 22, 48, 4, col="#bfe6ff"),
            stroke(P, "M-30,-22L-38,-12L-30,-2L-38,8L-30,18", 6),
            stroke(P, "M30,-22L38,-12L30,-2L38,8L30,18", 6)]


def g_gear(P, hole="#29b9a7"):
    pts = []
    n = 8
    for i in range(n * 4):
        a = 2 * math.pi * i / (n * 4) - math.pi / 2
        r = 44 if (i % 4) in (0, 1) else 32
        pts.append((r * math.cos(a), r * math.sin(a)))
    return [shape(P, "path", rounded_poly_path(pts, 3)),
            shape(P, "circle", 0, 0, 13, col=hole)]


def g_shield(P):
    d = "M0,-46C14,-36 28,-34 42,-34C44,4 30,32 0,48C-30,32 -44,4 -42,-34C-28,-34 -14,-36 0,-46Z"
    return [shape(P, "path", d),
            stroke(P, "M-16,0L-4,12L18,-12", 9, col="#3bb54a")]


def g_page(P):
    return [shape(P, "path", rounded_poly_path([(-32, -44), (14, -44), (34, -24), (34, 44), (-32, 44)], 5)),
            shape(P, "path", "M14,-44L14,-24L34,-24Z", col="#d8ecff"),
            shape(P, "rect", -20, -20, 26, 7, 3.5, col="#8fc7f2"),
            shape(P, "rect", -20, -4, 40, 7, 3.5, col="#8fc7f2"),
            shape(P, "rect", -20, 12, 40, 7, 3.5, col="#8fc7f2"),
            shape(P, "rect", -20, 28, 30, 7, 3.5, col="#8fc7f2")]


def g_heart(P):
    return [shape(P, "path", heart_path(0, 2, 40), col="#ff4d7e"),
            shape(P, "ellipse", -18, -14, 8, 5, col="#ffc0d3", transform="rotate(-35 -18 -14)")]


def g_slash(P):
    return [stroke(P, "M-38,-38L38,38", 13, col="#ff3b4e")]


def icon_button(d, size, col, glyph, off=False, s=1.0):
    items = [at(sticker(glyph), 0, 0, s)]
    if off:
        items.append(at(sticker(g_slash, 12), 0, 0, s))
    return round_button(d, size, "#b7b2c6" if off else col, items)


# -- buttons -----------------------------------------------------------------

@sprite("play_button", 320, 320)
def play_button(d):
    d.add(circle(160, 160, 150, WHITE, sw=SW + 1))
    items = at(sticker(g_play, 14), 10, 0, 1.55)
    body = d.rad([(0, "#fff08a"), (0.55, "#ffb627"), (1, "#ff8a1a")], 0.45, 0.3, 0.75)
    d.add(circle(160, 160, 128, "#e06a10", sw=0),
          circle(160, 154, 124, body, sw=0),
          circle(160, 160, 128, "none", sw=SW),
          path("M84,110A96,96 0 0 1 170,62", "none", sw=14, stroke=WHITE, opacity=0.6),
          at(items, 160, 156))
    for (x, y, r) in [(44, 62, 16), (278, 86, 12), (270, 262, 15)]:
        d.add(sparkle_shape(x, y, r, "#ffe45c", 4))


for _k in DISHES:
    def _mk(k=_k):
        def fn():
            d = Svg(180, 180)
            d.add(dish_button(d, 180, k, 0.5))
            return d
        return fn
    register(f"btn_{_k}", _mk())

    def _mode(k=_k):
        def fn():
            d = Svg(300, 300)
            col = DISH_COL[k]
            frame = d.lin([(0, lighten(col, 0.25)), (1, col)], 0, 0, 0, 1)
            inner = d.rad([(0, WHITE), (0.7, DISH_BG[k]), (1, lighten(col, 0.6))], 0.5, 0.45, 0.6)
            d.add(rect(12, 16, 276, 276, 56, darken(col, 0.3), sw=0),
                  rect(12, 10, 276, 272, 56, frame, sw=0),
                  rect(12, 12, 276, 280, 56, "none", sw=SW + 1),
                  rect(32, 30, 236, 236, 40, inner, sw=SW - 1))
            d.add(circle(150, 150, 96, WHITE, sw=0, opacity=0.7))
            d.add(at(DISHES[k](d), 150, 150, 0.88))
            d.add(path("M40,70Q42,36 80,32", "none", sw=10, stroke=WHITE, opacity=0.7))
            d.add(sparkle_shape(250, 60, 15, "#fff3a0", 4))
            d.add(sparkle_shape(58, 248, 11, "#fff3a0", 4))
            return d
        return fn
    register(f"mode_{_k}", _mode())


@sprite("btn_replay", 180, 180)
def btn_replay(d):
    d.add(icon_button(d, 180, "#3fa9f5", g_replay, s=1.05))


@sprite("btn_next", 200, 200)
def btn_next(d):
    d.add(round_button(d, 200, "#4cc95a", at(sticker(g_arrow, 14), 4, 0, 1.2), lip=8))


@sprite("btn_home", 180, 180)
def btn_home(d):
    d.add(icon_button(d, 180, "#ff9f2e", g_home, s=1.05))


@sprite("btn_close", 120, 120)
def btn_close(d):
    d.add(round_button(d, 120, "#ff4d5e", at(sticker(g_close, 11), 0, 0, 0.95), margin=8, lip=5))


def _icons():
    specs = {
        "sound": ("#ff9f2e", g_speaker, 1.1),
        "music": ("#a56bf0", g_music, 1.05),
        "vibrate": ("#3fa9f5", g_vibrate, 1.1),
    }
    for name, (col, g, s) in specs.items():
        for state in ("on", "off"):
            def fn(col=col, g=g, s=s, off=(state == "off")):
                d = Svg(160, 160)
                d.add(icon_button(d, 160, col, g, off=off, s=s))
                return d
            register(f"{name}_{state}", fn)
    more = {"settings": ("#29b9a7", g_gear, 1.1), "privacy": ("#4cc95a", g_shield, 1.1),
            "terms": ("#3fa9f5", g_page, 1.05), "rate": ("#ff7eb6", g_heart, 1.1)}
    for name, (col, g, s) in more.items():
        def fn(col=col, g=g, s=s):
            d = Svg(160, 160)
            d.add(icon_button(d, 160, col, g, s=s))
            return d
        register(name, fn)


_icons()


@sprite("star", 120, 120)
def star(d):
    d.add(gold_star(d, 60, 63, 54))


@sprite("tick", 100, 100)
def tick(d):
    d.add(path("M16,52L40,76L84,26", "none", sw=34, stroke=OUT))
    d.add(path("M16,52L40,76L84,26", "none", sw=20, stroke="#4cc95a"))
    d.add(path("M20,50L40,70", "none", sw=5, stroke=WHITE, opacity=0.6))


@sprite("lock", 100, 110)
def lock(d):
    d.add(path("M28,52L28,34A22,22 0 0 1 72,34L72,52", "none", sw=24, stroke=OUT))
    d.add(path("M28,52L28,34A22,22 0 0 1 72,34L72,52", "none", sw=11, stroke="#c9ced9"))
    d.add(path("M25,44A20,20 0 0 1 36,18", "none", sw=3, stroke=WHITE, opacity=0.8))
    body = d.lin([(0, "#ffe066"), (1, "#ffac1c")], 0, 0, 0, 1)
    d.add(rect(12, 46, 76, 56, 16, body, sw=SW))
    d.add(circle(50, 68, 8, OUT, sw=0))
    d.add(path("M46,70L54,70L56,88L44,88Z", OUT, sw=0))
    d.add(rect(20, 52, 26, 8, 4, WHITE, sw=0, opacity=0.5))


@sprite("reward_badge", 120, 120)
def reward_badge(d):
    film = d.lin([(0, "#c48bff"), (1, "#8447e0")], 0, 0, 0, 1)
    d.add(rect(10, 26, 94, 80, 18, film, sw=SW))
    for i in range(5):
        x = 22 + i * 17.5
        d.add(rect(x - 5, 33, 10, 8, 3, WHITE, sw=0, opacity=0.9))
        d.add(rect(x - 5, 91, 10, 8, 3, WHITE, sw=0, opacity=0.9))
    d.add(rect(22, 46, 70, 40, 8, "#fff4fb", sw=4))
    d.add(path(rounded_poly_path([(47, 52), (72, 66), (47, 80)], 4), "#ff4d7e", sw=4))
    d.add(sparkle_shape(100, 22, 17, "#ffe14d", 4.5))
    d.add(sparkle_shape(14, 16, 8, "#ffe14d", 3))


@sprite("hand_hint", 140, 160)
def hand_hint(d):
    skin = d.lin([(0, "#ffe2c6"), (1, "#ffc9a0")], 0, 0, 1, 1)
    # pointing hand, index finger up, fingertip near (52, 14)
    hand = ("M40,70L40,26Q40,10 54,10Q68,10 68,26L68,62"
            "Q70,52 82,52Q94,52 94,66L94,70Q96,62 107,63Q118,64 118,78L118,88"
            "Q121,82 128,86Q134,92 132,104L126,124Q118,150 92,152L66,152"
            "Q42,152 32,130L16,100Q10,88 20,82Q30,78 40,90Z")
    d.add(path(hand, skin, sw=SW))
    d.add(path("M68,62L68,78M94,70L94,84M118,88L118,98", "none", sw=5))
    d.add(path("M48,18Q48,14 54,14", "none", sw=5, stroke=WHITE, opacity=0.7))
    d.add(rect(44, 16, 20, 14, 6, WHITE, sw=0, opacity=0.55))
    d.add(rect(40, 136, 88, 20, 8, "#3fa9f5", sw=SW))


# -- bars, panels, plates ----------------------------------------------------

@sprite("bar_frame")
def bar_frame():
    # A white rim around a soft track; the fill (880x60) sits exactly in the
    # track at offset (10, 10), drawn over the frame.
    d = Svg(900, 80)
    ring = rrect_path(3, 3, 894, 74, 37) + rrect_path(10, 10, 880, 60, 30)
    d.add(path(rrect_path(10, 10, 880, 60, 30), "#ffe6ef", sw=0, opacity=0.85))
    d.add(path(rrect_path(10, 14, 880, 12, 6), "#f3c6d6", sw=0, opacity=0.6))
    d.add(path(ring, WHITE, sw=0, fill_rule="evenodd"))
    d.add(path(rrect_path(3, 3, 894, 74, 37), "none", sw=SW))
    d.add(path(rrect_path(10, 10, 880, 60, 30), "none", sw=3, stroke="#e7a9c0"))
    return d


@sprite("bar_fill", 880, 60)
def bar_fill(d):
    fill = d.lin([(0, "#ffb3d1"), (0.5, "#ff5c9d"), (1, "#e8347f")], 0, 0, 0, 1)
    d.add(rect(0, 2, 880, 56, 28, fill, sw=0))
    for i in range(-1, 24):
        x = i * 40
        d.add(poly([(x + 10, 4), (x + 30, 4), (x + 10, 56), (x - 10, 56)], WHITE, sw=0, opacity=0.18))
    d.add(rect(22, 10, 836, 12, 6, WHITE, sw=0, opacity=0.5))


def panel(d, w, h, col, rng, decorate=True):
    border = d.lin([(0, lighten(col, 0.2)), (1, col)], 0, 0, 0, 1)
    inner = d.lin([(0, "#fffdf6"), (1, "#fff3e2")], 0, 0, 0, 1)
    out = [rect(14, 22, w - 28, h - 30, 64, darken(col, 0.3), sw=0),
           rect(14, 14, w - 28, h - 32, 64, border, sw=0),
           rect(14, 14, w - 28, h - 24, 64, "none", sw=SW + 1),
           path(f"M30,{h * 0.3}Q30,30 {w * 0.2},28", "none", sw=9, stroke=WHITE, opacity=0.55),
           rect(44, 44, w - 88, h - 96, 42, inner, sw=SW - 1),
           rect(62, 62, w - 124, h - 132, 28, "none", sw=7, stroke=lighten(col, 0.55),
                stroke_dasharray="1 20")]
    # white dots along the border
    n = int(w / 70)
    for i in range(1, n):
        x = i * w / n
        out.append(circle(x, 29, 5, WHITE, sw=0, opacity=0.7))
        out.append(circle(x, h - 22, 5, WHITE, sw=0, opacity=0.7))
    if decorate:
        # confetti in the inner margin, leaving the middle clear for content
        spots = []
        for i in range(9):
            spots.append((110 + i * (w - 220) / 8, 88))
        for i in range(4):
            spots.append((88, 140 + i * (h - 300) / 3))
            spots.append((w - 88, 140 + i * (h - 300) / 3))
        for (x, y) in spots:
            x += rng.uniform(-16, 16)
            y += rng.uniform(-8, 8)
            c = rng.choice(CANDY)
            k = rng.random()
            if k < 0.35:
                out.append(circle(x, y, 8, c, sw=0))
            elif k < 0.75:
                out.append(rect(x - 5, y - 12, 10, 24, 5, c, sw=0,
                                transform=f"rotate({rng.randint(0, 170)} {fmt(x)} {fmt(y)})"))
            else:
                out.append(path(round_star_path(x, y, 12, 6, soft=0.2), c, sw=0))
        out += gold_star(d, 62, 62, 52)
        out += gold_star(d, w - 62, 62, 52)
        out.append(sparkle_shape(w - 136, 30, 20, "#fff3a0", 4))
        out.append(sparkle_shape(136, h - 20, 18, "#fff3a0", 4))
        out.append(sparkle_shape(w - 110, h - 24, 14, "#fff3a0", 4))
    return out


@sprite("popup_panel", 1000, 700)
def popup_panel(d):
    d.add(panel(d, 1000, 700, "#ff7eb6", random.Random(7)))


@sprite("panel_small", 700, 500)
def panel_small(d):
    d.add(panel(d, 700, 500, "#3fa9f5", random.Random(11), decorate=True))


@sprite("timer_bg", 260, 120)
def timer_bg(d):
    plate = d.lin([(0, "#ffd36b"), (1, "#ff9f2e")], 0, 0, 0, 1)
    d.add(rect(8, 14, 244, 100, 44, darken("#ff9f2e", 0.3), sw=0),
          rect(8, 8, 244, 100, 44, plate, sw=0),
          rect(8, 8, 244, 104, 44, "none", sw=SW),
          rect(100, 24, 136, 72, 30, "#fffaf0", sw=5),
          circle(58, 60, 36, WHITE, sw=SW),
          circle(58, 60, 27, "#fff4d6", sw=0))
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 22 if i % 3 else 19
        d.add(line(58 + r0 * math.cos(a), 60 + r0 * math.sin(a), 58 + 27 * math.cos(a), 60 + 27 * math.sin(a),
                   OUT, 3 if i % 3 else 4))
    d.add(line(58, 60, 58, 38, "#ff4d5e", 6), line(58, 60, 72, 66, OUT, 6), circle(58, 60, 5, OUT, sw=0))
    d.add(path("M26,34Q34,18 56,16", "none", sw=6, stroke=WHITE, opacity=0.7))


# -- splash logo -------------------------------------------------------------

def chef_hat(d, sw=SW):
    cloth = d.rad([(0, WHITE), (0.75, "#fffdf9"), (1, "#f1e7dd")], 0.45, 0.35, 0.7)
    puff = ("M-112,20C-150,10 -150,-60 -104,-64C-110,-120 -40,-140 -18,-100"
            "C-4,-150 84,-146 82,-92C126,-112 162,-40 112,20Z")
    out = [path(puff, cloth, sw=sw),
           path("M-50,-60Q-40,-80 -20,-78M30,-70Q44,-90 64,-80", "none", sw=sw * 0.7, stroke="#e3d6ca"),
           rect(-104, 6, 208, 96, 26, cloth, sw=sw),
           path("M-70,24L-70,92M-24,24L-24,92M24,24L24,92M70,24L70,92", "none", sw=4, stroke="#eadfd4")]
    # happy face on the band
    out += [ellipse(-38, 48, 9, 12, OUT, sw=0), ellipse(38, 48, 9, 12, OUT, sw=0),
            circle(-35, 44, 3.5, WHITE, sw=0), circle(41, 44, 3.5, WHITE, sw=0),
            path("M-24,68Q0,92 24,68", "#ff6b7d", sw=6),
            ellipse(-66, 70, 14, 9, "#ff9fb0", sw=0, opacity=0.8),
            ellipse(66, 70, 14, 9, "#ff9fb0", sw=0, opacity=0.8),
            shine(-74, -72, 22, 12, 0.8, -30)]
    return out


@sprite("splash_logo", 700, 420)
def splash_logo(d):
    rng = random.Random(3)
    # soft burst behind
    d.add(ellipse(350, 230, 320, 170, "#fff1a8", sw=0, opacity=0.8))
    d.add(path(scallop_circle_path(350, 228, 170, 16, 10), "#ffd96b", sw=SW, transform="translate(350 228) scale(1.7 1) translate(-350 -228)"))
    # ice cream cone leaning on the hat, with two big scoops
    cone = waffle_cone(d, -50, 0, 50, 0, 0, 124)
    cone_items = (cone + scoop(d, 0, -24, 60, "#ff8fb5", drip=1)
                  + scoop(d, 0, -84, 46, "#a7ecd0", drip=2, chips="#6b3b22") + cherry(d, 10, -134, 15))
    d.add(at(cone_items, 530, 236, 0.92, rot=14))
    d.add(at(chef_hat(d), 290, 234, 1.24))
    for (x, y, r) in [(70, 70, 22), (640, 60, 18), (620, 372, 16), (210, 40, 14), (470, 390, 12)]:
        d.add(sparkle_shape(x, y, r, "#fff7c2", 5))
    for (x, y, c) in [(150, 120, "#3fa9f5"), (600, 300, "#5ccf6a"), (420, 52, "#ff7eb6"), (60, 250, "#ffd23f")]:
        d.add(circle(x, y, 9, c, sw=4))


# -- full-screen backgrounds -------------------------------------------------

def sunburst(d, cx, cy, n, r, col, op):
    out = []
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        out.append(path(f"M{cx},{cy}L{fmt(cx + r * math.cos(a0))},{fmt(cy + r * math.sin(a0))}"
                        f"L{fmt(cx + r * math.cos(a1))},{fmt(cy + r * math.sin(a1))}Z", col, sw=0, opacity=op))
    return out


@sprite("splash_bg", 1920, 1080)
def splash_bg(d):
    rng = random.Random(21)
    bg = d.rad([(0, "#fff8d6"), (0.55, "#ffe0c2"), (1, "#ffc6d8")], 0.5, 0.45, 0.75)
    d.add(rect(0, 0, 1920, 1080, 0, bg, sw=0))
    d.add(sunburst(d, 960, 480, 28, 1500, WHITE, 0.22))
    d.add(circle(960, 480, 330, WHITE, sw=0, opacity=0.25))
    d.add(path(wavy_band_path(-20, 1940, 930, 26, 16, 1100), "#ffb3cf", sw=SW))
    d.add(path(wavy_band_path(-20, 1940, 990, 20, 22, 1100), "#ff8fbd", sw=SW))
    d.add(icing_top(d, 1920, 70, "#ff9fc6", rng))
    d.add(confetti(rng, 40, 160, 1880, 900, 70, size=(9, 18),
                   avoid=lambda x, y: (x - 960) ** 2 / 700 ** 2 + (y - 500) ** 2 / 380 ** 2 < 1, op=0.9))


@sprite("menu_bg", 1920, 1080)
def menu_bg(d):
    rng = random.Random(5)
    sky = d.lin([(0, "#bfe7ff"), (0.7, "#e6f6ff"), (1, "#fff4fa")], 0, 0, 0, 1)
    d.add(rect(0, 0, 1920, 1080, 0, sky, sw=0))
    d.add(sunburst(d, 960, 1150, 24, 1700, WHITE, 0.18))
    # rainbow arc
    for i, c in enumerate(["#ff9aa8", "#ffc27a", "#fff08a", "#a6eaa0", "#9fd3ff", "#c8b0ff"]):
        r = 860 - i * 46
        d.add(path(f"M{960 - r},900A{r},{r} 0 0 1 {960 + r},900", "none", sw=46, stroke=c, opacity=0.55))
    for (x, y, s) in [(260, 200, 1.2), (1640, 160, 1.0), (1250, 320, 0.7), (620, 380, 0.6), (1780, 520, 0.8), (120, 560, 0.7)]:
        d.add(cloud(x, y + 12 * s, s, "#d7ecfb"), cloud(x, y, s, WHITE))
    # candy hills
    d.add(path("M-20,860Q300,700 700,840Q1000,930 1300,820Q1650,700 1940,830L1940,1100L-20,1100Z",
               "#a8e6b8", sw=SW))
    d.add(path("M-20,940Q420,830 860,950Q1260,1040 1940,900L1940,1100L-20,1100Z", "#ffc1d9", sw=SW))
    for (x, y, c) in [(260, 800, "#ff7eb6"), (1560, 790, "#ffd23f"), (1820, 880, "#3fa9f5"), (80, 900, "#a56bf0")]:
        d.add(line(x, y, x, y + 150, OUT, 12), line(x, y, x, y + 150, WHITE, 5))
        d.add(circle(x, y, 46, c, sw=SW))
        d.add(path(f"M{x - 30},{y}A30,30 0 0 1 {x + 30},{y}A20,20 0 0 1 {x - 10},{y}A10,10 0 0 0 {x + 10},{y}",
                   "none", sw=7, stroke=WHITE, opacity=0.8))
    d.add(confetti(rng, 40, 40, 1880, 700, 26, size=(8, 14), op=0.6,
                   avoid=lambda x, y: (x - 960) ** 2 / 600 ** 2 + (y - 480) ** 2 / 360 ** 2 < 1))


@sprite("mode_bg", 1920, 1080)
def mode_bg(d):
    rng = random.Random(9)
    bg = d.lin([(0, "#f1e6ff"), (1, "#ffe6f1")], 0, 0, 1, 1)
    d.add(rect(0, 0, 1920, 1080, 0, bg, sw=0))
    # polka dots
    for row in range(12):
        for col in range(22):
            x = col * 92 + (46 if row % 2 else 0)
            y = row * 92 + 40
            d.add(circle(x, y, 13, WHITE, sw=0, opacity=0.5))
    for (x, y, r, c) in [(200, 300, 220, "#ffd6ea"), (1700, 260, 260, "#dceeff"), (1500, 900, 200, "#e2f8e0"), (380, 880, 180, "#fff1c2")]:
        d.add(circle(x, y, r, c, sw=0, opacity=0.7))
    d.add(bunting(rng, -20, 980, 30, 60, 9, 70))
    d.add(bunting(rng, 940, 1940, 30, 60, 9, 70))
    d.add(path(wavy_band_path(-20, 1940, 1000, 22, 18, 1100), "#c9b3ff", sw=SW))


@sprite("loading_bg", 1920, 1080)
def loading_bg(d):
    bg = d.lin([(0, "#fff1e4"), (1, "#ffe3ee")], 0, 0, 0, 1)
    d.add(rect(0, 0, 1920, 1080, 0, bg, sw=0))
    # soft diagonal stripes
    for i in range(-12, 30):
        x = i * 120
        d.add(poly([(x, 0), (x + 50, 0), (x + 50 - 600, 1080), (x - 600, 1080)], WHITE, sw=0, opacity=0.35))
    # pattern of tiny treats
    cols = ["#ffc2d8", "#ffe19e", "#bfe8c4", "#bfe0ff", "#e0cdff"]
    k = 0
    for row in range(7):
        for col in range(12):
            x = col * 170 + (85 if row % 2 else 0) + 20
            y = row * 170 + 40
            c = cols[k % len(cols)]
            kind = k % 4
            k += 1
            if kind == 0:
                d.add(path(heart_path(x, y, 22), c, sw=0))
            elif kind == 1:
                d.add(path(round_star_path(x, y, 26, 13, soft=0.25), c, sw=0))
            elif kind == 2:
                d.add(path(f"M{x - 16},{y}L{x + 16},{y}L{x},{y + 34}Z", "#f6d6a8", sw=0),
                      circle(x, y - 8, 17, c, sw=0))
            else:
                d.add(path(ring_path(x, y, 22, 9), c, sw=0, fill_rule="evenodd"))
