"""Props of the ice cream kitchen's first steps: fruit racks, picker frames, batter in each fruit
colour, the freezer's On and Off buttons, a salt shaker and the chef who waits by the freezer."""
from kit import (Sheet, OUT, SW, WHITE, Svg, circle, ellipse, rect, path, line, shine, lighten, darken,
                 round_star_path)

SHEET = Sheet("icecream/")
SPRITES, sprite, register = SHEET.sprites, SHEET.sprite, SHEET.register

# Batter colours in fruit order (1 strawberry, 2 mango, 3 banana, 4 orange, 5 watermelon, 6 apple).
BATTER = ["#ff9fb6", "#ffc94d", "#fff0a0", "#ffb35c", "#ff7a8a", "#c8ef8a"]



@sprite("fruit_rack", 260, 820)
def fruit_rack(d):
    wood = d.lin([(0, "#ffcf8f"), (1, "#e9a25d")], 0, 0, 1, 0)
    d.add(rect(20, 10, 220, 800, 30, wood, sw=SW))
    d.add(rect(44, 34, 172, 752, 20, "#fff1dc", sw=SW - 2))
    for y in (280, 540):
        d.add(rect(30, y, 200, 26, 12, darken("#e9a25d", 0.1), sw=SW - 2))
    for y in (270, 530, 780):
        d.add(ellipse(130, y - 8, 70, 10, "#000000", sw=0, opacity=0.08))
    d.add(rect(52, 44, 14, 720, 7, WHITE, sw=0, opacity=0.5))


def frame(d, selected):
    fill = d.lin([(0, "#fffdf6"), (1, "#ffe7c2")], 0, 0, 0, 1)
    ring = "#ffb21f" if selected else OUT
    out = [rect(10, 10, 140, 140, 34, fill, sw=SW + (5 if selected else 0), stroke=ring),
           rect(24, 22, 112, 14, 7, WHITE, sw=0, opacity=0.7)]
    if selected:
        out.append(path(round_star_path(132, 28, 22, 10), "#ffd23f", sw=4))
    return out


SHEET.each("icon_frame{}", 160, 160, {"": False, "_selected": True}, lambda d, selected: d.add(frame(d, selected)))


def batter(col):
    def draw():
        d = Svg(260, 90)
        fill = d.rad([(0, lighten(col, 0.45)), (0.8, col), (1, darken(col, 0.08))], 0.45, 0.4, 0.6)
        d.add(ellipse(130, 45, 118, 34, fill, sw=4, stroke=darken(col, 0.15)))
        d.add(path("M60,44Q96,22 150,30Q184,34 206,46", "none", sw=8, stroke=lighten(col, 0.6), opacity=0.8))
        for x, y in ((80, 52), (120, 60), (168, 54), (196, 42), (104, 38)):
            d.add(circle(x, y, 6, darken(col, 0.2), sw=0, opacity=0.7))
        return d
    return draw


for _i, _c in enumerate(BATTER, start=1):
    register(f"batter_{_i}", batter(_c))


def power_button(col):
    def draw():
        d = Svg(120, 120)
        face = d.rad([(0, lighten(col, 0.4)), (1, col)], 0.4, 0.35, 0.7)
        d.add(circle(60, 64, 50, darken(col, 0.3), sw=SW))
        d.add(circle(60, 58, 50, face, sw=SW))
        d.add(path("M42,42A26,26 0 1 0 78,42", "none", sw=9, stroke=WHITE))
        d.add(line(60, 30, 60, 58, WHITE, 9))
        d.add(shine(40, 30, 14, 6, 0.6, -30))
        return d
    return draw


register("button_on", power_button("#4cc94f"))
register("button_off", power_button("#ff5a5f"))


@sprite("salt", 100, 160)
def salt(d):
    glass = d.lin([(0, "#ffffff"), (1, "#dfe9f2")], 0, 0, 1, 0)
    d.add(rect(16, 44, 68, 106, 20, glass, sw=SW))
    d.add(rect(22, 84, 56, 60, 14, "#f5f8fb", sw=0))
    d.add(path("M20,48Q20,16 50,14Q80,16 80,48Z", "#c3ccd8", sw=SW))
    for x in (38, 50, 62):
        d.add(circle(x, 30, 3.5, OUT, sw=0))
    d.add(rect(26, 56, 8, 70, 4, WHITE, sw=0, opacity=0.8))


@sprite("chef", 240, 420)
def chef(d):
    skin = "#ffd9b8"
    d.add(rect(58, 200, 124, 170, 50, "#ffffff", sw=SW))             # coat
    d.add(rect(88, 240, 64, 120, 20, "#ff8fb1", sw=SW - 2))          # apron
    d.add(rect(70, 364, 40, 46, 16, "#6b4a3a", sw=SW))               # legs
    d.add(rect(130, 364, 40, 46, 16, "#6b4a3a", sw=SW))
    d.add(rect(30, 214, 40, 110, 20, "#ffffff", sw=SW, transform="rotate(14 50 214)"))
    d.add(rect(170, 214, 40, 110, 20, "#ffffff", sw=SW, transform="rotate(-14 190 214)"))
    d.add(circle(120, 140, 62, skin, sw=SW))                          # head
    d.add(circle(98, 136, 8, OUT, sw=0), circle(142, 136, 8, OUT, sw=0))
    d.add(path("M98,166Q120,186 142,166", "none", sw=6))
    d.add(circle(84, 160, 10, "#ff9aa8", sw=0, opacity=0.7), circle(156, 160, 10, "#ff9aa8", sw=0, opacity=0.7))
    hat = "M64,92Q40,40 80,30Q96,0 120,10Q144,0 160,30Q200,40 176,92Z"
    d.add(path(hat, "#ffffff", sw=SW))
    d.add(rect(70, 80, 100, 22, 10, "#f3f3f3", sw=SW - 1))
