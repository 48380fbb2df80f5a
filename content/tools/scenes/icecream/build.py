#!/usr/bin/env python3
"""Writes content/scenes/03_IceCreamMaking.json, the ice cream kitchen, from its modules.

Each module's `build(ctx)` returns a dict with `objects` (root objects, in drawing order) and
`ui` (children of the canvas); clips and templates go through `ctx`. The controller's mode fields
point at the roots the modules return.

    python3 content/tools/scenes/icecream/build.py          # writes the scene
    python3 content/tools/scenes/icecream/build.py --check  # exits 1 if the committed scene differs
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import common  # noqa: E402
import decoration  # noqa: E402
import freezing  # noqa: E402
import fruit  # noqa: E402
import mixing  # noqa: E402
import pouring  # noqa: E402
import wires  # noqa: E402

SCENE = os.path.normpath(os.path.join(HERE, "..", "..", "..", "scenes", "03_IceCreamMaking.json"))

# The order of the chain; the first screen is in front when the scene starts.
MODULES = [fruit, mixing, freezing, wires, pouring, decoration]
MODE_FIELDS = {
    "MixingMode": "MixingMode",
    "FreezingMode": "FreezingMode",
    "PouringMode": "PouringMode",
    "DecorationMode": "DecorationMode",
    "WireConnectionMode": "WireConnectionMode",
}


def build_scene():
    ctx = common.Ctx()
    shared = common.build(ctx)
    objects = list(shared["objects"])
    ui = list(shared["ui"])
    roots = set()
    bursts = []
    for module in MODULES:
        part = module.build(ctx)
        objects.extend(part["objects"])
        ui.extend(part.get("ui", []))
        bursts.extend(part.get("bursts", []))
        roots.update(o["name"] for o in part["objects"])
    if bursts:
        objects.append({"name": "SelectionBursts", "comment": "bursts of the tool selection screens",
                        "children": bursts})
    for field, root in MODE_FIELDS.items():
        if root not in roots:
            raise SystemExit(f"build.py: no module made the root {root} for the controller's {field}")
    objects.insert(1, common.build_controller(ctx, MODE_FIELDS))
    ui.extend(common.build_canvas_tail(ctx))
    objects.append({"name": "Canvas", "canvas": {}, "children": ui})
    scene = {
        "scene": "03_IceCreamMaking",
        "comment": "ice cream kitchen; written by content/tools/scenes/icecream/build.py, do not edit by hand",
    }
    if ctx.clips:
        scene["clips"] = ctx.clips
    if ctx.templates:
        scene["templates"] = ctx.templates
    scene["objects"] = objects
    return json.dumps(scene, indent=2, ensure_ascii=False) + "\n"


def main(argv):
    text = build_scene()
    if "--check" in argv:
        with open(SCENE, encoding="utf-8") as f:
            if f.read() != text:
                print(f"{SCENE} is not what build.py writes; run python3 {os.path.relpath(__file__)}")
                return 1
        return 0
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
