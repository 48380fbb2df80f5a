"""Everything on the ice cream kitchen counter (world sprites, 100 px per unit)."""
import math
import random
from kit import (Bowl, Sheet, OUT, SW, WHITE, circle, ellipse, rect, path, line, at, shine, fmt, lighten,
                 darken, heart_path, round_star_path, scallop_circle_path, rounded_poly_path,
                 drip_path, ring_path)
from dishes import waffle_cone, scoop_path, cherry
from ui import sparkle_shape, CANDY
import fruit

SHEET = Sheet("icecream/")
SPRITES, sprite, register = SHEET.sprites, SHEET.sprite, SHEET.register


fruit.build(register)


def metal(d):
    return d.lin([(0, "#f7f9fc"), (0.5, "#d6dde6"), (1, "#aab5c3")], 0, 0, 0, 1)


# -- tools ---------------------------------------------------------------------

@sprite("knife", 300, 90)
def knife(d):
    d.add(path("M14,58Q16,22 64,18L196,18L196,64L26,64Q14,64 14,58Z", metal(d), sw=SW))
    d.add(path("M30,54L188,54", "none", sw=4, stroke=WHITE, opacity=0.8))
    d.add(path("M50,28L150,28", "none", sw=5, stroke=WHITE, opacity=0.6))
    d.add(rect(190, 12, 22, 60, 8, "#c3ccd8", sw=SW))
    handle = d.lin([(0, "#ff9fb8"), (1, "#f0507a")], 0, 0, 0, 1)
    d.add(rect(208, 20, 80, 46, 23, handle, sw=SW))
    d.add(circle(232, 43, 6, WHITE, sw=3), circle(262, 43, 6, WHITE, sw=3))
    d.add(rect(218, 26, 56, 7, 3.5, WHITE, sw=0, opacity=0.5))


@sprite("cutting_board", 600, 300)
def cutting_board(d):
    wood = d.lin([(0, "#ffd9a0"), (1, "#f0b872")], 0, 0, 0, 1)
    shape = "M40,52Q40,34 60,34L470,34Q490,34 506,50L560,104Q576,120 576,140L576,236Q576,258 554,258L60,258Q40,258 40,238Z"
    d.add(path(shape, "#d9975a", sw=SW, transform="translate(0 14)"))
    d.add(path(shape, wood, sw=SW))
    d.add(circle(526, 120, 17, "#d9975a", sw=SW - 1))
    for (x0, y, x1) in [(80, 90, 300), (140, 140, 460), (90, 190, 260), (300, 210, 520), (330, 80, 450)]:
        d.add(path(f"M{x0},{y}Q{(x0 + x1) / 2},{y - 10} {x1},{y}", "none", sw=5, stroke="#e2a866", opacity=0.8))
    d.add(path("M64,56L300,56", "none", sw=8, stroke=WHITE, opacity=0.45))


@sprite("scissors", 180, 120)
def scissors(d):
    m = metal(d)
    d.add(path("M84,58L170,22Q176,22 172,30L92,66Z", m, sw=SW - 1))
    d.add(path("M84,62L170,98Q176,98 172,90L92,54Z", m, sw=SW - 1))
    for (cx, cy) in [(44, 36), (44, 84)]:
        d.add(path(ring_path(cx, cy, 28, 15), "#ff5c8a", sw=SW - 1, fill_rule="evenodd"))
        d.add(path(f"M{cx - 18},{cy - 12}A20,20 0 0 1 {cx},{cy - 22}", "none", sw=4, stroke=WHITE, opacity=0.6))
    d.add(path("M66,44L86,56M66,76L86,64", "none", sw=12, stroke=OUT))
    d.add(path("M66,44L86,56M66,76L86,64", "none", sw=6, stroke="#ff5c8a"))
    d.add(circle(88, 60, 8, "#ffd23f", sw=4))


# -- bowls -----------------------------------------------------------------------
# Back part: the whole empty bowl. Front part: the front lip and body only, drawn
# over whatever is put into the bowl so it looks inside.

BOWLS = {1: ("#ff8fbd", "dots"), 2: ("#6cc4ff", "wave"), 3: ("#ffc93c", "hearts")}
RIM_Y, RX, RY, IRX, IRY = 64, 136, 34, 122, 26
BODY = "C286,152 222,186 150,186C78,186 14,152 14,64"


def bowl_pattern(kind, col):
    out = []
    if kind == "dots":
        for (x, y) in [(64, 118), (112, 140), (150, 116), (192, 140), (238, 118), (150, 164), (94, 164), (206, 164)]:
            out.append(circle(x, y, 8, WHITE, sw=0, opacity=0.9))
    elif kind == "wave":
        out.append(path("M34,124Q62,110 90,124T146,124T202,124T258,124L262,136Q234,122 206,136T150,136T94,136T38,136Z",
                        WHITE, sw=0, opacity=0.9))
        out.append(path("M70,160Q100,150 130,160T190,160T236,158", "none", sw=6, stroke=WHITE, opacity=0.7))
    else:
        for (x, y) in [(70, 124), (150, 130), (230, 124), (110, 162), (190, 162)]:
            out.append(path(heart_path(x, y, 11), "#ff5c7a", sw=0))
    return out


BOWL = Bowl(150, RIM_Y, RX, RY, RIM_Y, IRX, IRY, body=f"M286,64{BODY}",
            front=f"M14,64L{150 - IRX},64A{IRX},{IRY} 0 0 0 {150 + IRX},64L286,64{BODY}Z",
            shadow=(186, 54, 0.2), shine=("M36,104Q44,140 76,160", 8), shade=0.08, inside=0.3, rim=0.35)


def bowl_front(d, col, kind):
    return BOWL.front_items(d, col, bowl_pattern(kind, col))


SHEET.each("bowl_{}", 300, 200, BOWLS, lambda d, col, kind: d.add(BOWL.back(d, col), bowl_front(d, col, kind)))
SHEET.each("bowl_{}_front", 300, 200, BOWLS, lambda d, col, kind: d.add(bowl_front(d, col, kind)))


@sprite("fruit_bowl", 240, 150)
def fruit_bowl(d):
    col = "#8fe3b0"
    body = d.lin([(0, lighten(col, 0.2)), (1, darken(col, 0.1))], 0, 0, 0, 1)
    d.add(ellipse(120, 136, 44, 9, darken(col, 0.25), sw=SW - 1))
    d.add(path("M12,50C12,112 64,136 120,136C176,136 228,112 228,50Z", body, sw=SW - 1))
    d.add(ellipse(120, 50, 108, 24, lighten(col, 0.4), sw=SW - 1))
    d.add(ellipse(120, 50, 96, 18, darken(col, 0.28), sw=SW - 2))
    for (x, y) in [(56, 92), (96, 110), (144, 110), (184, 92)]:
        d.add(path(f"M{x - 12},{y}Q{x},{y - 14} {x + 12},{y}Q{x},{y + 14} {x - 12},{y}Z", WHITE, sw=0, opacity=0.8))
    d.add(path("M30,74Q40,104 70,120", "none", sw=7, stroke=WHITE, opacity=0.5))


# -- milk and eggs ------------------------------------------------------------------

@sprite("milk_jug", 200, 260)
def milk_jug(d):
    glass = d.lin([(0, "#eef8ff"), (1, "#cfe9ff")], 0, 0, 1, 0)
    milk = d.lin([(0, "#ffffff"), (1, "#e8f2fb")], 0, 0, 1, 0)
    body = "M40,40L24,22Q40,18 56,30L144,30Q150,30 150,38L150,60Q170,110 166,190Q164,244 124,244L62,244Q22,244 20,190Q16,110 40,60Z"
    d.add(path("M150,74Q196,80 190,138Q186,180 158,188", "none", sw=24, stroke=OUT))
    d.add(path("M150,74Q196,80 190,138Q186,180 158,188", "none", sw=11, stroke="#bfe3ff"))
    d.add(path(body, glass, sw=SW))
    d.add(path("M32,104Q94,92 158,104Q166,150 162,192Q160,236 124,236L62,236Q28,236 26,192Q22,150 32,104Z", milk, sw=0))
    d.add(path("M32,104Q62,116 94,104T158,104", "none", sw=5, stroke="#d6e8f7"))
    d.add(path(heart_path(96, 170, 20), "#7fc8ff", sw=0, opacity=0.9))
    d.add(path(body, "none", sw=SW))
    d.add(rect(38, 54, 12, 160, 6, WHITE, sw=0, opacity=0.7))
    d.add(rect(50, 26, 96, 12, 6, WHITE, sw=0, opacity=0.5))


@sprite("milk_fill", 260, 90)
def milk_fill(d):
    fill = d.rad([(0, "#ffffff"), (0.8, "#f7fbff"), (1, "#e4eef8")], 0.45, 0.4, 0.6)
    d.add(ellipse(130, 45, 118, 34, fill, sw=4, stroke="#d2e1ee"))
    d.add(path("M70,38Q100,24 140,30", "none", sw=7, stroke=WHITE))
    d.add(path("M150,56Q176,60 196,48", "none", sw=5, stroke="#e4eef8"))
    d.add(ellipse(98, 54, 14, 5, "#e8f1fa", sw=0))


EGG = "M45,8C70,8 84,50 84,70C84,92 66,104 45,104C24,104 6,92 6,70C6,50 20,8 45,8Z"


@sprite("egg", 90, 110)
def egg(d):
    fill = d.rad([(0, "#ffffff"), (0.6, "#fff7ea"), (1, "#f4dfc2")], 0.4, 0.35, 0.7)
    d.add(path(EGG, fill, sw=SW))
    d.add(ellipse(30, 40, 8, 14, WHITE, sw=0, opacity=0.9, transform="rotate(20 30 40)"))


@sprite("egg_broken", 140, 110)
def egg_broken(d):
    fill = d.rad([(0, "#ffffff"), (0.6, "#fff7ea"), (1, "#f4dfc2")], 0.4, 0.35, 0.7)
    # bottom cup on the left, zigzag top edge
    cup = "M8,58L20,48L30,60L40,46L50,58L60,46L68,58C70,86 56,102 38,102C20,102 6,86 8,58Z"
    d.add(path("M8,58L20,48L30,60L40,46L50,58L60,46L68,58Z", "#fffdf8", sw=SW - 2))
    d.add(path(cup, fill, sw=SW))
    d.add(ellipse(24, 78, 5, 9, WHITE, sw=0, opacity=0.8))
    # top cap on the right, tipped over
    cap = "M78,54L88,64L98,52L108,64L118,52L128,62L134,54C136,26 122,8 106,8C90,8 76,26 78,54Z"
    d.add(path(cap, fill, sw=SW, transform="rotate(18 106 40)"))
    d.add(ellipse(96, 28, 5, 9, WHITE, sw=0, opacity=0.8, transform="rotate(18 106 40)"))


@sprite("egg_yolk", 90, 90)
def egg_yolk(d):
    d.add(path(scallop_circle_path(45, 45, 34, 7, 3), "#ffffff", sw=SW - 1))
    yolk = d.rad([(0, "#ffe27a"), (1, "#ffae1a")], 0.4, 0.35, 0.7)
    d.add(circle(46, 47, 19, yolk, sw=SW - 2))
    d.add(ellipse(40, 40, 6, 4, WHITE, sw=0, opacity=0.85, transform="rotate(-30 40 40)"))


@sprite("sugar_pack", 160, 200)
def sugar_pack(d):
    bag = d.lin([(0, "#ffc6dc"), (1, "#ff9fc4")], 0, 0, 1, 0)
    d.add(path("M28,40L132,40L144,182Q144,192 134,192L26,192Q16,192 16,182Z", bag, sw=SW))
    zig = "M28,40" + "".join(f"L{28 + i * 13},{24 if i % 2 else 36}" for i in range(1, 9)) + "L132,40Z"
    d.add(path(zig, "#ff9fc4", sw=SW - 1))
    d.add(rect(34, 80, 92, 76, 20, WHITE, sw=SW - 2))
    # sugar cubes picture
    for (x, y) in [(52, 116), (86, 116), (69, 90)]:
        d.add(rect(x, y, 28, 28, 6, "#f3f7ff", sw=4))
        d.add(rect(x + 5, y + 5, 8, 6, 3, WHITE, sw=0))
    for (x, y) in [(46, 150), (114, 96), (118, 146)]:
        d.add(circle(x, y, 3, "#cfd8ea", sw=0))
    d.add(rect(24, 50, 10, 120, 5, WHITE, sw=0, opacity=0.5))


# -- mixers -----------------------------------------------------------------------------

@sprite("hand_mixer", 160, 300)
def hand_mixer(d):
    m = metal(d)
    # beaters
    for x in (58, 102):
        d.add(rect(x - 5, 120, 10, 70, 4, m, sw=5))
        d.add(path(f"M{x},188C{x - 30},200 {x - 28},282 {x},284C{x + 28},282 {x + 30},200 {x},188Z", "none", sw=13, stroke=OUT))
        d.add(path(f"M{x},188C{x - 30},200 {x - 28},282 {x},284C{x + 28},282 {x + 30},200 {x},188Z", "none", sw=6, stroke="#dfe5ec"))
        d.add(path(f"M{x},190L{x},282", "none", sw=11, stroke=OUT), path(f"M{x},190L{x},282", "none", sw=5, stroke="#dfe5ec"))
    body = d.lin([(0, "#a7ecd0"), (1, "#5fcfa8")], 0, 0, 0, 1)
    d.add(path("M20,96Q16,60 48,56L120,56Q146,56 146,84L146,112Q146,132 124,132L40,132Q22,132 20,112Z", body, sw=SW))
    d.add(path("M40,58Q40,14 80,14Q122,14 124,58", "none", sw=30, stroke=OUT))
    d.add(path("M40,58Q40,14 80,14Q122,14 124,58", "none", sw=16, stroke="#ff8fbd"))
    d.add(rect(34, 70, 60, 10, 5, WHITE, sw=0, opacity=0.55))
    d.add(circle(118, 94, 12, "#ffd23f", sw=5))
    d.add(rect(40, 100, 44, 14, 7, "#3e9a7c", sw=0, opacity=0.6))


@sprite("beater_blades", 120, 160)
def beater_blades(d):
    m = metal(d)
    d.add(rect(52, 4, 16, 40, 6, m, sw=5))
    for k in (-36, -16, 16, 36):
        dd = f"M60,40C{60 + k},52 {60 + k * 1.2},140 60,152"
        d.add(path(dd, "none", sw=13, stroke=OUT), path(dd, "none", sw=6, stroke="#e3e9f0"))
    d.add(path("M60,40L60,152", "none", sw=13, stroke=OUT), path("M60,40L60,152", "none", sw=6, stroke="#e3e9f0"))
    d.add(rect(44, 34, 32, 14, 7, "#c3ccd8", sw=5))


MIXER_COLS = {1: "#ff8fbd", 2: "#6fdcb4", 3: "#8fb8ff"}


def stand_mixer(d, col):
    body = d.lin([(0, lighten(col, 0.3)), (1, col)], 0, 0, 1, 1)
    dark = darken(col, 0.2)
    return [rect(20, 246, 226, 44, 20, body, sw=SW),
            rect(36, 236, 120, 14, 7, dark, sw=0),
            path("M170,250L176,118L234,118L238,250Z", body, sw=SW),
            path("M30,70Q30,36 66,36L216,36Q246,36 246,70L246,112Q246,136 220,136L96,136Q74,136 66,128L46,112Q30,102 30,70Z",
                 body, sw=SW),
            rect(54, 126, 72, 20, 9, dark, sw=SW - 1),
            circle(204, 86, 20, WHITE, sw=SW - 2), line(204, 86, 214, 74, OUT, 5),
            circle(150, 88, 9, "#ffd23f", sw=4),
            path(heart_path(110, 88, 12), WHITE, sw=0, opacity=0.9),
            path("M52,60Q60,46 90,46", "none", sw=9, stroke=WHITE, opacity=0.6),
            rect(186, 140, 12, 90, 6, WHITE, sw=0, opacity=0.35)]


SHEET.each("beater_{}", 260, 300, MIXER_COLS, lambda d, col: d.add(stand_mixer(d, col)))


# -- freezers ---------------------------------------------------------------------------

FREEZER_COLS = {1: "#8fe3d0", 2: "#ffa8c8", 3: "#96d2ff"}


def freezer_body(d, col):
    body = d.lin([(0, lighten(col, 0.25)), (1, col)], 0, 0, 1, 0)
    ice = d.lin([(0, "#e6f7ff"), (1, "#bfe6ff")], 0, 0, 0, 1)
    out = [rect(70, 560, 60, 30, 10, darken(col, 0.3), sw=SW), rect(370, 560, 60, 30, 10, darken(col, 0.3), sw=SW),
           rect(20, 20, 460, 550, 44, body, sw=SW),
           rect(52, 56, 396, 478, 26, ice, sw=SW - 1)]
    for y in (220, 380):
        out.append(rect(62, y, 376, 14, 7, "#9fb8cc", sw=5))
        for x in range(90, 430, 40):
            out.append(line(x, y + 3, x, y + 11, WHITE, 3, opacity=0.8))
    # frost in the corners and a few snowflakes
    out.append(path(scallop_circle_path(70, 74, 30, 7, 5), WHITE, sw=0, opacity=0.9))
    out.append(path(scallop_circle_path(430, 516, 34, 7, 5), WHITE, sw=0, opacity=0.9))
    out += [snowflake(150, 140, 22, "#ffffff", 5), snowflake(350, 310, 16, "#ffffff", 4), snowflake(220, 470, 18, "#ffffff", 4)]
    out.append(rect(40, 24, 420, 10, 5, WHITE, sw=0, opacity=0.4))
    return out


def snowflake(cx, cy, r, col, w):
    d = []
    for k in range(3):
        a = math.radians(k * 60 + 90)
        dx, dy = r * math.cos(a), r * math.sin(a)
        d.append(f"M{fmt(cx - dx)},{fmt(cy - dy)}L{fmt(cx + dx)},{fmt(cy + dy)}")
        for sgn in (1, -1):
            bx, by = cx + sgn * dx * 0.6, cy + sgn * dy * 0.6
            for t in (-1, 1):
                b = a + t * math.radians(40) + (0 if sgn > 0 else math.pi)
                d.append(f"M{fmt(bx)},{fmt(by)}L{fmt(bx + r * 0.35 * math.cos(b))},{fmt(by + r * 0.35 * math.sin(b))}")
    return path("".join(d), "none", sw=w, stroke=col)


def freezer_door(d, col):
    door = d.lin([(0, lighten(col, 0.35)), (1, lighten(col, 0.05))], 0, 0, 1, 0)
    return [rect(28, 28, 444, 534, 40, door, sw=SW),
            rect(54, 54, 392, 482, 28, "none", sw=5, stroke=darken(col, 0.15)),
            rect(396, 180, 30, 230, 15, "#ffffff", sw=SW),
            circle(230, 250, 86, WHITE, sw=SW - 1, opacity=0.95),
            snowflake(230, 250, 56, "#6cc4ff", 12),
            circle(230, 250, 10, "#6cc4ff", sw=0),
            rect(120, 400, 220, 40, 20, WHITE, sw=SW - 2, opacity=0.9),
            circle(150, 420, 10, "#6cc4ff", sw=0), circle(190, 420, 10, "#9be38a", sw=0), circle(230, 420, 10, "#ffd23f", sw=0),
            path("M60,120Q62,70 110,62", "none", sw=14, stroke=WHITE, opacity=0.6)]


SHEET.each("freezer_{}", 500, 600, FREEZER_COLS, lambda d, col: d.add(freezer_body(d, col)))
SHEET.each("freezer_door_{}", 500, 600, FREEZER_COLS, lambda d, col: d.add(freezer_door(d, col)))


@sprite("ice_tray", 300, 120)
def ice_tray(d):
    tray = d.lin([(0, "#8fd3ff"), (1, "#4fb0f0")], 0, 0, 0, 1)
    d.add(rect(10, 30, 280, 80, 26, tray, sw=SW))
    cube = d.lin([(0, "#ffffff"), (1, "#d4efff")], 0, 0, 1, 1)
    for i in range(5):
        x = 26 + i * 51
        d.add(rect(x, 14, 44, 44, 12, cube, sw=SW - 2))
        d.add(rect(x + 8, 20, 12, 8, 4, WHITE, sw=0))
        d.add(rect(x, 62, 44, 34, 10, darken("#4fb0f0", 0.15), sw=0, opacity=0.5))
    d.add(rect(26, 98, 248, 6, 3, WHITE, sw=0, opacity=0.4))


# -- cone machine -------------------------------------------------------------------------

@sprite("cone_machine", 500, 700)
def cone_machine(d):
    body = d.lin([(0, "#fff1a8"), (1, "#ffcf4d")], 0, 0, 1, 0)
    pink = d.lin([(0, "#ffb3cf"), (1, "#ff7eb6")], 0, 0, 0, 1)
    d.add(rect(80, 640, 80, 40, 12, "#c98a56", sw=SW), rect(340, 640, 80, 40, 12, "#c98a56", sw=SW))
    d.add(rect(40, 150, 420, 500, 50, body, sw=SW))
    # top press with a waffle plate and lever
    d.add(path("M60,150Q60,70 150,62L350,62Q440,70 440,150Z", pink, sw=SW))
    d.add(path("M100,110L400,110", "none", sw=5, stroke=WHITE, opacity=0.6))
    d.add(path("M430,120L470,40", "none", sw=26, stroke=OUT), path("M430,120L470,40", "none", sw=13, stroke="#c3ccd8"))
    d.add(circle(472, 36, 22, "#ff4d5e", sw=SW))
    # window showing a cone being rolled
    d.add(rect(90, 200, 320, 230, 36, "#fff9ec", sw=SW - 1))
    d.add(at(waffle_cone(d, -70, 0, 70, 0, 0, 170, n=5, sw=7), 250, 228))
    d.add(path("M110,226Q130,214 160,214", "none", sw=8, stroke=WHITE, opacity=0.8))
    # control panel
    d.add(rect(90, 460, 320, 80, 30, WHITE, sw=SW - 1))
    for i, c in enumerate(["#ff4d5e", "#5ccf6a", "#3fa9f5"]):
        d.add(circle(140 + i * 70, 500, 20, c, sw=5), shine(134 + i * 70, 493, 6, 4, 0.7))
    d.add(circle(360, 500, 26, "#ffe9a8", sw=5), line(360, 500, 372, 484, OUT, 6))
    # output chute with a cone holder
    d.add(rect(160, 566, 180, 60, 24, "#6b3b22", sw=SW))
    d.add(ellipse(250, 580, 60, 10, "#3e2214", sw=0))
    d.add(rect(54, 170, 14, 440, 7, WHITE, sw=0, opacity=0.5))


# -- cones and tops -------------------------------------------------------------------------

def cone_shape(d, style):
    # cone 150x260: rim at the top (y 22..54), tip at y 250
    ax, bx, y0, tip = 14, 136, 46, 250
    base = {1: "#f2b35c", 2: "#f2b35c", 3: "#ffb0c8", 4: "#d9893a"}[style]
    lines = {1: "#c07a30", 2: "#c07a30", 3: "#f07aa0", 4: "#a85f22"}[style]
    out = waffle_cone(d, ax, y0, bx, y0, 75, tip, col=base, line_col=lines, n=5, sw=SW)
    rim = d.lin([(0, lighten(base, 0.3)), (1, base)], 0, 0, 0, 1)
    if style == 2:
        out.append(path(drip_path(10, 140, 30, 76, [(34, 18, 9), (74, 34, 11), (112, 14, 8)]), "#7a4226", sw=SW - 1))
        out.append(path("M26,44Q60,38 100,44", "none", sw=5, stroke=WHITE, opacity=0.5))
    else:
        out.append(rect(8, 24, 134, 34, 17, rim, sw=SW))
        out.append(rect(22, 30, 60, 7, 3.5, WHITE, sw=0, opacity=0.6))
        if style == 4:
            rng = random.Random(4)
            for k in range(14):
                x = 18 + k * 8.6
                y = 34 + (k * 7) % 16
                out.append(rect(x - 2, y - 5, 4, 10, 2, CANDY[k % len(CANDY)], sw=0,
                                transform=f"rotate({rng.randint(-60, 60)} {fmt(x)} {y})"))
    return out


SHEET.each("cone_{}", 150, 260, {i: i for i in range(1, 5)}, lambda d, i: d.add(cone_shape(d, i)))


FLAVOURS = {1: ("#fff0c4", None), 2: ("#8b5033", None), 3: ("#ff9fc0", "#ff5c8a"),
            4: ("#a8ecc8", "#5a3a2a"), 5: ("#ffc447", None), 6: ("#9f8cf0", "#6a4fd0")}


def swirl(d, col, dots):
    """A big round scoop with soft swirl ridges and a drippy skirt."""
    fill = d.rad([(0, lighten(col, 0.45)), (0.6, col), (1, darken(col, 0.05))], 0.38, 0.28, 0.8)
    shade = darken(col, 0.14)
    inner = [path(scoop_path(100, 92, 86, drip=2), fill, sw=SW / 0.86)]
    for (x0, y0, cx, cy, x1, y1) in [(34, 96, 100, 62, 168, 92), (58, 52, 104, 28, 150, 50)]:
        inner.append(path(f"M{x0},{y0}Q{cx},{cy} {x1},{y1}", "none", sw=8, stroke=shade, opacity=0.35))
    inner.append(path("M44,60Q56,30 96,22", "none", sw=10, stroke=WHITE, opacity=0.6))
    inner.append(ellipse(58, 86, 8, 5, WHITE, sw=0, opacity=0.6))
    if dots:
        rng = random.Random(len(col))
        for (x, y) in [(48, 110), (80, 118), (126, 116), (158, 108), (66, 80), (112, 84), (144, 72), (92, 48), (128, 42), (100, 104)]:
            inner.append(ellipse(x, y, 6, 4, dots, sw=0, transform=f"rotate({rng.randint(0, 170)} {x} {y})"))
    return [f'<g transform="translate(0 12) scale(1 0.86)">' + "".join(inner) + "</g>"]


SHEET.each("flavour_{}", 200, 180, FLAVOURS, lambda d, col, dots: d.add(swirl(d, col, dots)))


SAUCES = {1: "#6b3a22", 2: "#a9643a", 3: "#ff5c8a", 4: "#f0a53a"}


def sauce(d, col):
    drips = [(34, 26, 10), (70, 46, 12), (112, 20, 9), (150, 40, 11), (178, 14, 7)]
    body = drip_path(12, 188, 40, 54, drips)
    fill = d.lin([(0, lighten(col, 0.2)), (1, col)], 0, 0, 0, 1)
    return [path("M12,56Q12,14 100,12Q188,14 188,56Z", fill, sw=SW),
            path(body, fill, sw=SW),
            path("M14,54L186,54", "none", sw=SW + 2, stroke=col),
            path("M40,30Q80,18 124,24", "none", sw=7, stroke=WHITE, opacity=0.6),
            ellipse(70, 80, 4, 7, WHITE, sw=0, opacity=0.6), ellipse(150, 74, 3.5, 6, WHITE, sw=0, opacity=0.6)]


SHEET.each("chocolate_{}", 200, 120, SAUCES, lambda d, col: d.add(sauce(d, col)))


def sprinkles(kind):
    rng = random.Random(kind * 17)
    out = []
    placed = []
    tries = 0
    while len(placed) < 26 and tries < 2000:
        tries += 1
        x, y = rng.uniform(16, 184), rng.uniform(14, 106)
        if ((x - 100) / 88) ** 2 + ((y - 60) / 48) ** 2 > 1:
            continue
        if any((x - px) ** 2 + (y - py) ** 2 < 20 ** 2 for px, py in placed):
            continue
        placed.append((x, y))
        a = rng.randint(0, 179)
        if kind == 1:
            out.append(rect(x - 4, y - 11, 8, 22, 4, rng.choice(CANDY), sw=2.5, transform=f"rotate({a} {fmt(x)} {fmt(y)})"))
        elif kind == 2:
            out.append(rect(x - 4, y - 10, 8, 20, 4, rng.choice(["#6b3a22", "#8b5033", "#a9643a", "#4a2616"]), sw=2.5,
                            transform=f"rotate({a} {fmt(x)} {fmt(y)})"))
        elif kind == 3:
            out.append(circle(x, y, 6, rng.choice(CANDY + [WHITE]), sw=2.5))
        else:
            if len(placed) % 2:
                out.append(path(round_star_path(x, y, 10, 5, soft=0.2), rng.choice(["#ffd23f", "#ffffff", "#7fdcff"]), sw=2.5))
            else:
                out.append(path(heart_path(x, y, 8), rng.choice(["#ff4d7e", "#ff9fc4", "#c38bff"]), sw=2.5))
    return out


SHEET.each("sprinkle_{}", 200, 120, {i: i for i in range(1, 5)}, lambda d, i: d.add(sprinkles(i)))


# -- candies and fruit toppings ---------------------------------------------------------------

@sprite("candy_1", 80, 80)
def candy_1(d):
    d.add(path("M24,40L6,26L8,54Z", "#ff7eb6", sw=5), path("M56,40L74,26L72,54Z", "#ff7eb6", sw=5))
    d.add(circle(40, 40, 20, "#ffd23f", sw=5))
    d.add(path("M28,26Q40,40 32,58M44,22Q54,38 48,58", "none", sw=5, stroke="#ff7eb6"))
    d.add(circle(40, 40, 20, "none", sw=5), shine(33, 31, 6, 4, 0.8, -30))


@sprite("candy_2", 80, 80)
def candy_2(d):
    d.add(rect(36, 42, 8, 34, 4, WHITE, sw=4))
    d.add(circle(40, 32, 26, "#ff5c8a", sw=5))
    d.add(path("M40,32m-4,0a4,4 0 1 1 8,0a10,10 0 1 1 -18,0a16,16 0 1 1 30,0", "none", sw=5, stroke=WHITE))
    d.add(shine(30, 20, 6, 4, 0.7, -30))


@sprite("candy_3", 80, 80)
def candy_3(d):
    col = "#5ccf6a"
    d.add(circle(26, 16, 8, col, sw=4), circle(54, 16, 8, col, sw=4))
    d.add(path("M22,44Q10,42 10,54Q12,64 24,60Q20,74 40,74Q60,74 56,60Q68,64 70,54Q70,42 58,44Q66,36 60,30"
               "Q62,12 40,12Q18,12 20,30Q14,36 22,44Z", col, sw=5))
    d.add(circle(33, 26, 3, OUT, sw=0), circle(47, 26, 3, OUT, sw=0), ellipse(40, 33, 5, 3, darken(col, 0.3), sw=0))
    d.add(ellipse(40, 54, 10, 9, lighten(col, 0.4), sw=0, opacity=0.8), shine(28, 20, 5, 3, 0.7, -30))


@sprite("candy_4", 80, 80)
def candy_4(d):
    fill = d.rad([(0, "#ffb3cf"), (1, "#ff4d7e")], 0.4, 0.3, 0.7)
    d.add(path(heart_path(40, 42, 32), fill, sw=5))
    d.add(path(heart_path(40, 42, 20), WHITE, sw=0, opacity=0.25))
    d.add(ellipse(26, 30, 6, 4, WHITE, sw=0, opacity=0.8, transform="rotate(-35 26 30)"))


@sprite("fruit_topping_1", 90, 90)
def fruit_topping_1(d):
    d.add(path("M46,18Q60,20 68,30Q56,38 46,18Z", "#5ccf6a", sw=4))
    d.add(at(cherry(d, 0, 0, 24, sw=5), 38, 58))


@sprite("fruit_topping_2", 90, 90)
def fruit_topping_2(d):
    d.add(at(fruit.slice_strawberry(d), 45, 45, 0.82))


@sprite("fruit_topping_3", 90, 90)
def fruit_topping_3(d):
    d.add(circle(45, 45, 38, "#8a6a3a", sw=SW - 1))
    d.add(circle(45, 45, 32, "#8fd14f", sw=0))
    d.add(circle(45, 45, 22, "#b8e86a", sw=0))
    d.add(ellipse(45, 45, 10, 8, "#f4ffd8", sw=0))
    for k in range(10):
        a = 2 * math.pi * k / 10
        x, y = 45 + 16 * math.cos(a), 45 + 16 * math.sin(a)
        d.add(ellipse(x, y, 2, 3.5, "#2c2018", sw=0, transform=f"rotate({fmt(math.degrees(a) + 90)} {fmt(x)} {fmt(y)})"))
    d.add(shine(30, 28, 7, 4, 0.6, -35))


@sprite("fruit_topping_4", 90, 90)
def fruit_topping_4(d):
    fill = d.rad([(0, "#8fa8ff"), (1, "#4a5bd6")], 0.4, 0.3, 0.7)
    for (x, y, r) in [(30, 54, 19), (60, 56, 18), (45, 30, 18)]:
        d.add(circle(x, y, r, fill, sw=5))
        d.add(path(round_star_path(x, y - r * 0.55, 5, 2.5, soft=0.2), "#2e3a8c", sw=0))
        d.add(shine(x - r * 0.4, y - r * 0.1, 4, 3, 0.6))


# -- effects, wires and hints -------------------------------------------------------------------

@sprite("bite_mask", 160, 160)
def bite_mask(d):
    d.add(path(scallop_circle_path(80, 80, 62, 12, 4), WHITE, sw=0))


WIRES = {"red": "#ff4d5e", "blue": "#3fa9f5", "green": "#5ccf6a", "yellow": "#ffd23f"}


def wire(d, col):
    """A loose cable end with its plug, for the wire puzzle."""
    d.add(path("M0,30Q50,22 96,30", "none", sw=26, stroke=OUT))
    d.add(path("M0,30Q50,22 96,30", "none", sw=13, stroke=col))
    d.add(path("M0,26Q40,20 80,24", "none", sw=4, stroke=WHITE, opacity=0.5))
    d.add(rect(126, 14, 28, 8, 4, "#dfe5ec", sw=4), rect(126, 38, 28, 8, 4, "#dfe5ec", sw=4))
    d.add(rect(88, 8, 44, 44, 14, col, sw=SW - 1))
    d.add(rect(96, 14, 8, 32, 4, WHITE, sw=0, opacity=0.5))


def plug(d, col):
    """A socket the cable plugs into."""
    d.add(rect(8, 8, 84, 84, 24, col, sw=SW - 1))
    d.add(circle(50, 50, 30, WHITE, sw=SW - 2))
    d.add(rect(36, 34, 8, 14, 4, OUT, sw=0), rect(56, 34, 8, 14, 4, OUT, sw=0))
    d.add(path("M42,62Q50,68 58,62", "none", sw=4))
    d.add(rect(16, 14, 30, 7, 3.5, WHITE, sw=0, opacity=0.5))


SHEET.each("wire_{}", 160, 60, WIRES, wire)
SHEET.each("plug_{}", 100, 100, WIRES, plug)


@sprite("sparkle", 80, 80)
def sparkle(d):
    d.add(sparkle_shape(40, 40, 34, "#fff3a0", 4).replace(f'stroke="{OUT}"', 'stroke="#ffb824"'))
    d.add(sparkle_shape(40, 40, 16, WHITE, 0))


@sprite("glow", 300, 300)
def glow(d):
    g = d.rad([(0, "#ffffff", 0.95), (0.35, "#fff6b0", 0.7), (0.7, "#ffe066", 0.25), (1, "#ffe066", 0)], 0.5, 0.5, 0.5)
    d.add(circle(150, 150, 150, g, sw=0))


def frost_over(d, cx, cy, rx, ry):
    """Frost on frozen batter whose top is the oval at (cx, cy) with radii rx, ry: an icy sheen,
    white glints and ice crystals."""
    ice = d.rad([(0, "#ffffff", 0.85), (0.6, "#e4f6ff", 0.6), (1, "#b8e4ff", 0.45)], 0.45, 0.4, 0.6)
    out = [ellipse(cx, cy, rx, ry, ice, sw=0)]
    kx, ky = rx / 118, ry / 34
    out.append(path(f"M{fmt(cx - 90 * kx)},{fmt(cy - 5 * ky)}Q{fmt(cx - 60 * kx)},{fmt(cy - 19 * ky)} "
                    f"{fmt(cx - 26 * kx)},{fmt(cy - 15 * ky)}M{fmt(cx + 20 * kx)},{fmt(cy - 19 * ky)}"
                    f"Q{fmt(cx + 60 * kx)},{fmt(cy - 21 * ky)} {fmt(cx + 90 * kx)},{fmt(cy - 5 * ky)}",
                    "none", sw=6, stroke=WHITE, opacity=0.9))
    for x, y, r in ((-64, 5, 11), (-2, -7, 14), (56, 9, 10), (-30, 17, 7), (84, -7, 7)):
        out.append(sparkle_shape(cx + x * kx, cy + y * ky, r, WHITE, 0))
    out.append(ellipse(cx, cy, rx, ry, "none", sw=3, stroke="#9fd6f5", opacity=0.8))
    return out


@sprite("frost", 260, 90)
def frost(d):
    """Frost laid over the batter of the freezing screen's bowl (`icecream/batter_N`'s oval)."""
    d.add(*frost_over(d, 130, 45, 118, 34))


@sprite("arrow_hint", 120, 120)
def arrow_hint(d):
    fill = d.lin([(0, "#ffe066"), (1, "#ff9f2e")], 0, 0, 0, 1)
    d.add(path(rounded_poly_path([(42, 10), (78, 10), (78, 56), (104, 56), (60, 110), (16, 56), (42, 56)], 8), fill, sw=SW))
    d.add(rect(50, 18, 10, 36, 5, WHITE, sw=0, opacity=0.6))
