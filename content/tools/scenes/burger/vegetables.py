"""The vegetable mode: tomato, onion, cucumber and capsicum on the cutting board the pizza kitchen
shares (kit.cutting), each tapped in the bowl, brought to the board, cut with the knife one tap a
cut along its dotted lines and tapped onto its plate. The board comes in from 2309 and the knife
from 2000 (stage units); each plate's tap plays its own "Take" and then hands over to the
controller.
"""

from kit import call, cutting, event, obj, script, sprite, touch, track, tween

ROOT = "VegetableMode"
STAGE = f"{ROOT}/Stage"
CONTROLLER = "BurgerMake_BurgerMaking"

# Board order, with each vegetable's cuts, the knife's state prefix and its handlers.
VEGETABLES = [
    # (name, cuts, knife states, cut-landing handler, cut-finished handler, controller list names)
    ("tomato", 3, "tomKnife", "OnTomatoKnife", "KnifeON", "Tomato", "Tomota"),
    ("onion", 4, "oniKnife", "OnOnionKnife", "KnifeONOnion", "Onion", "Onion"),
    ("cucumber", 3, "cocKnife", "OnCocmuberKnife", "KnifeONCocumber", "Cocumber", "Cocumber"),
    ("capsicum", 3, "capKnife", "OnCapsicumKnife", "KnifeONCapsicum", "Capsicum", "Capsicum"),
]
PLATE_X = [-780, -560, -340, -120]
PLATE_Y = -320  # clear of a bottom banner
ART = {"whole": "burger/{}", "piece": "burger/{}_piece", "slices": "burger/{}_slices", "dots": "burger/cut_dots",
       "bowl": "burger/bowl", "board": "burger/board"}
def noop(tween_id, seconds, **calls):
    return tween(tween_id, "moveLocal", [0, 0, 0], seconds, relative=True, **calls)


def plate(scene, v, row):
    """A vegetable's plate: its tap plays its own "Take", and a moment later the controller goes on."""
    title = row[0].capitalize()
    last = v == len(VEGETABLES) - 1
    take = scene.clip(f"PlateTake{title}", 0.6,
                      [track("", "scale", [[0, [70, 70]], [0.15, [82, 82]], [0.6, [70, 70]]])],
                      [event(0.1, "ObjectOnPlate"), event(0.6, "AfterCakeOut")])
    return obj(
        f"Plate{title}", [PLATE_X[v], PLATE_Y], active=False, tag="endPlate", scale=[70, 70],
        sprite=sprite("burger/plate", 5), touch=touch([2.8, 1.3], enabled=False),
        animator={"states": {"Take": take}, "enabled": False},
        tweens=[noop("Next", 0.3, onComplete=[call(CONTROLLER, "AllCut" if last else "AfterPlate")])],
        children=[obj("Slices", [0, 0.15], active=False, sprite=sprite(ART["slices"].format(row[0]), 6))],
        scripts=[script("Anim2play_BurgerMaking", Animobject=".", AnimName="Take",
                        indicator=f"{STAGE}/BoardHand", haveObj=True),
                 script("ForAniBurgir_BurgerMaking"), script("ForAni_BurgerMaking")])


BOARD = cutting.Board(
    clips="",
    art=lambda what, name: ART[what].format(name),
    bowl_scripts=lambda v: [script("MouseDownAnimPlay_BurgerMaking", Animobject=".", indicator=f"{STAGE}/BowlHint",
                                   haveObj=v == 0),
                            script("ForAniBurgir_BurgerMaking")],
    handler=lambda: script("ForAniBurgir_BurgerMaking"),
    cut_state=lambda name, title, k: f"{title}Cut{k + 1}",
    knife_events=lambda row, k: [event(0.3, "PlayKnifeCutSound"), event(0.3, row[3])],
    plate=plate,
    board_out=2309,
    first_plate=(PLATE_X[0], PLATE_Y),
)


def build(scene):
    bowl_children, board_children, plates, knife_states, fields, knife_fields = cutting.board_pieces(
        scene, BOARD, STAGE, VEGETABLES)
    knife = obj("Knife", [2000, cutting.KNIFE_Y], rot=-80, scale=[100, 100], sprite=sprite("tools/knife_1", 10),
                touch=touch([2.4, 1.3], enabled=False),
                animator={"states": knife_states, "enabled": False},
                children=[cutting.knife_hint()],
                scripts=[script("AnimBurgKnifesPlay_BurgerMaking", Animobject=".", indicator="./Tap", haveObj=True,
                                **knife_fields),
                         script("ForAniBurgir_BurgerMaking")])
    stage = cutting.stage(BOARD, bowl_children, board_children, knife, plates)
    root = obj(ROOT, active=False, comment="the vegetable mode; shown by the knife screen's Next",
               children=[stage, obj("KnifeCutSound", audio={"clip": "chop"})])
    names = [n.capitalize() for n, *_ in VEGETABLES]
    fields.update(cutting.stage_fields(STAGE, names))
    fields["KnifeCutSound"] = f"{ROOT}/KnifeCutSound"
    all_knives = [f"{STAGE}/Knife"] + [k for n in ("Tomato", "Onion", "Cocumber", "Capsicum") for k in fields[f"{n}Knifes"]]
    return root, fields, all_knives
