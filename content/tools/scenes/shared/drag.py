"""shared_drag: the freezer drag on the ice cream freezing screen."""

from kit import obj

def drag_scene():
    """The ice cream freezing screen reduced to its drag: the bowl of batter, the freezer's inside
    as the drop zone (the 3x3 glow at (3, 0): x in (1.5, 4.5), y in (-1.5, 1.5)) and the hints."""
    def sounds(prefix, count, clip):
        return [obj(f"{prefix}{i}", audio={"clip": clip}) for i in range(count)]
    bank_lists = {"Buttons": (15, "click"), "OtherzSounds": (13, "drop"), "ParticlesSounds": (8, "sparkle")}
    bank_children, bank_fields = [], {}
    for lst, (count, clip) in bank_lists.items():
        bank_children += sounds(lst, count, clip)
        bank_fields[lst] = [f"./{lst}{i}" for i in range(count)]
    particles = [obj(f"Task{i}", particles={"sprite": "icecream/sparkle"}) for i in range(6)]
    bowl_parts = [obj(f"Part{i}", sprite={"id": sid, "order": o})
                  for i, (sid, o) in enumerate([("icecream/bowl_1", 15), ("icecream/milk_fill", 17),
                                                ("icecream/bowl_1_front", 20), ("icecream/glow", 9)])]
    tween = lambda tid, kind, to: {"id": tid, "kind": kind, "to": to, "duration": 0.5}
    screen = obj("FreezingMode", children=[
        obj("Freezer", pos=[3, 0], sprite={"id": "icecream/freezer_1", "order": 1}),
        obj("Door", active=False, pos=[3, 0], sprite={"id": "icecream/freezer_door_1", "order": 2}),
        obj("Inside", pos=[3, 0], sprite={"id": "icecream/glow", "order": 0, "color": [1, 1, 1, 0.4]}),
        obj("Bowl", pos=[-4, 0], touch={"size": [2, 1.6]}, children=bowl_parts,
            scripts=[{"type": "FreezingMode_Drag_IceCreamMaking"}],
            tweens=[tween("Move_BowlInFreezer", "moveLocal", [3, 0]),
                    tween("Scale_BowlInFreezer", "scale", [0.8, 0.8])]),
        obj("Pivot"),
        obj("Hint0", pos=[3, 0], sprite={"id": "icecream/arrow_hint", "order": 30}),
        obj("Hint1", active=False, pos=[3, 0], sprite={"id": "icecream/glow", "order": 30}),
        obj("Hint2", active=False), obj("Hint3", active=False),
    ], scripts=[{"type": "FreezingMode_IceCreamMaking", "fields": {
        "DragItems": ["./Bowl"], "DragItems_Name": ["Bowl"], "DragItem_TargetOjects": ["./Inside"],
        "CurrentDragItem_Pivot": "./Pivot", "MainBowl_Ingredients": [f"./Bowl/Part{i}" for i in range(4)],
        "ItemsFaded_Indications": [f"./Hint{i}" for i in range(4)], "Freezer": "./Freezer",
        "FreezerObjects": ["./Door"], "Fruits_MixingAnims": ["icecream/milk_fill"] * 6,
        "IceCreamBowl": "./Bowl/Part0", "IceCreamBowl_FrontImage": "./Bowl/Part2"}}])
    controller = obj("IceCream_MakingMode", scripts=[{"type": "IceCream_MakingMode", "fields": {
        "TaskParticles": [f"Particles/Task{i}" for i in range(6)],
        "IceCreamBowl_Sprites": ["icecream/bowl_1"], "IceCreamBowlFront_Sprites": ["icecream/bowl_1_front"],
        "IceCreamFreezer_Sprites": ["icecream/freezer_1"],
        "IceCreamFreezerDoor_Sprites": ["icecream/freezer_door_1"]}}])
    return {
        "scene": "shared_drag",
        "comment": "written by content/tools/scenes/build.py: one drag onto one drop zone",
        "objects": [
            obj("Background", sprite={"id": "kitchen/icecream_bg", "order": -100}),
            obj("SoundController_IceCreamMaking", children=bank_children,
                scripts=[{"type": "SoundController_IceCreamMaking", "fields": bank_fields}]),
            obj("Particles", children=particles),
            controller,
            screen,
        ],
    }


