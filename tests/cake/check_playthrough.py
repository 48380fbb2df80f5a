#!/usr/bin/env python3
"""Checks the trace of the cake playthrough: the kitchen's step events appear in the chain's
order, "UnlockPanCakeMode" ends stored as 1 and "CakeMakingButton" as 2, every ad request was
filled, and no fault was reported.

    check_playthrough.py TRACE.jsonl
"""
import json
import sys

CHAIN = [
    "FruitCutting_NextButtonClicked",
    "CakeMaking_BowlSelected",
    "CakeMaking_SceneStart",
    "CakeMaking_FruitBowl_Selected",
    "BeaterSelected_CakeMaking",
    "CakeMixing_ModeCompleted",
    "CakeMaking_BakeBowl_ShapeSelected",
    "ShapeModeEnded_CakeMaking",
    "CakeMaking_BakingModeStarted",
    "BakingModeEnded_CakeMaking",
    "TraySelected_CakeMaking",
    "CakeCuttingModeEnded",
    "CakeCreamSelected",
    "CakeCreamModeEnded ",
    "CakeToppingModeEnded",
    "CakeDecorationModeStarted",
    "CakeDecorationEnded",
    "CakeMakingSceneEnd",
]
FINAL_SETTINGS = {"UnlockPanCakeMode": 1, "CakeMakingButton": 2}


def main(path):
    events, faults, failed, settings = [], [], 0, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            rec = json.loads(line)
            kind = rec.get("type")
            if kind == "event" and rec.get("name") in CHAIN:
                events.append(rec["name"])
            elif kind == "fault":
                faults.append(rec)
            elif kind == "setting":
                settings[rec.get("key")] = rec.get("value")
            elif kind == "ad" and rec.get("sdk") == "ads" and rec.get("action") == "failed":
                failed += 1
    problems = []
    firsts = [e for i, e in enumerate(events) if e not in events[:i]]
    if firsts != CHAIN:
        problems.append(f"step events in this order: {firsts}, expected {CHAIN}")
    for key, value in FINAL_SETTINGS.items():
        if settings.get(key) != value:
            problems.append(f"{key} last stored as {settings.get(key)}, expected {value}")
    if failed:
        problems.append(f"{failed} ad requests failed on a network that fills every request")
    for fault in faults:
        problems.append(f"fault: {fault}")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
