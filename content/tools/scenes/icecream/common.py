"""Shared helpers of the ice cream kitchen's scene generator and the objects every screen uses.

`Ctx` is handed to every module's `build(ctx)`. It builds plain scene-file dicts (objects,
sprites, tweens, calls, clips) and knows the shared banks: the sound bank
`SoundController_IceCreamMaking` (lists of audio objects addressed as list and index) and the
controller's particle banks `TaskParticles` and `DecoreParticles`. Modules refer to a sound with
`ctx.sound("OtherzSounds", 24)` and to a particle effect with `ctx.task_particle(5)`; both return
scene paths.
"""

CONTROLLER = "IceCream_MakingMode"
BANK = "SoundController_IceCreamMaking"

# Clip of every entry of the kitchen's sound bank, by list. Entries the kitchen's scripts play by
# index are chosen to fit what happens on screen; the rest keep the list filled up to its last
# used index with a fitting neutral sound.
SOUND_LISTS = {
    "GameSounds": {0: "music_kitchen"},
    "Buttons": {0: "click", 17: "pop"},
    "CookingSounds": {22: "crack", 27: "drop", 30: "machine", 35: "pour", 40: "scissors"},
    "OtherzSounds": {
        17: "voice_wow",
        20: "sparkle",
        23: "cheer",
        24: "pour",
        25: "whoosh",
        26: "drop",
        27: "slide",
        29: "bubble",
        30: "voice_super",
        33: "freeze",
        35: "bell",
        37: "sparkle",
    },
    "ParticlesSounds": {0: "sparkle", 2: "chime", 7: "sparkle"},
    "PopupSounds": {0: "pop", 1: "whoosh"},
    "TaskSounds": {0: "chime", 1: "fanfare", 9: "cheer"},
    "VoiceSounds": {
        1: "voice_great",
        2: "voice_awesome",
        5: "voice_yummy",
        6: "voice_well_done",
        9: "voice_good_job",
        10: "voice_wow",
        11: "voice_super",
        14: "voice_lets_go",
        15: "voice_tasty",
        16: "voice_delicious",
        19: "voice_great",
    },
}
FILLER = {
    "GameSounds": "music_kitchen",
    "Buttons": "click",
    "CookingSounds": "drop",
    "OtherzSounds": "pop",
    "ParticlesSounds": "sparkle",
    "PopupSounds": "pop",
    "TaskSounds": "chime",
    "VoiceSounds": "voice_good_job",
}
LOOPING = {"machine", "blender", "sizzle"}

TASK_PARTICLE_COUNT = 11
DECORE_PARTICLE_COUNT = 6


class Ctx:
    """What the modules share while the scene is built."""

    def __init__(self):
        self.clips = {}
        self.templates = []

    # --- objects and components -------------------------------------------------------------
    @staticmethod
    def obj(name, pos=None, children=None, active=None, comment=None, **components):
        """A scene object; components and other keys (rot, scale, scripts, tweens...) go as is."""
        o = {"name": name}
        if comment:
            o["comment"] = comment
        if active is not None:
            o["active"] = active
        if pos is not None:
            o["pos"] = list(pos)
        for k, v in components.items():
            if v is not None:
                o[k] = v
        if children:
            o["children"] = children
        return o

    @staticmethod
    def sprite(sprite_id, order=0, **extra):
        s = {"id": sprite_id, "order": order}
        s.update(extra)
        return s

    @staticmethod
    def script(type_name, **fields):
        s = {"type": type_name}
        if fields:
            s["fields"] = fields
        return s

    @staticmethod
    def touch(size, offset=None, trigger=None, enabled=None):
        t = {"size": list(size)}
        if offset is not None:
            t["offset"] = list(offset)
        if trigger is not None:
            t["trigger"] = trigger
        if enabled is not None:
            t["enabled"] = enabled
        return t

    @staticmethod
    def tween(tween_id, kind, to, duration=None, speed=None, **extra):
        t = {"id": tween_id, "kind": kind, "to": to}
        if duration is not None:
            t["duration"] = duration
        if speed is not None:
            t["speed"] = speed
        t.update(extra)
        return t

    @staticmethod
    def call(target, op, arg=None):
        c = {"target": target, "call": op}
        if arg is not None:
            c["arg"] = arg
        return c

    @staticmethod
    def restart(target, tween_id):
        return {"target": target, "restart": tween_id}

    @staticmethod
    def set_active(target, value=True):
        return {"target": target, "setActive": value}

    # --- clips and templates ----------------------------------------------------------------
    def clip(self, name, length, tracks=(), events=(), loop=False):
        """Registers an animation clip and returns its name; names are unique in the scene."""
        if name in self.clips:
            raise ValueError(f"clip {name} defined twice")
        c = {"length": length, "loop": loop, "tracks": list(tracks)}
        if events:
            c["events"] = list(events)
        self.clips[name] = c
        return name

    @staticmethod
    def track(path, prop, keys):
        return {"path": path, "prop": prop, "keys": [list(k) for k in keys]}

    @staticmethod
    def event(t, op, arg=None):
        e = {"t": t, "call": op}
        if arg is not None:
            e["arg"] = arg
        return e

    def template(self, o):
        self.templates.append(o)
        return "#" + o["name"]

    # --- shared banks -----------------------------------------------------------------------
    @staticmethod
    def sound(list_name, index):
        """Path of an entry of the kitchen's sound bank."""
        if index not in SOUND_LISTS[list_name] and index > max(SOUND_LISTS[list_name]):
            raise ValueError(f"{list_name}[{index}] is past the bank's list")
        return f"{BANK}/{list_name}/{list_name}_{index}"

    @staticmethod
    def task_particle(index):
        return f"{CONTROLLER}/TaskParticles/Task_{index}"

    @staticmethod
    def decore_particle(index):
        return f"{CONTROLLER}/DecoreParticles/Decore_{index}"


def _sound_bank(ctx):
    lists = []
    fields = {}
    for list_name, entries in SOUND_LISTS.items():
        last = max(entries)
        children = []
        for i in range(last + 1):
            clip = entries.get(i, FILLER[list_name])
            audio = {"clip": clip}
            if clip in LOOPING:
                audio["loop"] = True
            if list_name == "GameSounds":
                audio["music"] = True
            children.append(ctx.obj(f"{list_name}_{i}", audio=audio))
        lists.append(ctx.obj(list_name, children=children))
        fields[list_name] = [f"./{list_name}/{list_name}_{i}" for i in range(last + 1)]
    return ctx.obj(
        BANK,
        comment="the kitchen's sound bank; the first bank of the run serves every later scene",
        scripts=[ctx.script(BANK, **fields)],
        children=lists,
    )


def _particles(name, sprite, color, burst):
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


TASK_COLORS = [
    [1, 0.85, 0.3, 1],
    [1, 0.5, 0.7, 1],
    [0.5, 0.85, 1, 1],
    [0.6, 1, 0.6, 1],
    [1, 1, 1, 1],
    [1, 0.7, 0.3, 1],
    [0.8, 0.6, 1, 1],
    [1, 0.9, 0.5, 1],
    [0.7, 1, 1, 1],
    [1, 0.6, 0.6, 1],
    [1, 1, 0.6, 1],
]


def build_controller(ctx, modes):
    """The controller with its particle banks; `modes` maps its mode fields to root paths."""
    task = [
        _particles(f"Task_{i}", "icecream/sparkle", TASK_COLORS[i % len(TASK_COLORS)], 24)
        for i in range(TASK_PARTICLE_COUNT)
    ]
    decore = [
        _particles(f"Decore_{i}", "icecream/sparkle" if i % 2 == 0 else "icecream/glow",
                   TASK_COLORS[(i * 3) % len(TASK_COLORS)], 30)
        for i in range(DECORE_PARTICLE_COUNT)
    ]
    fields = dict(modes)
    fields.update(
        {
            "LoadingBarObj": "Canvas/LoadingBarObj",
            "LevelCompletepopup": "Canvas/Level_completepop",
            "TaskParticles": [f"./TaskParticles/Task_{i}" for i in range(TASK_PARTICLE_COUNT)],
            "DecoreParticles": [f"./DecoreParticles/Decore_{i}" for i in range(DECORE_PARTICLE_COUNT)],
            "IceCreamBowl_Sprites": [f"icecream/bowl_{i}" for i in (1, 2, 3)],
            "IceCreamBowlFront_Sprites": [f"icecream/bowl_{i}_front" for i in (1, 2, 3)],
            "IceCreamFreezer_Sprites": [f"icecream/freezer_{i}" for i in (1, 2, 3)],
            "IceCreamFreezerDoor_Sprites": [f"icecream/freezer_door_{i}" for i in (1, 2, 3)],
            "IceCreamBeater_Sprites": [f"icecream/beater_{i}" for i in (1, 2, 3)],
        }
    )
    return ctx.obj(
        CONTROLLER,
        scripts=[ctx.script(CONTROLLER, **fields)],
        children=[
            ctx.obj("TaskParticles", pos=[0, 0, 0], children=task),
            ctx.obj("DecoreParticles", pos=[0, 1, 0], children=decore),
        ],
    )


def build(ctx):
    """Background, sound bank; the controller is built by build.py once the mode roots are known."""
    return {
        "objects": [
            ctx.obj("Background", sprite=ctx.sprite("kitchen/icecream_bg", -100)),
            _sound_bank(ctx),
        ],
        "ui": [],
    }


def _star(name, x, y, size, duration):
    return {
        "name": name,
        "pos": [x, y],
        "image": {"sprite": "ui/star", "touchable": False},
        "size": [size, size],
        "tweens": [
            {
                "id": "Pulse",
                "kind": "scale",
                "to": [1.12, 1.12],
                "duration": duration,
                "loops": -1,
                "loopKind": "backAndForth",
                "ease": "InOutSine",
                "autoPlay": True,
            }
        ],
    }


def _popup_button(name, x, y, sprite, op, size=180):
    return {
        "name": name,
        "pos": [x, y],
        "image": {"sprite": sprite},
        "size": [size, size],
        "button": {"onPress": [{"target": "Canvas/Level_completepop", "call": op}]},
    }


def build_canvas_tail(ctx):
    """The level-complete popup and the kitchen's loading bar: last on the canvas, drawn on top."""
    replay = _popup_button("ReplayButton", 0, -210, "ui/btn_replay", "Replay", 200)
    replay["tweens"] = [
        {
            "id": "Pulse",
            "kind": "scale",
            "to": [1.08, 1.08],
            "duration": 0.6,
            "loops": -1,
            "loopKind": "backAndForth",
            "ease": "InOutSine",
            "autoPlay": True,
        }
    ]
    popup = {
        "name": "Level_completepop",
        "active": False,
        "comment": "level-complete popup, hidden until the kitchen's last screen shows it",
        "size": [1920, 1080],
        "image": {"sprite": "ui/loading_bg", "color": [0, 0, 0, 0.45]},
        "scripts": [{"type": "Level_completepop"}],
        "children": [
            {"name": "Panel", "pos": [0, 0], "image": {"sprite": "ui/popup_panel"}, "size": [1000, 700]},
            _star("Star1", -150, 250, 120, 0.5),
            _star("Star2", 0, 270, 150, 0.65),
            _star("Star3", 150, 250, 120, 0.8),
            _popup_button("IceCreamButton", -380, 20, "ui/btn_icecream", "Click_icreambtn"),
            _popup_button("CakeButton", -190, 20, "ui/btn_cake", "Click_cakebtn"),
            _popup_button("BurgerButton", 0, 20, "ui/btn_burger", "Click_Burgerbtn"),
            _popup_button("ShoppingButton", 190, 20, "ui/btn_shop", "Click_shoppinggbtn"),
            _popup_button("PizzaButton", 380, 20, "ui/btn_pizza", "Click_Pizzabutton"),
            replay,
        ],
    }
    return [popup, loading_bar(ctx, "LoadingBarObj", "LoadingScript_IceCreamMaking", speed=0.5)]


def loading_bar(ctx, name, script, speed, next_object=None, active=False):
    """A full-screen loading bar (fills at `speed` per second, then shows `next_object`)."""
    fields = {"imageComp": "./Fill", "speed": speed}
    if next_object:
        fields["Active_NextObject"] = next_object
    return {
        "name": name,
        "active": active,
        "size": [1920, 1080],
        "image": {"sprite": "ui/loading_bg"},
        "comment": "covers the screen (and catches touches) while the bar fills",
        "scripts": [{"type": script, "fields": fields}],
        "children": [
            {
                "name": "Frame",
                "pos": [0, -330],
                "image": {"sprite": "ui/bar_frame", "touchable": False},
                "size": [900, 80],
            },
            {
                "name": "Fill",
                "pos": [0, -330],
                "size": [880, 60],
                "image": {"sprite": "ui/bar_fill", "filled": True, "fill": 0, "touchable": False},
            },
        ],
    }
