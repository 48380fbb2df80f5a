"""Tiny SVG drawing kit for Chef Pop sprites.

Everything is kept to what the game's SVG loader (nanosvg inside SDL2_image)
draws reliably: plain shapes and paths, solid fills, linear/radial gradients,
group transforms and opacity. No text, filters, masks, clip paths or CSS.
"""
import math

OUT = "#5a3a2a"      # outline brown used everywhere
SW = 7               # default outline width at 1x
WHITE = "#ffffff"


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        parts.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(parts)


def stroke_kw(sw, stroke=OUT):
    if not sw:
        return {"stroke": None}
    return {"stroke": stroke, "stroke_width": sw,
            "stroke_linejoin": "round", "stroke_linecap": "round"}


def numbered(entries):
    """A list as a table keyed from 1, for `Sheet.each` sprites numbered like the game's choices."""
    return {i: e for i, e in enumerate(entries, 1)}


class Sheet:
    """The sprites one module draws: sprite name (under the module's folder `prefix`) ->
    function returning its Svg. `sprite(name)` registers a function as a decorator,
    `register(name, fn)` directly."""

    def __init__(self, prefix=""):
        self.prefix = prefix
        self.sprites = {}

    def register(self, name, fn):
        self.sprites[self.prefix + name] = fn

    def each(self, name, w, h, table, draw):
        """One sprite per entry of `table` (key -> argument, or a tuple of them): `name` with the
        key filled in, drawn by `draw(d, *arguments)` into a `w` x `h` canvas."""
        for key, args in table.items():
            args = args if isinstance(args, tuple) else (args,)
            self.register(name.format(key), lambda a=args: _drawn(Svg(w, h), lambda d: draw(d, *a)))

    def sprite(self, name, w=None, h=None):
        """Registers the decorated function; with a canvas size `w` x `h` the function draws
        into a fresh Svg of that size that it is handed."""
        def reg(fn):
            if w is None:
                self.register(name, fn)
            else:
                self.register(name, lambda: _drawn(Svg(w, h), fn))
            return fn
        return reg


def _drawn(d, draw):
    draw(d)
    return d


class Svg:
    def __init__(self, w, h):
        assert isinstance(w, int) and isinstance(h, int)
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._grads = {}

    # -- gradients (object bounding box units unless told otherwise) --
    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        return self._gradient("linearGradient", stops, [("x1", x1), ("y1", y1), ("x2", x2), ("y2", y2)], user)

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        focus = [] if fx is None else [("fx", fx), ("fy", fy)]
        return self._gradient("radialGradient", stops, [("cx", cx), ("cy", cy), ("r", r)] + focus, user)

    def _gradient(self, tag, stops, coords, user):
        """The fill reference of a gradient, defined once per canvas for the same arguments."""
        key = (tag, tuple(stops), tuple(coords), user)
        if key in self._grads:
            return self._grads[key]
        gid = f"g{len(self._grads)}"
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = fmt if user else _pct
        at_ = " ".join(f'{k}="{c(v)}"' for k, v in coords)
        self.defs.append(f'<{tag} id="{gid}" {at_}{units}>' + "".join(_stop(st) for st in stops) + f"</{tag}>")
        self._grads[key] = f"url(#{gid})"
        return self._grads[key]

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.body.append(it)
        return self

    def render(self):
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" '
               f'height="{self.h}" viewBox="0 0 {self.w} {self.h}">']
        if self.defs:
            out.append("<defs>" + "".join(self.defs) + "</defs>")
        out += self.body
        out.append("</svg>")
        return "\n".join(out) + "\n"


def _pct(v):
    return fmt(float(v) * 100) + "%"


def _stop(st):
    off, col = st[0], st[1]
    op = f' stop-opacity="{fmt(st[2])}"' if len(st) > 2 else ""
    return f'<stop offset="{fmt(off)}" stop-color="{col}"{op}/>'


# -- primitives --------------------------------------------------------------

def circle(cx, cy, r, fill, sw=SW, stroke=OUT, **kw):
    return f'<circle {attrs(dict(cx=cx, cy=cy, r=r, fill=fill, **stroke_kw(sw, stroke), **kw))}/>'


def ellipse(cx, cy, rx, ry, fill, sw=SW, stroke=OUT, **kw):
    return f'<ellipse {attrs(dict(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **stroke_kw(sw, stroke), **kw))}/>'


def rect(x, y, w, h, rx, fill, sw=SW, stroke=OUT, **kw):
    return f'<rect {attrs(dict(x=x, y=y, width=w, height=h, rx=rx, ry=rx, fill=fill, **stroke_kw(sw, stroke), **kw))}/>'


def path(d, fill, sw=SW, stroke=OUT, **kw):
    return f'<path {attrs(dict(d=d, fill=fill, **stroke_kw(sw, stroke), **kw))}/>'


def poly(points, fill, sw=SW, stroke=OUT, **kw):
    pts = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    return f'<polygon {attrs(dict(points=pts, fill=fill, **stroke_kw(sw, stroke), **kw))}/>'


def polyline(points, stroke=OUT, sw=SW, **kw):
    pts = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    return f'<polyline {attrs(dict(points=pts, fill="none", **stroke_kw(sw, stroke), **kw))}/>'


def line(x1, y1, x2, y2, stroke=OUT, sw=SW, **kw):
    return f'<line {attrs(dict(x1=x1, y1=y1, x2=x2, y2=y2, **stroke_kw(sw, stroke), **kw))}/>'


def handle(d, col, sw=16):
    """A handle or strap along the open path `d`: an outline band with a band of `col` half as
    wide down its middle."""
    return [path(d, "none", sw=sw, stroke=OUT), path(d, "none", sw=sw // 2, stroke=col)]


def group(items, transform=None, **kw):
    inner = []
    for it in items:
        if isinstance(it, (list, tuple)):
            inner.extend(x for x in _flat(it))
        elif it:
            inner.append(it)
    a = attrs(dict(transform=transform, **kw))
    return f"<g {a}>" + "".join(inner) + "</g>"


def _flat(items):
    for it in items:
        if isinstance(it, (list, tuple)):
            yield from _flat(it)
        elif it:
            yield it


def at(items, x, y, s=1.0, rot=0):
    t = f"translate({fmt(float(x))} {fmt(float(y))})"
    if rot:
        t += f" rotate({fmt(float(rot))})"
    if s != 1:
        t += f" scale({fmt(float(s))})"
    return group(items if isinstance(items, (list, tuple)) else [items], transform=t)


def card(d, x, y, w, h, r, top, bottom, shadow, drop=12):
    """A rounded panel filled from `top` to `bottom` colour, outlined, over its `shadow` `drop`
    px lower."""
    fill = d.lin([(0, top), (1, bottom)], 0, 0, 0, 1)
    return [rect(x, y + drop, w, h, r, shadow, sw=0), rect(x, y, w, h, r, fill, sw=SW)]


def dots(n, x0, step, y, r, colours, opacity):
    """A row of `n` dots from x0, `step` apart, taking the colours in turn."""
    return [circle(x0 + i * step, y, r, colours[i % len(colours)], sw=0, opacity=opacity) for i in range(n)]


def shine(cx, cy, rx, ry, op=0.55, rot=0):
    """Soft white highlight blob."""
    t = f"rotate({fmt(float(rot))} {fmt(float(cx))} {fmt(float(cy))})" if rot else None
    return ellipse(cx, cy, rx, ry, WHITE, sw=0, opacity=op, transform=t)


# -- shape helpers -----------------------------------------------------------

def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def round_star_path(cx, cy, r_out, r_in, n=5, rot=-90, soft=0.35):
    """Star with rounded tips and valleys using quadratic curves."""
    pts = star_points(cx, cy, r_out, r_in, n, rot)
    m = len(pts)
    d = []
    for i in range(m):
        p0 = pts[i - 1]
        p1 = pts[i]
        p2 = pts[(i + 1) % m]
        a = _lerp(p1, p0, soft)
        b = _lerp(p1, p2, soft)
        if i == 0:
            d.append(f"M{fmt(a[0])},{fmt(a[1])}")
        else:
            d.append(f"L{fmt(a[0])},{fmt(a[1])}")
        d.append(f"Q{fmt(p1[0])},{fmt(p1[1])} {fmt(b[0])},{fmt(b[1])}")
    d.append("Z")
    return "".join(d)


def _lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def heart_path(cx, cy, s):
    """Heart about 2s wide, centred on (cx, cy)."""
    def p(x, y):
        return f"{fmt(float(cx + x * s))},{fmt(float(cy + y * s))}"
    return (f"M{p(0, 0.95)}C{p(-0.35, 0.65)} {p(-1, 0.2)} {p(-1, -0.3)}"
            f"C{p(-1, -0.8)} {p(-0.45, -1.05)} {p(0, -0.6)}"
            f"C{p(0.45, -1.05)} {p(1, -0.8)} {p(1, -0.3)}"
            f"C{p(1, 0.2)} {p(0.35, 0.65)} {p(0, 0.95)}Z")


def scallop_circle_path(cx, cy, r, n, depth):
    """Closed path of n outward bumps around a circle (cloud/flower edge)."""
    d = []
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = 2 * math.pi * (i + 1) / n
        am = (a0 + a1) / 2
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        rc = r + depth * 2
        qx, qy = cx + rc * math.cos(am), cy + rc * math.sin(am)
        if i == 0:
            d.append(f"M{fmt(x0)},{fmt(y0)}")
        d.append(f"Q{fmt(qx)},{fmt(qy)} {fmt(x1)},{fmt(y1)}")
    d.append("Z")
    return "".join(d)


def wavy_band_path(x0, x1, y, amp, n, bottom):
    """Filled band: wavy top edge from x0 to x1 at height y, down to 'bottom'."""
    step = (x1 - x0) / n
    d = [f"M{fmt(float(x0))},{fmt(float(bottom))}L{fmt(float(x0))},{fmt(float(y))}"]
    for i in range(n):
        xa = x0 + step * (i + 0.5)
        xb = x0 + step * (i + 1)
        yy = y - amp if i % 2 == 0 else y + amp
        d.append(f"Q{fmt(xa)},{fmt(float(yy))} {fmt(xb)},{fmt(float(y))}")
    d.append(f"L{fmt(float(x1))},{fmt(float(bottom))}Z")
    return "".join(d)


def drip_path(x0, x1, top, base, drips):
    """Sauce/icing shape: flat top at 'top', wavy bottom at 'base' with drips.

    drips: list of (x_centre, length, half_width).
    """
    d = [f"M{fmt(float(x0))},{fmt(float(top))}L{fmt(float(x1))},{fmt(float(top))}",
         f"L{fmt(float(x1))},{fmt(float(base))}"]
    cur = x1
    for (xc, ln, hw) in sorted(drips, key=lambda t: -t[0]):
        # flat-ish edge to the drip, then round drip
        d.append(f"Q{fmt(float((cur + xc + hw) / 2))},{fmt(float(base + 8))} {fmt(float(xc + hw))},{fmt(float(base))}")
        d.append(f"C{fmt(float(xc + hw))},{fmt(float(base + ln))} {fmt(float(xc + hw * 0.3))},{fmt(float(base + ln + hw))} {fmt(float(xc))},{fmt(float(base + ln + hw * 0.9))}")
        d.append(f"C{fmt(float(xc - hw * 0.3))},{fmt(float(base + ln + hw))} {fmt(float(xc - hw))},{fmt(float(base + ln))} {fmt(float(xc - hw))},{fmt(float(base))}")
        cur = xc - hw
    d.append(f"Q{fmt(float((cur + x0) / 2))},{fmt(float(base + 8))} {fmt(float(x0))},{fmt(float(base))}Z")
    return "".join(d)


def rounded_poly_path(pts, r):
    """Polygon with corners rounded by radius-ish r (quadratic corners)."""
    m = len(pts)
    d = []
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        l0 = math.dist(p0, p1)
        l2 = math.dist(p1, p2)
        a = _lerp(p1, p0, min(0.5, r / l0))
        b = _lerp(p1, p2, min(0.5, r / l2))
        d.append(("M" if i == 0 else "L") + f"{fmt(a[0])},{fmt(a[1])}")
        d.append(f"Q{fmt(float(p1[0]))},{fmt(float(p1[1]))} {fmt(b[0])},{fmt(b[1])}")
    d.append("Z")
    return "".join(d)


def ring_path(cx, cy, r_out, r_in):
    """Donut (even-odd) as one path."""
    def c(r):
        return (f"M{fmt(float(cx - r))},{fmt(float(cy))}a{fmt(float(r))},{fmt(float(r))} 0 1,0 {fmt(float(2 * r))},0"
                f"a{fmt(float(r))},{fmt(float(r))} 0 1,0 {fmt(float(-2 * r))},0Z")
    return c(r_out) + c(r_in)


def rrect_path(x, y, w, h, r):
    return (f"M{fmt(float(x + r))},{fmt(float(y))}H{fmt(float(x + w - r))}"
            f"Q{fmt(float(x + w))},{fmt(float(y))} {fmt(float(x + w))},{fmt(float(y + r))}"
            f"V{fmt(float(y + h - r))}Q{fmt(float(x + w))},{fmt(float(y + h))} {fmt(float(x + w - r))},{fmt(float(y + h))}"
            f"H{fmt(float(x + r))}Q{fmt(float(x))},{fmt(float(y + h))} {fmt(float(x))},{fmt(float(y + h - r))}"
            f"V{fmt(float(y + r))}Q{fmt(float(x))},{fmt(float(y))} {fmt(float(x + r))},{fmt(float(y))}Z")


def lighten(hexcol, t):
    r, g, b = int(hexcol[1:3], 16), int(hexcol[3:5], 16), int(hexcol[5:7], 16)
    r, g, b = (round(c + (255 - c) * t) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def darken(hexcol, t):
    r, g, b = int(hexcol[1:3], 16), int(hexcol[3:5], 16), int(hexcol[5:7], 16)
    r, g, b = (round(c * (1 - t)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


class Bowl:
    """A bowl drawn in two layers: `back` (the whole empty bowl) goes under what is put into it
    and `front` (the front lip and body) over it, on the same canvas, so that the contents look
    inside. The rim is an ellipse round (cx, rim_y), the opening an ellipse round (cx, in_y);
    `body` is the open outline of the body from the right end of the rim to the left, `front`
    the filled front piece. `shade`, `inside`, `rim` and `shadow` are how much the bowl colour
    is darkened or lightened for the body, the inside, the rim band and the shadow below."""

    def __init__(self, cx, rim_y, rx, ry, in_y, irx, iry, body, front, shadow, shine, shade,
                 inside, rim):
        self.cx, self.rim_y, self.rx, self.ry = cx, rim_y, rx, ry
        self.in_y, self.irx, self.iry = in_y, irx, iry
        self.body, self.front, self.shine = body, front, shine
        self.shadow, self.shade, self.inside, self.rim = shadow, shade, inside, rim

    def _body(self, d, col):
        return d.lin([(0, lighten(col, 0.2)), (1, darken(col, self.shade))], 0, 0, 0, 1)

    def _shadow(self, col):
        cy, rx, dark = self.shadow
        return ellipse(self.cx, cy, rx, 12, darken(col, dark), sw=SW)

    def back(self, d, col):
        body = self._body(d, col)
        inside = d.lin([(0, darken(col, self.inside)), (1, darken(col, 0.1))], 0, 0, 0, 1)
        return [self._shadow(col),
                path(self.body + "Z", body, sw=SW),
                ellipse(self.cx, self.rim_y, self.rx, self.ry, lighten(col, self.rim), sw=SW),
                ellipse(self.cx, self.in_y, self.irx, self.iry, inside, sw=SW - 2)]

    def front_items(self, d, col, pattern):
        """The front layer, with `pattern` (a list of items) painted on the body under the
        outlines."""
        body = self._body(d, col)
        cx, y, iy = self.cx, self.rim_y, self.in_y
        rim = f"M{cx - self.rx},{y}A{self.rx},{self.ry} 0 0 0 {cx + self.rx},{y}"
        opening = f"{self.irx},{self.iry} 0 0"
        band = f"{rim}L{cx + self.irx},{iy}A{opening} 1 {cx - self.irx},{iy}Z"
        shine_d, shine_sw = self.shine
        return ([self._shadow(col),
                 path(self.front, body, sw=0),
                 path(band, lighten(col, self.rim), sw=0)]
                + pattern
                + [path(self.body, "none", sw=SW),
                   path(rim, "none", sw=SW),
                   path(f"M{cx - self.irx},{iy}A{opening} 0 {cx + self.irx},{iy}", "none", sw=SW - 2),
                   path(shine_d, "none", sw=shine_sw, stroke=WHITE, opacity=0.5)])
