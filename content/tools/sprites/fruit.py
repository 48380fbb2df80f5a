"""Fruits for the ice cream kitchen: whole fruit, two cut halves and a slice.

Each fruit's outline is given as a left and a right contour, both running
from the top of the fruit to its bottom along x = 0. The whole fruit joins
them; each half closes its contour along the cut, so the halves line up
exactly with the whole fruit when the engine splits it apart.
"""
import math
from kit import SW, WHITE, Svg, circle, ellipse, path, line, at, shine, fmt, lighten, darken

WHOLE = (200, 200)
HALF = (120, 200)
SLICE = (120, 120)


def cubic(p0, c1, c2, p1, n=14):
    pts = []
    for i in range(1, n + 1):
        t = i / n
        a = (1 - t) ** 3
        b = 3 * (1 - t) ** 2 * t
        c = 3 * (1 - t) * t ** 2
        d = t ** 3
        pts.append((a * p0[0] + b * c1[0] + c * c2[0] + d * p1[0],
                    a * p0[1] + b * c1[1] + c * c2[1] + d * p1[1]))
    return pts


def contour(start, segs):
    pts = [start]
    cur = start
    for (c1, c2, p) in segs:
        pts += cubic(cur, c1, c2, p)
        cur = p
    return pts


def mirror(pts):
    return [(-x, y) for (x, y) in pts]


def ellipse_side(cy, rx, ry, side):
    """Half an ellipse from top to bottom on one side (side=-1 left)."""
    pts = []
    n = 40
    for i in range(n + 1):
        a = -math.pi / 2 + math.pi * i / n
        pts.append((side * rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


def poly_d(pts, close=True):
    d = "M" + " L".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in pts)
    return d + ("Z" if close else "")


def inset(items, cx, cy, s):
    """Scale a drawing towards (cx, cy): used for flesh layers inside skin."""
    return f'<g transform="translate({fmt(float(cx))} {fmt(float(cy))}) scale({fmt(float(s))}) translate({fmt(float(-cx))} {fmt(float(-cy))})">' + "".join(items) + "</g>"


class Fruit:
    name = ""
    skin = "#ff4d5e"
    rot = 0

    def left(self):
        raise NotImplementedError

    def right(self):
        return mirror(self.left())

    def skin_fill(self, d):
        return d.rad([(0, lighten(self.skin, 0.4)), (0.7, self.skin), (1, darken(self.skin, 0.12))], 0.38, 0.32, 0.75)

    def outline(self):
        return self.left() + self.right()[::-1][1:]

    def whole_extra(self, d):
        return []

    def whole_texture(self, d):
        return []

    def cut_face(self, d, pts, side):
        """Inside of a half: default is flesh layers scaled in from the skin."""
        cy = (pts[0][1] + pts[-1][1]) / 2
        return [inset([path(poly_d(pts), self.flesh, sw=0)], 0, cy, 0.86)]

    def draw_whole(self, d):
        out = self.whole_back(d)
        out.append(path(poly_d(self.outline()), self.skin_fill(d), sw=SW))
        out += self.whole_texture(d)
        out.append(path(poly_d(self.outline()), "none", sw=SW))
        out += self.whole_extra(d)
        return out

    def whole_back(self, d):
        return []

    def draw_half(self, d, side):
        pts = self.left() if side < 0 else self.right()
        out = [path(poly_d(pts), self.skin_fill(d), sw=SW)]
        out += self.cut_face(d, pts, side)
        out.append(path(poly_d(pts), "none", sw=SW))
        return out

    def bbox(self, pts):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        return min(xs), min(ys), max(xs), max(ys)


# -- apple -------------------------------------------------------------------

class Apple(Fruit):
    name = "apple"
    skin = "#f2303f"
    flesh = "#fff3d2"

    def left(self):
        return contour((0, -46), [((-20, -64), (-70, -60), (-72, -8)),
                                  ((-74, 38), (-40, 74), (0, 64))])

    def whole_back(self, d):
        return [path("M0,-44Q-4,-70 8,-84", "none", sw=10),
                path("M6,-66Q28,-96 56,-76Q30,-52 6,-66Z", "#5ccf6a", sw=6),
                path("M14,-68Q32,-78 44,-76", "none", sw=3, stroke="#3fa34d")]

    def whole_extra(self, d):
        return [shine(-38, -22, 16, 26, 0.55, 20), shine(-28, -46, 6, 5, 0.7)]

    def cut_face(self, d, pts, side):
        out = [inset([path(poly_d(pts), self.flesh, sw=0)], 0, 8, 0.88)]
        # core and seeds along the cut
        out.append(path(f"M0,-26Q{side * 26},4 0,40", "none", sw=4, stroke="#f0d9a0"))
        for y in (-2, 16):
            out.append(ellipse(side * 9, y, 5, 9, "#6b3b22", sw=0, transform=f"rotate({side * 20} {side * 9} {y})"))
        return out


# -- strawberry ----------------------------------------------------------------

class Strawberry(Fruit):
    name = "strawberry"
    skin = "#ff3350"
    flesh = "#ff8a9c"

    def left(self):
        return contour((0, -54), [((-38, -64), (-76, -48), (-72, -8)),
                                  ((-68, 30), (-28, 66), (0, 76))])

    def whole_texture(self, d):
        out = []
        for row, y in enumerate(range(-34, 66, 17)):
            half = 60 - max(0, y) * 0.75 if y > -20 else 44
            n = max(1, int(half / 14))
            for i in range(-n, n + 1):
                x = i * (half / n) * 0.85 + (7 if row % 2 else 0)
                if abs(x) < half - 6:
                    out.append(ellipse(x, y, 3.2, 5, "#ffe27a", sw=0, transform=f"rotate({fmt(x * 0.4)} {fmt(x)} {y})"))
        return out

    def calyx(self, s=1.0):
        pts = []
        n = 5
        for i in range(n * 2):
            a = math.pi + math.pi * i / (n * 2 - 1)
            r = 46 if i % 2 == 0 else 16
            pts.append((r * math.cos(a) * s, -50 + r * math.sin(a) * 0.55 * s + 8))
        return pts

    def whole_extra(self, d):
        leaves = ("M0,-56L-14,-52L-46,-60L-26,-44L-40,-28L-12,-40L0,-30L12,-40L40,-28L26,-44L46,-60L14,-52Z")
        return [path(leaves, "#4fbf56", sw=6),
                path("M0,-52Q2,-70 10,-78", "none", sw=8),
                shine(-38, -18, 10, 18, 0.5, 25)]

    def cut_face(self, d, pts, side):
        out = [inset([path(poly_d(pts), self.flesh, sw=0)], 0, 10, 0.84)]
        out.append(path(f"M0,-36Q{side * 24},0 0,58", "#fff1f3", sw=0))
        for (x, y) in [(30, -10), (40, 16), (22, 36), (44, -30)]:
            out.append(line(side * 8, y * 0.6, side * x, y, "#ffd0d8", 4))
        out.append(path("M0,-56L-12,-52L-36,-58L-20,-44L-30,-30L-8,-40L0,-34Z" if side < 0 else
                        "M0,-56L12,-52L36,-58L20,-44L30,-30L8,-40L0,-34Z", "#4fbf56", sw=5))
        return out


# -- orange ----------------------------------------------------------------------

class Orange(Fruit):
    name = "orange"
    skin = "#ff9a1f"
    flesh = "#ffb73d"

    def left(self):
        return ellipse_side(6, 74, 74, -1)

    def whole_texture(self, d):
        out = []
        for (x, y) in [(-30, -20), (20, -40), (40, 10), (-10, 30), (-46, 20), (14, 56), (50, 42), (-20, -50), (30, -6)]:
            out.append(circle(x, y, 2.6, darken(self.skin, 0.15), sw=0, opacity=0.6))
        return out

    def whole_extra(self, d):
        return [path("M0,-66Q0,-76 4,-82", "none", sw=7),
                path("M4,-72Q26,-98 50,-80Q28,-60 4,-72Z", "#5ccf6a", sw=6),
                shine(-36, -26, 14, 22, 0.55, 30)]

    def cut_face(self, d, pts, side):
        out = [inset([path(poly_d(pts), "#fff4dd", sw=0)], 0, 6, 0.9)]
        out.append(inset([path(poly_d(pts), self.flesh, sw=0)], 0, 6, 0.8))
        for k in range(1, 5):
            a = math.pi / 2 + side * 0 + (math.pi * k / 5) * (1 if side < 0 else -1)
            out.append(line(0, 6, 56 * math.cos(a) * (1 if side < 0 else 1), 6 + 56 * math.sin(a), "#fff4dd", 5))
        out.append(path(f"M0,-4A7,10 0 0 {0 if side < 0 else 1} 0,16Z", "#fff4dd", sw=0))
        for k in range(5):
            a = math.pi / 2 + (math.pi * (k + 0.5) / 5) * (1 if side < 0 else -1)
            out.append(ellipse(36 * math.cos(a), 6 + 36 * math.sin(a), 5, 12, "#ffd27a", sw=0, opacity=0.8,
                               transform=f"rotate({fmt(math.degrees(a) + 90)} {fmt(36 * math.cos(a))} {fmt(6 + 36 * math.sin(a))})"))
        return out


# -- watermelon --------------------------------------------------------------------

class Watermelon(Fruit):
    name = "watermelon"
    skin = "#4cbb4f"
    flesh = "#ff4d5e"

    def left(self):
        return ellipse_side(0, 88, 70, -1)

    def whole_texture(self, d):
        out = []
        for k in (-64, -34, -4, 26, 56):
            x0 = k * 0.35
            xm = k * 1.05 + 8
            out.append(path(f"M{fmt(x0)},-62Q{fmt(xm - 12)},-30 {fmt(xm)},0Q{fmt(xm + 10)},30 {fmt(x0)},62",
                            "none", sw=11, stroke="#2e8b3a"))
        return out

    def whole_extra(self, d):
        return [shine(-40, -34, 26, 12, 0.45, -20)]

    def cut_face(self, d, pts, side):
        out = [inset([path(poly_d(pts), "#e8f7c8", sw=0)], 0, 0, 0.9),
               inset([path(poly_d(pts), self.flesh, sw=0)], 0, 0, 0.82)]
        for (x, y) in [(24, -30), (44, -4), (26, 24), (52, 30), (56, -34), (18, 0)]:
            out.append(ellipse(side * x, y, 4, 7, "#3b2620", sw=0, transform=f"rotate({side * 25} {side * x} {y})"))
        return out


# -- mango ---------------------------------------------------------------------------

class Mango(Fruit):
    name = "mango"
    skin = "#ffb62e"
    flesh = "#ffc233"
    rot = -32

    def left(self):
        return contour((0, -74), [((-44, -74), (-56, -30), (-50, 8)),
                                  ((-46, 48), (-30, 76), (0, 74))])

    def right(self):
        return contour((0, -74), [((46, -74), (64, -36), (62, 6)),
                                  ((60, 50), (36, 76), (0, 74))])

    def skin_fill(self, d):
        return d.lin([(0, "#ff4f3a"), (0.3, "#ff962e"), (0.62, "#ffd23f"), (1, "#a9d64a")], 0.8, 0, 0.2, 1)

    def whole_extra(self, d):
        return [path("M2,-72Q0,-84 8,-90", "none", sw=7),
                path("M8,-84Q36,-106 62,-84Q34,-66 8,-84Z", "#4fbf56", sw=6),
                shine(-24, -30, 10, 24, 0.5, 10)]

    def cut_face(self, d, pts, side):
        out = [inset([path(poly_d(pts), self.flesh, sw=0)], 0, 0, 0.88),
               path(f"M0,-52A14,52 0 0 {0 if side < 0 else 1} 0,52Z", "#fff0b8", sw=0, opacity=0.9)]
        for y in (-36, -12, 12, 36):
            out.append(line(side * 18, y, side * 38, y + 6, "#ffdb6b", 4))
        return out


# -- banana ----------------------------------------------------------------------------

class Banana(Fruit):
    name = "banana"
    skin = "#ffd93b"
    flesh = "#fff3c4"

    def centre(self, x):
        return 22 - (x / 84) ** 2 * 58

    def thick(self, x):
        t = max(0.0, 1 - (abs(x) / 88) ** 2)
        return 4 + 22 * t ** 0.7

    def _side(self, side):
        xs = [side * 88 * i / 30 for i in range(31)]
        upper = [(x, self.centre(x) - self.thick(x)) for x in xs]
        lower = [(x, self.centre(x) + self.thick(x)) for x in xs]
        return upper + lower[::-1]

    def left(self):
        return self._side(-1)

    def right(self):
        return self._side(1)

    def whole_texture(self, d):
        xs = [88 * (i / 20) * 2 - 88 for i in range(21)]
        ridge = [(x, self.centre(x) + self.thick(x) * 0.25) for x in xs[2:-2]]
        return [path(poly_d(ridge, close=False), "none", sw=4, stroke="#f0b824")]

    def whole_extra(self, d):
        return [path(f"M84,{fmt(self.centre(84) - 2)}L96,{fmt(self.centre(84) - 16)}", "none", sw=12),
                circle(-86, self.centre(-86), 6, "#6b4a2a", sw=0),
                path(f"M-52,{fmt(self.centre(-52) - 14)}Q-20,{fmt(self.centre(-20) - 20)} 20,{fmt(self.centre(20) - 20)}", "none",
                     sw=6, stroke=WHITE, opacity=0.6)]

    def cut_face(self, d, pts, side):
        c0 = self.centre(0)
        t0 = self.thick(0)
        return [ellipse(side * 6, c0, 10, t0 - 4, self.flesh, sw=4),
                circle(side * 6, c0, 3, "#e8d48a", sw=0),
                path(f"M{side * 88 * 0.6},{fmt(self.centre(52) - 12)}Q{side * 24},{fmt(self.centre(20) - 20)} {side * 8},{fmt(c0 - 20)}",
                     "none", sw=5, stroke=WHITE, opacity=0.5),
                (path(f"M84,{fmt(self.centre(84) - 2)}L96,{fmt(self.centre(84) - 16)}", "none", sw=12) if side > 0 else
                 circle(-86, self.centre(-86), 6, "#6b4a2a", sw=0))]


FRUITS = [Apple(), Banana(), Strawberry(), Mango(), Orange(), Watermelon()]


# -- slices (120x120, centred at 60,60) ----------------------------------------------

def slice_apple(d):
    return [path("M-50,18C-44,-40 44,-40 50,18Q0,40 -50,18Z", "#fff3d2", sw=SW),
            path("M-50,18C-44,-40 44,-40 50,18L40,16C34,-24 -34,-24 -40,16Z", "#f2303f", sw=0),
            path("M-50,18C-44,-40 44,-40 50,18Q0,40 -50,18Z", "none", sw=SW),
            ellipse(0, 14, 5, 9, "#6b3b22", sw=0),
            shine(-20, -18, 12, 4, 0.6, -20)]


def slice_banana(d):
    return [circle(0, 0, 46, "#fff3c4", sw=SW),
            circle(0, 0, 38, "#fff8de", sw=0),
            circle(0, 0, 14, "#f6e6a6", sw=0),
            circle(0, -5, 3, "#a8844a", sw=0), circle(-5, 4, 3, "#a8844a", sw=0), circle(5, 4, 3, "#a8844a", sw=0),
            shine(-18, -20, 10, 6, 0.7, -30)]


def slice_strawberry(d):
    heart = "M0,48C-30,26 -48,4 -46,-18C-44,-40 -20,-46 0,-32C20,-46 44,-40 46,-18C48,4 30,26 0,48Z"
    return [path(heart, "#ff3350", sw=SW),
            path(heart, "#ff9aab", sw=0, transform="scale(0.8)"),
            path("M0,36C-10,10 -12,-10 0,-22C12,-10 10,10 0,36Z", "#fff1f3", sw=0),
            line(-14, -12, -30, -20, "#fff1f3", 4), line(14, -12, 30, -20, "#fff1f3", 4),
            line(-10, 14, -22, 20, "#fff1f3", 4), line(10, 14, 22, 20, "#fff1f3", 4),
            path(heart, "none", sw=SW)]


def slice_orange(d):
    out = [circle(0, 0, 48, "#ff9a1f", sw=SW), circle(0, 0, 41, "#fff4dd", sw=0)]
    for k in range(8):
        a0 = 2 * math.pi * k / 8 + 0.08
        a1 = 2 * math.pi * (k + 1) / 8 - 0.08
        r = 36
        out.append(path(f"M{fmt(4 * math.cos((a0 + a1) / 2))},{fmt(4 * math.sin((a0 + a1) / 2))}"
                        f"L{fmt(r * math.cos(a0))},{fmt(r * math.sin(a0))}A{r},{r} 0 0 1 {fmt(r * math.cos(a1))},{fmt(r * math.sin(a1))}Z",
                        "#ffb73d", sw=0))
    out += [circle(0, 0, 48, "none", sw=SW), shine(-20, -22, 10, 6, 0.6, -35)]
    return out


def slice_watermelon(d):
    return [path("M-52,-4A52,52 0 0 0 52,-4Z", "#4cbb4f", sw=SW, transform="translate(0 10)"),
            path("M-44,-4A44,44 0 0 0 44,-4Z", "#e8f7c8", sw=0, transform="translate(0 10)"),
            path("M-38,6L38,6L0,-50Z", "#ff4d5e", sw=0),
            path("M-40,6A40,40 0 0 0 40,6Z", "#ff4d5e", sw=0),
            path("M-52,6A52,52 0 0 0 52,6L0,-52Z", "none", sw=SW),
            ellipse(-12, -6, 3.5, 6, "#3b2620", sw=0), ellipse(12, -6, 3.5, 6, "#3b2620", sw=0),
            ellipse(0, 16, 3.5, 6, "#3b2620", sw=0), ellipse(-22, 18, 3.5, 6, "#3b2620", sw=0),
            ellipse(22, 18, 3.5, 6, "#3b2620", sw=0), ellipse(0, -26, 3.5, 6, "#3b2620", sw=0)]


def slice_mango(d):
    return [path("M-50,-10C-40,40 40,40 50,-10C30,10 -30,10 -50,-10Z", "#ffc233", sw=SW),
            path("M-46,-4C-36,34 36,34 46,-4", "none", sw=8, stroke="#ffa33a"),
            path("M-50,-10C-40,40 40,40 50,-10C30,10 -30,10 -50,-10Z", "none", sw=SW),
            path("M-26,4Q0,14 26,4", "none", sw=5, stroke=WHITE, opacity=0.6)]


SLICES = {"apple": slice_apple, "banana": slice_banana, "strawberry": slice_strawberry,
          "orange": slice_orange, "watermelon": slice_watermelon, "mango": slice_mango}


def _rotate(pts, deg):
    a = math.radians(deg)
    c, s_ = math.cos(a), math.sin(a)
    return [(x * c - y * s_, x * s_ + y * c) for (x, y) in pts]


def build(register):
    for f in FRUITS:
        def whole(f=f):
            d = Svg(*WHOLE)
            d.add(at(f.draw_whole(d), 100, {"banana": 96, "mango": 116}.get(f.name, 106), rot=f.rot))
            return d
        register(f"{f.name}", whole)
        for side, tag in ((-1, "left"), (1, "right")):
            def half(f=f, side=side):
                d = Svg(*HALF)
                pts = _rotate(f.left() if side < 0 else f.right(), f.rot)
                x0, y0, x1, y1 = f.bbox(pts)
                cx = (x0 + x1) / 2
                cy = (y0 + y1) / 2
                d.add(at(f.draw_half(d, side), 60 - cx, 100 - cy + (4 if f.name != "banana" else 0), rot=f.rot))
                return d
            register(f"{f.name}_half_{tag}", half)

        def slc(f=f):
            d = Svg(*SLICE)
            d.add(at(SLICES[f.name](d), 60, 60))
            return d
        register(f"{f.name}_slice", slc)
