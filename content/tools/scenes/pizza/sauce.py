"""Mode 5: the dough ball comes out of its bowl; the rolling pin is dragged onto it and the dough
flattens while the finger stays down; then sauce and cheese are rubbed on with their spoons, on
the scratch-reveal surface over the dough, one layer each. When enough of a layer is on, the
surface's watcher plays a tween whose calls carry the step on; after the cheese, stars and Next.
"""

from kit import call, event, image, obj, restart, script, set_active, sprite, track, tween, world_button
from .common import prop, shadow

ROOT = "SauceTopping"
HANDLER = "AnimationsCompleted_SauceTopping_PMM"
DOUGH = [0.6, -0.9]  # the dough's centre in the world
BOWL = [-5.6, -1.0]  # the sauce bowl, then the cheese bowl
# The dough bowl comes in from the right and stops right of the dough, clear of the rolled dough
# and, on a 4:3 screen too, of the screen's edge; the sauce bowl has the left side to itself.
DOUGH_BOWL = [4.9, -1.9]
DOUGH_BOWL_FROM = [11, -1.6]
PX = 108             # canvas pixels per world unit


def px(p):
    return [round(p[0] * PX), round(p[1] * PX)]


def _spoon(name, pos):
    """A spoon on the canvas: its drag comes on when it is handed to the player."""
    return obj(name, px(pos), active=False, size=[300, 112], image=image(f"pizza/{'spoon_sauce' if name == 'Spoon1' else 'spoon_cheese'}",
                                                           False),
               scripts=[{"type": "DragDropScript_SauceTopping_PMM", "enabled": False}])


def build(scene):
    root = f"{ROOT}/DoughRoot"
    ball_out = scene.clip("BallOut", 1.0, [track("", "pos", [[0, DOUGH_BOWL_FROM], [0.8, DOUGH_BOWL]])],
                          [event(1.0, "belanOn")])
    roll = scene.clip("Roll", 3.0, [track("MatDough", "scale", [[0, [0.45, 0.4]], [3.0, [1, 1]]]),
                                    track("MatDough/Dome", "alpha", [[0, [1]], [2.4, [0]]])],
                      [event(3.0, "belanOff"), event(3.0, "OffAnimMat")])
    bowl_at = [BOWL[0] - DOUGH[0], BOWL[1] - DOUGH[1]]
    below = [bowl_at[0], -7]
    chese = scene.clip("chesedough", 1.0, [
        track("BeforeSauceBowl", "pos", [[0, bowl_at], [0.5, below]]),
        track("CheseBowl", "pos", [[0, below], [1.0, bowl_at]]),
    ], [event(1.0, "OffAnimMat2")])
    scratch = obj("Scratch", [0, 0], sortingGroup={"order": 21},
                  scratch={"layers": ["pizza/dough_flat", "pizza/dough_sauce", "pizza/dough_cheese"], "brush": 0.6,
                           "enabled": False},
                  scripts=[script("ScratchDone_PMM", share=0.45, doneTweens=["SauceDone", "CheeseDone"])],
                  tweens=[
                      tween("SauceDone", "moveLocal", [0, 0, 0], 0.3, relative=True, onComplete=[
                          call(ROOT, "Sauceimg"), set_active("Canvas/Spoon1", False), set_active("Canvas/Spoon2"),
                          set_active(f"{ROOT}/BowlHand", False)]),
                      tween("CheeseDone", "moveLocal", [0, 0, 0], 0.3, relative=True, onComplete=[
                          call(ROOT, "WaitScratch"), call(ROOT, "PlayParticl"), set_active("Canvas/Spoon2", False),
                          set_active(f"{ROOT}/BowlHand2", False), set_active(f"{ROOT}/NextButton_SauceTopping")]),
                  ])
    dough_root = obj("DoughRoot", DOUGH, comment=("the dough's animator: the rolling clip, then the cheese bowl's "
                                                  "entrance; the scratch surface is the dough once it is flat"),
                     animator={"states": {"Roll": roll, "chesedough": chese}, "default": "Roll", "enabled": False},
                     scripts=[script(HANDLER)],
                     children=[
                         prop("MatDough", [0, 0], "pizza/dough_flat", 20, active=False, scale=[0.45, 0.4],
                              children=[prop("Dome", [0, 0], "pizza/dough_dome", 21)]),
                         scratch,
                         obj("BeforeSauceBowl", bowl_at, sprite=sprite("pizza/sauce_bowl", 30),
                             children=[shadow([0, -0.8], 2.4, 29)]),
                         obj("CheseBowl", below, sprite=sprite("pizza/cheese_bowl", 30), children=[
                             obj("Cheese", [0, 0.45], sprite=sprite("pizza/cheese_heap", 31, color=[1, 1, 1, 0])),
                             shadow([0, -0.8], 2.4, 29)]),
                     ])
    dough_bowl = obj("DoughBowl", DOUGH_BOWL_FROM, scale=[0.8, 0.8], sprite=sprite("pizza/bowl", 10),
                     animator={"states": {"BallOut": ball_out}, "default": "BallOut"},
                     scripts=[script(HANDLER)],
                     tweens=[tween("Away", "moveLocalX", 12, 0.7, ease="InBack")],
                     children=[prop("Ball", [0, 0.6], "pizza/dough_ball", 11), shadow([0, -1.2], 3.6, 9)])
    fields = {"Belan": "Canvas/Belaan", "MatDough": f"{root}/MatDough", "Spoon1": "Canvas/Spoon1",
              "Spoon2": "Canvas/Spoon2", "BowlHand": f"{ROOT}/BowlHand", "BowlHand2": f"{ROOT}/BowlHand2",
              "DoughBowl": f"{ROOT}/DoughBowl", "BeforeSauceBowl": f"{root}/BeforeSauceBowl",
              "CheseBowl": f"{root}/CheseBowl", "Paintd": [f"{root}/Scratch", f"{root}/CheseBowl/Cheese"],
              "ScratchSurface": f"{root}/Scratch", "NextButton_SauceTopping": f"{ROOT}/NextButton_SauceTopping"}
    mode = obj(ROOT, active=False, comment=("the pin is rolled, then each spoon rubs its layer on: drag and rub, "
                                            "no aiming needed"),
               scripts=[script("SauceTopping_PizzaMakingMode", **fields)], children=[
                   prop("Table", [0, -3.4], "kitchen/table", -50),
                   dough_bowl, dough_root,
                   obj("BowlHand", [BOWL[0], 0.6], active=False, scale=[0.7, 0.7], sprite=sprite("ui/hand_hint", 80),
                       tweens=[tween("Bob", "moveLocalY", 0.9, 0.5, loops=-1, loopKind="backAndForth",
                                     ease="InOutSine", autoPlay=True)]),
                   obj("BowlHand2", [BOWL[0], 0.6], active=False, scale=[0.7, 0.7], sprite=sprite("ui/hand_hint", 80),
                       tweens=[tween("Bob", "moveLocalY", 0.9, 0.5, loops=-1, loopKind="backAndForth",
                                     ease="InOutSine", autoPlay=True)]),
                   world_button("NextButton_SauceTopping", [7.4, -3.0], "ui/btn_next", ROOT,
                                "NextButtonClicked_SauceTopping", active=False, size=[2.0, 2.0]),
               ])
    zone = px(DOUGH)
    ui = [
        obj("DoughZone", zone, active=False, size=[380, 380], touch={"size": [380, 380], "trigger": True},
            comment="the dough's trigger zone (canvas pixels, like the pin that enters it)",
            scripts=[script("TrigerBeIn_SauceTopping_PMM"),
                     {"type": "PlayResumeAnimation_SauceTopping_PMM", "enabled": False,
                      "fields": {"animatorCone": [root], "AnimName": ["Roll"]}}]),
        obj("Belaan", px([-3.2, 0.9]), active=False, size=[460, 90], image=image("pizza/rolling_pin"),
            touch={"size": [300, 80]},
            tweens=[tween("Away", "anchorMove", [2200, 100], 0.7, ease="InBack",
                          onStart=[set_active("Canvas/DoughZone", False), set_active("Canvas/Spoon1")])],
            scripts=[script("DragDropScript_SauceTopping_PMM", Bounds=True, minBounds=[-560, -320],
                            maxBounds=[640, 200], ImgObj="Canvas/Belaan", SpriteChange=False)],
            children=[obj("Hint", [31, -78], size=[100, 110], image=image("ui/hand_hint", False))]),
        _spoon("Spoon1", [-4.0, 1.3]),
        _spoon("Spoon2", [-4.0, 1.3]),
    ]
    # The dough's zone is there while the pin is out.
    ui[1]["tweens"].append(tween("In", "moveLocal", [0, 0, 0], 0.1, relative=True, autoPlay=True,
                                 onComplete=[set_active("Canvas/DoughZone")]))
    return {"objects": [mode], "ui": ui}
