#!/usr/bin/env python3
"""Checks the trace of the ice cream playthrough: the ad manager started the ads SDK and every ad
request was filled, interstitials and a rewarded ad were shown, the kitchen's step events appear
in the chain's order, "UnlockPanCakeMode" ends stored as 1, and no fault was reported.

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
    ads = {"initialize": 0, "failed": 0, "interstitial shown": 0, "reward": 0}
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
            elif kind == "ad" and rec.get("sdk") == "ads":
                action = rec.get("action")
                if action in ("initialize", "failed", "reward"):
                    ads[action] += 1
                elif action == "show" and rec.get("format") == "interstitial" and "error" not in rec:
                    ads["interstitial shown"] += 1
    problems = []
    if ads["initialize"] != 1:
        problems.append(f"the ads SDK was initialised {ads['initialize']} times, expected once")
    if ads["failed"]:
        problems.append(f"{ads['failed']} ad requests failed on a network that fills every request")
    if not ads["interstitial shown"] or not ads["reward"]:
        problems.append(f"no interstitial shown or no reward paid: {ads}")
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
