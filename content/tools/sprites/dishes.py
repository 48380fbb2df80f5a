"""Hero pictures of each dish, drawn around (0, 0) in a box of about 220x220.

Used by the mode buttons, the round game buttons and the splash logo, so a
child sees the same picture for the same kitchen everywhere.
"""
import math
from kit import (OUT, circle, ellipse, rect, path, poly, line, polyline, at, shine, fmt, lighten,
                 darken, heart_path, scallop_circle_path)


# -- ice cream ---------------------------------------------------------------

def waffle_cone(d, ax, ay, bx, by, cx, cy, col="#f2b35c", line_col="#c07a30",
                n=4, sw=6):
    """Cone triangle A-B (top edge) to apex C with a criss-cross waffle."""
    fill = d.lin([(0, lighten(col, 0.25)), (1, darken(col, 0.08))], 0, 0, 1, 0)
    out = [poly([(ax, ay), (bx, by), (cx, cy)], fill, sw=sw)]
    lines = []
    for i in range(1, n + 1):
        t = i / (n + 1)
        # parallel to A-C
        p = (ax + t * (bx - ax), ay + t * (by - ay))
        q = (cx + t * (bx - cx), cy + t * (by - cy))
        lines.append(line(p[0], p[1], q[0], q[1], line_col, sw * 0.55))
        # parallel to B-C
        p = (bx + t * (ax - bx), by + t * (ay - by))
        q = (cx + t * (ax - cx), cy + t * (ay - cy))
        lines.append(line(p[0], p[1], q[0], q[1], line_col, sw * 0.55))
    out += lines
    out.append(poly([(ax, ay), (bx, by), (cx, cy)], "none", sw=sw))
    return out


def scoop_path(cx, cy, r, drip=1):
    """Round ice cream scoop with a scalloped, drippy bottom edge."""
    base = cy + r * 0.42
    d = [f"M{fmt(float(cx - r))},{fmt(float(cy))}",
         f"A{fmt(float(r))},{fmt(float(r))} 0 0 1 {fmt(float(cx + r))},{fmt(float(cy))}",
         f"Q{fmt(float(cx + r * 1.02))},{fmt(float(base - r * 0.1))} {fmt(float(cx + r * 0.92))},{fmt(float(base))}"]
    n = 4
    x = cx + r * 0.92
    step = (r * 1.84) / n
    for i in range(n):
        nx = x - step
        depth = r * (0.62 if i == drip else 0.26)
        if i == drip:
            # a round drip hanging down
            d.append(f"C{fmt(float(x))},{fmt(float(base + depth))} {fmt(float(nx))},{fmt(float(base + depth))} {fmt(float(nx))},{fmt(float(base))}")
        else:
            d.append(f"Q{fmt(float((x + nx) / 2))},{fmt(float(base + depth))} {fmt(float(nx))},{fmt(float(base))}")
        x = nx
    d.append(f"Q{fmt(float(cx - r * 1.02))},{fmt(float(base - r * 0.1))} {fmt(float(cx - r))},{fmt(float(cy))}Z")
    return "".join(d)


def scoop(d, cx, cy, r, col, drip=1, sw=6, chips=None):
    fill = d.rad([(0, lighten(col, 0.35)), (1, col)], 0.4, 0.3, 0.75)
    out = [path(scoop_path(cx, cy, r, drip), fill, sw=sw)]
    if chips:
        for (dx, dy) in [(-0.45, -0.1), (0.2, -0.45), (0.45, 0.05), (-0.1, 0.2), (-0.2, -0.55)]:
            out.append(ellipse(cx + dx * r, cy + dy * r, r * 0.09, r * 0.06, chips, sw=0,
                               transform=f"rotate(30 {fmt(cx + dx * r)} {fmt(cy + dy * r)})"))
    out.append(shine(cx - r * 0.38, cy - r * 0.42, r * 0.28, r * 0.16, 0.6, -30))
    return out


def cherry(d, cx, cy, r, sw=5):
    fill = d.rad([(0, "#ff7a85"), (1, "#e01f35")], 0.35, 0.3, 0.7)
    return [path(f"M{fmt(cx)},{fmt(cy - r * 0.6)}Q{fmt(cx + r * 0.3)},{fmt(cy - r * 2.0)} {fmt(cx + r * 1.2)},{fmt(cy - r * 2.3)}",
                 "none", sw=sw * 0.9),
            circle(cx, cy, r, fill, sw=sw),
            shine(cx - r * 0.35, cy - r * 0.35, r * 0.3, r * 0.2, 0.75, -35)]


def icecream(d):
    out = waffle_cone(d, -48, 12, 48, 12, 0, 105)
    out += scoop(d, 0, -10, 50, "#ff8fb5", drip=1)
    out += scoop(d, 0, -58, 40, "#a7ecd0", drip=2, chips="#6b3b22")
    out += cherry(d, 6, -102, 13)
    return out


# -- cake --------------------------------------------------------------------

def cake(d):
    out = []
    out.append(ellipse(0, 86, 100, 18, "#e9f6ff"))
    out.append(ellipse(0, 82, 78, 9, "#cfe8fb", sw=0))
    sponge = d.lin([(0, "#ffe0a8"), (1, "#f3b96a")], 0, 0, 0, 1)
    # body: straight sides, rounded bottom following the plate
    out.append(path("M-76,-6L-76,72Q-76,86 0,86Q76,86 76,72L76,-6Z", sponge))
    # jam + cream layer
    out.append(path("M-76,32Q0,44 76,32L76,44Q0,56 -76,44Z", "#ff6f93", sw=0))
    out.append(path("M-76,44Q0,56 76,44L76,50Q0,62 -76,50Z", "#fff6ea", sw=0))
    out.append(path("M-76,-6L-76,72Q-76,86 0,86Q76,86 76,72L76,-6", "none"))
    # pink icing on top with drips
    icing = d.lin([(0, "#ffb3cf"), (1, "#ff7fae")], 0, 0, 0, 1)
    out.append(path("M-80,-8C-80,-34 80,-34 80,-8"
                    "L80,6C80,20 68,20 66,8C64,0 58,0 56,16C54,32 40,32 40,14"
                    "C40,4 30,2 26,10C22,20 10,20 8,8C6,0 -4,0 -6,22C-8,40 -24,40 -24,20"
                    "C-24,6 -34,4 -38,12C-42,22 -54,22 -56,10C-58,2 -66,0 -68,10"
                    "C-70,20 -80,18 -80,6Z", icing))
    out.append(shine(-36, -16, 26, 7, 0.6))
    # candles
    for i, (x, col) in enumerate([(-36, "#7fc8ff"), (0, "#ffd23f"), (36, "#9be38a")]):
        yb = -20 if i != 1 else -24
        out.append(rect(x - 7, yb - 42, 14, 44, 5, col, sw=5))
        out.append(line(x - 6, yb - 30, x + 6, yb - 36, "#ffffff", 4, opacity=0.8))
        out.append(line(x - 6, yb - 16, x + 6, yb - 22, "#ffffff", 4, opacity=0.8))
        flame = d.rad([(0, "#fff7b0"), (0.6, "#ffc83d"), (1, "#ff8a1f")], 0.5, 0.65, 0.6)
        fy = yb - 50
        out.append(path(f"M{x},{fy - 22}C{x + 12},{fy - 6} {x + 10},{fy + 6} {x},{fy + 6}"
                        f"C{x - 10},{fy + 6} {x - 12},{fy - 6} {x},{fy - 22}Z", flame, sw=4))
    # little strawberries between candles
    for x in (-58, 58):
        out.append(path(heart_path(x, -14, 11), "#ff3b55", sw=4, transform=f"rotate(180 {x} -14)"))
        out.append(path(f"M{x - 8},-24Q{x},-18 {x + 8},-24L{x},-28Z", "#4fbf56", sw=3))
    return out


# -- burger ------------------------------------------------------------------

def burger(d, sw=7):
    bun = d.lin([(0, "#ffcf7a"), (1, "#e99a3a")], 0, 0, 0, 1)
    out = []
    # bottom bun
    out.append(path("M-84,60L84,60Q86,96 60,96L-60,96Q-86,96 -84,60Z", bun, sw=sw))
    # patty
    patty = d.lin([(0, "#a0582e"), (1, "#6e3518")], 0, 0, 0, 1)
    out.append(rect(-92, 26, 184, 38, 19, patty, sw=sw))
    for (x, y) in [(-60, 40), (-20, 52), (18, 38), (56, 52), (-40, 56), (70, 36)]:
        out.append(ellipse(x, y, 6, 3, "#5a2a12", sw=0, opacity=0.7))
    # cheese with drips
    out.append(path("M-90,14L90,14L88,28L64,28L54,52L44,28L-18,28L-30,56L-42,28L-88,28Z",
                    "#ffd12e", sw=sw * 0.85))
    # tomato
    out.append(rect(-82, -2, 78, 18, 9, "#ff4b3e", sw=sw * 0.8))
    out.append(rect(4, -2, 78, 18, 9, "#ff4b3e", sw=sw * 0.8))
    # lettuce: wavy green strip
    lettuce = ("M-96,4Q-88,-12 -76,-2Q-66,-14 -54,-2Q-44,-14 -32,-2Q-22,-14 -10,-2"
               "Q0,-14 10,-2Q22,-14 32,-2Q44,-14 54,-2Q66,-14 76,-2Q88,-12 96,4"
               "Q84,12 72,6Q60,14 48,6Q36,14 24,6Q12,14 0,6Q-12,14 -24,6Q-36,14 -48,6"
               "Q-60,14 -72,6Q-84,12 -96,4Z")
    out.append(path(lettuce, "#6fd15a", sw=sw * 0.8, transform="translate(0 -12)"))
    # top bun dome
    top = d.rad([(0, "#ffd98f"), (0.7, "#f5a94a"), (1, "#e38f30")], 0.4, 0.3, 0.8)
    out.append(path("M-90,-20Q-96,-102 0,-104Q96,-102 90,-20Q90,-12 80,-12L-80,-12Q-90,-12 -90,-20Z", top, sw=sw))
    out.append(shine(-38, -72, 28, 12, 0.5, -20))
    for (x, y, r) in [(-50, -50, -30), (-14, -76, 10), (22, -60, 40), (52, -40, -20),
                      (-20, -38, 60), (18, -90, -40), (56, -76, 20)]:
        out.append(ellipse(x, y, 8, 4.5, "#fff6dc", sw=2.5, transform=f"rotate({r} {x} {y})"))
    return out


# -- pizza -------------------------------------------------------------------

def pizza(d, sw=7):
    out = []
    crust = d.rad([(0.75, "#ffd083"), (1, "#e59a3d")], 0.5, 0.5, 0.5)
    out.append(circle(0, 0, 98, crust, sw=sw))
    out.append(circle(0, 0, 80, "#e9472f", sw=sw * 0.6))
    out.append(path(scallop_circle_path(0, 0, 66, 11, 5), "#ffdb6b", sw=0))
    for (x, y) in [(-34, -30), (30, -38), (40, 22), (-10, 44), (-44, 16), (6, -4)]:
        out.append(circle(x, y, 15, "#c9362b", sw=sw * 0.55))
        out.append(circle(x - 4, y - 3, 2.5, "#8f2019", sw=0))
        out.append(circle(x + 5, y + 4, 2, "#8f2019", sw=0))
        out.append(shine(x - 5, y - 6, 5, 3, 0.5, -30))
    for (x, y, r) in [(-6, -48, 20), (54, -6, 110), (-48, 50, -30), (16, 28, 60)]:
        out.append(path(f"M{x - 12},{y}Q{x},{y - 12} {x + 12},{y}Q{x},{y + 12} {x - 12},{y}Z",
                        "#3fb54a", sw=3, transform=f"rotate({r} {x} {y})"))
    for (x, y) in [(-58, -8), (24, -62), (58, 40), (-22, 12)]:
        out.append(circle(x, y, 6, "#3b2f2f", sw=0))
        out.append(circle(x, y, 2.4, "#ffdb6b", sw=0))
    # slice cuts
    for a in (20, 140, 260):
        x = 80 * math.cos(math.radians(a))
        y = 80 * math.sin(math.radians(a))
        out.append(line(0, 0, x, y, darken("#e9472f", 0.25), 3.5, opacity=0.7))
    out.append(shine(-40, -62, 26, 10, 0.45, -35))
    return out


# -- pancakes and the shop ---------------------------------------------------

def pancake_stack(d, n=4, sw=6):
    out = [ellipse(0, 60, 86, 16, "#eaf4ff", sw=sw)]
    cake = d.lin([(0, "#ffd38a"), (1, "#e49a45")], 0, 0, 0, 1)
    for i in range(n):
        y = 44 - i * 22
        out.append(path(f"M-72,{y - 8}Q-78,{y + 12} -60,{y + 14}L60,{y + 14}Q78,{y + 12} 72,{y - 8}Z", cake, sw=sw))
        out.append(ellipse(0, y - 8, 72, 10, "#ffe1a6", sw=sw))
    ytop = 44 - (n - 1) * 22 - 8
    # syrup with drips
    out.append(path(f"M-56,{ytop - 4}Q0,{ytop - 18} 56,{ytop - 4}Q62,{ytop + 4} 54,{ytop + 8}"
                    f"Q50,{ytop + 30} 42,{ytop + 30}Q36,{ytop + 30} 36,{ytop + 10}"
                    f"Q0,{ytop + 18} -26,{ytop + 10}Q-28,{ytop + 40} -38,{ytop + 40}"
                    f"Q-46,{ytop + 40} -46,{ytop + 8}Q-62,{ytop + 4} -56,{ytop - 4}Z",
                    "#c8661f", sw=sw * 0.8, opacity=0.95))
    out.append(rect(-16, ytop - 24, 32, 18, 5, "#fff3a6", sw=sw * 0.8))
    out.append(shine(-30, ytop - 4, 14, 4, 0.5))
    return out


def trolley(d, sw=7):
    out = []
    # goods peeking out of the basket
    out.append(rect(-86, -98, 40, 70, 9, "#ffffff", sw=6))      # milk carton
    out.append(path("M-86,-98L-66,-120L-46,-98Z", "#7fc8ff", sw=6))
    out.append(rect(-83, -70, 34, 16, 0, "#7fc8ff", sw=0))
    out.append(circle(62, -58, 26, "#ff4d5e", sw=6))            # apple
    out.append(shine(52, -68, 8, 5, 0.7, -30))
    out.append(path("M62,-84Q64,-94 70,-98", "none", sw=5))
    out.append(path("M66,-88Q80,-100 88,-86Q76,-78 66,-88Z", "#5ccf6a", sw=4))
    out.append(at(pancake_stack(d, 3, sw=7), -2, -64, 0.72))
    # basket
    basket = d.lin([(0, "#5fb8ff"), (1, "#2f86d9")], 0, 0, 0, 1)
    out.append(path("M-98,-40L96,-40L80,36L-78,36Z", basket, sw=sw))
    for x in (-52, -4, 44):
        out.append(line(x, -34, x - 4 + (x * 0.08), 30, "#ffffff", 5, opacity=0.75))
    out.append(line(-92, -6, 90, -6, "#ffffff", 5, opacity=0.75))
    out.append(path("M-98,-40L96,-40L80,36L-78,36Z", "none", sw=sw))
    # handle and frame
    out.append(polyline([(-126, -58), (-106, -58), (-78, 36), (-70, 58), (78, 58)], OUT, sw + 3))
    out.append(polyline([(-126, -58), (-106, -58), (-78, 36), (-70, 58), (78, 58)], "#ff9f2e", sw - 1))
    out.append(circle(-52, 74, 13, "#5a3a2a", sw=0))
    out.append(circle(-52, 74, 5, "#ffd23f", sw=0))
    out.append(circle(58, 74, 13, "#5a3a2a", sw=0))
    out.append(circle(58, 74, 5, "#ffd23f", sw=0))
    return out


def fruit_basket(d, sw=7):
    """A basket heaped with fruit: the ice cream shop's fruit counter."""
    out = [circle(-44, -34, 30, "#ff4d5e", sw=6), circle(6, -50, 32, "#ffa62b", sw=6),
           circle(52, -30, 28, "#9b59d0", sw=6), shine(-54, -44, 8, 5, 0.7, -30), shine(-4, -60, 9, 6, 0.7, -30),
           path("M-70,-20Q-30,-60 20,-30Q60,-10 88,-36", "none", sw=14, stroke="#ffd23f")]
    weave = d.lin([(0, "#f3c27a"), (1, "#c98a3e")], 0, 0, 0, 1)
    out.append(path("M-96,-14L96,-14L76,70L-76,70Z", weave, sw=sw))
    for y in (14, 42):
        out.append(line(-88 + (y + 14) * 0.2, y, 88 - (y + 14) * 0.2, y, "#a06a2a", 5, opacity=0.8))
    out.append(rect(-104, -24, 208, 22, 11, "#ffd596", sw=sw))
    return out


DISHES = {
    "icecream": icecream,
    "cake": cake,
    "burger": burger,
    "pizza": pizza,
    "shop": trolley,
    "fruitshop": fruit_basket,
}
