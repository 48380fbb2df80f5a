"""The prompt check passes on the committed content, and fails naming the step or the clip when a
step's prompt is taken out or a clip no scene uses is added.

    python3 tests/content/check_prompts_test.py REPO
"""

import json
import pathlib
import shutil
import sys
import tempfile
import unittest

REPO = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
sys.path.insert(0, str(REPO / "content" / "tools"))

import check_prompts  # noqa: E402


def drop_prompt(content):
    f = content / "scenes" / "03_IceCreamMaking.json"
    scene = json.loads(f.read_text())
    step = check_prompts.find(scene["objects"], "Canvas/BowlSelection")  # its clips are heard elsewhere too
    step["children"] = [c for c in step["children"] if c.get("name") != "Prompt"]
    f.write_text(json.dumps(scene))
    return "03_IceCreamMaking: the step Canvas/BowlSelection has no spoken prompt"


def add_unused_clip(content):
    shutil.copy(content / "sounds" / "pop.ogg", content / "sounds" / "nobody_plays_me.ogg")
    return "the clip nobody_plays_me"


class PromptCheck(unittest.TestCase):
    def test_the_committed_content_passes(self):
        lines, problems = check_prompts.check(REPO / "content")
        self.assertEqual(problems, [])
        self.assertIn("03_IceCreamMaking  FreezingMode: Open the freezer and put the bowl in! (prompt_freezer)", lines)

    def test_a_planted_fault_is_named(self):
        for plant in (drop_prompt, add_unused_clip):
            with self.subTest(plant.__name__), tempfile.TemporaryDirectory() as tmp:
                content = pathlib.Path(tmp) / "content"
                for sub in ("scenes", "sounds"):
                    shutil.copytree(REPO / "content" / sub, content / sub)
                expected = plant(content)
                _, problems = check_prompts.check(content)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
