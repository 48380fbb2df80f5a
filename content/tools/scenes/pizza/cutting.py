"""Modes 3 and 4: the knife choice, then the toppings cut on the cutting board the burger kitchen
shares (kit.cutting): tomato, onion, capsicum and mushroom, each tapped in the bowl, brought to
the board, cut one knife tap a cut along its dotted lines (the mushroom takes one) and tapped
onto its plate. The board comes in from 2209 and the knife from 2000 (stage units). The plates'
taps play a state of the mode's own animator, whose clips call the plating handler and then the
next cycle (or the end, after which Next shows).
"""

import kit
from kit import cutting, event, obj, script, sprite, touch, track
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
PLATE_X = [-780, -560, -340, -120]
PLATE_Y = -300  # clear of a bottom banner
ART = {"whole": "pizza/veg_{}", "piece": "pizza/veg_{}_piece", "slices": "pizza/slices_{}", "dots": "pizza/cut_dots",
       "bowl": "pizza/veg_bowl", "board": "icecream/cutting_board"}


def selection():
    knives = {"KnifeOBJ": f"{STAGE}/Knife", "KnifeSprites": [f"tools/knife_{n}" for n in (1, 2, 3)],
              "ALL_KnifeOBJs": [f"{STAGE}/MatBoard/{t.capitalize()}Knife{k}" for t, cuts, *_ in TOPPINGS
                                for k in range(cuts)]}
    return kit.row_selection_screen(
        "KnifeSelection", "KnifeSelection_PizzaMakingMode", [f"tools/knife_{n}" for n in (1, 2, 3)], ROOT,
        False, "Pick a knife", extra_fields=knives,
        effects="Canvas/SelectionEffects")


def plate(take_states):
    """A topping's plate: its tap plays the mode's own state "Take<Topping>" (recorded in
    `take_states`), whose clip plates it and then starts the next cycle, or after the last one
    shows Next."""
    def make(scene, v, row):
        title = row[0].capitalize()
        last = v == len(TOPPINGS) - 1
        path = f"Stage/Plate{title}"
        take_states[f"Take{title}"] = scene.clip(
            f"PizzaPlateTake{title}", 2.4 if last else 0.9,
            [track(path, "scale", [[0, [70, 70]], [0.15, [82, 82]], [0.6, [70, 70]]])]
            + ([track("NextButton_VegetableCutting", "active", [[0, False], [2.4, True]])] if last else []),
            [event(0.1, "ObjectOnPlate"), event(0.9, "AllCut" if last else "AfterPlate")])
        return obj(
            f"Plate{title}", [PLATE_X[v], PLATE_Y], active=False, tag="endPlate", scale=[70, 70],
            sprite=sprite("pizza/plate", 5), touch=touch([2.8, 1.3], enabled=False),
            children=[obj("Slices", [0, 0.15], active=False, sprite=sprite(ART["slices"].format(row[0]), 6))],
            scripts=[script("PlayAnimations_VegetableCutting_PMM", Animobject=ROOT, AnimName=f"Take{title}",
                            indicator=f"{STAGE}/BoardHand", haveObj=True)])
    return make


def knife_events(row, k):
    """Where the knife lands: its particles, the cut, and for the mushroom's one cut back to idle."""
    events = [event(0.3, row[7]), event(0.3, row[3])]
    if row[0] == "mushroom":
        events.append(event(0.3, "KnifeIdle"))
    return events


def build(scene):
    take_states = {}
    board = cutting.Board(
        clips="Pizza",
        art=lambda what, name: ART[what].format(name),
        bowl_scripts=lambda v: [script("PlayAnimationsVegetables_VegetableCutting_PMM", Animobject=".",
                                       indicator=f"{STAGE}/BowlHint", haveObj=v == 0),
                                script(HANDLER)],
        handler=lambda: script(HANDLER),
        # The mushroom's one cut is its board's state "cutonmashr1".
        cut_state=lambda name, title, k: "cutonmashr1" if name == "mushroom" else f"{title}PizzaCut{k + 1}",
        knife_events=knife_events,
        plate=plate(take_states),
        board_out=2209,
        first_plate=(PLATE_X[0], PLATE_Y),
    )
    bowl_children, board_children, plates, knife_states, fields, knife_fields = cutting.board_pieces(
        scene, board, STAGE, TOPPINGS)
    knife = obj("Knife", [2000, cutting.KNIFE_Y], rot=-80, scale=[100, 100], sprite=sprite("tools/knife_1", 10),
                touch=touch([2.4, 1.3], enabled=False),
                animator={"states": knife_states, "enabled": False},
                comment="child 2 is the knife shown resting on the mushroom; child 3's child 0 is its tip",
                children=[cutting.knife_hint(),
                          obj("Shadow", [0, -0.1]),
                          obj("Rest", [0, 0], sprite=sprite("tools/knife_1", 11, enabled=False)),
                          obj("Spot", [1.0, 0], children=[obj("Tip", [0, 0])])],
                scripts=[script("PlayKnifeAnimations_VegetableCutting_PMM", Animobject=".", indicator="./Tap",
                                haveObj=True, **knife_fields),
                         script(HANDLER)])
    stage = cutting.stage(board, bowl_children, board_children, knife, plates)
    names = [n.capitalize() for n, *_ in TOPPINGS]
    fields.update(cutting.stage_fields(STAGE, names))
    fields.update({"Mashrom": f"{STAGE}/MatBoard/BoardMushroom",
                   "NextButton_VegetableCutting": f"{ROOT}/NextButton_VegetableCutting"})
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
