"""The ice cream kitchen, 03_IceCreamMaking, from one module per screen.

Each screen module's `build(ctx)` returns a dict with `objects` (root objects, in drawing order),
`ui` (children of the canvas) and `bursts` (particle objects of its selection screens); clips
and templates go through `ctx`, the `kit.Scene` being built. The controller's mode fields
point at the roots the modules return.
"""

import kit

from . import bank, decoration, freezing, fruit, mixing, pouring, wires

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
    ctx = kit.Scene("03_IceCreamMaking",
                    "ice cream kitchen; written by content/tools/scenes/build.py, do not edit by hand")
    shared = bank.build(ctx)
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
            raise SystemExit(f"icecream: no module made the root {root} for the controller's {field}")
    objects.insert(1, bank.build_controller(MODE_FIELDS))
    ui.extend(bank.canvas_tail())
    objects.append({"name": "Canvas", "canvas": {}, "children": ui})
    return ctx.finish(objects)


SCENES = {"03_IceCreamMaking": build_scene}
