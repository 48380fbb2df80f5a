"""The shared banks a kitchen controller addresses by list and index: a sound bank (lists of audio
objects, entry i of list L at "BANK/L/L_i") and particle effects for its burst lists."""

from .objects import obj, script


def sound_bank(bank, lists, filler, looping=(), comment=None):
    """A sound bank of class `bank`. `lists` maps each list to {index: clip}; entries not given
    up to the last one get the list's `filler` clip; clips in `looping` loop."""
    children = []
    fields = {}
    for list_name, entries in lists.items():
        last = max(entries)
        sounds = []
        for i in range(last + 1):
            clip = entries.get(i, filler[list_name])
            audio = {"clip": clip}
            if clip in looping:
                audio["loop"] = True
            sounds.append(obj(f"{list_name}_{i}", audio=audio))
        children.append(obj(list_name, children=sounds))
        fields[list_name] = [f"./{list_name}/{list_name}_{i}" for i in range(last + 1)]
    return obj(bank, comment=comment, scripts=[script(bank, **fields)], children=children)


def effect(name, sprite, color, burst):
    """A particle effect of a controller's burst list."""
    return {
        "name": name,
        "particles": {
            "sprite": sprite,
            "color": color,
            "burst": burst,
            "duration": 0.6,
            "speed": 3.5,
            "life": 1.0,
            "size": 0.35,
            "spread": 360,
        },
    }
