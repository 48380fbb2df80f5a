"""What the playthrough checks read from a trace (JSON lines, see the README): the step events in
the order they first came, the stored settings' last values, what the simulated ads SDK did, the
action lines and the faults. Each scene's check_playthrough.py adds its own checks and reports
through `finish`."""
import json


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


def chain_problems(trace, chain):
    firsts = trace.first_events(chain)
    return [] if firsts == chain else [f"step events in this order: {firsts!r}, expected {chain!r}"]


def settings_problems(trace, expected):
    stored = trace.settings()
    return [f"{key} last stored as {stored.get(key)}, expected {value}"
            for key, value in expected.items() if stored.get(key) != value]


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

