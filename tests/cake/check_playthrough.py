#!/usr/bin/env python3
"""Checks the trace of the cake playthrough: the kitchen's step events appear in the chain's
order, "UnlockPanCakeMode" ends stored as 1 and "CakeMakingButton" as 2, every ad request was
filled, and no fault was reported.

    check_playthrough.py TRACE.jsonl
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import playthrough  # noqa: E402

CHAIN = playthrough.chain_beside(__file__)
FINAL_SETTINGS = {"UnlockPanCakeMode": 1, "CakeMakingButton": 2}


def main(path):
    trace = playthrough.Trace(path)
    problems = playthrough.chain_problems(trace, CHAIN)
    problems += playthrough.settings_problems(trace, FINAL_SETTINGS)
    problems += playthrough.ads_problems(trace, interstitials=False, initialised_once=False)
    return playthrough.finish(trace, problems)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
