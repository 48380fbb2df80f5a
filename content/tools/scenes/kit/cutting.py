"""The vegetable cutting board that the burger and pizza kitchens share: each vegetable is tapped in
the bowl, brought to the board, cut one knife tap a cut along its dotted lines and tapped onto its
plate. A kitchen is a member: its art, its clip and state names and its scripts, in a `Board`.

The bowl, the board, the knife and the plates live under "Stage", scaled by 0.01 with each of them
scaled back by 100, so that their local x are the numbers the cutting moves use (the bowl at -591,
the board at 148 and the knife at 844 once they are in); their contents are in world units.
"""

from dataclasses import dataclass
from typing import Callable

from .objects import event, hand_hint, obj, sprite, touch, track, tween

BOARD_X, BOARD_Y = 148, -110
KNIFE_X, KNIFE_Y = 844, 230
PIECE_W = 0.5


@dataclass
class Board:
    """A kitchen's member of the family."""
    clips: str  # the word in its clip names ("" or "Pizza")
    art: Callable  # (what, vegetable) -> sprite id; what is "whole", "piece", "slices", "dots", "bowl" or "board"
    bowl_scripts: Callable  # (v) -> the scripts of the v-th vegetable in the bowl
    handler: Callable  # () -> the animation-event handler script on the board's objects
    cut_state: Callable  # (vegetable, title, k) -> the board's animator state of cut k
    knife_events: Callable  # (vegetable row, k) -> the events where the knife lands on cut k
    plate: Callable  # (scene, v, vegetable row) -> the v-th vegetable's plate
    board_out: float  # the board's x before it slides in
    first_plate: tuple  # the first plate's place (stage units), under which the plating hint waits


def piece_x(cuts, j):
    return round((j - cuts / 2) * PIECE_W, 3)


def dot_x(cuts, k):
    return round((piece_x(cuts, k) + piece_x(cuts, k + 1)) / 2, 3)


def board_pieces(scene, board, stage, rows):
    """The bowl's vegetables, the board's cut vegetables and resting knives, the plates, the knife's
    animator states, the controller's per-vegetable fields and the knife script's state lists. A row is
    (name, cuts, knife state prefix, cut-landing handler, cut-finished handler, the controller's list
    name, its animation list name, ...)."""
    p = board.clips
    idle = scene.clip(f"{p}KnifeIdle", 0.1, [track("", "pos", [[0, [KNIFE_X, KNIFE_Y]]]), track("", "rot", [[0, -80]])])
    knife_states = {"tomKnifeIdle": idle}
    bowl_children, board_children, plates, fields, knife_fields = [], [], [], {}, {}
    for v, row in enumerate(rows):
        name, cuts, prefix, lands, finishes, list_name, anim_name = row[:7]
        title = name.capitalize()
        to_board = scene.clip(f"{title}{p}ToBoard", 0.45,
                              [track("", "pos", [[0, [-1.2 + 0.8 * v, 0.85]], [0.45, [-0.4 + 0.4 * v, 2.6]]]),
                               track("", "scale", [[0, [0.9, 0.9]], [0.45, [0, 0]]])],
                              [event(0.45, "OnDoted")])
        # Tapped in turn from the left: each lies over the ones after it, so the one to tap next is
        # never under another.
        bowl_children.append(obj(
            f"Bowl{title}", [-1.2 + 0.8 * v, 0.85], tag="ForBurger", scale=[0.9, 0.9],
            sprite=sprite(board.art("whole", name), 2 + len(rows) - v), touch=touch([1.4, 1.4], enabled=v == 0),
            animator={"states": {"ToBoard": to_board}, "default": "ToBoard", "enabled": False},
            tweens=[tween("Hop", "scale", [1.0, 1.0], 0.4, loops=-1, loopKind="backAndForth", ease="InOutSine",
                          autoPlay=v == 0)],
            scripts=board.bowl_scripts(v)))
        # On the board: pieces with dotted lines between them; cut k pushes piece k aside and takes
        # its line away.
        pieces = [obj(f"P{j}", [piece_x(cuts, j), 0], sprite=sprite(board.art("piece", name), 4))
                  for j in range(cuts + 1)]
        dots = [obj(f"D{k}", [dot_x(cuts, k), 0], sprite=sprite(board.art("dots", name), 5)) for k in range(cuts)]
        cut_states = {}
        for k in range(cuts):
            x = piece_x(cuts, k)
            cut_states[board.cut_state(name, title, k)] = scene.clip(
                f"{title}{p}Cut{k + 1}", 0.45,
                [track(f"P{k}", "pos", [[0, [x, 0]], [0.3, [x - 0.22, -0.04]]]),
                 track(f"P{k}", "rot", [[0, 0], [0.3, 9]]),
                 track(f"D{k}", "active", [[0, 1], [0.05, 0]])],
                [event(0.45, finishes)])
        board_children.append(obj(f"Board{title}", [0, 0.35], active=False, children=pieces + dots,
                                  animator={"states": cut_states, "enabled": False}, scripts=[board.handler()]))
        knives = []
        for k in range(cuts):
            board_children.append(obj(f"{title}Knife{k}", [dot_x(cuts, k) + 0.2, 1.35], active=False, rot=-80,
                                      sprite=sprite("tools/knife_1", 9)))
            knives.append(f"{stage}/MatBoard/{title}Knife{k}")
            cut_x = round(BOARD_X + 100 * (dot_x(cuts, k) + 0.2), 1)
            knife_states[f"{prefix}{k + 1}"] = scene.clip(
                f"{p}Knife_{title}{k + 1}", 0.3,
                [track("", "pos", [[0, [KNIFE_X, KNIFE_Y]], [0.3, [cut_x, 10]]]), track("", "rot", [[0, -80], [0.3, -80]])],
                board.knife_events(row, k))
        plates.append(board.plate(scene, v, row))
        fields[f"{list_name}Knifes"] = knives
        fields[f"{list_name}DotsParticlPos"] = [f"{stage}/MatBoard/Board{title}/D{k}" for k in range(cuts)]
        fields[f"{anim_name}Anims"] = list(cut_states)
        knife_fields[f"{list_name}KnifesAnim"] = [f"{prefix}{k + 1}" for k in range(cuts)]
    return bowl_children, board_children, plates, knife_states, fields, knife_fields


def stage(board, bowl_children, board_children, knife, plates):
    """The stage: the bowl and its hint, the board, the knife, the plates and the plating hint."""
    return obj("Stage", scale=[0.01, 0.01], children=[
        obj("Bowl", [-591, 40], scale=[100, 100], sprite=sprite(board.art("bowl", None), 2), children=bowl_children),
        # The first vegetable (the only one to be tapped at first) tapped from below, the hand on
        # the bowl under it.
        hand_hint("BowlHint", [-700, 85], 40, scale=80, active=None, seconds=0.5, bob=25),
        obj("MatBoard", [board.board_out, BOARD_Y], scale=[100, 100], sprite=sprite(board.art("board", None), 2),
            children=board_children),
        knife,
        *plates,
        # The plating hint waits at the first plate, its hand tapping the plate from below; the
        # board moves it along to the plate to be tapped (the hand bobs inside it).
        obj("BoardHand", list(board.first_plate), active=False, children=[
            hand_hint("Hand", [15, -30], 40, scale=65, active=None, bob=20, seconds=0.5)]),
    ])


def knife_hint():
    """The knife's tap hint (its child "Tap"): a hand tapping the knife's lower end from the lower
    left, as the knife waits at the right edge of the screen. The knife stands turned by -80
    degrees: the hand's place and turn are in its units."""
    return hand_hint("Tap", [0.727, -0.484], 40, rot=50)


def stage_fields(stage_path, names):
    """The controller's fields for the stage's objects, vegetables in board order."""
    return {
        "MatBoard": f"{stage_path}/MatBoard", "Knife": f"{stage_path}/Knife", "Bowl": f"{stage_path}/Bowl",
        "BoardHand": f"{stage_path}/BoardHand",
        "BowlVegatbles": [f"{stage_path}/Bowl/Bowl{n}" for n in names],
        "DotedVegatbles": [f"{stage_path}/MatBoard/Board{n}" for n in names],
        "AllPlates": [f"{stage_path}/Plate{n}" for n in names],
    }
