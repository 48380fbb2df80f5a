#!/usr/bin/env python3
"""Checks the trace of a pancake shop playthrough: the shopping button's event, then the shop's
step events in the chain's order, every good weighed (the weights the checkout reads), the bill's
total equal to the sum of the prices put on it, "UnlockPanCakeMode" = 1 and "CakeMakingButton" = 2
stored, the level-complete popup shown, and no fault.

    check_playthrough.py TRACE.jsonl [STEP_EVENT...]
"""
import json
import re
import sys

CHAIN = [
    "Shopping_ModeSelected",
    "IceCream_CharacterShopping_2_NextButtonClicked",
    "IceCream_WeightMode_2_NextButtonClicked ",
    "IceCream_PaymentMode_2_NextButtonClicked",
]
GOODS = 11


def main(path, chain):
    events, faults, settings, prices, totals, lines = [], [], {}, [], [], []
    with open(path, encoding="utf-8") as f:
        for line in f:
            rec = json.loads(line)
            kind = rec.get("type")
            if kind == "event" and rec.get("name") in chain:
                events.append(rec["name"])
            elif kind == "fault":
                faults.append(rec)
            elif kind == "setting":
                settings[rec.get("key")] = rec.get("value")
            elif kind == "log":
                text = rec.get("text", "")
                if m := re.fullmatch(r"AsignValue :(-?\d+)", text):
                    prices.append(int(m.group(1)))
                elif m := re.fullmatch(r"GameManager\.TotalIngreidentsPrice :(-?\d+)", text):
                    totals.append(int(m.group(1)))
            elif kind == "action":
                lines.append(rec)
    problems = []
    firsts = [e for i, e in enumerate(events) if e not in events[:i]]
    if firsts != chain:
        problems.append(f"step events in this order: {firsts}, expected {chain}")
    weights = [a for a in lines if "PanCakeShoppingManager.Items_TotalWeight" in a.get("text", "")]
    if not weights or not all(a.get("ok") for a in weights):
        problems.append("the recorded weights were not checked, or did not hold")
    if len(prices) != GOODS:
        problems.append(f"{len(prices)} goods went on the bill, expected {GOODS}")
    if not totals or totals[-1] != sum(prices):
        problems.append(f"the bill's total is {totals[-1] if totals else None}, the prices add up to {sum(prices)}")
    if settings.get("UnlockPanCakeMode") != 1 or settings.get("CakeMakingButton") != 2:
        problems.append(f"UnlockPanCakeMode / CakeMakingButton stored as {settings.get('UnlockPanCakeMode')} / "
                        f"{settings.get('CakeMakingButton')}, expected 1 / 2")
    popup = [a for a in lines if a.get("text", "").startswith("until active Canvas/Level_completepop")]
    if not popup or not all(a.get("ok") for a in popup):
        problems.append("the level-complete popup was not seen")
    for fault in faults:
        problems.append(f"fault: {fault}")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:] or CHAIN))
