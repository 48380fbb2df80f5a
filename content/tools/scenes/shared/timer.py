"""shared_timer: two countdowns."""

from kit import image, obj

def timer_scene():
    def timer(name, script, start, active):
        return obj(name, active=active, pos=[0, 0], size=[260, 120], image=image("ui/timer_bg", False),
                   children=[obj("Seconds", pos=[36, 0], size=[130, 90], text={"text": "--", "size": 64})],
                   scripts=[{"type": script, "fields": {"TimeLeft": start, "TimerTxt": "./Seconds",
                                                        "ClockSound": "Tick"}}])
    return {
        "scene": "shared_timer",
        "comment": "written by content/tools/scenes/build.py: a countdown from 75 s and one from 0",
        "objects": [
            obj("Background", sprite={"id": "kitchen/cake_bg", "order": -100}),
            obj("Tick", audio={"clip": "tick"}),
            obj("Canvas", canvas={}, children=[timer("Timer75", "TimerScript", 75, True),
                                               timer("Timer0", "TimerScript_IceCreamMaking", 0, False)]),
        ],
    }


