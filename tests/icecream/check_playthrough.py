#!/usr/bin/env python3
"""Checks the trace of the ice cream playthrough: the ad manager started the ads SDK and every ad
request was filled, an interstitial was shown at each Next that asked for one and a rewarded ad
was shown, the kitchen's step events appear
in the chain's order, "UnlockPanCakeMode" ends stored as 1, and no fault was reported.

    check_playthrough.py TRACE.jsonl
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import playthrough  # noqa: E402

CHAIN = playthrough.chain_beside(__file__)


def main(path):
    trace = playthrough.Trace(path)
    problems = playthrough.ads_problems(trace, reward=True)
    problems += playthrough.chain_problems(trace, CHAIN)
    # every request is filled and the player closes each ad: each Next that asks gets one, unless
    # the last one was less than 30 s before
    problems += playthrough.interstitial_problems(trace, CHAIN, interval=30)
    problems += playthrough.settings_problems(trace, {"UnlockPanCakeMode": 1})
    return playthrough.finish(trace, problems)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
