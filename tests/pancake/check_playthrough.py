#!/usr/bin/env python3
"""Checks the trace of a pancake shop playthrough: the shopping button's event, then the shop's
step events in the chain's order, every good weighed (the weights the checkout reads), the bill's
total equal to the sum of the prices put on it, "UnlockPanCakeMode" = 1 and "CakeMakingButton" = 2
stored, the level-complete popup shown, and no fault.

    check_playthrough.py TRACE.jsonl [STEP_EVENT...]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import playthrough  # noqa: E402

CHAIN = playthrough.chain_beside(__file__)
GOODS = 11


def main(path, chain):
    trace = playthrough.Trace(path)
    problems = playthrough.chain_problems(trace, chain)
    weights = [a for a in trace.of("action") if "PanCakeShoppingManager.Items_TotalWeight" in a.get("text", "")]
    if not weights or not all(a.get("ok") for a in weights):
        problems.append("the recorded weights were not checked, or did not hold")
    problems += playthrough.bill_problems(trace, GOODS)
    problems += playthrough.settings_problems(trace, {"UnlockPanCakeMode": 1, "CakeMakingButton": 2})
    if not trace.reached("until active Canvas/Level_completepop"):
        problems.append("the level-complete popup was not seen")
    return playthrough.finish(trace, problems)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:] or CHAIN))
