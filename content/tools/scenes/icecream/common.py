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
    "GameSounds": {14: "pop", 16: "sparkle"},
    "Buttons": {14: "click", 17: "whoosh"},
    "CookingSounds": {22: "crack", 27: "machine", 30: "machine", 35: "pour", 40: "scissors"},
    "OtherzSounds": {
        12: "slide",
        17: "voice_wow",
        20: "sparkle",
        23: "chime",
        24: "bubble",
        25: "bell",
        26: "sparkle",
        27: "crack",
        29: "pop",
        30: "voice_super",
        33: "whoosh",
        35: "bell",
        37: "cheer",
    },
    "ParticlesSounds": {0: "sparkle", 2: "chime", 7: "sparkle"},
    "PopupSounds": {0: "pop", 1: "whoosh"},
    "TaskSounds": {1: "fanfare", 2: "chime", 3: "sparkle", 6: "bell", 7: "chime", 9: "cheer"},
    "VoiceSounds": {
        1: "voice_great",
        2: "voice_awesome",
        3: "voice_super",
        5: "voice_yummy",
        6: "voice_well_done",
        8: "voice_good_job",
        9: "voice_tasty",
        10: "voice_wow",
        11: "voice_super",
        14: "voice_lets_go",
        15: "voice_good_job",
        16: "voice_well_done",
        18: "voice_awesome",
        19: "voice_great",
    },
}
FILLER = {
    "GameSounds": "pop",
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

# The six fruits in fruit order (fruit number n at entry n - 1), with their batter colour.
FRUITS = ["strawberry", "mango", "banana", "orange", "watermelon", "apple"]
FRUIT_COLORS = {
    "strawberry": [1, 0.45, 0.55, 1],
    "mango": [1, 0.75, 0.2, 1],
    "banana": [1, 0.92, 0.45, 1],
    "orange": [1, 0.6, 0.15, 1],
    "watermelon": [1, 0.35, 0.4, 1],
    "apple": [0.65, 0.9, 0.4, 1],
}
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

    @staticmethod
    def button(name, pos, sprite, target, op, order=70, active=None, scale=None, size=None, comment=None):
        """A world-space button: a sprite with a touch area whose tap calls `op` on `target`."""
        o = {"name": name}
        if comment:
            o["comment"] = comment
        if active is not None:
            o["active"] = active
        o["pos"] = list(pos)
        if scale is not None:
            o["scale"] = scale
        o["sprite"] = {"id": sprite, "order": order}
        o["touch"] = {"size": list(size or [1.8, 1.8])}
        o["scripts"] = [{"type": "PointerRelay", "fields": {"target": target, "onUp": op}}]
        return o

    @staticmethod
    def burst(name, pos=None, color=None, sprite="icecream/sparkle", count=18, speed=3.0, size=0.3):
        """A one-shot particle burst."""
        p = {"sprite": sprite, "burst": count, "duration": 0.3, "speed": speed, "life": 0.9, "size": size,
             "spread": 360, "rate": 0}
        if color:
            p["color"] = color
        o = {"name": name}
        if pos is not None:
            o["pos"] = list(pos)
        o["particles"] = p
        return o

    @staticmethod
    def voice(name, clip, volume=None):
        a = {"clip": clip}
        if volume is not None:
            a["volume"] = volume
        return {"name": name, "audio": a}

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
            ctx.obj("Music", audio={"clip": "music_kitchen", "loop": True, "music": True, "playOnStart": True}),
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
    return [
        loading_bar(ctx, "ModeLoadingBar", "LoadingScript_IceCreamMaking", speed=0.5),
        popup,
        loading_bar(ctx, "LoadingBarObj", "LoadingScript_IceCreamMaking", speed=0.5),
    ]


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
        "comment": ("covers the screen (and catches touches) while the bar fills; the kitchen's bars fill "
                    "in 2 s, a pause a small child notices without waiting long"),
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


# --- tool selection screens (canvas) -------------------------------------------------------------

# With the selection scripts in place the icons choose and Next asks for its interstitial; without
# them (a scene for layout checks) the icons only show Next and Next only hands over.
SELECTION_SCRIPTS = True

TOOLS = {
    "Bowl": {
        "script": "BowlSelection_IceCreamMaking",
        "sprites": ["icecream/bowl_1", "icecream/bowl_2", "icecream/bowl_3"],
        "size": [540, 360],
        "moveIn": "MoveIn_Bowl",
    },
    "Beater": {
        "script": "BeaterSelection_IceCreamMaking",
        "sprites": ["icecream/hand_mixer", "icecream/beater_2", "icecream/beater_3"],
        "size": [330, 440],
        "moveIn": "ScaleOn_MainItem",
    },
    "Freezer": {
        "script": "FreezerSelection_IceCreamMaking",
        "sprites": ["icecream/freezer_1", "icecream/freezer_2", "icecream/freezer_3"],
        "front": ["icecream/freezer_door_1", "icecream/freezer_door_2", "icecream/freezer_door_3"],
        "size": [400, 480],
        "moveIn": "ScaleOn_MainItem",
    },
}


def _scale_tween(tween_id, to, duration, ease, frm=None, on_complete=None):
    t = {"id": tween_id, "kind": "scale", "to": to, "duration": duration, "ease": ease}
    if frm is not None:
        t["from"] = frm
    if on_complete:
        t["onComplete"] = on_complete
    return t


def selection_screen(ctx, kind, hand_over, bursts):
    """A preview-layout tool screen: a big picture of the tool, a row of three icons (2 and 3
    behind reward badges), ticks, and Next. `hand_over` are the calls made once Next's hiding
    tweens have played; `bursts` collects the world particle objects the screen plays."""
    tool = TOOLS[kind]
    root = f"Canvas/{kind}Selection"
    icons = []
    for n in (1, 2, 3):
        icon = {
            "name": f"Icon{n}",
            "pos": [(n - 2) * 280, 0],
            "size": [190, 190],
            "image": {"sprite": "icecream/icon_frame"},
            "button": {"onPress": [ctx.call(root, "IconzButtonClicked", n)] if SELECTION_SCRIPTS
                       else [ctx.set_active(f"{root}/NextButton", True)]},
            "children": [
                {"name": "Picture", "size": [150, 150], "image": {"sprite": tool["sprites"][n - 1], "touchable": False}},
                {"name": "Tick", "active": False, "pos": [70, 70], "size": [70, 70],
                 "image": {"sprite": "ui/tick", "touchable": False}},
            ],
        }
        if n > 1:
            icon["button"]["enabled"] = False
            icon["children"].append({
                "name": "Reward",
                "pos": [0, 0],
                "size": [150, 150],
                "image": {"sprite": "ui/reward_badge"},
                "button": {"onPress": [ctx.call(root, f"RewarVideoAdButtonClicked_Icon{n}")] if SELECTION_SCRIPTS
                           else []},
            })
        icons.append(icon)
    main_item = {
        "name": "MainItem",
        "pos": [0, 130],
        "size": tool["size"],
        "image": {"sprite": tool["sprites"][0], "touchable": False},
        "tweens": [
            {"id": tool["moveIn"], "kind": "anchorMove", "from": [0, 900], "to": [0, 130], "duration": 0.6,
             "ease": "OutBack"}
            if tool["moveIn"].startswith("MoveIn")
            else _scale_tween(tool["moveIn"], [1, 1], 0.5, "OutBack", frm=[0, 0]),
            _scale_tween("ScaleOff_MainItem", [0, 0], 0.35, "InBack"),
        ],
    }
    if "front" in tool:
        main_item["children"] = [{"name": "Door", "size": tool["size"],
                                  "image": {"sprite": tool["front"][0], "touchable": False}}]
    b = {f"{kind}Burst": ctx.burst(f"{kind}Burst", [0, 1.2], [1, 0.85, 0.3, 1], count=30, speed=4)}
    for n in (2, 3):
        b[f"{kind}RewardBurst{n}"] = ctx.burst(f"{kind}RewardBurst{n}", [(n - 2) * 2.8, -3.3], [0.6, 0.9, 1, 1])
    bursts.extend(b.values())
    fields = {
        "MainItem": f"{root}/MainItem",
        "MainItem_Sprites": tool["sprites"],
        "SelectionPopup": f"{root}/SelectionPopup",
        "Iconz_Objs": [f"{root}/SelectionPopup/Icon{n}" for n in (1, 2, 3)],
        "RewardIconz_Objs": [f"{root}/SelectionPopup/Icon{n}/Reward" for n in (2, 3)],
        "RewardIconzParticles_Objs": [f"SelectionBursts/{kind}RewardBurst{n}" for n in (2, 3)],
        "Ok_Buttons": [f"{root}/SelectionPopup/Icon{n}/Tick" for n in (1, 2, 3)],
        "Particle": f"SelectionBursts/{kind}Burst",
        # The screen's own sound objects, not entries of the sound bank: on a replay of the kitchen
        # the scene's copy of the bank gives way to the one kept from the first visit, and
        # references into it would point at destroyed objects.
        "ParticleSound": f"{root}/ChoiceSound",
        "RewardSound": f"{root}/RewardSound",
        "NextButton": f"{root}/NextButton",
    }
    if "front" in tool:
        fields["MainItemFront"] = f"{root}/MainItem/Door"
        fields["MainItemFront_Sprites"] = tool["front"]
    next_calls = [ctx.restart(root, "HandOver")]
    if SELECTION_SCRIPTS:
        next_calls.insert(0, ctx.call(root, "NextButtonClicked"))
    else:
        next_calls.insert(0, ctx.set_active(f"{root}/NextButton", False))
    screen = {
        "name": f"{kind}Selection",
        "active": False,
        "size": [1920, 1080],
        "tweens": [{"id": "HandOver", "kind": "moveLocal", "to": [0, 0, 0], "relative": True, "duration": 0.45,
                    "onComplete": hand_over}],
        "children": [
            {"name": "Shade", "size": [1920, 1080], "image": {"sprite": "ui/loading_bg", "color": [1, 1, 1, 0.55]}},
            ctx.voice("ChoiceSound", SOUND_LISTS["OtherzSounds"][26]),
            ctx.voice("RewardSound", SOUND_LISTS["TaskSounds"][1]),
            main_item,
            {
                "name": "SelectionPopup",
                "pos": [0, -330],
                "size": [960, 280],
                "image": {"sprite": "ui/panel_small"},
                "tweens": [_scale_tween("ScaleOn_IconzBG", [1, 1], 0.5, "OutBack", frm=[0, 0]),
                           _scale_tween("ScaleOff_IconzBG", [0, 0], 0.35, "InBack")],
                "children": icons,
            },
            {
                "name": "NextButton",
                "active": False,
                "pos": [760, -330],
                "size": [200, 200],
                "image": {"sprite": "ui/btn_next"},
                "button": {"onPress": next_calls},
                "tweens": [{"id": "Pulse", "kind": "scale", "to": [1.1, 1.1], "duration": 0.5, "loops": -1,
                            "loopKind": "backAndForth", "ease": "InOutSine", "autoPlay": True}],
            },
        ],
    }
    if SELECTION_SCRIPTS:
        screen["scripts"] = [ctx.script(tool["script"], **fields)]
    return screen
