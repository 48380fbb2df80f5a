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


PICK_ONE = ("prompt_pick_one", "Pick one!")
EATING = {
    "DecorationMode/TapToEat/EatCanvas/TapToEatText": ("prompt_tap_to_eat", "Tap to eat!"),
    "DecorationMode/TapToEat/EatCanvas/EatAgainText": ("prompt_eat_again", "Eat again?"),
}
# What each step says when it begins (the tool selections name their tool after "Pick one!").
PROMPTS = {
    "FruitCuttingMode": ("prompt_pick_fruit", "Pick a fruit and cut it!"),
    "Canvas/BowlSelection": (*PICK_ONE, "voice_bowl"),
    "MixingMode": ("prompt_fill_bowl", "Put everything in the bowl!"),
    "Canvas/BeaterSelection": (*PICK_ONE, "voice_mixer"),
    "Canvas/FreezerSelection": (*PICK_ONE, "voice_freezer"),
    # said again only after longer than the ten seconds of freezing, when nothing is to be done
    "FreezingMode": kit.prompt("prompt_freezer", "Open the freezer and put the bowl in!", repeat_seconds=12),
    "WireConnectionMode": ("prompt_wires", "Join the wires!"),
    "PouringMode": ("prompt_cone", "Let's make the cone!"),
    "PouringMode/ConeSelection": (*PICK_ONE, "voice_cone"),
    "DecorationMode": ("prompt_decorate", "Decorate it!"),
    **EATING,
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
    return ctx.finish(kit.add_prompts(objects, PROMPTS))


SCENES = {"03_IceCreamMaking": build_scene}
