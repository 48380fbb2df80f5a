#!/usr/bin/env python3
"""Checks the trace of the ice cream playthrough: the kitchen's step events appear in the chain's
order, "UnlockPanCakeMode" ends stored as 1, and no fault was reported.

    check_playthrough.py TRACE.jsonl
"""
import json
import sys

CHAIN = [
    "FruitCutting_NextButtonClicked",
    "IceCreamMaking_BowlSelection",
    "IceCreamMaking_BeaterSelection",
    "IceCreamMaking_MixingMode",
    "IceCreamMaking_FreezerSelection",
    "IceCreamMaking_FreezerMode",
    "IceCreamMaking_WireConnection",
    "IceCreamMaking_PouringMode",
    "IceCreamMaking_DecorationMode",
]


def main(path):
    events, faults, unlock = [], [], None
    with open(path, encoding="utf-8") as f:
        for line in f:
            rec = json.loads(line)
            kind = rec.get("type")
            if kind == "event" and rec.get("name") in CHAIN:
                events.append(rec["name"])
            elif kind == "fault":
                faults.append(rec)
            elif kind == "setting" and rec.get("key") == "UnlockPanCakeMode":
                unlock = rec.get("value")
    problems = []
    firsts = [e for i, e in enumerate(events) if e not in events[:i]]
    if firsts != CHAIN:
        problems.append(f"step events in this order: {firsts}, expected {CHAIN}")
    if unlock != 1:
        problems.append(f"UnlockPanCakeMode last stored as {unlock}, expected 1")
    for fault in faults:
        problems.append(f"fault: {fault}")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
