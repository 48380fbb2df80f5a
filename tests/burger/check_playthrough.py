#!/usr/bin/env python3
"""Checks the trace of the burger playthrough: the mode button's event and the kitchen's selection
and step events in the chain's order, every ad request filled and interstitials shown, thirteen
knife cuts (tomato 3, onion 4, cucumber 3, capsicum 3), the burger bitten, the level-complete
popup reached, and no fault.

    check_playthrough.py TRACE.jsonl
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import playthrough  # noqa: E402

CHAIN = playthrough.chain_beside(__file__)
CUTS = 3 + 4 + 3 + 3


def main(path):
    trace = playthrough.Trace(path)
    sounds = [r for r in trace.of("sound") if r.get("action") != "stop"]
    cuts = sum(r.get("object") == "VegetableMode/KnifeCutSound" for r in sounds)
    bites = sum(r.get("clip") == "bite" for r in sounds)
    problems = playthrough.chain_problems(trace, CHAIN)
    if cuts != CUTS:
        problems.append(f"{cuts} knife cuts, expected {CUTS}")
    if not bites:
        problems.append("the burger was not bitten")
    problems += playthrough.ads_problems(trace, initialised_once=False)
    if not trace.reached("until active Canvas/Level_completepop"):
        problems.append("the level-complete popup was not reached")
    return playthrough.finish(trace, problems)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
