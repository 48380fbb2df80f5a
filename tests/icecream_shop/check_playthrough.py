#!/usr/bin/env python3
"""Checks the trace of an ice cream shop playthrough: the shop's step events in the chain's order
(the fruit counter's two Nexts, the trolley, the two wire puzzles, the weighing station and the
checkout), the blackboard flag `Item_11And12_Dragged` seen set once the basket was full, the
three rotten fruits counted, the bill's total equal to the sum of the prices put on it, the ice
cream kitchen loaded at the end, interstitials shown on a network that fills every request, and
no fault.

    check_playthrough.py TRACE.jsonl
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import playthrough  # noqa: E402

CHAIN = playthrough.chain_beside(__file__)
SHOP, KITCHEN = "09_IceCreamShopping", "03_IceCreamMaking"
GOODS = 13


def main(path):
    trace = playthrough.Trace(path)
    problems = playthrough.chain_problems(trace, CHAIN)
    problems += playthrough.ads_problems(trace)
    logs = [r.get("text", "") for r in trace.of("log")]
    thrown = [int(m.group(1)) for t in logs if (m := re.fullmatch(r"RottemItems_Count :(-?\d+)", t))]
    if thrown != [0, 1, 2]:
        problems.append(f"the rotten fruits were counted as {thrown}, expected [0, 1, 2]")
    problems += playthrough.bill_problems(trace, GOODS)
    if not trace.reached("expect value GameManager.Item_11And12_Dragged true"):
        problems.append("the basket's flag Item_11And12_Dragged was not seen set")
    loaded = [r.get("name") for r in trace.of("scene") if "phase" not in r]
    if SHOP not in loaded or loaded[-1] != KITCHEN or loaded.index(SHOP) > len(loaded) - 2:
        problems.append(f"scenes loaded: {loaded}; expected the shop and then the ice cream kitchen at the end")
    return playthrough.finish(trace, problems)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
