#!/usr/bin/env python3
"""Checks the trace of the burger playthrough: the mode button's event and the kitchen's selection
and step events in the chain's order, every ad request filled and interstitials shown, thirteen
knife cuts (tomato 3, onion 4, cucumber 3, capsicum 3), the burger bitten, the level-complete
popup reached, and no fault.

    check_playthrough.py TRACE.jsonl
"""
import json
import sys

CHAIN = [
    "BurgerMaking_ModeSelected",
    "BurgerMaking_StoveSelected",
    "BurgerMaking_MeatSelected",
    "BurgerMaking_StoveMode",
    "BurgerMaking_KnifeSelected",
    "BurgerMaking_VegetableMode",
    "BurgerMaking_CheeseSelected",
    "BurgerMaking_BurgerBunSelected",
    "BurgerMaking_BurgerDecorationMode",
]
CUTS = 3 + 4 + 3 + 3


def main(path):
    events, faults = [], []
    cuts = bites = shown = failed = 0
    popup = False
    with open(path, encoding="utf-8") as f:
        for line in f:
            rec = json.loads(line)
            kind = rec.get("type")
            if kind == "event" and rec.get("name") in CHAIN:
                events.append(rec["name"])
            elif kind == "fault":
                faults.append(rec)
            elif kind == "sound" and rec.get("action") != "stop":
                if rec.get("object") == "VegetableMode/KnifeCutSound":
                    cuts += 1
                elif rec.get("clip") == "bite":
                    bites += 1
            elif kind == "ad" and rec.get("sdk") == "ads":
                if rec.get("action") == "failed":
                    failed += 1
                elif rec.get("action") == "show" and rec.get("format") == "interstitial" and "error" not in rec:
                    shown += 1
            elif kind == "action" and rec.get("text", "").startswith("until active Canvas/Level_completepop"):
                popup = rec.get("ok", False)
    problems = []
    firsts = [e for i, e in enumerate(events) if e not in events[:i]]
    if firsts != CHAIN:
        problems.append(f"events in this order: {firsts}, expected {CHAIN}")
    if cuts != CUTS:
        problems.append(f"{cuts} knife cuts, expected {CUTS}")
    if not bites:
        problems.append("the burger was not bitten")
    if failed or not shown:
        problems.append(f"{failed} ad requests failed, {shown} interstitials shown")
    if not popup:
        problems.append("the level-complete popup was not reached")
    problems += [f"fault: {fault}" for fault in faults]
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
