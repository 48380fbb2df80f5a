#!/usr/bin/env python3
"""Writes content/scripts/home_walk.txt: the action script that, for every step of every kitchen
and shop scene, enters the scene from the mode selection, brings that step's screen up and leaves
by the house button back to the mode selection.

The steps are those the prompt check finds (`check_prompts.steps_of`); the mode selection button
of each scene comes from BUTTONS, and a kitchen or shop scene without one stops the tool.

    python3 content/tools/make_home_walk.py [--check]

`--check` writes nothing and exits 1 when the committed script differs (a ctest runs it).
"""

import argparse
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import check_prompts  # noqa: E402
import outputs  # noqa: E402

CONTENT = HERE.parent
SCRIPT = CONTENT / "scripts" / "home_walk.txt"
# The mode selection button that opens each kitchen and shop scene.
BUTTONS = {
    "03_IceCreamMaking": "IceCreamButton",
    "04_CakeMakingMode": "CakeButton",
    "BurgerMaking": "BurgerButton",
    "10_PanCakeShopping": "ShoppingButton",
    "PizzaMakingMode": "PizzaButton",
    "09_IceCreamShopping": "FruitShopButton",
}

HEAD = """# start: Splash
# Written by content/tools/make_home_walk.py; do not edit by hand.
# From every step of every kitchen and shop scene the house button leads back to the mode
# selection through the scene's loading bar. Each step's screen is brought up with `show` (this
# walks the house button, not the steps), and the ads do not fill, so no full-screen ad comes
# between the taps.
ads all nofill
until scene MainMenu 11
tap PlayButton
until scene ModeSelection 3
"""


def kitchen_scenes():
    scenes = {}
    for f in sorted((CONTENT / "scenes").glob("*.json")):
        if check_prompts.is_kitchen_or_shop(f.stem):
            scenes[f.stem] = json.loads(f.read_text())
    return scenes


def walk_text():
    lines = [HEAD]
    for name, scene in kitchen_scenes().items():
        button = BUTTONS.get(name)
        if button is None:
            raise SystemExit(f"make_home_walk: no mode selection button for the scene {name}; add it to BUTTONS")
        lines.append(f"\n# {name}\n")
        for step in check_prompts.steps_of(scene):
            lines.append(f"tap {button}\nuntil scene {name} 5\nwait 0.5\nshow {step}\nwait 0.5\n"
                         f"tap HomeButton\nuntil scene ModeSelection 15\n")
    lines.append("expect nofaults\n")
    return "".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed script, write nothing")
    args = parser.parse_args()
    if outputs.write_or_check(SCRIPT, walk_text(), args.check):
        return 0
    print(f"make_home_walk: {SCRIPT.relative_to(CONTENT.parent)} differs from what the tool writes; run it",
          file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
