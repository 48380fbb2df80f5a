#!/usr/bin/env python3
"""Writes or checks every generated scene file in content/scenes/.

    python3 content/tools/scenes/build.py                    # writes every scene
    python3 content/tools/scenes/build.py 03_IceCreamMaking  # writes the scenes named
    python3 content/tools/scenes/build.py --check [scene...] # exits 1 naming each file that differs

Each scene package (a folder here next to `kit/`) exposes `SCENES`, a dict from scene name to a
function returning the scene file's content; PACKAGES lists the packages, one line each.
"""

import argparse
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import kit  # noqa: E402

SCENES_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "scenes"))

PACKAGES = [
    "burger",
    "cake",
    "icecream",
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
    parser.add_argument("scenes", nargs="*", help="scene names (default: every generated scene)")
    args = parser.parse_args(argv)
    scenes = all_scenes()
    unknown = [name for name in args.scenes if name not in scenes]
    if unknown:
        print(f"build.py: no package makes the scene {', '.join(unknown)}; generated scenes: {', '.join(scenes)}",
              file=sys.stderr)
        return 2
    stale = []
    for name in args.scenes or scenes:
        scene = scenes[name]()
        if scene.get("scene") != name:
            raise SystemExit(f"build.py: the build function of {name} made a scene named {scene.get('scene')}")
        path = os.path.join(SCENES_DIR, name + ".json")
        content = kit.text(scene)
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    same = f.read() == content
            except FileNotFoundError:
                same = False
            if not same:
                stale.append(os.path.relpath(path))
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(content)
    if stale:
        print("not what the generator writes (run python3 content/tools/scenes/build.py):", *stale, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
