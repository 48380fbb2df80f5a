"""The wire-connection puzzle screen of the ice cream kitchen.

A board pops up with four loose cables on the left and four sockets on the right, the colours
crossed so that each pair takes a little looking. Dragging a cable onto its socket (or a socket
onto its cable) joins them: both loose ends go and the finished wire shows, plugged in. When
all four are joined a burst plays and Next shows; Next scales the board off, and at the end of
that tween the puzzle closes and the cone machine screen comes in.

`puzzle` builds the screen for any member of the puzzle (the ice cream shop builds its two copies
with it): the member's class names, the operation its Next button calls and what follows the
board's "ScaleOff".
"""

import math

import kit

ROOT = "WireConnectionMode"
BOARD = "WirePopup"

# End k: (x, y) on the board and its colour. Ends 0-3 on the left, 4-7 on the right; wire n joins
# ends (0, 5), (1, 6), (2, 7), (3, 4), so each wire keeps one colour across the board.
LEFT_X, RIGHT_X = -3.3, 3.4
ROWS = [2.0, 0.75, -0.5, -1.75]
ENDS = [
    (LEFT_X, ROWS[0], "red"),
    (LEFT_X, ROWS[1], "blue"),
    (LEFT_X, ROWS[2], "green"),
    (LEFT_X, ROWS[3], "yellow"),
    (RIGHT_X, ROWS[0], "yellow"),
    (RIGHT_X, ROWS[1], "red"),
    (RIGHT_X, ROWS[2], "blue"),
    (RIGHT_X, ROWS[3], "green"),
]
PAIRS = [(0, 5), (1, 6), (2, 7), (3, 4)]


def _end(drag_class, k):
    x, y, col = ENDS[k]
    left = k < 4
    held = kit.obj(
        "Held",
        active=False,
        comment="shown while the end is held",
        scale=[0.45, 0.45],
        sprite=kit.sprite("icecream/glow", 13, color=[1, 1, 0.8, 0.9]),
    )
    return kit.obj(
        f"End{k}",
        pos=[x, y],
        comment="loose cable" if left else "socket",
        sprite=kit.sprite(f"icecream/wire_{col}" if left else f"icecream/plug_{col}", 15),
        scale=[1.1, 1.1] if left else [0.8, 0.8],
        # As large as the rows allow (1.25 apart), so a small finger finds each end.
        touch=kit.touch([1.4, 1.1] if left else [1.5, 1.5]),
        scripts=[kit.script(drag_class)],
        children=[held],
    )


def _zone(k):
    x, y, col = ENDS[k]
    return kit.obj(
        f"Zone{k}",
        pos=[x, y],
        comment=f"drop zone of end {k}: its partner lands here",
        scale=[1.3, 1.3],
        # The sockets' zones show as faint sockets; the cables' zones are not drawn.
        sprite=kit.sprite(f"icecream/plug_{col}", 11, color=[1, 1, 1, 0.18 if k >= 4 else 0]),
    )


def _wire(n):
    a, b = PAIRS[n]
    (ax, ay, col), (bx, by, _) = ENDS[a], ENDS[b]
    x0, x1 = ax + 0.6, bx - 0.35
    length = math.hypot(x1 - x0, by - ay)
    angle = math.degrees(math.atan2(by - ay, x1 - x0))
    return kit.obj(
        f"Wire{n + 1}",
        active=False,
        comment=f"wire {n + 1} joined: the cable runs from its plug into its socket",
        children=[
            kit.obj(
                "Cable",
                pos=[round((x0 + x1) / 2, 3), round((ay + by) / 2, 3)],
                rot=round(angle, 2),
                scale=[round(length / 6, 3), 1],
                sprite=kit.sprite(f"parlour/cable_{col}", 12),
            ),
            kit.obj("Plug", pos=[ax, ay], scale=[1.1, 1.1], sprite=kit.sprite(f"icecream/wire_{col}", 14)),
            kit.obj("Socket", pos=[bx, by], scale=[0.8, 0.8], sprite=kit.sprite(f"icecream/plug_{col}", 14)),
        ],
    )


def puzzle(root, classes, next_op, after_scale_off, comment):
    """The puzzle screen `root` (inactive) of the member whose puzzle, drag and flags classes are
    `classes`; its Next button calls `next_op`, and `after_scale_off` runs when the board has
    scaled off."""
    puzzle_class, drag_class, flags_class = classes
    ends = [_end(drag_class, k) for k in range(8)]
    zones = [_zone(k) for k in range(8)]
    wires = [_wire(n) for n in range(4)]
    next_button = kit.obj(
        "NextButton",
        active=False,
        pos=[0, -3.0],
        scale=[0.6, 0.6],
        sprite=kit.sprite("ui/btn_next", 20),
        touch=kit.touch([2, 2]) | {"onTap": [kit.call(root, next_op)]},
        tweens=[
            kit.tween("Pulse", "scale", [0.7, 0.7], 0.5, loops=-1, loopKind="backAndForth", ease="InOutSine",
                      autoPlay=True)
        ],
    )
    # From under the yellow cable to under the yellow socket, the hand slanting in from the lower
    # left: the rows above the cable and below the socket are full, and nothing lies beside them
    # on that side.
    hand = kit.hand_hint("HandIndication", [LEFT_X + 0.45, ROWS[3] - 0.5], 25, scale=0.6, active=None,
                         comment="shows the first drag, from the yellow cable to the yellow socket",
                         to=[RIGHT_X - 0.55, ROWS[0] - 0.35], seconds=1.4, rot=-30)
    board = kit.obj(
        BOARD,
        comment="the popup frame; the ends, zones and wires sit on it and scale with it",
        scale=[0, 0],
        sprite=kit.sprite("parlour/wire_board", 10),
        tweens=[
            kit.tween("ScaleOn", "scale", [1, 1], 0.5, ease="OutBack", **{"from": [0, 0]}),
            kit.tween(
                "ScaleOff",
                "scale",
                [0, 0],
                0.4,
                ease="InBack",
                onComplete=after_scale_off,
            ),
        ],
        children=zones + wires + ends + [next_button, hand],
    )
    sounds = [
        kit.obj("Snap", audio={"clip": "click"}),
        kit.obj("DragSound", audio={"clip": "slide", "loop": True}),
    ]
    burst = kit.obj(
        "Burst",
        particles={"sprite": "icecream/sparkle", "burst": 40, "duration": 0.8, "speed": 4, "life": 1.2,
                   "size": 0.4, "spread": 360},
    )
    fields = {
        "WirePopup": f"./{BOARD}",
        "Items": [f"./{BOARD}/End{k}" for k in range(8)],
        "DragItems_Name": [f"End{k}" for k in range(8)],
        "DragItem_TargetOjects": [f"./{BOARD}/Zone{k}" for k in range(8)],
        "CurrentDragItem_Pivot": "./Pivot",
        "Wires": [f"./{BOARD}/Wire{n + 1}" for n in range(4)],
        "Sounds": ["./Sounds/Snap", "./Sounds/DragSound"],
        "Particles": ["./Burst"],
        "NextButton": f"./{BOARD}/NextButton",
        "HandIndication": f"./{BOARD}/HandIndication",
    }
    return kit.screen(
        root, puzzle_class, fields,
        comment=comment,
        children=[
            kit.obj(flags_class, scripts=[kit.script(flags_class)]),
            kit.obj("Pivot", comment="remembers where the held end was picked up"),
            kit.obj("Sounds", children=sounds),
            burst,
            board,
        ],
    )


def build(ctx):
    root = puzzle(ROOT, ("WireConnection_IceCreamMaking", "WireDrag_IceCreamMaking", "WireManager_IceCreamMaking"),
                  "NextButton_WireConnection_IceCreamMaking",
                  [kit.call(ROOT, "NextButton_WireConnection"), kit.set_active("PouringMode", True)],
                  "wire-connection puzzle; the freezing screen's loading bar shows it")
    return {"objects": [root], "ui": []}
