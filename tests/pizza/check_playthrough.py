#!/usr/bin/env python3
"""Checks the trace of the pizza playthrough: the ad manager started the ads SDK once and every
ad request was filled, interstitials were shown, the kitchen's events appear in the chain's order
(trailing spaces kept), the pizza was bitten, and no fault was reported.

    check_playthrough.py TRACE.jsonl [EVENT...]

The events default to the mode button and the two choice screens.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import playthrough  # noqa: E402

CHAIN = ["Pizza_ModeSelected", "pizza Making Stove Selected ", "pizza Making knife Selected "]


def main(path, chain):
    trace = playthrough.Trace(path)
    problems = playthrough.ads_problems(trace)
    problems += playthrough.chain_problems(trace, chain)
    if not any(r.get("clip") == "bite" for r in trace.of("sound")):
        problems.append("the pizza was never bitten")
    return playthrough.finish(trace, problems)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:] or CHAIN))
