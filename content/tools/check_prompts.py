#!/usr/bin/env python3
"""Lists the spoken prompt of every step of every kitchen and shop scene, and fails when a step
has none or when a committed sound clip is used by no scene.

Every scene is a kitchen or shop but the menus (MENUS) and the shared pieces' show scenes
("shared_..."). Its steps are the
entries of its controller's mode list (a script field named in MODE_LISTS) and the root objects
and canvas children whose names end in "Mode" or "Selection", except the scene's singletons (an
object named after its own script's class, such as the controller or a sound manager). A step's
prompt is the `StepPrompt` of its child "Prompt", else the first one inside it.

    python3 content/tools/check_prompts.py [--content DIR]

Prints one line per step, "SCENE  STEP: words (clip[, then clip])", then what is wrong; exits 1
when anything is.
"""

import argparse
import json
import pathlib
import sys

MODE_LISTS = ("ALL_Modes", "Modes", "PizzaMakingModes", "ShoppingModes")
MENUS = ("Splash", "MainMenu", "ModeSelection")
STEP_ENDINGS = ("Mode", "Selection")


def scripts_of(o):
    return o.get("scripts", [])


def find(objects, path):
    found = None
    for name in path.split("/"):
        found = next((o for o in objects if o.get("name") == name), None)
        if found is None:
            return None
        objects = found.get("children", [])
    return found


def walk(o):
    yield o
    for c in o.get("children", []):
        yield from walk(c)


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)


def steps_of(scene):
    """The step paths of a kitchen or shop scene, in the order found."""
    roots = scene.get("objects", [])
    canvas = find(roots, "Canvas")
    steps = []
    for o in roots:
        for s in scripts_of(o):
            for field in MODE_LISTS:
                steps += [p for p in s.get("fields", {}).get(field, []) if isinstance(p, str)]
    tops = [(o["name"], o) for o in roots] + [("Canvas/" + c["name"], c) for c in canvas.get("children", [])]
    for path, o in tops:
        singleton = any(s.get("type") == o["name"] for s in scripts_of(o))
        if o["name"].endswith(STEP_ENDINGS) and not singleton and path not in steps:
            steps.append(path)
    return steps


def prompts_in(o):
    own = [c for c in o.get("children", []) if c.get("name") == "Prompt"]
    return [s.get("fields", {}) for x in [*own, *walk(o)] for s in scripts_of(x) if s.get("type") == "StepPrompt"]


def is_kitchen_or_shop(name):
    return name not in MENUS and not name.startswith("shared_")


def check(content):
    problems, lines = [], []
    scenes = {}
    for f in sorted((content / "scenes").glob("*.json")):
        scenes[f.stem] = json.loads(f.read_text())
    for name, scene in scenes.items():
        if not is_kitchen_or_shop(name):
            continue
        for path in steps_of(scene):
            step = find(scene["objects"], path)
            if step is None:
                problems.append(f"{name}: the step {path} is not in the scene")
                continue
            found = prompts_in(step)
            if not found:
                problems.append(f"{name}: the step {path} has no spoken prompt")
                lines.append(f"{name}  {path}: (none)")
                continue
            p = found[0]
            then = f", then {p['Then']}" if p.get("Then") else ""
            lines.append(f"{name}  {path}: {p.get('Line', '')} ({p.get('Clip', '')}{then})")
    used = {s for scene in scenes.values() for s in strings(scene)}
    for clip in sorted(f.stem for f in (content / "sounds").glob("*.ogg")):
        if clip not in used:
            problems.append(f"the clip {clip} (content/sounds/{clip}.ogg) is used by no scene")
    return lines, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent)
    args = parser.parse_args()
    lines, problems = check(args.content)
    print("\n".join(lines))
    for p in problems:
        print("check_prompts: " + p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
