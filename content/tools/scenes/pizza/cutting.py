"""Modes 3 and 4: the knife choice, then the toppings cut on the board: tomato, onion, capsicum
and mushroom, each tapped in the bowl, brought to the board, cut one knife tap a cut along its
dotted lines (the mushroom takes one) and tapped onto its plate.

The bowl, the board, the knife and the plates live under "Stage", scaled by 0.01 with each of
them scaled back by 100, so that their local x are the numbers the cutting moves use (the bowl
at -591 and out at -1981, the board at 148, 300 and out at 2209, the knife at 844 and out at
2000); their contents are in world units. The plates' taps play a state of the mode's own
animator, whose clips call the plating handler and then the next cycle (or the end, after which
Next shows).
"""

import kit
from kit import bob, event, obj, script, sprite, touch, track, tween
from .common import hint

ROOT = "VegetableCutting"
STAGE = f"{ROOT}/Stage"
HANDLER = "AnimationsCompleted_VegetableCutting_PMM"

# Board order: (kind, cuts, knife state prefix, cut-landing handler, cut-finished handler, the
# controller's list names, the knife's particle handler).
TOPPINGS = [
    ("tomato", 3, "tomKnife", "OnTomatoKnife", "KnifeON", "Tomato", "Tomota", "PlayCutParticle"),
    ("onion", 4, "oniKnife", "OnOnionKnife", "KnifeONOnion", "Onion", "Onion", "PlayCutParticle"),
    ("capsicum", 3, "capKnife", "OnCapsicumKnifePizza", "KnifeONCapsicum", "Capsicum", "Capsicum",
     "PlayCutParticlePizza"),
    ("mushroom", 1, "musKnife", "OnMashromChuri", "KnifeONMashroom", "Cocumber", "Cocumber", "PlayCutParticle2"),
]
BOARD_X, BOARD_Y = 148, -110
KNIFE_X, KNIFE_Y = 844, 230
PIECE_W = 0.5
PLATE_X = [-780, -560, -340, -120]
PLATE_Y = -300  # clear of a bottom banner


def piece_x(cuts, j):
    return round((j - cuts / 2) * PIECE_W, 3)


def dot_x(cuts, k):
    return round((piece_x(cuts, k) + piece_x(cuts, k + 1)) / 2, 3)


def selection():
    knives = {"KnifeOBJ": f"{STAGE}/Knife", "KnifeSprites": [f"tools/knife_{n}" for n in (1, 2, 3)],
              "ALL_KnifeOBJs": [f"{STAGE}/MatBoard/{t.capitalize()}Knife{k}" for t, cuts, *_ in TOPPINGS
                                for k in range(cuts)]}
    return kit.row_selection_screen(
        "KnifeSelection", "KnifeSelection_PizzaMakingMode", [f"tools/knife_{n}" for n in (1, 2, 3)], ROOT,
        False, "Pick a knife", extra_fields=knives,
        effects="Canvas/SelectionEffects")


def build(scene):
    idle = scene.clip("PizzaKnifeIdle", 0.1, [track("", "pos", [[0, [KNIFE_X, KNIFE_Y]]]), track("", "rot", [[0, -80]])])
    knife_states = {"tomKnifeIdle": idle}
    bowl_children, board_children, plates, fields, knife_fields = [], [], [], {}, {}
    take_states = {}
    for v, (name, cuts, prefix, lands, finishes, list_name, anim_name, burst) in enumerate(TOPPINGS):
        title = name.capitalize()
        mushroom = name == "mushroom"
        to_board = scene.clip(f"{title}PizzaToBoard", 0.45,
                              [track("", "pos", [[0, [-1.2 + 0.8 * v, 0.85]], [0.45, [-0.4 + 0.4 * v, 2.6]]]),
                               track("", "scale", [[0, [0.9, 0.9]], [0.45, [0, 0]]])],
                              [event(0.45, "OnDoted")])
        bowl_children.append(obj(
            f"Bowl{title}", [-1.2 + 0.8 * v, 0.85], tag="ForBurger", scale=[0.9, 0.9],
            sprite=sprite(f"pizza/veg_{name}", 3 + v), touch=touch([1.4, 1.4], enabled=v == 0),
            animator={"states": {"ToBoard": to_board}, "default": "ToBoard", "enabled": False},
            tweens=[tween("Hop", "scale", [1.0, 1.0], 0.4, loops=-1, loopKind="backAndForth", ease="InOutSine",
                          autoPlay=v == 0)],
            scripts=[script("PlayAnimationsVegetables_VegetableCutting_PMM", Animobject=".",
                            indicator=f"{STAGE}/BowlHint", haveObj=v == 0),
                     script(HANDLER)]))
        # On the board: pieces with dotted lines between them; cut k pushes piece k aside and takes
        # its line away. The mushroom's guide (its one line) is its child 2.
        pieces = [obj(f"P{j}", [piece_x(cuts, j), 0], sprite=sprite(f"pizza/veg_{name}_piece", 4))
                  for j in range(cuts + 1)]
        dots = [obj(f"D{k}", [dot_x(cuts, k), 0], sprite=sprite("pizza/cut_dots", 5)) for k in range(cuts)]
        cut_states = {}
        for k in range(cuts):
            x = piece_x(cuts, k)
            state = "cutonmashr1" if mushroom else f"{title}PizzaCut{k + 1}"
            cut_states[state] = scene.clip(
                f"{title}PizzaCut{k + 1}", 0.45,
                [track(f"P{k}", "pos", [[0, [x, 0]], [0.3, [x - 0.22, -0.04]]]),
                 track(f"P{k}", "rot", [[0, 0], [0.3, 9]]),
                 track(f"D{k}", "active", [[0, 1], [0.05, 0]])],
                [event(0.45, finishes)])
        board_children.append(obj(f"Board{title}", [0, 0.35], active=False, children=pieces + dots,
                                  animator={"states": cut_states, "enabled": False}, scripts=[script(HANDLER)]))
        knives = []
        for k in range(cuts):
            board_children.append(obj(f"{title}Knife{k}", [dot_x(cuts, k) + 0.2, 1.35], active=False, rot=-80,
                                      sprite=sprite("tools/knife_1", 9)))
            knives.append(f"{STAGE}/MatBoard/{title}Knife{k}")
            cut_x = round(BOARD_X + 100 * (dot_x(cuts, k) + 0.2), 1)
            events = [event(0.3, burst), event(0.3, lands)]
            if mushroom:
                events.append(event(0.3, "KnifeIdle"))
            knife_states[f"{prefix}{k + 1}"] = scene.clip(
                f"PizzaKnife_{title}{k + 1}", 0.3,
                [track("", "pos", [[0, [KNIFE_X, KNIFE_Y]], [0.3, [cut_x, 10]]]), track("", "rot", [[0, -80], [0.3, -80]])],
                events)
        last = v == len(TOPPINGS) - 1
        plate = f"Stage/Plate{title}"
        take_states[f"Take{title}"] = scene.clip(
            f"PizzaPlateTake{title}", 2.4 if last else 0.9,
            [track(plate, "scale", [[0, [70, 70]], [0.15, [82, 82]], [0.6, [70, 70]]])]
            + ([track("NextButton_VegetableCutting", "active", [[0, False], [2.4, True]])] if last else []),
            [event(0.1, "ObjectOnPlate"), event(0.9, "AllCut" if last else "AfterPlate")])
        plates.append(obj(
            f"Plate{title}", [PLATE_X[v], PLATE_Y], active=False, tag="endPlate", scale=[70, 70],
            sprite=sprite("pizza/plate", 5), touch=touch([2.8, 1.3], enabled=False),
            children=[obj("Slices", [0, 0.15], active=False, sprite=sprite(f"pizza/slices_{name}", 6))],
            scripts=[script("PlayAnimations_VegetableCutting_PMM", Animobject=ROOT, AnimName=f"Take{title}",
                            indicator=f"{STAGE}/BoardHand", haveObj=True)]))
        fields[f"{list_name}Knifes"] = knives
        fields[f"{list_name}DotsParticlPos"] = [f"{STAGE}/MatBoard/Board{title}/D{k}" for k in range(cuts)]
        fields[f"{anim_name}Anims"] = list(cut_states)
        knife_fields[f"{list_name}KnifesAnim"] = [f"{prefix}{k + 1}" for k in range(cuts)]
    knife = obj("Knife", [2000, KNIFE_Y], rot=-80, scale=[100, 100], sprite=sprite("tools/knife_1", 10),
                touch=touch([2.4, 1.3], enabled=False),
                animator={"states": knife_states, "enabled": False},
                comment="child 2 is the knife shown resting on the mushroom; child 3's child 0 is its tip",
                children=[obj("Tap", [0.2, 0.9], active=False, rot=80, sprite=sprite("ui/hand_hint", 40)),
                          obj("Shadow", [0, -0.1]),
                          obj("Rest", [0, 0], sprite=sprite("tools/knife_1", 11, enabled=False)),
                          obj("Spot", [1.0, 0], children=[obj("Tip", [0, 0])])],
                scripts=[script("PlayKnifeAnimations_VegetableCutting_PMM", Animobject=".", indicator="./Tap",
                                haveObj=True, **knife_fields),
                         script(HANDLER)])
    stage = obj("Stage", scale=[0.01, 0.01], children=[
        obj("Bowl", [-591, 40], scale=[100, 100], sprite=sprite("pizza/veg_bowl", 2), children=bowl_children),
        obj("BowlHint", [-591, 230], scale=[100, 100], sprite=sprite("ui/hand_hint", 40)),
        obj("MatBoard", [2209, BOARD_Y], scale=[100, 100], sprite=sprite("icecream/cutting_board", 2),
            children=board_children),
        knife,
        *plates,
        obj("BoardHand", [-450, -150], active=False, scale=[100, 100], sprite=sprite("ui/hand_hint", 40),
            tweens=[bob(-125)]),
    ])
    names = [n.capitalize() for n, *_ in TOPPINGS]
    fields.update({
        "MatBoard": f"{STAGE}/MatBoard", "Knife": f"{STAGE}/Knife", "Bowl": f"{STAGE}/Bowl",
        "BoardHand": f"{STAGE}/BoardHand",
        "BowlVegatbles": [f"{STAGE}/Bowl/Bowl{n}" for n in names],
        "DotedVegatbles": [f"{STAGE}/MatBoard/Board{n}" for n in names],
        "AllPlates": [f"{STAGE}/Plate{n}" for n in names],
        "Mashrom": f"{STAGE}/MatBoard/BoardMushroom",
        "NextButton_VegetableCutting": f"{ROOT}/NextButton_VegetableCutting",
    })
    root = obj(ROOT, active=False, comment="the vegetable cutting; shown by the knife screen's Next",
               animator={"states": take_states, "enabled": False},
               scripts=[script("VegetableCutting_PizzaMakingMode", **fields), script(HANDLER)],
               children=[
                   obj("Table", [0, -3.4], sprite=sprite("kitchen/table", -50)),
                   stage,
                   kit.world_button("NextButton_VegetableCutting", [7.4, -3.0], "ui/btn_next", ROOT,
                                    "NextButtonClicked_VegetableCutting", active=False, size=[2.0, 2.0]),
               ])
    return {"objects": [root], "ui": [selection()]}
