"""What every screen of the pizza kitchen shares: the pizza sound manager's effects by number,
the voice player, the particle bank, and builders for the taps that start clips.

Effect numbers are the ones the kitchen's scripts play; each gets a clip that fits what happens
on screen, and the numbers between keep the list filled with a neutral pop.
"""

from kit import obj, script, sprite, touch

MANAGER = "PizzaMakingMode_Manager"
UI = "UIManager_PizzaMakingMode"
SOUND = "SoundManager_PizzaMakingMode"
VOICE = "RandomTasksounds_PizzaMakingMode"
BANK = "ParticlesObj_PizzaMakingMode"

EFFECTS = {
    0: "cheer",       # the end celebration's loop
    2: "pop",         # a tap on a prop
    3: "sparkle",     # every particle burst
    4: "bell",        # the oven's beep
    5: "click",       # buttons
    9: "machine",     # the burger hum of the shared canvas drag (unused here)
    14: "tick",       # the oven clock, looping
    18: "whoosh",     # things sliding in and out
    22: "pour",       # water into the bowl, looping
    24: "pour",       # flour into the bowl, looping
    25: "pop",        # the hand hint's tap
    28: "slide",      # the oven door
    30: "machine",    # the burner, looping
    31: "sizzle",     # frying in the pan, looping
    32: "pour",       # oil
    33: "tock",       # a shake of salt
    34: "pour",       # tomato sauce, looping
    35: "chime",      # the pizza goes in to bake
    37: "bite",       # a bite of the pizza
    38: "blender",    # kneading, looping while the finger is down
}
LOOPS = {0, 14, 22, 24, 30, 31, 34, 38}
LAST_EFFECT = max(EFFECTS)


def sound_manager():
    """The persistent sound manager: effect i is clip i on source i."""
    sources = []
    for i in range(LAST_EFFECT + 1):
        audio = {"clip": EFFECTS.get(i, "pop")}
        if i in LOOPS:
            audio["loop"] = True
        sources.append(obj(f"Effect_{i}", audio=audio))
    return obj(SOUND, comment="the kitchen's sound manager; the first one of the run serves every later visit",
               scripts=[script(SOUND, EffectsSource=[f"./Effect_{i}" for i in range(LAST_EFFECT + 1)],
                               audioClips=[EFFECTS.get(i, "pop") for i in range(LAST_EFFECT + 1)],
                               MusicSource="Music", musicClip="music_kitchen")],
               children=sources)


def music():
    """The kitchen's music, a root of the scene (not kept: the next scene brings its own)."""
    return obj("Music", audio={"clip": "music_kitchen", "loop": True, "music": True, "volume": 0.3,
                               "playOnStart": True})


def voice_player():
    return obj(VOICE, audio={"clip": "voice_yummy"}, scripts=[script(
        VOICE,
        TaskSounds=["voice_great", "voice_awesome", "voice_super", "voice_well_done", "voice_good_job"],
        Itemssounds=["voice_wow", "voice_yummy", "voice_tasty", "voice_pizza", "voice_lets_go"],
        VoiceSounds=["voice_pizza", "voice_delicious", "voice_yummy"])])


def _fx(name, color, count=24, speed=3.5, sprite_id="icecream/sparkle", size=0.35, life=1.0):
    return obj(name, active=False, particles={"sprite": sprite_id, "color": color, "burst": count, "duration": 0.4,
                                              "speed": speed, "life": life, "size": size, "spread": 360, "rate": 0})


def particle_bank():
    """The kitchen's particle effects, moved to where each burst is wanted."""
    effects = [
        _fx("CutParticles", [1, 0.95, 0.7, 1], 20, 3),
        _fx("ObjectParticles", [1, 1, 1, 1], 26, 3.5, "icecream/glow", 0.3),
        _fx("PlateEnd", [0.6, 1, 0.6, 1]),
        _fx("StarEplos", [1, 0.85, 0.3, 1], 30, 4.5),
        obj("OvenParticles", active=False, pos=[2.4, 0.2], particles={
            "sprite": "icecream/glow", "color": [1, 0.6, 0.2, 0.8], "burst": 6, "rate": 14, "duration": 4,
            "speed": 1, "life": 1.2, "size": 0.5, "direction": [0, 1, 0], "spread": 60}),
        _fx("BigStar", [1, 0.9, 0.4, 1], 40, 5.5, size=0.5, life=1.3),
        _fx("End_0", [1, 0.6, 0.8, 1], 50, 6, size=0.45),
    ]
    fields = {e["name"]: f"./{e['name']}" for e in effects if e["name"] != "End_0"}
    fields["End"] = ["./End_0"]
    return obj("Particles", scripts=[script(BANK, **fields)], children=effects)


def prop(name, pos, sprite_id, order, scale=None, active=None, **keys):
    """A world prop: a sprite (and whatever else `keys` give)."""
    return obj(name, pos, active=active, scale=scale, sprite=sprite(sprite_id, order), **keys)


def tap_prop(name, pos, sprite_id, order, tap, size, states, default, handler, scale=None, active=None,
             animobject=".", indicator=None, extra_scripts=(), **keys):
    """A prop that starts its own clip when touched: a touch area, the tap script `tap`, a disabled
    animator holding `states` (its `default` plays once the tap enables it) and the handler library
    its clips call."""
    fields = {"Animobject": animobject}
    if indicator:
        fields.update(indicator=indicator, haveObj=True)
    return obj(name, pos, active=active, scale=scale, sprite=sprite(sprite_id, order), touch=touch(size),
               animator={"states": states, "default": default, "enabled": False},
               scripts=[script(tap, **fields), script(handler), *extra_scripts], **keys)


def shadow(pos, width, order):
    """A soft shadow on the counter under a bowl or an appliance (a child placed at its foot, last
    among its children): `width` world units wide in the parent's units."""
    return obj("Shadow", pos, scale=[width / 3, width / 20], sprite=sprite("icecream/glow", order, color=[0, 0, 0, 0.25]))


def hint(name, pos, active=False, order=80):
    """A bobbing hint arrow over what to touch next."""
    from kit import bob
    return obj(name, pos, active=active, scale=[0.6, 0.6], sprite=sprite("icecream/arrow_hint", order),
               tweens=[bob(pos[1] + 0.3)])
