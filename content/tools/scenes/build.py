#!/usr/bin/env python3
"""Writes or checks every generated scene file in content/scenes/.

    python3 content/tools/scenes/build.py                    # writes every scene
    python3 content/tools/scenes/build.py 03_IceCreamMaking  # writes the scenes named
    python3 content/tools/scenes/build.py --check [scene...] # exits 1 naming each file that differs

Every script class, field and operation name a scene gives is checked against what the game
registers (`chefpop --describe` of the binary `--chefpop` names, else of the first build folder
that has one); a scene with an unknown name is not written and the run exits 1 naming it.

Each scene package (a folder here next to `kit/`) exposes `SCENES`, a dict from scene name to a
function returning the scene file's content; PACKAGES lists the packages, one line each.
"""

import argparse
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.append(os.path.dirname(HERE))

import kit  # noqa: E402
from kit import names  # noqa: E402
from outputs import write_or_check  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
SCENES_DIR = os.path.join(REPO, "content", "scenes")

PACKAGES = [
    "burger",
    "cake",
    "icecream",
    "icecream_shop",
    "menus",
    "pancake",
    "pizza",
    "shared",
]


def all_scenes():
    """Every generated scene: name -> build function, in package order."""
    scenes = {}
    for package in PACKAGES:
        for name, build in importlib.import_module(package).SCENES.items():
            if name in scenes:
                raise SystemExit(f"build.py: scene {name} is made by two packages")
            scenes[name] = build
    return scenes


def main(argv):
    parser = argparse.ArgumentParser(description="Writes or checks the generated scene files.")
    parser.add_argument("--check", action="store_true", help="write nothing; exit 1 if a committed file differs")
    parser.add_argument("--chefpop", help="the game binary whose script classes the names are checked against")
    parser.add_argument("scenes", nargs="*", help="scene names (default: every generated scene)")
    args = parser.parse_args(argv)
    chefpop = args.chefpop or names.find_chefpop(REPO)
    if chefpop:
        classes = names.describe(chefpop)
    else:
        classes = None
        print("build.py: no chefpop built, so script names are not checked (build it or pass --chefpop)",
              file=sys.stderr)
    scenes = all_scenes()
    unknown = [name for name in args.scenes if name not in scenes]
    if unknown:
        print(f"build.py: no package makes the scene {', '.join(unknown)}; generated scenes: {', '.join(scenes)}",
              file=sys.stderr)
        return 2
    stale, unknown_names = [], []
    for name in args.scenes or scenes:
        scene = scenes[name]()
        if scene.get("scene") != name:
            raise SystemExit(f"build.py: the build function of {name} made a scene named {scene.get('scene')}")
        if classes is not None:
            errors = names.check(scene, classes, set(scenes))
            if errors:
                unknown_names.extend(errors)
                continue
        path = os.path.join(SCENES_DIR, name + ".json")
        if not write_or_check(path, kit.text(scene), args.check):
            stale.append(os.path.relpath(path))
    for error in unknown_names:
        print(error, file=sys.stderr)
    if stale:
        print("not what the generator writes (run python3 content/tools/scenes/build.py):", *stale, file=sys.stderr)
        return 1
    return 1 if unknown_names else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
