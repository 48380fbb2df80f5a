"""The pizza kitchen's counter (world sprites, 100 px per unit): the dough bowl and what goes in
it, the sauce pan and its bottle, the rolling pin, the sauce and cheese spoons, the dough in its
three layers (plain, with sauce, with cheese: the same disc, so they stack exactly), the topping
bowls and layers, the oven with its glow, door and clock, the serving cloth and the baked pizza."""
import math
import random
from kit import (Bowl, Sheet, OUT, SW, WHITE, Svg, circle, handle, ellipse, rect, path, poly, line, group, at, shine,
                 lighten, darken, scallop_circle_path, round_star_path, heart_path)

SHEET = Sheet("pizza/")
SPRITES, sprite = SHEET.sprites, SHEET.sprite


def each_topping(makers):
    """Registers a sprite per topping for each `name pattern: maker` in `makers`, the pattern's
    {} standing for the topping's name, in the order of the toppings and then of `makers`."""
    for kind in TOPPINGS:
        for name, make in makers.items():
            sprite(name.format(kind))(lambda k=kind, make=make: make(k))


DOUGH = "#f6dca4"
SAUCE = "#e0442c"
CHEESE = "#ffd84a"


# -- the dough bowl ---------------------------------------------------------------------------

# The mixing bowl is drawn in two pieces to be layered like the ice cream bowls: `bowl` (the
# whole empty bowl, drawn first), what is poured in, then `bowl_front` (its front lip and body,
# the same canvas) on top, so that flour, water and dough sit inside it.
BOWL_COL = "#6cc4ff"
BOWL_BODY = "M14,70Q24,246 210,250Q396,246 406,70"
RIM_RX, RIM_RY, IN_RX, IN_RY = 196, 50, 178, 38


BOWL = Bowl(210, 70, RIM_RX, RIM_RY, 72, IN_RX, IN_RY, body=BOWL_BODY,
            front=f"M406,70Q396,246 210,250Q24,246 14,70L{210 - IN_RX},72A{IN_RX},{IN_RY} 0 0 0 {210 + IN_RX},72Z",
            shadow=(250, 80, 0.25), shine=("M48,130Q70,190 130,220", 10), shade=0.12, inside=0.35, rim=0.4)


def bowl_front(d):
    # a row of wheat ears round the bowl, the dough kitchen's own mark
    marks = [wheat(x, y, 0.8, WHITE, 0.85) for x, y in [(92, 168), (160, 190), (260, 190), (328, 168)]]
    return BOWL.front_items(d, BOWL_COL, marks + [path(heart_path(210, 196, 16), "#ff7a8a", sw=0)])


def wheat(x, y, s, col, op=1.0):
    """An ear of wheat standing at (x, y): a stalk and three pairs of grains."""
    items = [path("M0,24L0,-26", "none", sw=4 * s, stroke=col, opacity=op)]
    for gy in (-22, -10, 2):
        for side in (-1, 1):
            gx = side * 7
            items.append(ellipse(gx, gy, 6, 10, col, sw=0, opacity=op,
                                 transform=f"rotate({side * 30} {gx} {gy})"))
    items.append(ellipse(0, -32, 5, 9, col, sw=0, opacity=op))
    return group(items, transform=f"translate({x} {y}) scale({s})")


@sprite("bowl", 420, 260)
def bowl(d):
    d.add(BOWL.back(d, BOWL_COL), bowl_front(d))


@sprite("bowl_front", 420, 260)
def bowl_front_sprite(d):
    d.add(bowl_front(d))


def bowl_fill(col, rx=170, ry=38, lumps=False, seed=1):
    d = Svg(360, 100)
    d.add(ellipse(180, 50, rx, ry, col, sw=5, stroke=darken(col, 0.3)))
    if lumps:
        rnd = random.Random(seed)
        for _ in range(9):
            x, y = rnd.uniform(60, 300), rnd.uniform(34, 66)
            d.add(ellipse(x, y, rnd.uniform(14, 24), rnd.uniform(7, 11), lighten(col, 0.2), sw=0))
    d.add(ellipse(130, 40, 50, 9, WHITE, sw=0, opacity=0.35))
    return d


sprite("water_in_bowl")(lambda: bowl_fill("#8fd3ff", rx=150, ry=30))
sprite("oil_in_bowl")(lambda: bowl_fill("#ffd34d", rx=90, ry=20))
sprite("salt_in_bowl")(lambda: bowl_fill("#ffffff", rx=40, ry=10))

FLOUR = "#fbf6ea"


@sprite("flour_in_bowl", 360, 100)
def flour_in_bowl(d):
    """A soft heap of flour in the bowl, dusted at its foot."""
    heap = d.rad([(0, WHITE), (0.7, FLOUR), (1, "#eadcc0")], 0.45, 0.35, 0.7)
    d.add(ellipse(180, 66, 168, 28, "#efe4cc", sw=4, stroke="#d9c7a4"))
    d.add(path("M40,70Q90,10 180,8Q270,10 320,70Q250,88 180,88Q110,88 40,70Z", heap, sw=4, stroke="#d9c7a4"))
    d.add(path("M110,40Q150,22 190,24", "none", sw=6, stroke=WHITE, opacity=0.9))
    rnd = random.Random(3)
    for _ in range(12):
        d.add(circle(rnd.uniform(40, 320), rnd.uniform(70, 90), rnd.uniform(2, 4), WHITE, sw=0, opacity=0.9))


@sprite("flour_puff", 320, 200)
def flour_puff(d):
    """The cloud that puffs up when the flour lands: round white billows with a warm shade."""
    billows = [(70, 130, 54), (130, 96, 66), (200, 92, 62), (256, 128, 50), (160, 140, 60)]
    for x, y, r in billows:
        d.add(circle(x, y + 6, r, "#eadfca", sw=0, opacity=0.6))
    for x, y, r in billows:
        d.add(circle(x, y, r, FLOUR, sw=4, stroke="#e0d2b6"))
    for x, y, r in billows:
        d.add(circle(x, y, r - 5, FLOUR, sw=0))
    for x, y, r in [(112, 76, 18), (186, 70, 16), (240, 110, 12)]:
        d.add(shine(x, y, r, r * 0.6, 0.9))
    rnd = random.Random(9)
    for _ in range(16):
        a = rnd.uniform(0, 2 * math.pi)
        d.add(circle(160 + 150 * math.cos(a) * rnd.uniform(0.8, 1), 110 + 90 * math.sin(a) * rnd.uniform(0.8, 1),
                     rnd.uniform(3, 6), FLOUR, sw=1.5, stroke="#e0d2b6"))


@sprite("flour_bag", 220, 280)
def flour_bag(d):
    """A paper sack of flour, its top rolled over, a wheat ear on its label and flour at its lip."""
    paper = d.lin([(0, "#fffaf0"), (1, "#eadcc0")], 0, 0, 1, 0)
    d.add(ellipse(110, 266, 90, 10, "#d9c7a4", sw=0, opacity=0.8))
    d.add(path("M30,64L190,64L204,256Q110,272 16,256Z", paper, sw=SW))
    d.add(path("M24,40Q110,28 196,40L190,70Q110,60 30,70Z", "#f2e6cc", sw=SW))
    for x, r in [(60, 12), (92, 16), (126, 14), (160, 11)]:
        d.add(circle(x, 36, r, FLOUR, sw=3, stroke="#d9c7a4"))
    d.add(rect(44, 110, 132, 110, 24, "#ffcf5c", sw=5))
    d.add(wheat(110, 168, 1.3, "#e08a1e"))
    d.add(path(heart_path(150, 204, 9), "#ff7a8a", sw=0))
    d.add(rect(40, 82, 10, 150, 5, WHITE, sw=0, opacity=0.7))


@sprite("oil_jar", 160, 300)
def oil_jar(d):
    glass = d.lin([(0, "#fff1a6"), (1, "#f2b820")], 0, 0, 1, 0)
    d.add(rect(60, 10, 40, 40, 8, "#6bbf59", sw=SW))
    d.add(path("M62,50L98,50L98,90Q150,110 150,170L150,270Q150,290 130,290L30,290Q10,290 10,270"
               "L10,170Q10,110 62,90Z", glass, sw=SW))
    d.add(rect(30, 170, 100, 70, 14, "#ffffff", sw=5))
    d.add(circle(80, 205, 20, "#6bbf59", sw=4))
    d.add(shine(40, 140, 10, 30, 0.5))


@sprite("water_jug", 240, 280)
def water_jug(d):
    glass = d.lin([(0, "#dff4ff"), (1, "#7cc7f5")], 0, 0, 1, 0)
    d.add(handle("M200,80Q236,90 232,140Q228,190 190,200", "#bfe6ff"))
    d.add(path("M30,30L200,30L190,260Q110,276 40,260Z", glass, sw=SW))
    d.add(path("M30,30L6,20L40,56Z", glass, sw=5))
    d.add(path("M44,120L186,120L180,250Q110,262 50,250Z", "#49aef0", sw=0, opacity=0.8))
    d.add(shine(70, 90, 12, 40, 0.6))


@sprite("salt_bottle", 130, 220)
def salt_bottle(d):
    d.add(path("M25,70Q25,40 65,36Q105,40 105,70L110,200Q65,214 20,200Z", WHITE, sw=SW))
    d.add(path("M30,40Q65,6 100,40Z", "#ff8a8a", sw=SW))
    for x in (52, 65, 78):
        d.add(circle(x, 28, 3.5, OUT, sw=0))
    d.add(rect(34, 110, 62, 50, 10, "#7fc8ff", sw=4))
    d.add(shine(42, 80, 7, 20, 0.5))


@sprite("mixture", 300, 160)
def mixture(d):
    rnd = random.Random(7)
    d.add(ellipse(150, 84, 130, 62, DOUGH, sw=SW))
    for _ in range(10):
        x, y = rnd.uniform(60, 240), rnd.uniform(50, 118)
        d.add(ellipse(x, y, rnd.uniform(14, 26), rnd.uniform(8, 14), lighten(DOUGH, 0.3), sw=0))
    d.add(ellipse(110, 60, 40, 12, WHITE, sw=0, opacity=0.4))


@sprite("dough_ball", 240, 180)
def dough_ball(d):
    body = d.rad([(0, lighten(DOUGH, 0.35)), (1, darken(DOUGH, 0.08))], 0.4, 0.35, 0.7)
    d.add(ellipse(120, 96, 108, 76, body, sw=SW))
    d.add(path("M60,120Q120,150 180,118", "none", sw=5, stroke=darken(DOUGH, 0.2), opacity=0.6))
    d.add(ellipse(86, 62, 30, 14, WHITE, sw=0, opacity=0.5))


# -- the stove and the sauce ------------------------------------------------------------------

@sprite("pan", 460, 160)
def pan(d):
    metal = d.lin([(0, "#6a6f7a"), (1, "#2f323a")], 0, 0, 0, 1)
    d.add(rect(300, 58, 156, 30, 14, "#3a2a2a", sw=SW))
    d.add(path("M10,50Q10,150 160,150Q310,150 310,50Z", metal, sw=SW))
    d.add(ellipse(160, 50, 150, 30, "#23252b", sw=SW))
    d.add(path("M40,96Q90,132 160,136", "none", sw=7, stroke=WHITE, opacity=0.3))


def pan_fill(col, ry=20, bubbles=False):
    d = Svg(300, 60)
    d.add(ellipse(150, 30, 138, ry, col, sw=0))
    d.add(ellipse(110, 24, 50, 6, WHITE, sw=0, opacity=0.4))
    if bubbles:
        for x in (70, 130, 190, 230):
            d.add(circle(x, 32, 6, lighten(col, 0.25), sw=2, stroke=darken(col, 0.3)))
    return d


sprite("oil_in_pan")(lambda: pan_fill("#ffd34d", 16))
sprite("sauce_in_pan")(lambda: pan_fill(SAUCE, 24, True))


@sprite("sauce_bottle", 140, 300)
def sauce_bottle(d):
    body = d.lin([(0, "#ff7a5c"), (1, "#c92a1a")], 0, 0, 1, 0)
    d.add(path("M56,10L84,10L92,60L48,60Z", "#ffffff", sw=SW))
    d.add(path("M48,60L92,60Q132,90 130,150L126,280Q70,296 14,280L10,150Q8,90 48,60Z", body, sw=SW))
    d.add(rect(26, 150, 88, 70, 14, "#fff4d6", sw=5))
    d.add(circle(70, 185, 22, SAUCE, sw=4))
    d.add(path("M64,168Q70,158 78,166", "none", sw=4, stroke="#3fb54a"))
    d.add(shine(34, 110, 8, 26, 0.5))


@sprite("salt_pinch", 80, 40)
def salt_pinch(d):
    rnd = random.Random(5)
    for _ in range(12):
        d.add(circle(rnd.uniform(8, 72), rnd.uniform(8, 32), rnd.uniform(2.5, 4.5), WHITE, sw=1.5))


def small_bowl(rim, inside=(), body_stops=("#fff4d6", "#f0c98a")):
    """A small bowl seen from the front (300 x 170): its opening in `rim`, then what lies in it
    (`inside[0]`), the bowl's front in `body_stops` and what shines over it (`inside[1]`)."""
    d = Svg(300, 170)
    body = d.lin([(0, body_stops[0]), (1, body_stops[1])], 0, 0, 0, 1)
    d.add(ellipse(150, 50, 136, 34, rim, sw=SW))
    d.add(ellipse(150, 54, 120, 26, d.lin([(0, darken(rim, 0.25)), (1, darken(rim, 0.05))], 0, 0, 0, 1), sw=SW - 2))
    under, over = inside
    for item in under:
        d.add(item)
    d.add(path("M14,50Q24,164 150,164Q276,164 286,50Q276,84 150,84Q24,84 14,50Z", body, sw=SW))
    for item in over:
        d.add(item)
    return d


sprite("sauce_bowl")(lambda: small_bowl(darken(SAUCE, 0.15), ([ellipse(150, 54, 120, 26, SAUCE, sw=0)],
                                                               [ellipse(110, 46, 40, 8, WHITE, sw=0, opacity=0.45)])))
sprite("empty_bowl")(lambda: small_bowl("#e9d3a6", ([], [])))


@sprite("flame", 160, 60)
def flame(d):
    for x in (20, 50, 80, 110, 140):
        d.add(path(f"M{x - 12},56Q{x - 14},24 {x},4Q{x + 14},24 {x + 12},56Z", "#ff8a2a", sw=0))
        d.add(path(f"M{x - 6},56Q{x - 7},36 {x},22Q{x + 7},36 {x + 6},56Z", "#ffe066", sw=0))


# -- rolling, sauce and cheese ----------------------------------------------------------------

def dough_disc(d, sauce=False, cheese=False):
    """The rolled dough seen from above (radius 190 about the origin): a raised crust, the rolling
    pin's faint tracks and a dusting of flour; `sauce` spreads glossy tomato sauce with herb
    flecks on it and `cheese` scatters shredded cheese over that."""
    out = []
    crust = d.rad([(0.7, lighten(DOUGH, 0.2)), (0.92, DOUGH), (1, darken(DOUGH, 0.14))], 0.5, 0.5, 0.5)
    out.append(circle(0, 0, 190, crust, sw=SW))
    out.append(circle(0, 0, 166, "none", sw=4, stroke=darken(DOUGH, 0.12), opacity=0.5))
    if not sauce:
        for y in (-90, -30, 30, 90):
            half = math.sqrt(150 ** 2 - y ** 2)
            out.append(line(-half, y, half, y, darken(DOUGH, 0.08), 5, opacity=0.45))
        rnd = random.Random(13)
        for _ in range(18):
            a, r = rnd.uniform(0, 2 * math.pi), 140 * math.sqrt(rnd.uniform(0, 1))
            out.append(circle(r * math.cos(a), r * math.sin(a), rnd.uniform(3, 6), WHITE, sw=0, opacity=0.7))
        out.append(ellipse(-70, -90, 50, 16, WHITE, sw=0, opacity=0.35))
    if sauce:
        glossy = d.rad([(0, lighten(SAUCE, 0.15)), (0.8, SAUCE), (1, darken(SAUCE, 0.12))], 0.45, 0.4, 0.6)
        out.append(path(scallop_circle_path(0, 0, 156, 16, 7), glossy, sw=4, stroke=darken(SAUCE, 0.3)))
        for (x, y) in [(-60, -40), (50, -70), (70, 50), (-30, 80), (-90, 30), (10, 0)]:
            out.append(ellipse(x, y, 20, 8, lighten(SAUCE, 0.35), sw=0, opacity=0.7))
        rnd = random.Random(17)
        for _ in range(14):
            a, r = rnd.uniform(0, 2 * math.pi), 130 * math.sqrt(rnd.uniform(0, 1))
            out.append(circle(r * math.cos(a), r * math.sin(a), 3.5, "#3f9a3a", sw=0))
    if cheese:
        rnd = random.Random(11)
        for _ in range(70):
            a, r = rnd.uniform(0, 2 * math.pi), 150 * math.sqrt(rnd.uniform(0, 1))
            x, y = r * math.cos(a), r * math.sin(a)
            out.append(ellipse(x, y, rnd.uniform(12, 20), rnd.uniform(4, 6), CHEESE, sw=2,
                               stroke=darken(CHEESE, 0.25), transform=f"rotate({rnd.uniform(0, 180):.0f} {x:.1f} {y:.1f})"))
    return out


def dough_layer(sauce, cheese):
    d = Svg(400, 400)
    d.add(at(dough_disc(d, sauce, cheese), 200, 200))
    return d


sprite("dough_flat")(lambda: dough_layer(False, False))
sprite("dough_sauce")(lambda: dough_layer(True, False))
sprite("dough_cheese")(lambda: dough_layer(True, True))


@sprite("dough_dome", 400, 400)
def dough_dome(d):
    """The dough ball as it first meets the pin, on the flat dough's canvas: a round, shaded dome
    over the disc. It fades while the dough is rolled, leaving the flat dough under it."""
    dome = d.rad([(0, lighten(DOUGH, 0.5)), (0.55, lighten(DOUGH, 0.1)), (1, darken(DOUGH, 0.2))],
                 0.42, 0.38, 0.62)
    d.add(circle(200, 200, 190, dome, sw=SW))
    d.add(path("M70,260Q200,330 330,260", "none", sw=8, stroke=darken(DOUGH, 0.25), opacity=0.5))
    d.add(shine(140, 120, 60, 30, 0.6, -30))
    d.add(shine(250, 96, 16, 9, 0.7))


@sprite("rolling_pin", 460, 90)
def rolling_pin(d):
    wood = d.lin([(0, "#f2c48a"), (1, "#c7884a")], 0, 0, 0, 1)
    d.add(rect(6, 32, 80, 26, 12, "#b8733c", sw=SW))
    d.add(rect(374, 32, 80, 26, 12, "#b8733c", sw=SW))
    d.add(rect(80, 10, 300, 70, 30, wood, sw=SW))
    d.add(path("M110,26L350,26", "none", sw=6, stroke=WHITE, opacity=0.5))


def spoon(col):
    d = Svg(320, 120)
    d.add(rect(120, 48, 190, 24, 12, "#c7884a", sw=SW))
    d.add(ellipse(70, 60, 62, 46, "#dfe6ee", sw=SW))
    d.add(ellipse(70, 60, 46, 32, col, sw=3, stroke=darken(col, 0.3)))
    d.add(ellipse(56, 48, 16, 7, WHITE, sw=0, opacity=0.5))
    return d


sprite("spoon_sauce")(lambda: spoon(SAUCE))
sprite("spoon_cheese")(lambda: spoon(CHEESE))


sprite("cheese_bowl")(lambda: small_bowl("#3f9f66", ([], []), ("#c9f0d8", "#5cbf84")))


@sprite("cheese_heap", 260, 80)
def cheese_heap(d):
    rnd = random.Random(4)
    for _ in range(26):
        x, y = rnd.uniform(30, 230), rnd.uniform(24, 60)
        d.add(ellipse(x, y, rnd.uniform(14, 22), 5, CHEESE, sw=2, stroke=darken(CHEESE, 0.25),
                      transform=f"rotate({rnd.uniform(-40, 40):.0f} {x:.1f} {y:.1f})"))


# -- toppings ---------------------------------------------------------------------------------

TOPPINGS = {
    "tomato": ("#e8402c", "#ffb3a6"),
    "onion": ("#b57ad0", "#f3e3f8"),
    "capsicum": ("#3fb54a", "#c8f0c0"),
    "mushroom": ("#c9a27a", "#f6e7d2"),
}


def topping_piece(kind, x, y, s=1.0, rot=0, roast=0.0):
    """One piece of `kind`; `roast` darkens it as the oven does."""
    col, inner = (darken(c, roast) for c in TOPPINGS[kind])
    tr = f"translate({x:.1f} {y:.1f}) rotate({rot:.0f}) scale({s:.2f})"
    if kind == "tomato":
        items = [circle(0, 0, 18, col, sw=3), circle(0, 0, 11, inner, sw=0),
                 circle(-4, -3, 2.5, "#ffe6a0", sw=0), circle(4, 3, 2.5, "#ffe6a0", sw=0)]
    elif kind == "onion":
        items = [path("M-18,6A18,18 0 0 1 18,6", "none", sw=6, stroke=col),
                 path("M-11,6A11,11 0 0 1 11,6", "none", sw=4, stroke=inner)]
    elif kind == "capsicum":
        items = [path("M-16,-4Q0,-18 16,-4Q8,14 0,8Q-8,14 -16,-4Z", col, sw=3),
                 path("M-8,-2Q0,-8 8,-2", "none", sw=3, stroke=inner)]
    else:
        items = [path("M-16,0Q-16,-16 0,-16Q16,-16 16,0Z", col, sw=3),
                 rect(-6, -1, 12, 14, 4, inner, sw=3)]
    return group(items, transform=tr)


def topping_pieces(kind, seed, roast=0.0):
    """The nine pieces of one topping layer on the pizza (400 x 400 canvas), the same for the layer
    shown while topping, the topped pizza going into the oven and the baked one."""
    rnd = random.Random(seed)
    out = []
    for i in range(9):
        a = i / 9 * 2 * math.pi + rnd.uniform(-0.2, 0.2)
        r = rnd.uniform(40, 130) if i else 0
        out.append(topping_piece(kind, 200 + r * math.cos(a), 200 + r * math.sin(a), 1.4, rnd.uniform(0, 360), roast))
    return out


def topping_seed(kind):
    return list(TOPPINGS).index(kind) + 20


def topping_layer(kind):
    d = Svg(400, 400)
    d.add(topping_pieces(kind, topping_seed(kind)))
    return d


def topping_bowl(kind):
    d = Svg(240, 150)
    body = d.lin([(0, "#fff4d6"), (1, "#f0c98a")], 0, 0, 0, 1)
    d.add(ellipse(120, 46, 108, 28, "#e9d3a6", sw=SW))
    rnd = random.Random(len(kind))
    for i in range(6):
        d.add(topping_piece(kind, 56 + i * 26, 40 + rnd.uniform(-8, 6), 1.2, rnd.uniform(0, 360)))
    d.add(path("M12,46Q20,144 120,144Q220,144 228,46Q220,74 120,74Q20,74 12,46Z", body, sw=SW))
    return d


def pieces_in_a_row(size, seed, n, x0, dx, y, dy, scale):
    """A maker for `each_topping`: `n` pieces of a topping in a loose row from `x0`, `dx` apart,
    each up to `dy` off the height `y` and turned at random, drawn from the seed `seed` plus the
    length of the topping's name."""
    def make(kind):
        d = Svg(*size)
        rnd = random.Random(len(kind) + seed)
        for i in range(n):
            d.add(topping_piece(kind, x0 + i * dx, y + rnd.uniform(-dy, dy), scale, rnd.uniform(0, 360)))
        return d
    return make


each_topping({"topping_{}": topping_layer, "bowl_{}": topping_bowl,
              "handful_{}": pieces_in_a_row((140, 100), 7, 5, 30, 20, 50, 18, 1.3)})


@sprite("plate_tick", 120, 120)
def plate_tick(d):
    d.add(circle(60, 60, 52, "#5ccf6a", sw=SW))
    d.add(path("M34,62L54,82L88,40", "none", sw=12, stroke=WHITE))


# -- the oven ---------------------------------------------------------------------------------

def coil(y, x0, x1, col, sw):
    """A heating element across the oven from x0 to x1 at height y: a zigzag rod."""
    pts = []
    n = 10
    for i in range(n + 1):
        pts.append(f"{x0 + (x1 - x0) * i / n:.1f},{y + (8 if i % 2 else -8)}")
    return path("M" + "L".join(pts), "none", sw=sw, stroke=col)


@sprite("oven", 560, 520)
def oven(d):
    body = d.lin([(0, "#ff9a6b"), (1, "#d9583a")], 0, 0, 0, 1)
    inside = d.lin([(0, "#3a2a2a"), (1, "#5a3a2a")], 0, 0, 0, 1)
    d.add(rect(50, 490, 60, 26, 10, "#a33a22", sw=SW), rect(450, 490, 60, 26, 10, "#a33a22", sw=SW))
    d.add(rect(10, 30, 540, 470, 46, body, sw=SW))
    d.add(rect(10, 30, 540, 90, 40, "#ffd0b0", sw=SW))
    for x in (80, 160, 240):
        d.add(circle(x, 75, 22, "#fff4d6", sw=5))
        d.add(line(x, 75, x, 58, OUT, 5))
    d.add(rect(330, 58, 180, 34, 17, "#5a3a2a", sw=5))
    d.add(circle(360, 75, 9, "#ffe066", sw=3))
    d.add(path(heart_path(470, 76, 10), "#ff6b6b", sw=0))
    d.add(rect(60, 160, 440, 300, 30, "#3a2a2a", sw=SW))
    d.add(rect(80, 180, 400, 260, 22, inside, sw=0))
    d.add(coil(204, 110, 450, "#7a3a2a", 8), coil(414, 110, 450, "#7a3a2a", 8))
    d.add(line(96, 330, 464, 330, "#8e9aa8", 6))
    d.add(path("M30,140Q24,300 40,450", "none", sw=12, stroke=WHITE, opacity=0.3))


@sprite("oven_glow", 400, 260)
def oven_glow(d):
    """The inside of the oven while it bakes (laid over its dark inside): warm light and both
    heating elements glowing."""
    g = d.rad([(0, "#ffe066", 0.95), (0.6, "#ff8a2a", 0.6), (1, "#ff5a2a", 0)], 0.5, 0.6, 0.6)
    d.add(rect(0, 0, 400, 260, 22, g, sw=0))
    for y in (24, 234):
        d.add(coil(y, 30, 370, "#ff5a2a", 12), coil(y, 30, 370, "#ffd84a", 5))


@sprite("oven_door", 460, 320)
def oven_door(d):
    d.add(rect(10, 10, 440, 300, 30, "#ffb48a", sw=SW))
    d.add(rect(50, 50, 360, 200, 22, "#9fd8ff", sw=SW, opacity=0.55))
    d.add(rect(130, 270, 200, 24, 12, "#e9eef5", sw=5))
    d.add(path("M80,80L180,80", "none", sw=10, stroke=WHITE, opacity=0.6))


@sprite("oven_button", 160, 160)
def oven_button(d):
    d.add(circle(80, 80, 70, "#5ccf6a", sw=SW))
    d.add(poly([(62, 46), (62, 114), (118, 80)], WHITE, sw=5))


@sprite("oven_button_stop", 160, 160)
def oven_button_stop(d):
    d.add(circle(80, 80, 70, "#ff6b6b", sw=SW))
    d.add(rect(52, 52, 56, 56, 10, WHITE, sw=5))


@sprite("clock", 220, 220)
def clock(d):
    d.add(circle(110, 116, 96, WHITE, sw=SW))
    d.add(rect(90, 2, 40, 22, 8, "#ff6b6b", sw=5))
    for i in range(12):
        a = math.radians(i * 30)
        d.add(line(110 + 78 * math.sin(a), 116 - 78 * math.cos(a), 110 + 88 * math.sin(a),
                   116 - 88 * math.cos(a), OUT, 5))
    d.add(circle(110, 116, 9, OUT, sw=0))


@sprite("clock_hand", 220, 220)
def clock_hand(d):
    d.add(line(110, 110, 110, 40, "#ff6b6b", 9))


@sprite("cloth", 620, 300)
def cloth(d):
    d.add(path("M40,40L580,20L600,270L20,286Z", "#ffffff", sw=SW))
    for i in range(6):
        d.add(rect(40 + i * 92, 30, 46, 250, 0, "#ff6b6b", sw=0, opacity=0.55))
    d.add(path("M40,40L580,20L600,270L20,286Z", "none", sw=SW))


@sprite("pizza_raw", 400, 400)
def pizza_raw(d):
    d.add(at(dough_disc(d, True, True), 200, 200))


@sprite("pizza_topped", 400, 400)
def pizza_topped(d):
    """The raw pizza with every topping on it, as it goes into the oven."""
    pizza_raw(d)
    for kind in TOPPINGS:
        d.add(topping_pieces(kind, topping_seed(kind)))


def melted_cheese(d):
    """Cheese melted into one bubbling sheet over the sauce, browned here and there, with drips."""
    melt = d.rad([(0, "#fff3a8"), (0.6, CHEESE), (1, "#f5b941")], 0.45, 0.4, 0.6)
    out = [path(scallop_circle_path(0, 0, 132, 11, 10), melt, sw=3, stroke=darken(CHEESE, 0.3))]
    for a in range(0, 360, 45):
        x, y = 150 * math.cos(math.radians(a + 20)), 150 * math.sin(math.radians(a + 20))
        out.append(ellipse(x, y, 13, 9, CHEESE, sw=2, stroke=darken(CHEESE, 0.3)))
    rnd = random.Random(23)
    for _ in range(9):
        a, r = rnd.uniform(0, 2 * math.pi), 110 * math.sqrt(rnd.uniform(0, 1))
        out.append(ellipse(r * math.cos(a), r * math.sin(a), rnd.uniform(10, 18), rnd.uniform(6, 10), "#e89a36",
                           sw=0, opacity=0.55))
    for _ in range(12):
        a, r = rnd.uniform(0, 2 * math.pi), 120 * math.sqrt(rnd.uniform(0, 1))
        x, y, br = r * math.cos(a), r * math.sin(a), rnd.uniform(4, 8)
        out.append(circle(x, y, br, "#fff6c2", sw=1.5, stroke=darken(CHEESE, 0.2)))
    return out


@sprite("pizza_baked", 400, 400)
def pizza_baked(d):
    """The same pizza out of the oven: a golden crust with toasted spots, the cheese melted and
    bubbling, the toppings roasted a little, and the slices marked."""
    crust = d.rad([(0.72, "#ffd083"), (0.9, "#eaa24a"), (1, "#c97a2e")], 0.5, 0.5, 0.5)
    sauce = d.rad([(0, SAUCE), (1, darken(SAUCE, 0.15))], 0.5, 0.5, 0.5)
    items = [circle(0, 0, 190, crust, sw=SW), circle(0, 0, 160, sauce, sw=4, stroke=darken(SAUCE, 0.35))]
    rnd = random.Random(29)
    for _ in range(16):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(168, 182)
        items.append(ellipse(r * math.cos(a), r * math.sin(a), rnd.uniform(5, 9), rnd.uniform(3, 5), "#b5652a",
                             sw=0, opacity=0.6))
    items += melted_cheese(d)
    d.add(at(items, 200, 200))
    for kind in TOPPINGS:
        d.add(topping_pieces(kind, topping_seed(kind), roast=0.12))
    for a in range(30, 360, 60):
        x, y = 200 + 176 * math.cos(math.radians(a)), 200 + 176 * math.sin(math.radians(a))
        d.add(line(200, 200, round(x, 1), round(y, 1), darken("#eaa24a", 0.35), 3.5, opacity=0.55))
    d.add(shine(110, 90, 40, 14, 0.45, -35))


# -- the cutting board ------------------------------------------------------------------------

WHOLE = {
    "tomato": lambda: [circle(0, 6, 50, "#e8402c", sw=SW), path("M-16,-40Q0,-30 16,-40Q6,-52 0,-62Q-6,-52 -16,-40Z",
                                                               "#3fb54a", sw=5), shine(-18, -10, 12, 8, 0.5, -30)],
    "onion": lambda: [path("M0,-62Q-8,-40 -40,-20Q-60,10 -40,40Q0,64 40,40Q60,10 40,-20Q8,-40 0,-62Z", "#b57ad0", sw=SW),
                      path("M0,-50Q-4,0 0,50", "none", sw=4, stroke="#8e4fb0"), shine(-22, -4, 8, 16, 0.45)],
    "capsicum": lambda: [path("M-44,-20Q-50,50 -20,56Q0,44 20,56Q50,50 44,-20Q30,-40 0,-34Q-30,-40 -44,-20Z",
                              "#3fb54a", sw=SW),
                         rect(-8, -56, 16, 24, 6, "#2f8a3a", sw=5), shine(-24, -6, 8, 16, 0.45)],
    "mushroom": lambda: [rect(-18, 0, 36, 52, 12, "#f6e7d2", sw=SW),
                         path("M-60,10Q-60,-56 0,-56Q60,-56 60,10Z", "#c9a27a", sw=SW),
                         circle(-24, -24, 7, "#f6e7d2", sw=0), circle(14, -36, 6, "#f6e7d2", sw=0)],
}


def whole(kind):
    d = Svg(140, 140)
    d.add(at(WHOLE[kind](), 70, 76))
    return d


def piece(kind):
    col, inner = TOPPINGS[kind]
    d = Svg(60, 110)
    d.add(rect(6, 6, 48, 98, 16, col, sw=5))
    d.add(rect(14, 16, 32, 78, 10, inner, sw=0))
    return d


each_topping({"veg_{}": whole, "veg_{}_piece": piece,
              "slices_{}": pieces_in_a_row((180, 90), 3, 6, 30, 24, 46, 12, 1.2)})


@sprite("cut_dots", 20, 130)
def cut_dots(d):
    for y in range(10, 130, 22):
        d.add(rect(6, y, 8, 12, 4, WHITE, sw=2, stroke=OUT))


@sprite("plate", 240, 110)
def plate(d):
    d.add(ellipse(120, 58, 112, 44, "#e9eef5", sw=SW))
    d.add(ellipse(120, 54, 78, 28, WHITE, sw=4, stroke="#c9d3df"))


@sprite("veg_bowl", 400, 220)
def veg_bowl(d):
    body = d.lin([(0, "#ffe08a"), (1, "#f0a83a")], 0, 0, 0, 1)
    d.add(ellipse(200, 70, 186, 46, "#c77a1a", sw=SW))
    d.add(path("M14,70Q24,214 200,214Q376,214 386,70Q376,116 200,116Q24,116 14,70Z", body, sw=SW))
