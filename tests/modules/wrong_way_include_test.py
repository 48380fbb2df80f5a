#!/usr/bin/env python3
"""The include check fails on a planted wrong-way include, naming the file and the include.

Copies the module folders and the checker into a temporary folder, checks the copy as it is, then
plants one include against the module order per case and expects the check to fail on that line
alone. Usage: wrong_way_include_test.py REPO
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

FOLDERS = ["platform", "shell", "ads", "kitchens", "shops", "app"]
# (file to plant in, include planted): each runs against the order.
CASES = [
    ("shell/flow/menus.cpp", "kitchens/icecream/icecream_making_mode.h"),  # shell -> a kitchen
    ("ads/facade/show_ad.cpp", "shell/flow/loading_bar.h"),  # ads -> shell beyond its state
    ("shell/state/keys.cpp", "ads/facade/ads_handler.h"),  # state -> ads
    ("platform/trace.cpp", "shell/state/keys.h"),  # platform -> anything
    ("kitchens/icecream/kitchen_stub.cpp", "kitchens/cake/cake_making.h"),  # ice cream -> cake
    ("kitchens/burger/burger_make.cpp", "shops/pancake_shopping_manager.h"),  # a kitchen -> shops
]


def run(root):
    return subprocess.run([sys.executable, str(root / "scripts" / "check-includes"), "--root", str(root)],
                          capture_output=True, text=True)


def main():
    repo = pathlib.Path(sys.argv[1]).resolve()
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for folder in FOLDERS:
            shutil.copytree(repo / folder, root / folder, ignore=shutil.ignore_patterns("*.o"))
        (root / "scripts").mkdir()
        shutil.copy(repo / "scripts" / "check-includes", root / "scripts")
        clean = run(root)
        if clean.returncode != 0:
            print("the unplanted copy fails:\n" + clean.stderr)
            return 1
        for path, include in CASES:
            target = root / path
            before = target.read_text() if target.exists() else ""
            line = before.count("\n") + 1
            target.write_text(before + f'#include "{include}"\n')
            result = run(root)
            want = f'{path}:{line}: #include "{include}"'
            faults = [l for l in result.stderr.splitlines() if ": #include " in l]
            if not (result.returncode == 1 and len(faults) == 1 and faults[0].startswith(want)):
                print(f"planted {include} in {path}: exit {result.returncode}, reported {faults}, wanted {want}")
                failures += 1
            if before:
                target.write_text(before)
            else:
                target.unlink()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
