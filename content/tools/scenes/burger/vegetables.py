"""The vegetable mode: tomato, onion, cucumber and capsicum, each tapped in the bowl, brought to
the board, cut with the knife one tap a cut along its dotted lines and tapped onto its plate.

The board, the bowl, the knife and the plates live under "Stage", scaled by 0.01 with each of
them scaled back by 100, so that their local x are the numbers the cutting moves use (the bowl
at -591 and out at -1981, the board at 148, 300 and out at 2309, the knife at 844 and out at
2000); their contents are in world units.
"""

from kit import bob, call, event, obj, script, sprite, touch, track, tween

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
BOARD_X, BOARD_Y = 148, -110
KNIFE_X, KNIFE_Y = 844, 230
PIECE_W = 0.5
PLATE_X = [-780, -560, -340, -120]
PLATE_Y = -320  # clear of a bottom banner


def piece_x(cuts, j):
    return round((j - cuts / 2) * PIECE_W, 3)


def dot_x(cuts, k):
    return round((piece_x(cuts, k) + piece_x(cuts, k + 1)) / 2, 3)


def noop(tween_id, seconds, **calls):
    return tween(tween_id, "moveLocal", [0, 0, 0], seconds, relative=True, **calls)


def build(scene):
    idle = scene.clip("KnifeIdle", 0.1, [track("", "pos", [[0, [KNIFE_X, KNIFE_Y]]]), track("", "rot", [[0, -80]])])
    knife_states = {"tomKnifeIdle": idle}
    bowl_children, board_children, plates, fields = [], [], [], {}
    knife_fields = {}
    for v, (name, cuts, prefix, lands, finishes, list_name, anim_name) in enumerate(VEGETABLES):
        title = name.capitalize()
        to_board = scene.clip(f"{title}ToBoard", 0.45,
                              [track("", "pos", [[0, [-1.2 + 0.8 * v, 0.85]], [0.45, [-0.4 + 0.4 * v, 2.6]]]),
                               track("", "scale", [[0, [0.9, 0.9]], [0.45, [0, 0]]])],
                              [event(0.45, "OnDoted")])
        bowl_children.append(obj(
            f"Bowl{title}", [-1.2 + 0.8 * v, 0.85], tag="ForBurger", scale=[0.9, 0.9],
            sprite=sprite(f"burger/{name}", 3 + v), touch=touch([1.4, 1.4], enabled=v == 0),
            animator={"states": {"ToBoard": to_board}, "default": "ToBoard", "enabled": False},
            tweens=[tween("Hop", "scale", [1.0, 1.0], 0.4, loops=-1, loopKind="backAndForth", ease="InOutSine",
                          autoPlay=v == 0)],
            scripts=[script("MouseDownAnimPlay_BurgerMaking", Animobject=".", indicator=f"{STAGE}/BowlHint",
                            haveObj=v == 0),
                     script("ForAniBurgir_BurgerMaking")]))
        # The vegetable on the board: pieces with dotted lines between them; cut k pushes piece k
        # aside and takes its line away.
        pieces = [obj(f"P{j}", [piece_x(cuts, j), 0], sprite=sprite(f"burger/{name}_piece", 4)) for j in range(cuts + 1)]
        dots = [obj(f"D{k}", [dot_x(cuts, k), 0], sprite=sprite("burger/cut_dots", 5)) for k in range(cuts)]
        cut_states = {}
        for k in range(cuts):
            x = piece_x(cuts, k)
            cut_states[f"{title}Cut{k + 1}"] = scene.clip(
                f"{title}Cut{k + 1}", 0.45,
                [track(f"P{k}", "pos", [[0, [x, 0]], [0.3, [x - 0.22, -0.04]]]),
                 track(f"P{k}", "rot", [[0, 0], [0.3, 9]]),
                 track(f"D{k}", "active", [[0, 1], [0.05, 0]])],
                [event(0.45, finishes)])
        board_children.append(obj(f"Board{title}", [0, 0.35], active=False, children=pieces + dots,
                                  animator={"states": cut_states, "enabled": False},
                                  scripts=[script("ForAniBurgir_BurgerMaking")]))
        knives = []
        for k in range(cuts):
            board_children.append(obj(f"{title}Knife{k}", [dot_x(cuts, k) + 0.2, 1.35], active=False, rot=-80,
                                      sprite=sprite("tools/knife_1", 9)))
            knives.append(f"{ROOT}/Stage/MatBoard/{title}Knife{k}")
            cut_x = round(BOARD_X + 100 * (dot_x(cuts, k) + 0.2), 1)
            knife_states[f"{prefix}{k + 1}"] = scene.clip(
                f"Knife_{title}{k + 1}", 0.3,
                [track("", "pos", [[0, [KNIFE_X, KNIFE_Y]], [0.3, [cut_x, 10]]]),
                 track("", "rot", [[0, -80], [0.3, -80]])],
                [event(0.3, "PlayKnifeCutSound"), event(0.3, lands)])
        last = v == len(VEGETABLES) - 1
        take = scene.clip(f"PlateTake{title}", 0.6,
                          [track("", "scale", [[0, [70, 70]], [0.15, [82, 82]], [0.6, [70, 70]]])],
                          [event(0.1, "ObjectOnPlate"), event(0.6, "AfterCakeOut")])
        plates.append(obj(
            f"Plate{title}", [PLATE_X[v], PLATE_Y], active=False, tag="endPlate", scale=[70, 70],
            sprite=sprite("burger/plate", 5), touch=touch([2.8, 1.3], enabled=False),
            animator={"states": {"Take": take}, "enabled": False},
            tweens=[noop("Next", 0.3, onComplete=[call(CONTROLLER, "AllCut" if last else "AfterPlate")])],
            children=[obj("Slices", [0, 0.15], active=False, sprite=sprite(f"burger/{name}_slices", 6))],
            scripts=[script("Anim2play_BurgerMaking", Animobject=".", AnimName="Take",
                            indicator=f"{STAGE}/BoardHand", haveObj=True),
                     script("ForAniBurgir_BurgerMaking"), script("ForAni_BurgerMaking")]))
        fields[f"{list_name}Knifes"] = knives
        fields[f"{list_name}DotsParticlPos"] = [f"{ROOT}/Stage/MatBoard/Board{title}/D{k}" for k in range(cuts)]
        fields[f"{anim_name}Anims"] = list(cut_states)
        knife_fields[f"{list_name}KnifesAnim"] = [f"{prefix}{k + 1}" for k in range(cuts)]
    knife = obj("Knife", [2000, KNIFE_Y], rot=-80, scale=[100, 100], sprite=sprite("tools/knife_1", 10),
                touch=touch([2.4, 1.3], enabled=False),
                animator={"states": knife_states, "enabled": False},
                children=[obj("Tap", [0.2, 0.9], active=False, rot=80, sprite=sprite("ui/hand_hint", 40))],
                scripts=[script("AnimBurgKnifesPlay_BurgerMaking", Animobject=".", indicator="./Tap", haveObj=True,
                                **knife_fields),
                         script("ForAniBurgir_BurgerMaking")])
    stage = obj("Stage", scale=[0.01, 0.01], children=[
        obj("Bowl", [-591, 40], scale=[100, 100], sprite=sprite("burger/bowl", 2), children=bowl_children),
        obj("BowlHint", [-591, 230], scale=[100, 100], sprite=sprite("ui/hand_hint", 40)),
        obj("MatBoard", [2309, BOARD_Y], scale=[100, 100], sprite=sprite("burger/board", 2), children=board_children),
        knife,
        *plates,
        obj("BoardHand", [-450, -170], active=False, scale=[100, 100], sprite=sprite("ui/hand_hint", 40),
            tweens=[bob(-145)]),
    ])
    root = obj(ROOT, active=False, comment="the vegetable mode; shown by the knife screen's Next",
               children=[stage, obj("KnifeCutSound", audio={"clip": "chop"})])
    names = [n.capitalize() for n, *_ in VEGETABLES]
    fields.update({
        "MatBoard": f"{STAGE}/MatBoard", "Knife": f"{STAGE}/Knife", "Bowl": f"{STAGE}/Bowl",
        "BoardHand": f"{STAGE}/BoardHand",
        "BowlVegatbles": [f"{STAGE}/Bowl/Bowl{n}" for n in names],
        "DotedVegatbles": [f"{STAGE}/MatBoard/Board{n}" for n in names],
        "AllPlates": [f"{STAGE}/Plate{n}" for n in names],
        "KnifeCutSound": f"{ROOT}/KnifeCutSound",
    })
    all_knives = [f"{STAGE}/Knife"] + [k for n in ("Tomato", "Onion", "Cocumber", "Capsicum") for k in fields[f"{n}Knifes"]]
    return root, fields, all_knives
