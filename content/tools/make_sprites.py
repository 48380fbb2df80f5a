#!/usr/bin/env python3
"""Writes every SVG sprite under content/sprites/ from the drawing code in
content/tools/sprites/. Run from anywhere: python3 content/tools/make_sprites.py
Optional arguments are name filters (substring match) to rebuild a few; with --check nothing
is written and the run exits 1 naming each committed sprite that differs from its drawing.
It also writes content/sprites/sizes.txt, every sprite's natural size read from the files, which
the game reads once at start instead of opening each picture when it is first drawn.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "sprites"))
sys.path.append(HERE)

import ui        # noqa: E402
import kitchen   # noqa: E402
import icecream  # noqa: E402
import tools     # noqa: E402
import steps     # noqa: E402
import parlour   # noqa: E402
import burger    # noqa: E402
import cake      # noqa: E402
import shop      # noqa: E402
import pizza     # noqa: E402
import fruit_shop  # noqa: E402
from outputs import write_or_check  # noqa: E402

OUT_DIR = os.path.normpath(os.path.join(HERE, "..", "sprites"))
SIZES = os.path.join(OUT_DIR, "sizes.txt")
ROOT_SIZE = re.compile(r"<svg\b[^>]*?\swidth=\"([0-9]+)\"[^>]*?\sheight=\"([0-9]+)\"")


def sizes_text():
    """One line "ID WIDTH HEIGHT" per SVG under content/sprites/, sorted by id."""
    lines = []
    for folder, _, files in os.walk(OUT_DIR):
        for f in files:
            if not f.endswith(".svg"):
                continue
            path = os.path.join(folder, f)
            with open(path, encoding="utf-8") as svg:
                m = ROOT_SIZE.search(svg.read(4096))
            if not m:
                raise SystemExit(f"{os.path.relpath(path)}: no width and height on the <svg> tag")
            sprite = os.path.relpath(path, OUT_DIR)[: -len(".svg")].replace(os.sep, "/")
            lines.append(f"{sprite} {m.group(1)} {m.group(2)}")
    header = "# Natural size in pixels of every sprite, written by content/tools/make_sprites.py\n"
    return header + "".join(line + "\n" for line in sorted(lines))


def all_sprites():
    table = {}
    for mod in (ui, kitchen, icecream, tools, steps, parlour, burger, cake, shop, pizza, fruit_shop):
        for name, fn in mod.SPRITES.items():
            assert name not in table, name
            table[name] = fn
    return table


def main(args):
    check = "--check" in args
    filters = [a for a in args if a != "--check"]
    table = all_sprites()
    n = 0
    stale = []
    for name, fn in sorted(table.items()):
        if filters and not any(f in name for f in filters):
            continue
        svg = fn().render()
        dest = os.path.join(OUT_DIR, name + ".svg")
        n += 1
        if not write_or_check(dest, svg, check):
            stale.append(os.path.relpath(dest))
    if not write_or_check(SIZES, sizes_text(), check):
        stale.append(os.path.relpath(SIZES))
    if check:
        if stale:
            print("not what the drawing code makes (run python3 content/tools/make_sprites.py):", *stale,
                  file=sys.stderr)
            return 1
        return 0
    print(f"wrote {n} sprites to {OUT_DIR}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
