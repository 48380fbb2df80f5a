"""What the playthrough checks read from a trace (JSON lines, see the README): the step events in
the order they first came, the stored settings' last values, what the simulated ads SDK did, the
action lines and the faults. Each scene's check_playthrough.py adds its own checks and reports
through `finish`."""
import json
import os
import re


class Trace:
    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            self.records = [json.loads(line) for line in f]

    def of(self, kind):
        return [r for r in self.records if r.get("type") == kind]

    def first_events(self, chain):
        """The names of `chain` in the order each was first logged."""
        seen = []
        for r in self.of("event"):
            if r.get("name") in chain and r["name"] not in seen:
                seen.append(r["name"])
        return seen

    def settings(self):
        return {r.get("key"): r.get("value") for r in self.of("setting")}

    def ads(self):
        """How often the ads SDK initialised, failed a request, showed an interstitial, paid a reward,
        and failed to show an ad (another on screen, or not ready)."""
        counts = {"initialize": 0, "failed": 0, "interstitial shown": 0, "reward": 0, "show failed": 0}
        for r in self.of("ad"):
            if r.get("sdk") != "ads":
                continue
            action = r.get("action")
            if action in ("initialize", "failed", "reward"):
                counts[action] += 1
            elif action == "show" and "error" in r:
                counts["show failed"] += 1
            elif action == "show" and r.get("format") == "interstitial":
                counts["interstitial shown"] += 1
        return counts

    def actions(self, prefix):
        return [r for r in self.of("action") if r.get("text", "").startswith(prefix)]

    def reached(self, prefix):
        """Whether every action line starting with `prefix` ran, and held."""
        lines = self.actions(prefix)
        return bool(lines) and all(r.get("ok") for r in lines)


def chain_beside(script):
    """The step events a scene's check expects, in order: the list in chain.json beside the check."""
    with open(os.path.join(os.path.dirname(os.path.abspath(script)), "chain.json"), encoding="utf-8") as f:
        return json.load(f)


def chain_problems(trace, chain):
    firsts = trace.first_events(chain)
    return [] if firsts == chain else [f"step events in this order: {firsts!r}, expected {chain!r}"]


def settings_problems(trace, expected):
    stored = trace.settings()
    return [f"{key} last stored as {stored.get(key)}, expected {value}"
            for key, value in expected.items() if stored.get(key) != value]


def bill_problems(trace, goods):
    """A shop's bill: `goods` prices put on it (the "AsignValue" lines) and its last total (the
    "GameManager.TotalIngreidentsPrice" lines) their sum."""
    prices, totals = [], []
    for r in trace.of("log"):
        text = r.get("text", "")
        if m := re.fullmatch(r"AsignValue :(-?\d+)", text):
            prices.append(int(m.group(1)))
        elif m := re.fullmatch(r"GameManager\.TotalIngreidentsPrice :(-?\d+)", text):
            totals.append(int(m.group(1)))
    problems = [] if len(prices) == goods else [f"{len(prices)} goods went on the bill, expected {goods}"]
    if not totals or totals[-1] != sum(prices):
        problems.append(f"the bill's total is {totals[-1] if totals else None}, the prices add up to {sum(prices)}")
    return problems


def ads_problems(trace, interstitials=True, reward=False, initialised_once=True):
    ads = trace.ads()
    problems = []
    if initialised_once and ads["initialize"] != 1:
        problems.append(f"the ads SDK was initialised {ads['initialize']} times, expected once")
    if ads["failed"]:
        problems.append(f"{ads['failed']} ad requests failed on a network that fills every request")
    if ads["show failed"]:
        problems.append(f"{ads['show failed']} ads failed to show (a touch went through an ad on screen?)")
    if (interstitials and not ads["interstitial shown"]) or (reward and not ads["reward"]):
        problems.append(f"too few ads shown or paid: {ads}")
    return problems + child_safety_problems(trace)


FULL_SCREEN = ("interstitial", "rewarded", "rewardedinterstitial", "appopen")


def child_safety_problems(trace, interval=30):
    """The first scene's ads are for children: every request says so, the consent SDK asks nothing
    (no form; consent "not required"), no full-screen ad shows before the consent status is known,
    and interstitials are at least `interval` seconds of game time apart."""
    problems = []
    settled = None
    last_interstitial = None
    for r in trace.of("ad"):
        if r.get("sdk") == "consent":
            if r.get("action") in ("loadForm", "showForm"):
                problems.append(f"a consent form was asked for at {r['t']} s")
            if r.get("action") == "updated":
                if r.get("status") != "notrequired":
                    problems.append(f"consent reported as {r.get('status')!r}, expected 'notrequired'")
                settled = r["t"] if settled is None else settled
            continue
        action, kind = r.get("action"), r.get("format")
        if action == "load":
            audience = (r.get("childDirected"), r.get("underAge"), r.get("rating"), r.get("nonPersonalized"))
            if audience != (True, True, "G", True):
                problems.append(f"an ad request not set for children at {r['t']} s: {r}")
        if action == "show" and kind in FULL_SCREEN:
            if settled is None:
                problems.append(f"a {kind} ad shown at {r['t']} s, before the consent status was known")
            if kind == "interstitial":
                if last_interstitial is not None and r["t"] - last_interstitial < interval:
                    problems.append(f"interstitials at {last_interstitial} s and {r['t']} s, under {interval} s apart")
                last_interstitial = r["t"]
    if settled is None:
        problems.append("the consent status was never known")
    return problems


def interstitial_problems(trace, steps, interval=0):
    """Every step event of `steps` that asks for an interstitial ("interstitial_Ad_is_Called" at the
    same moment) gets one shown at that moment, unless one was shown less than `interval` seconds
    before (a minimum interval between interstitials)."""
    problems, last_show, asked = [], None, {}
    shows = set()
    for r in trace.records:
        if r.get("type") == "ad" and r.get("sdk") == "ads" and r.get("action") == "show" \
                and r.get("format") == "interstitial" and "error" not in r:
            shows.add(r["t"])
    for r in trace.of("event"):
        if r.get("name") in steps:
            asked[r["t"]] = r["name"]
        elif r.get("name") == "interstitial_Ad_is_Called" and r["t"] in asked:
            t = r["t"]
            if t in shows:
                last_show = t
            elif last_show is None or t - last_show >= interval:
                problems.append(f"{asked[t]} asked for an interstitial at {t} s and none was shown")
    return problems


def finish(trace, problems):
    """Prints every problem and every fault; the exit status for the check."""
    problems = problems + [f"fault: {fault}" for fault in trace.of("fault")]
    for p in problems:
        print(p)
    return 1 if problems else 0

