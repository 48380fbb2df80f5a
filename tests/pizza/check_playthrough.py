#!/usr/bin/env python3
"""Checks the trace of the pizza playthrough: the ad manager started the ads SDK once and every
ad request was filled, interstitials were shown, the kitchen's events appear in the chain's order
(trailing spaces kept), the pizza was bitten, and no fault was reported.

    check_playthrough.py TRACE.jsonl [EVENT...]

The events default to the mode button and the two choice screens.
"""
import json
import sys

CHAIN = ["Pizza_ModeSelected", "pizza Making Stove Selected ", "pizza Making knife Selected "]


def main(path, chain):
    events, faults, bites = [], [], 0
    ads = {"initialize": 0, "failed": 0, "interstitial shown": 0}
    with open(path, encoding="utf-8") as f:
        for line in f:
            rec = json.loads(line)
            kind = rec.get("type")
            if kind == "event" and rec.get("name") in chain:
                events.append(rec["name"])
            elif kind == "sound" and rec.get("clip") == "bite":
                bites += 1
            elif kind == "fault":
                faults.append(rec)
            elif kind == "ad" and rec.get("sdk") == "ads":
                action = rec.get("action")
                if action in ("initialize", "failed"):
                    ads[action] += 1
                elif action == "show" and rec.get("format") == "interstitial" and "error" not in rec:
                    ads["interstitial shown"] += 1
    problems = []
    if ads["initialize"] != 1:
        problems.append(f"the ads SDK was initialised {ads['initialize']} times, expected once")
    if ads["failed"]:
        problems.append(f"{ads['failed']} ad requests failed on a network that fills every request")
    if not ads["interstitial shown"]:
        problems.append(f"no interstitial shown: {ads}")
    firsts = [e for i, e in enumerate(events) if e not in events[:i]]
    if firsts != chain:
        problems.append(f"events in this order: {firsts!r}, expected {chain!r}")
    if not bites:
        problems.append("the pizza was never bitten")
    for fault in faults:
        problems.append(f"fault: {fault}")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:] or CHAIN))
