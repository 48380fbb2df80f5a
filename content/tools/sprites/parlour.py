"""The cone machine's parts, the decoration popups' buttons and the wire puzzle's cables
(world sprites, 100 px per unit), under content/sprites/parlour/."""
from kit import (Sheet, dots, card, OUT, SW, WHITE, circle, ellipse, rect, path, line, shine,
                 lighten, darken, round_star_path, heart_path)
from icecream import WIRES, frost_over, swirl

SHEET = Sheet("parlour/")
SPRITES, sprite, register = SHEET.sprites, SHEET.sprite, SHEET.register


# The six fruits in fruit order (fruit number n at entry n - 1) and their cream colour.
FRUITS = [("strawberry", "#ff7fa0"), ("mango", "#ffbf3f"), ("banana", "#ffe680"),
          ("orange", "#ff9b3d"), ("watermelon", "#ff6b7a"), ("apple", "#a8e06a")]

# -- the cone machine's parts ----------------------------------------------------------------


def round_button(d, col, glyph):
    fill = d.rad([(0, lighten(col, 0.45)), (1, col)], 0.4, 0.35, 0.7)
    out = [circle(50, 54, 42, darken(col, 0.35), sw=0), circle(50, 48, 42, fill, sw=SW)]
    out += glyph
    out.append(shine(34, 30, 11, 6, 0.6, -30))
    return out


@sprite("machine_on", 100, 100)
def machine_on(d):
    d.add(round_button(d, "#4cd36a", [
        path("M36,34A20,20 0 1 0 64,34", "none", sw=8, stroke=WHITE),
        line(50, 26, 50, 48, WHITE, 8)]))


@sprite("machine_off", 100, 100)
def machine_off(d):
    d.add(round_button(d, "#ff4d5e", [rect(32, 30, 36, 36, 8, WHITE, sw=0)]))


@sprite("flavour_button", 100, 100)
def flavour_button(d):
    d.add(circle(50, 54, 42, "#7a4fd0", sw=0))
    # four quarters, clockwise from the top
    for (x0, y0, x1, y1), col in zip([(50, 6, 92, 48), (92, 48, 50, 90), (50, 90, 8, 48), (8, 48, 50, 6)],
                                     ["#ff7fa0", "#ffd23f", "#5ccf6a", "#3fa9f5"]):
        d.add(path(f"M50,48L{x0},{y0}A42,42 0 0 1 {x1},{y1}Z", col, sw=0))
    d.add(circle(50, 48, 42, "none", sw=SW))
    d.add(path(heart_path(50, 50, 1.1), WHITE, sw=4))
    d.add(shine(32, 28, 10, 6, 0.6, -30))


def lever(d, down):
    metal = d.lin([(0, "#f7f9fc"), (1, "#aab5c3")], 0, 0, 1, 0)
    out = [rect(30, 150, 60, 40, 14, "#c3ccd8", sw=SW)]
    if down:
        out += [path("M60,160L60,230", "none", sw=26, stroke=OUT), path("M60,160L60,230", "none", sw=13, stroke=metal),
                circle(60, 236, 24, "#ff4d5e", sw=SW), shine(52, 228, 7, 4, 0.7)]
    else:
        out += [path("M60,160L60,40", "none", sw=26, stroke=OUT), path("M60,160L60,40", "none", sw=13, stroke=metal),
                circle(60, 34, 24, "#ff4d5e", sw=SW), shine(52, 26, 7, 4, 0.7)]
    return out


SHEET.each("handle_{}", 120, 270, {"up": False, "down": True}, lambda d, down: d.add(lever(d, down)))


@sprite("cover", 300, 90)
def cover(d):
    fill = d.lin([(0, "#ffd0e2"), (1, "#ff8fbf")], 0, 0, 0, 1)
    d.add(path("M20,80Q20,20 150,14Q280,20 280,80Z", fill, sw=SW))
    d.add(rect(124, 4, 52, 20, 10, "#ff5c8a", sw=SW - 1))
    d.add(path("M50,60Q90,34 150,30", "none", sw=7, stroke=WHITE, opacity=0.6))


@sprite("opening", 300, 160)
def opening(d):
    """The glowing mouth of the machine where the bowl and the sugar go."""
    glow = d.rad([(0, "#fffbe0", 0.95), (0.7, "#ffe27a", 0.55), (1, "#ffe27a", 0)])
    d.add(ellipse(150, 80, 148, 78, glow, sw=0))


def rack(d, fruit_col):
    out = [rect(10, 30, 220, 60, 22, "#ffffff", sw=SW)]
    for i in range(3):
        x = 50 + i * 70
        out.append(circle(x, 52, 22, fruit_col, sw=5))
        out.append(shine(x - 7, 45, 6, 4, 0.6))
    out.append(rect(20, 76, 200, 8, 4, darken("#ffffff", 0.1), sw=0))
    return out


def cream_cup(d, col):
    """The cream as it shows in the machine's window: a swirl in a glass cup."""
    out = [rect(20, 90, 160, 90, 26, "#e9f6ff", sw=SW)]
    out += [f'<g transform="translate(10 0) scale(0.9)">'] + swirl(d, col, None) + ["</g>"]
    return out


def batter(d, col):
    """A puddle of batter in the fruit's colour."""
    fill = d.rad([(0, lighten(col, 0.4)), (1, col)], 0.45, 0.35, 0.7)
    d.add(ellipse(150, 96, 118, 40, fill, sw=SW - 1))
    d.add(path("M80,90Q120,76 170,84", "none", sw=7, stroke=WHITE, opacity=0.55))


FRUIT_COLOURS = dict(FRUITS)
SHEET.each("rack_{}", 240, 110, FRUIT_COLOURS, lambda d, col: d.add(rack(d, col)))
SHEET.each("cream_{}", 200, 180, FRUIT_COLOURS, lambda d, col: d.add(swirl(d, col, None)))
SHEET.each("cup_{}", 200, 190, FRUIT_COLOURS, lambda d, col: d.add(cream_cup(d, col)))
SHEET.each("batter_{}", 300, 200, FRUIT_COLOURS, batter)


def frozen_batter(d, col):
    """The batter as it comes out of the freezer, frosted over."""
    batter(d, col)
    d.add(*frost_over(d, 150, 96, 118, 40))


SHEET.each("frozen_batter_{}", 300, 200, FRUIT_COLOURS, frozen_batter)


@sprite("cone_cream", 200, 180)
def cone_cream(d):
    """The ice cream that fills the cone, drawn light so that a tint colours it."""
    d.add(swirl(d, "#ffffff", None))


# -- picker popups and buttons -----------------------------------------------------------------

@sprite("slot", 140, 140)
def slot(d):
    d.add(rect(8, 12, 124, 124, 30, "#e6d2ff", sw=0))
    d.add(rect(8, 6, 124, 124, 30, "#ffffff", sw=SW))
    d.add(rect(22, 16, 60, 10, 5, "#f3ecff", sw=0))


@sprite("slot_selected", 140, 140)
def slot_selected(d):
    d.add(card(d, 8, 6, 124, 124, 30, "#fff6b0", "#ffd23f", "#e0a800", drop=6))
    d.add(path(round_star_path(118, 22, 16, 7), "#ffffff", sw=4))


@sprite("board", 900, 420)
def board(d):
    """The picker popups' background board."""
    d.add(card(d, 14, 10, 872, 390, 60, "#fff4fb", "#ffd6ec", "#e58fb8"))
    d.add(dots(9, 70, 95, 30, 14, ["#ff7fa0", "#ffd23f", "#7fd4ff"], 0.8))


@sprite("mascot", 200, 300)
def mascot(d):
    """A cheerful cone friend who slides in beside the pickers."""
    cone = d.lin([(0, "#f8c47a"), (1, "#e0953e")], 0, 0, 1, 0)
    d.add(path("M30,130L170,130L100,292Z", cone, sw=SW))
    for k in range(1, 4):
        d.add(line(30 + k * 30, 132, 86 + k * 4, 262, "#c07a30", 5))
        d.add(line(170 - k * 30, 132, 114 - k * 4, 262, "#c07a30", 5))
    d.add(['<g transform="translate(0 -50)">'] + swirl(d, "#ff9fc0", None) + ["</g>"])
    # the face sits on the cone
    d.add(circle(78, 168, 11, OUT, sw=0), circle(122, 168, 11, OUT, sw=0))
    d.add(circle(82, 164, 4, WHITE, sw=0), circle(126, 164, 4, WHITE, sw=0))
    d.add(path("M84,190Q100,206 116,190", "none", sw=6))
    d.add(ellipse(62, 190, 10, 6, "#ff5c8a", sw=0, opacity=0.6), ellipse(138, 190, 10, 6, "#ff5c8a", sw=0, opacity=0.6))


# -- the wire puzzle ---------------------------------------------------------------------------

def cable(d, col):
    d.add(path("M10,30L590,30", "none", sw=28, stroke=OUT))
    d.add(path("M10,30L590,30", "none", sw=15, stroke=col))
    d.add(path("M20,25L580,25", "none", sw=4, stroke=WHITE, opacity=0.5))


SHEET.each("cable_{}", 600, 60, WIRES, cable)


@sprite("wire_board", 1000, 700)
def wire_board(d):
    d.add(card(d, 10, 10, 980, 670, 70, "#6b7a99", "#4b5673", "#2e3447", drop=10))
    d.add(rect(60, 60, 880, 570, 40, "#3c455e", sw=0, opacity=0.6))
    for (x, y) in [(50, 50), (950, 50), (50, 640), (950, 640)]:
        d.add(circle(x, y, 14, "#c3ccd8", sw=4), line(x - 7, y, x + 7, y, OUT, 4))


# -- sugar and batter ----------------------------------------------------------------------------

@sprite("sugar_cube", 50, 50)
def sugar_cube(d):
    d.add(rect(6, 10, 38, 36, 8, "#e3e9f2", sw=0))
    d.add(rect(6, 5, 38, 36, 8, WHITE, sw=4))
    d.add(rect(12, 10, 12, 6, 3, "#ffffff", sw=0, opacity=0.9))


@sprite("pack_top", 150, 40)
def pack_top(d):
    """The strip the scissors cut off the top of the sugar pack."""
    d.add(rect(6, 6, 138, 28, 10, "#7fc8ff", sw=SW - 1))
    for x in range(16, 136, 16):
        d.add(line(x, 20, x + 8, 20, WHITE, 3, opacity=0.7))


@sprite("stream", 50, 220)
def stream(d):
    """Batter pouring from the bowl, drawn light so that a tint colours it."""
    d.add(path("M12,0Q8,110 16,200Q25,220 34,200Q42,110 38,0Z", "#fff4e0", sw=5))
    d.add(path("M20,10Q18,100 22,180", "none", sw=5, stroke=WHITE, opacity=0.7))


@sprite("panel_tall", 480, 620)
def panel_tall(d):
    """The topping popups' background."""
    d.add(card(d, 12, 10, 456, 590, 56, "#fffdf2", "#ffe9b8", "#e0b25a"))
    d.add(dots(5, 70, 85, 34, 13, ["#ff7fa0", "#7fd4ff", "#ffd23f"], 0.85))
