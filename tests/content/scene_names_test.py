"""The scene generator's name check refuses a one-letter typo wherever a scene names the game's
scripts, and says which name and where.

    python3 tests/content/scene_names_test.py CHEFPOP
"""

import copy
import os
import sys
import unittest

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(REPO, "content", "tools", "scenes"))

import build  # noqa: E402
from kit import names  # noqa: E402

CHEFPOP = None


def find(node, name):
    """The first object called `name` below `node` (a scene, an object or a list of objects)."""
    items = node if isinstance(node, list) else node.get("objects", []) + node.get("children", [])
    for o in items:
        if o.get("name") == name:
            return o
        hit = find(o.get("children", []), name)
        if hit:
            return hit
    return None


def plant_script_class(scene):
    find(scene, "FreezingMode")["scripts"][0]["type"] = "FreezingMode_IceCreamMakin"
    return "FreezingMode_IceCreamMakin"


def plant_field(scene):
    find(scene, "FreezingMode")["scripts"][0]["fields"]["DragItem_TargetObjects"] = []
    return "DragItem_TargetObjects"


def plant_object_path(scene):
    find(scene, "FreezingMode")["scripts"][0]["fields"]["ClockTimer"] = "Canvas/ClokTimer"
    return "Canvas/ClokTimer"


def plant_button_call(scene):
    find(scene, "ReplayButton")["button"]["onPress"][0]["call"] = "Replai"
    return "Replai"


def plant_tween_completion(scene):
    door = find(find(scene, "FreezingMode"), "Door")
    close = next(t for t in door["tweens"] if t.get("onComplete"))
    close["onComplete"][-1]["call"] = "Enable_FreezerOnButon"
    return "Enable_FreezerOnButon"


def plant_restarted_tween(scene):
    find(find(scene, "BowlSelection"), "NextButton")["button"]["onPress"][-1]["restart"] = "HandOvr"
    return "HandOvr"


def plant_animation_event(scene):
    scene["clips"]["FruitButtonPop"]["events"][0]["call"] = "SetEnabledFalse_FruitItemAnimation"
    return "SetEnabledFalse_FruitItemAnimation"


def plant_touch_message(scene):
    find(scene, "Fruit_mango")["touchButton"]["message"] = "RewarVideoAdButtonClicked_FruitSelectio"
    return "RewarVideoAdButtonClicked_FruitSelectio"


def plant_relay_operation(scene):
    relay = find(find(scene, "FreezingMode"), "NextButton")["scripts"][0]
    relay["fields"]["onUp"] = "NextButtonClicke"
    return "NextButtonClicke"


PLANTS = [plant_script_class, plant_field, plant_object_path, plant_button_call, plant_tween_completion, plant_restarted_tween,
          plant_animation_event, plant_touch_message, plant_relay_operation]


class MisspeltNames(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.classes = names.describe(CHEFPOP)
        cls.scene = build.all_scenes()["03_IceCreamMaking"]()

    def test_the_description_gives_field_and_argument_types(self):
        cases = [  # (class, part, name, type)
            ("LoadingScript_IceCreamMaking", "fields", "speed", "float"),
            ("BowlSelection_IceCreamMaking", "fields", "MainItem_Sprites", "list<sprite>"),
            ("FreezingMode_IceCreamMaking", "fields", "DragItems", "list<object>"),
            ("BowlSelection_IceCreamMaking", "operations", "IconzButtonClicked", "int"),
            ("BowlSelection_IceCreamMaking", "operations", "NextButtonClicked", ""),
            ("GameManager_IceCreamMaking", "classFields", "Item_1_Dragged", "bool"),
        ]
        for cls, part, name, kind in cases:
            with self.subTest(f"{cls}.{name}"):
                self.assertEqual(self.classes[cls][part][name], kind)
        self.assertIn("AdsHandler", self.classes["QorAdmobAdsManager"]["answersTo"])

    def test_the_kitchen_as_generated_names_only_known_things(self):
        self.assertEqual(names.check(self.scene, self.classes), [])

    def test_each_planted_typo_fails_with_its_name(self):
        for plant in PLANTS:
            with self.subTest(plant.__name__):
                scene = copy.deepcopy(self.scene)
                typo = plant(scene)
                errors = names.check(scene, self.classes)
                self.assertTrue(errors)
                for error in errors:
                    self.assertIn(f"'{typo}'", error)
                    self.assertTrue(error.startswith("03_IceCreamMaking: "), error)

    def test_a_misspelt_scene_to_load_fails_with_its_name(self):
        scenes = build.all_scenes()
        cases = [  # (scene, object, field, typo): a loading bar's scene, the shop's next scene
            ("MainMenu", "Loading_Obj", "LoadNextScene", "ModeSelecton"),
            ("09_IceCreamShopping", "IceCreamShoppingManager", "NextScene_Name", "03_IceCreamMakng"),
        ]
        for name, holder, field, typo in cases:
            with self.subTest(field):
                scene = scenes[name]()
                self.assertEqual(names.check(scene, self.classes, set(scenes)), [])
                find(scene, holder)["scripts"][0]["fields"][field] = typo
                errors = names.check(scene, self.classes, set(scenes))
                self.assertEqual(len(errors), 1, errors)
                self.assertIn(f"'{typo}'", errors[0])

    def test_the_entry_point_writes_nothing_and_exits_1_on_a_typo(self):
        original = build.all_scenes

        def with_typo():
            scenes = original()
            good = scenes["03_IceCreamMaking"]

            def bad():
                scene = good()
                plant_button_call(scene)
                return scene
            scenes["03_IceCreamMaking"] = bad
            return scenes
        path = os.path.join(build.SCENES_DIR, "03_IceCreamMaking.json")
        before = os.stat(path).st_mtime_ns
        build.all_scenes = with_typo
        try:
            self.assertEqual(build.main(["--chefpop", CHEFPOP, "03_IceCreamMaking"]), 1)
        finally:
            build.all_scenes = original
        self.assertEqual(os.stat(path).st_mtime_ns, before)


if __name__ == "__main__":
    CHEFPOP = sys.argv.pop(1)
    unittest.main()
