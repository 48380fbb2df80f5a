"""Kitchen and shop rooms (1920x1080) and the shared counter top strip.

The counter strip (kitchen/table) is laid over the bottom 360 px of a room,
so each room's own lower cabinets only peek out around it.
"""
import math
import random
from kit import (Sheet, OUT, SW, WHITE, circle, ellipse, rect, path, poly, line, at, shine, lighten,
                 heart_path, round_star_path, scallop_circle_path, wavy_band_path)
from dishes import icecream, cake, burger, pizza, pancake_stack, cherry, scoop, waffle_cone
from ui import cloud, bunting, CANDY, sparkle_shape

SHEET = Sheet("kitchen/")
SPRITES, sprite, register = SHEET.sprites, SHEET.sprite, SHEET.register
W, H = 1920, 1080
FLOOR_Y = 760



# -- room pieces -------------------------------------------------------------

def tiles(x0, y0, x1, y1, size, col, line_col, offset=False):
    out = [rect(x0, y0, x1 - x0, y1 - y0, 0, col, sw=0)]
    y = y0
    row = 0
    while y < y1:
        x = x0 - (size / 2 if offset and row % 2 else 0)
        while x < x1:
            out.append(rect(x + 4, y + 4, size - 8, size - 8, 10, line_col, sw=0, opacity=0.55))
            x += size
        y += size
        row += 1
    return out


def window(d, x, y, w, h, curtain, frame="#ffffff", sky=("#9fdcff", "#e4f6ff")):
    sky_fill = d.lin([(0, sky[0]), (1, sky[1])], 0, 0, 0, 1)
    out = [rect(x - 18, y - 18, w + 36, h + 36, 24, frame, sw=SW),
           rect(x, y, w, h, 12, sky_fill, sw=SW - 2)]
    out.append(circle(x + w * 0.78, y + h * 0.28, min(w, h) * 0.12, "#ffe066", sw=0))
    out.append(circle(x + w * 0.78, y + h * 0.28, min(w, h) * 0.17, "#fff3a6", sw=0, opacity=0.5))
    out.append(cloud(x + w * 0.3, y + h * 0.36, w / 900, WHITE))
    out.append(cloud(x + w * 0.62, y + h * 0.62, w / 1300, WHITE, op=0.9))
    out.append(path(f"M{x},{y + h * 0.82}Q{x + w * 0.3},{y + h * 0.62} {x + w * 0.6},{y + h * 0.8}"
                    f"Q{x + w * 0.8},{y + h * 0.7} {x + w},{y + h * 0.76}L{x + w},{y + h}L{x},{y + h}Z",
                    "#9be38a", sw=0))
    out.append(line(x + w / 2, y, x + w / 2, y + h, frame, 16))
    out.append(line(x, y + h * 0.5, x + w, y + h * 0.5, frame, 16))
    out.append(rect(x, y, w, h, 12, "none", sw=SW - 2))
    # curtains with tie-backs
    cf = d.lin([(0, lighten(curtain, 0.2)), (1, curtain)], 0, 0, 1, 0)
    for side in (-1, 1):
        cx = x - 30 if side < 0 else x + w + 30
        inner = cx + side * -110
        out.append(path(f"M{cx},{y - 50}L{inner},{y - 50}Q{inner + side * 40},{y + h * 0.45} {cx + side * -30},{y + h * 0.6}"
                        f"Q{inner},{y + h * 0.8} {inner + side * -10},{y + h + 40}L{cx},{y + h + 40}Z", cf, sw=SW))
        out.append(rect(cx + side * -40 - 22, y + h * 0.56, 44, 18, 9, "#ffd23f", sw=5))
    out.append(rect(x - 70, y - 72, w + 140, 30, 15, "#c98a56", sw=SW))
    out.append(rect(x - 34, y + h + 14, w + 68, 28, 10, frame, sw=SW))
    # flower pot on the sill
    px = x + w * 0.2
    py = y + h + 14
    out.append(path(f"M{px - 30},{py - 40}L{px + 30},{py - 40}L{px + 22},{py}L{px - 22},{py}Z", "#ff8a5b", sw=5))
    for (fx, fy, c) in [(px - 16, py - 78, "#ff7eb6"), (px + 14, py - 86, "#ffd23f"), (px, py - 64, "#a56bf0")]:
        out.append(line(px, py - 40, fx, fy, "#3fa34d", 5))
        out.append(path(scallop_circle_path(fx, fy, 9, 5, 3), c, sw=4))
        out.append(circle(fx, fy, 4, "#fff3a6", sw=0))
    return out


def shelf(x, y, w, col="#c98a56"):
    return [path(f"M{x + 20},{y + 26}L{x + 40},{y + 70}M{x + w - 20},{y + 26}L{x + w - 40},{y + 70}", "none", sw=SW),
            rect(x, y, w, 28, 10, col, sw=SW),
            rect(x + 12, y + 6, w - 24, 6, 3, WHITE, sw=0, opacity=0.35)]


def jar(d, x, y, w, h, col, lid="#ff7eb6", contents=None):
    """Jar standing on y (its bottom)."""
    glass = d.lin([(0, "#ffffff", 0.9), (1, "#e3f3ff", 0.9)], 0, 0, 1, 0)
    out = [rect(x - w / 2, y - h, w, h, 16, glass, sw=SW - 1)]
    fill_h = h * 0.62
    out.append(rect(x - w / 2 + 8, y - fill_h - 6, w - 16, fill_h, 10, col, sw=0))
    if contents == "dots":
        rng = random.Random(int(x))
        for _ in range(9):
            out.append(circle(rng.uniform(x - w / 2 + 16, x + w / 2 - 16), rng.uniform(y - fill_h, y - 14), 5,
                              rng.choice(CANDY), sw=0))
    out.append(rect(x - w / 2, y - h, w, h, 16, "none", sw=SW - 1))
    out.append(rect(x - w / 2 - 6, y - h - 20, w + 12, 26, 9, lid, sw=SW - 1))
    out.append(rect(x - w / 2 + 10, y - h + 14, 10, h - 34, 5, WHITE, sw=0, opacity=0.7))
    return out


def cabinets(y, h, col, n, knob="#ffd23f"):
    out = [rect(-10, y, W + 20, h + 10, 0, col, sw=SW)]
    dw = W / n
    for i in range(n):
        x = i * dw
        out.append(rect(x + 18, y + 24, dw - 36, h - 40, 22, lighten(col, 0.18), sw=SW - 2))
        kx = x + (dw - 60 if i % 2 == 0 else 60)
        out.append(circle(kx, y + 90, 13, knob, sw=5))
    return out


def frame_picture(d, x, y, w, h, col, art, s):
    return [rect(x - w / 2, y - h / 2, w, h, 20, col, sw=SW),
            rect(x - w / 2 + 18, y - h / 2 + 18, w - 36, h - 36, 12, "#fffaf0", sw=SW - 2),
            at(art, x, y, s)]


def pendant_lamp(x, y_end, col):
    return [line(x, 0, x, y_end - 40, OUT, 6),
            path(f"M{x - 70},{y_end + 20}Q{x - 64},{y_end - 50} {x},{y_end - 52}Q{x + 64},{y_end - 50} {x + 70},{y_end + 20}Z", col, sw=SW),
            ellipse(x, y_end + 22, 30, 14, "#fff6b0", sw=5),
            path(f"M{x - 44},{y_end - 10}Q{x - 36},{y_end - 36} {x - 10},{y_end - 40}", "none", sw=8, stroke=WHITE, opacity=0.6)]


def wall_clock(x, y, r, col):
    out = [circle(x, y, r, col, sw=SW), circle(x, y, r - 16, WHITE, sw=SW - 2)]
    for i in range(12):
        a = math.radians(i * 30)
        out.append(circle(x + (r - 30) * math.cos(a), y + (r - 30) * math.sin(a), 4 if i % 3 else 6, OUT, sw=0))
    out += [line(x, y, x, y - r * 0.5, OUT, 8), line(x, y, x + r * 0.35, y + r * 0.1, "#ff4d5e", 7),
            circle(x, y, 7, OUT, sw=0)]
    return out


def shop_wall(d):
    """The shops' pale blue striped wall."""
    d.add(rect(0, 0, W, FLOOR_Y, 0, "#e6f4ff", sw=0))
    for i in range(0, 25):
        d.add(rect(i * 80, 0, 40, FLOOR_Y, 0, "#d6ecff", sw=0))


def awning(d):
    """The shops' striped awning across the top of the room, pink and white."""
    stripe_w = 120
    for i in range(W // stripe_w + 1):
        col = "#ff7eb6" if i % 2 == 0 else WHITE
        x = i * stripe_w
        d.add(path(f"M{x},0L{x + stripe_w},0L{x + stripe_w},80Q{x + stripe_w / 2},140 {x},80Z", col, sw=SW))
    d.add(rect(-10, -10, W + 20, 30, 0, "#e8579c", sw=SW))


def floor_strip(col_a, col_b):
    out = [rect(0, FLOOR_Y, W, H - FLOOR_Y, 0, col_a, sw=0)]
    size = 80
    for i in range(0, W // size + 1):
        for j in range(0, (H - FLOOR_Y) // size + 1):
            if (i + j) % 2:
                out.append(rect(i * size, FLOOR_Y + j * size, size, size, 0, col_b, sw=0))
    return out


def baseboard(y, col):
    return [rect(-10, y, W + 20, 26, 0, col, sw=SW)]


def steam(x, y, s=1.0, op=0.6):
    return [path(f"M{x},{y}q{-14 * s},{-24 * s} 0,{-48 * s}q{14 * s},{-24 * s} 0,{-48 * s}", "none",
                 sw=10 * s, stroke=WHITE, opacity=op)]


# -- rooms -------------------------------------------------------------------

@sprite("icecream_bg", W, H)
def icecream_bg(d):
    d.add(tiles(0, 0, W, FLOOR_Y, 96, "#c9f1e3", "#e9fbf4"))
    # candy stripe band near the top
    d.add(rect(-10, 0, W + 20, 70, 0, "#ffb3cf", sw=0))
    for i in range(0, 40):
        d.add(poly([(i * 60, 0), (i * 60 + 30, 0), (i * 60 + 10, 70), (i * 60 - 20, 70)], WHITE, sw=0, opacity=0.6))
    d.add(path(wavy_band_path(-10, W + 10, 70, 12, 32, 70), "none", sw=0))
    d.add(path("M-10,70" + "".join(f"Q{i * 60 + 30},{100} {i * 60 + 60},70" for i in range(33)), "#ffb3cf", sw=SW))
    d.add(window(d, 200, 200, 560, 380, "#ff8fbd"))
    # menu pictures of cones in frames
    d.add(frame_picture(d, 1010, 300, 220, 260, "#ffd23f", icecream(d), 0.82))
    # shelf with jars of toppings and cones
    d.add(shelf(1230, 520, 560))
    d.add(jar(d, 1320, 520, 110, 150, "#ff7eb6", lid="#3fa9f5", contents="dots"))
    d.add(jar(d, 1470, 520, 110, 190, "#8b4a2b", lid="#ff7eb6"))
    d.add(jar(d, 1620, 520, 110, 150, "#ffe9a8", lid="#5ccf6a", contents="dots"))
    for i, x in enumerate((1712, 1748)):
        d.add(at(waffle_cone(d, -30, 0, 30, 0, 0, 96, n=3, sw=6), x, 408 - i * 14, 1.0))
    d.add(rect(1680, 452, 100, 68, 14, "#ff7eb6", sw=SW - 1), circle(1730, 486, 14, WHITE, sw=0, opacity=0.8))
    d.add(shelf(1230, 250, 560))
    for (x, col, cup) in ((1330, "#ffd3e4", "#3fa9f5"), (1720, "#c8f0ff", "#ff7eb6")):
        d.add(at(scoop(d, 0, 0, 40, col, drip=1) + cherry(d, 4, -40, 11), x, 180, 1.0))
        d.add(path(f"M{x - 52},{198}L{x + 52},{198}L{x + 30},{236}L{x - 30},{236}Z", cup, sw=SW - 1),
              rect(x - 10, 234, 20, 10, 3, cup, sw=5), ellipse(x, 246, 34, 7, cup, sw=5))
    d.add(wall_clock(1540, 160, 72, "#3fa9f5"))
    d.add(floor_strip("#ffe7f0", "#ffd3e3"))
    d.add(cabinets(FLOOR_Y - 40, 360, "#8fdcc4", 6))


@sprite("cake_bg", W, H)
def cake_bg(d):
    rng = random.Random(4)
    d.add(rect(0, 0, W, FLOOR_Y, 0, "#ffe1ec", sw=0))
    for row in range(10):
        for col in range(22):
            x = col * 90 + (45 if row % 2 else 0)
            y = row * 90 + 30
            d.add(path(heart_path(x, y, 10), "#ffc4d9", sw=0) if (row + col) % 3 == 0 else circle(x, y, 9, WHITE, sw=0, opacity=0.8))
    d.add(rect(-10, 470, W + 20, 36, 0, "#ff9fc4", sw=SW))
    d.add(rect(0, 506, W, FLOOR_Y - 506, 0, "#ffd0e0", sw=0))
    for i in range(0, 30):
        d.add(rect(i * 70 + 20, 530, 30, FLOOR_Y - 540, 15, WHITE, sw=0, opacity=0.4))
    d.add(bunting(rng, 80, 1840, 20, 50, 15, 64))
    # oven on the left
    d.add(rect(120, 230, 420, 520, 40, "#fff6ea", sw=SW))
    d.add(rect(150, 260, 360, 70, 20, "#ffd6e5", sw=SW - 2))
    for i, c in enumerate(["#ff7eb6", "#ffd23f", "#5ccf6a"]):
        d.add(circle(210 + i * 70, 295, 20, c, sw=5), line(210 + i * 70, 295, 210 + i * 70, 280, OUT, 5))
    d.add(rect(150, 360, 360, 330, 30, "#ff9fc4", sw=SW - 2))
    glow = d.rad([(0, "#fff3b0"), (1, "#ffb347")], 0.5, 0.6, 0.7)
    d.add(rect(190, 420, 280, 210, 24, glow, sw=SW - 2))
    d.add(at(cake(d), 330, 545, 0.55))
    d.add(rect(200, 380, 260, 20, 10, "#e0e0ea", sw=5))
    d.add(rect(210, 430, 60, 14, 7, WHITE, sw=0, opacity=0.7))
    # window on the right
    d.add(window(d, 1290, 170, 460, 330, "#b89cff"))
    # shelf with a cake stand and cupcakes
    d.add(shelf(660, 400, 500, "#ffb86b"))
    d.add(path("M790,400L830,360L870,400Z", "#e9f6ff", sw=5), ellipse(830, 356, 90, 14, "#e9f6ff", sw=5))
    d.add(at(cake(d), 830, 300, 0.5))
    for (x, c) in [(990, "#a7ecd0"), (1090, "#ffd3e4")]:
        d.add(path(f"M{x - 34},{370}L{x + 34},{370}L{x + 24},{400}L{x - 24},{400}Z", "#ff8fbd", sw=5))
        d.add(path(scallop_circle_path(x, 352, 28, 7, 4), c, sw=5))
        d.add(cherry(d, x, 320, 9, sw=4))
    d.add(wall_clock(900, 180, 70, "#ff7eb6"))
    d.add(floor_strip("#fff2d8", "#ffe3b8"))
    d.add(cabinets(FLOOR_Y - 40, 360, "#ffb3cf", 6))


@sprite("burger_bg", W, H)
def burger_bg(d):
    d.add(rect(0, 0, W, FLOOR_Y, 0, "#fff1c4", sw=0))
    # diner checker band
    d.add(rect(0, 470, W, FLOOR_Y - 470, 0, WHITE, sw=0))
    sz = 58
    for i in range(W // sz + 1):
        for j in range((FLOOR_Y - 470) // sz + 1):
            if (i + j) % 2 == 0:
                d.add(rect(i * sz, 470 + j * sz, sz, sz, 0, "#ff8f8f", sw=0))
    d.add(rect(-10, 452, W + 20, 30, 0, "#3fa9f5", sw=SW))
    # menu board with pictures
    d.add(rect(640, 110, 640, 300, 30, "#c98a56", sw=SW))
    d.add(rect(666, 136, 588, 248, 18, "#2f5d50", sw=SW - 2))
    d.add(at(burger(d), 790, 262, 0.62))
    # fries
    fx, fy = 960, 300
    for i in range(6):
        d.add(rect(fx - 44 + i * 16, fy - 96 + (i % 2) * 14, 14, 80, 5, "#ffd23f", sw=4))
    d.add(path(f"M{fx - 56},{fy - 40}L{fx + 56},{fy - 40}L{fx + 44},{fy + 40}L{fx - 44},{fy + 40}Z", "#ff4d5e", sw=SW - 2))
    d.add(path(heart_path(fx, fy, 14), WHITE, sw=0))
    # soda cup
    sx, sy = 1130, 300
    d.add(line(sx + 10, sy - 130, sx + 26, sy - 170, "#ff7eb6", 10))
    d.add(path(f"M{sx - 50},{sy - 90}L{sx + 50},{sy - 90}L{sx + 38},{sy + 40}L{sx - 38},{sy + 40}Z", "#3fa9f5", sw=SW - 2))
    d.add(rect(sx - 58, sy - 118, 116, 30, 12, "#e9f6ff", sw=SW - 2))
    d.add(path(round_star_path(sx, sy - 26, 24, 12, soft=0.2), WHITE, sw=0))
    # hood over the grill on the left, lamps, round window on the right
    hood = d.lin([(0, "#eef2f7"), (1, "#b9c3cf")], 0, 0, 1, 0)
    d.add(rect(250, 0, 120, 120, 0, hood, sw=SW))
    d.add(path("M120,120L500,120L560,300L60,300Z", hood, sw=SW))
    d.add(rect(50, 292, 520, 30, 12, "#9aa5b3", sw=SW))
    for i in range(5):
        d.add(line(140 + i * 80, 160, 130 + i * 84, 270, "#9aa5b3", 8))
    d.add(pendant_lamp(1430, 180, "#ff4d5e"))
    d.add(shelf(1230, 400, 280, "#c98a56"))
    for (x, col, cap) in ((1300, "#ff4d3e", "#ff4d3e"), (1400, "#ffd23f", "#ffd23f")):
        d.add(path(f"M{x - 8},{262}L{x + 8},{262}L{x + 12},{290}L{x - 12},{290}Z", cap, sw=5),
              rect(x - 36, 288, 72, 112, 26, col, sw=SW - 1),
              rect(x - 24, 300, 12, 80, 6, WHITE, sw=0, opacity=0.55),
              path(heart_path(x + 4, 344, 14), WHITE, sw=0, opacity=0.9))
    d.add(circle(1660, 270, 150, WHITE, sw=SW))
    sky = d.lin([(0, "#9fdcff"), (1, "#e4f6ff")], 0, 0, 0, 1)
    d.add(circle(1660, 270, 118, sky, sw=SW - 2))
    d.add(cloud(1640, 270, 0.5), circle(1710, 220, 26, "#ffe066", sw=0))
    d.add(line(1542, 270, 1778, 270, WHITE, 12), line(1660, 152, 1660, 388, WHITE, 12))
    d.add(circle(1660, 270, 118, "none", sw=SW - 2))
    d.add(floor_strip("#fff6e0", "#ffe6b3"))
    d.add(cabinets(FLOOR_Y - 40, 360, "#ff8f70", 6))


@sprite("pizza_bg", W, H)
def pizza_bg(d):
    d.add(rect(0, 0, W, FLOOR_Y, 0, "#fff0d6", sw=0))
    # lower wall in soft bricks
    d.add(rect(0, 420, W, FLOOR_Y - 420, 0, "#ffd0ad", sw=0))
    bh, bw = 46, 120
    for j in range((FLOOR_Y - 420) // bh + 1):
        for i in range(-1, W // bw + 2):
            x = i * bw + (bw / 2 if j % 2 else 0)
            d.add(rect(x + 5, 424 + j * bh, bw - 10, bh - 8, 10, "#ffc196", sw=0))
    d.add(rect(-10, 404, W + 20, 30, 0, "#5ccf6a", sw=SW))
    # brick oven, centre-left
    ox, oy = 560, 720
    d.add(path(f"M{ox - 330},{oy}L{ox - 330},{oy - 300}Q{ox - 330},{oy - 560} {ox},{oy - 580}Q{ox + 330},{oy - 560} {ox + 330},{oy - 300}L{ox + 330},{oy}Z",
               "#e8825a", sw=SW))
    rng = random.Random(8)
    for j in range(10):
        y = oy - 40 - j * 52
        half = 300 if j < 5 else 300 - (j - 4) ** 2 * 10
        k = 0
        x = ox - half + (40 if j % 2 else 0)
        while x < ox + half - 60:
            d.add(rect(x, y - 20, 90, 38, 12, "#f39a70", sw=0))
            x += 104
            k += 1
    d.add(rect(ox - 80, oy - 720, 160, 150, 10, "#d06d48", sw=SW))
    d.add(rect(ox - 100, oy - 740, 200, 40, 14, "#b95c3c", sw=SW))
    d.add(path(f"M{ox - 200},{oy - 20}L{ox - 200},{oy - 200}Q{ox - 200},{oy - 340} {ox},{oy - 350}Q{ox + 200},{oy - 340} {ox + 200},{oy - 200}L{ox + 200},{oy - 20}Z",
               "#4a2a22", sw=SW))
    fire = d.rad([(0, "#fff3a0"), (0.5, "#ffb02e"), (1, "#ff5a2e")], 0.5, 0.8, 0.7)
    d.add(path(f"M{ox - 150},{oy - 30}Q{ox - 170},{oy - 120} {ox - 110},{oy - 170}Q{ox - 100},{oy - 110} {ox - 70},{oy - 110}"
               f"Q{ox - 80},{oy - 200} {ox - 10},{oy - 250}Q{ox},{oy - 160} {ox + 40},{oy - 150}Q{ox + 50},{oy - 210} {ox + 110},{oy - 220}"
               f"Q{ox + 90},{oy - 140} {ox + 130},{oy - 110}Q{ox + 170},{oy - 80} {ox + 150},{oy - 30}Z", fire, sw=SW - 2))
    d.add(rect(ox - 230, oy - 30, 460, 40, 14, "#b95c3c", sw=SW))
    # shelf with ingredients
    d.add(shelf(1050, 300, 760, "#b97a4a"))
    tx = 1140
    d.add(circle(tx, 252, 48, "#ff4d3e", sw=SW), shine(tx - 16, 236, 14, 8, 0.7, -30),
          path(round_star_path(tx, 208, 22, 9, n=5, soft=0.25), "#4fbf56", sw=5))
    d.add(circle(tx + 100, 266, 34, "#ff6a4f", sw=SW), path(round_star_path(tx + 100, 234, 16, 7, n=5, soft=0.25), "#4fbf56", sw=4))
    # olive oil bottle
    bx = 1380
    d.add(rect(bx - 14, 120, 28, 40, 6, "#ffd23f", sw=5))
    d.add(path(f"M{bx - 18},{160}L{bx + 18},{160}Q{bx + 50},{190} {bx + 50},{230}L{bx + 50},{288}Q{bx + 50},{300} {bx + 38},{300}"
               f"L{bx - 38},{300}Q{bx - 50},{300} {bx - 50},{288}L{bx - 50},{230}Q{bx - 50},{190} {bx - 18},{160}Z", "#b7d957", sw=SW))
    d.add(rect(bx - 12, 200, 10, 80, 5, WHITE, sw=0, opacity=0.6))
    # basil pot
    px = 1540
    d.add(path(f"M{px - 60},{230}L{px + 60},{230}L{px + 46},{300}L{px - 46},{300}Z", "#e8825a", sw=SW))
    for (dx, dy, r) in [(-40, 190, -40), (0, 170, 0), (40, 190, 40), (-18, 210, -20), (22, 206, 30)]:
        d.add(path(f"M{px + dx},{dy + 22}Q{px + dx - 26},{dy} {px + dx},{dy - 26}Q{px + dx + 26},{dy} {px + dx},{dy + 22}Z",
                   "#4fbf56", sw=5, transform=f"rotate({r} {px + dx} {dy})"))
    d.add(rect(px - 68, 222, 136, 22, 8, "#d06d48", sw=SW - 2))
    # garlic
    gx = 1700
    d.add(path(f"M{gx},{200}Q{gx + 50},{240} {gx + 40},{280}Q{gx},{306} {gx - 40},{280}Q{gx - 50},{240} {gx},{200}Z", "#fff8ec", sw=SW))
    d.add(path(f"M{gx},{212}Q{gx + 4},{260} {gx},{296}M{gx - 20},{226}Q{gx - 26},{262} {gx - 22},{288}", "none", sw=4, stroke="#e5d6c5"))
    # pizza peel hanging on the wall with a pizza on it
    d.add(rect(1262, 436, 40, 130, 14, "#c98a56", sw=SW), circle(1282, 450, 9, OUT, sw=0))
    d.add(circle(1282, 620, 96, "#e0a26a", sw=SW))
    d.add(at(pizza(d), 1282, 620, 0.72))
    # stack of pizza boxes standing on the counter
    for i in range(4):
        y = 716 - i * 46
        x = 1640 + (i % 2) * 12 - 6
        d.add(rect(x - 150, y - 44, 300, 48, 10, "#e7c28f", sw=SW - 1),
              rect(x - 150, y - 44, 300, 12, 6, "#f3d7aa", sw=0),
              path(heart_path(x, y - 18, 11), "#ff4d5e", sw=0))
    d.add(floor_strip("#f6e2c8", "#ebcfac"))
    d.add(cabinets(FLOOR_Y - 40, 360, "#7fcf8a", 6, knob="#ffd23f"))


@sprite("shop_bg", W, H)
def shop_bg(d):
    shop_wall(d)
    # shelves full of colourful goods
    for r, y in enumerate((330, 560)):
        d.add(shelf(80, y, 620, "#c98a56"))
        d.add(shelf(1220, y, 620, "#c98a56"))
        for side, x0 in enumerate((110, 1250)):
            x = x0
            rng = random.Random(r * 10 + side)
            while x < x0 + 540:
                k = rng.randint(0, 3)
                col = rng.choice(CANDY)
                if k == 0:
                    w, h = 80, 120
                    d.add(rect(x, y - h, w, h, 10, col, sw=SW - 1),
                          circle(x + w / 2, y - h / 2, 22, WHITE, sw=0, opacity=0.85),
                          path(heart_path(x + w / 2, y - h / 2, 12), col, sw=0))
                elif k == 1:
                    w = 70
                    d.add(jar(d, x + w / 2, y, w, 110, col, lid=rng.choice(CANDY)))
                elif k == 2:
                    w = 66
                    d.add(rect(x + 20, y - 150, 26, 36, 6, WHITE, sw=5),
                          path(f"M{x + 14},{y - 116}L{x + 52},{y - 116}Q{x + 66},{y - 100} {x + 66},{y - 80}L{x + 66},{y - 10}"
                               f"Q{x + 66},{y} {x + 56},{y}L{x + 10},{y}Q{x},{y} {x},{y - 10}L{x},{y - 80}Q{x},{y - 100} {x + 14},{y - 116}Z",
                               col, sw=SW - 1),
                          rect(x + 10, y - 80, 46, 40, 8, WHITE, sw=0, opacity=0.85))
                else:
                    w = 90
                    d.add(path(scallop_circle_path(x + 45, y - 52, 34, 9, 4), col, sw=SW - 1),
                          circle(x + 45, y - 52, 14, WHITE, sw=0, opacity=0.9))
                x += w + 24
    # big pancake sign in the middle
    d.add(circle(960, 300, 220, "#fff3d6", sw=SW))
    d.add(circle(960, 300, 190, "#ffe0a6", sw=SW - 2))
    d.add(at(pancake_stack(d), 960, 300, 1.5))
    for (x, y) in [(760, 130), (1160, 130), (760, 480), (1160, 480)]:
        d.add(sparkle_shape(x, y, 22, "#ffe14d", 5))
    awning(d)
    d.add(floor_strip("#fff0f6", "#ffdce9"))
    d.add(cabinets(FLOOR_Y - 40, 360, "#9fd3ff", 6, knob="#ff7eb6"))


@sprite("shop_aisle_bg", W, H)
def shop_aisle_bg(d):
    """The shop room without its shelves: the screens put their own shelves and counters in it."""
    shop_wall(d)
    for (x, y) in [(860, 200), (1300, 160), (1000, 420), (1500, 380)]:
        d.add(sparkle_shape(x, y, 18, "#ffe14d", 4))
    awning(d)
    d.add(floor_strip("#fff0f6", "#ffdce9"))
    d.add(baseboard(FLOOR_Y - 13, "#9fd3ff"))


@sprite("table", 1920, 360)
def table(d):
    top = d.lin([(0, "#ffe3b8"), (1, "#f2c38a")], 0, 0, 0, 1)
    front = d.lin([(0, "#f7b36f"), (1, "#e59552")], 0, 0, 0, 1)
    d.add(rect(-10, 96, 1940, 280, 0, front, sw=SW))
    for i in range(6):
        x = i * 320
        d.add(rect(x + 24, 140, 272, 196, 26, lighten("#f7b36f", 0.2), sw=SW - 2))
        d.add(rect(x + 140, 156, 40, 14, 7, "#ffd23f", sw=5))
    d.add(rect(-10, 8, 1940, 100, 28, top, sw=SW))
    d.add(rect(-10, 86, 1940, 24, 12, "#e8a86a", sw=SW))
    for x in range(40, 1920, 240):
        d.add(path(f"M{x},34Q{x + 60},26 {x + 120},36", "none", sw=5, stroke="#e6b27c", opacity=0.8))
        d.add(path(f"M{x + 100},64Q{x + 160},56 {x + 210},66", "none", sw=5, stroke="#e6b27c", opacity=0.8))
    d.add(rect(30, 20, 1860, 10, 5, WHITE, sw=0, opacity=0.5))
