"""Scene-file pieces as plain dicts: objects, their components, tweens and the calls they make.

Every builder leaves out what is not given, so a scene file says only what differs from the
loader's defaults. Key order is what the scene file shows: an object's name, comment, active
and pos come first, the rest in the order the caller gives them.
"""

import math

HEAD_KEYS = ("comment", "active", "pos")


def obj(name, pos=None, **keys):
    """A scene object; components and other keys (rot, scale, scripts, tweens, children...) go as is."""
    o = {"name": name}
    keys["pos"] = list(pos) if pos is not None else None
    for k in HEAD_KEYS:
        if keys.get(k) is not None and keys[k] != "":
            o[k] = keys[k]
    for k, v in keys.items():
        if k not in HEAD_KEYS and v is not None and (k != "children" or v):
            o[k] = v
    return o


def screen(name, script_name, fields, children, comment=None, active=False, **keys):
    """The root object of a mode screen, hidden until the screen before hands over, with its
    screen script of class `script_name` and the fields the scene fills in."""
    return obj(name, comment=comment, active=active, scripts=[script(script_name, **fields)], **keys,
               children=children)


def sprite(sprite_id, order=0, **extra):
    """A world sprite with its sorting order."""
    s = {"id": sprite_id, "order": order}
    s.update(extra)
    return s


def image(sprite_id, touchable=None, **extra):
    """A user-interface image; `touchable=False` lets touches through to what lies below."""
    i = {"sprite": sprite_id}
    if touchable is not None:
        i["touchable"] = touchable
    i.update(extra)
    return i


def script(type_name, **fields):
    """A script of class `type_name` with the fields the scene fills in."""
    s = {"type": type_name}
    if fields:
        s["fields"] = fields
    return s


def touch(size, offset=None, trigger=None, enabled=None):
    """A box touch area (a trigger zone with `trigger=True`)."""
    t = {"size": list(size)}
    if offset is not None:
        t["offset"] = list(offset)
    if trigger is not None:
        t["trigger"] = trigger
    if enabled is not None:
        t["enabled"] = enabled
    return t


def tween(tween_id, kind, to, duration=None, speed=None, **extra):
    """A scene tween under `tween_id`; `extra` carries from, ease, delay, loops, onComplete..."""
    t = {"id": tween_id, "kind": kind, "to": to}
    if duration is not None:
        t["duration"] = duration
    if speed is not None:
        t["speed"] = speed
    t.update(extra)
    return t


def pulse(to, duration, tween_id="Pulse", kind="scale"):
    """An endless back-and-forth scale that draws the eye to a button."""
    return tween(tween_id, kind, to, duration, loops=-1, loopKind="backAndForth", ease="InOutSine",
                 autoPlay=True)


def bob(y, duration=0.5):
    """An endless up-and-down of a hint arrow, to local height `y` and back."""
    return pulse(y, duration, "Bob", "moveLocalY")


# The hand hint's fingertip, from the centre of its picture (ui/hand_hint, 140 by 160 pixels, the
# finger pointing up from the lower right), in world units at scale 1.
HAND_TIP = (-0.16, 0.70)


def hand_hint(name, tip, order, scale=0.8, active=False, comment=None, to=None, seconds=0.45, rot=0, bob=0.25):
    """A hand whose fingertip is at `tip`: it taps there (bobbing back along its finger and in again),
    or, given `to`, slides its fingertip from `tip` to `to` again and again, showing which way to
    drag. `rot` turns it anticlockwise, degrees: the finger then points up and to the left, the hand
    coming from the lower right, so that it reaches its target between the things beside it."""
    a = math.radians(rot)
    c, s = math.cos(a), math.sin(a)
    tx, ty = HAND_TIP[0] * scale, HAND_TIP[1] * scale

    def centre(p):
        return [round(p[0] - (tx * c - ty * s), 3), round(p[1] - (tx * s + ty * c), 3)]
    at = centre(tip)
    if to is not None:
        tweens = [tween("Slide", "moveLocal", [*centre(to), 0], seconds, loops=-1, ease="InOutSine", autoPlay=True,
                        **{"from": [*at, 0]})]
    elif not rot:
        tweens = [tween("Bob", "moveLocalY", round(at[1] - bob, 3), seconds, loops=-1, loopKind="backAndForth",
                        ease="InOutSine", autoPlay=True)]
    else:
        back = [round(at[0] + s * bob, 3), round(at[1] - c * bob, 3), 0]
        tweens = [tween("Bob", "moveLocal", back, seconds, loops=-1, loopKind="backAndForth", ease="InOutSine",
                        autoPlay=True)]
    return obj(name, at, active=active, comment=comment, rot=rot or None, scale=[scale, scale],
               sprite=sprite("ui/hand_hint", order), tweens=tweens)


def call(target, op, arg=None):
    """A call of operation `op` on the object at `target` (a press, tween or tap list entry)."""
    c = {"target": target, "call": op}
    if arg is not None:
        c["arg"] = arg
    return c


def restart(target, tween_id):
    """Restarts the scene tween `tween_id` of the object at `target`."""
    return {"target": target, "restart": tween_id}


def set_active(target, value=True):
    """Shows (or hides) the object at `target`."""
    return {"target": target, "setActive": value}


def world_button(name, pos, sprite_id, target, op, order=70, active=None, scale=None, size=None, comment=None):
    """A world-space button: a sprite with a touch area whose tap calls `op` on `target`."""
    return obj(name, pos, comment=comment, active=active, scale=scale, sprite=sprite(sprite_id, order),
               touch={"size": list(size or [1.8, 1.8])},
               scripts=[script("PointerRelay", target=target, onUp=op)])


def ui_button(name, pos, size, sprite_id, calls, active=None, **keys):
    """A user-interface button: an image whose press makes `calls`."""
    return obj(name, pos, active=active, image=image(sprite_id), size=size, button={"onPress": calls}, **keys)


def burst(name, pos=None, color=None, sprite="icecream/sparkle", count=18, speed=3.0, size=0.3):
    """A one-shot particle burst."""
    p = {"sprite": sprite, "burst": count, "duration": 0.3, "speed": speed, "life": 0.9, "size": size,
         "spread": 360, "rate": 0}
    if color:
        p["color"] = color
    return obj(name, pos, particles=p)


def voice(name, clip, volume=None):
    """An object holding one sound to play."""
    a = {"clip": clip}
    if volume is not None:
        a["volume"] = volume
    return {"name": name, "audio": a}


def track(path, prop, keys):
    """An animation clip's track: property `prop` of the object at `path` (relative) over time."""
    return {"path": path, "prop": prop, "keys": [list(k) for k in keys]}


def event(t, op, arg=None):
    """An animation event calling `op` on the animated object's scripts at time `t`."""
    e = {"t": t, "call": op}
    if arg is not None:
        e["arg"] = arg
    return e
