#!/usr/bin/env python3
"""Checks the game's art and sound files before they ship.

SVGs (content/sprites/**.svg) are loaded by SDL2_image's small SVG reader, so
each one must:
  * parse as XML with an <svg> root,
  * have integer px width/height that match its viewBox "0 0 W H"
    (width/height are the sprite's natural size),
  * use none of <text>, <filter>, <mask>, <clipPath>, <style>, <image>,
    nor href/xlink:href pointing outside the file, nor style="" attributes,
  * only point fill/stroke url(#id) at gradients defined in the same file.

Sounds: every clip listed in content/sounds/clips.json has an .ogg beside it
with a positive length, and every .ogg is listed.

Exit code 0 when all is well; otherwise 1, with one line per problem naming
the file. Usage: python3 content/tools/check_assets.py [CONTENT_DIR]
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

SVG_NS = "{http://www.w3.org/2000/svg}"
BANNED = {"text", "filter", "mask", "clipPath", "style", "image", "foreignObject", "script", "use", "pattern"}
HREF = re.compile(r"(^|\})href$")
URL = re.compile(r"url\(#([^)]+)\)")
INT_PX = re.compile(r"^([0-9]+)(px)?$")


def local(tag):
    return tag.split("}", 1)[1] if tag.startswith("{") else tag


def check_svg(path):
    problems = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return [f"not valid XML: {e}"]
    if local(root.tag) != "svg":
        return [f"root element is <{local(root.tag)}>, not <svg>"]

    size = []
    for key in ("width", "height"):
        v = root.get(key)
        m = INT_PX.match(v or "")
        if not m:
            problems.append(f"{key}={v!r} is not an integer pixel size")
        else:
            size.append(int(m.group(1)))
    vb = (root.get("viewBox") or "").replace(",", " ").split()
    if len(vb) != 4:
        problems.append(f"viewBox={root.get('viewBox')!r} must be '0 0 W H'")
    elif len(size) == 2:
        try:
            nums = [float(x) for x in vb]
        except ValueError:
            nums = None
        if nums is None or nums[0] != 0 or nums[1] != 0 or nums[2] != size[0] or nums[3] != size[1]:
            problems.append(f"viewBox {' '.join(vb)} does not match size {size[0]}x{size[1]}")

    ids = set()
    used = set()
    for el in root.iter():
        name = local(el.tag)
        if name in BANNED:
            problems.append(f"uses <{name}>")
        if el.get("id"):
            if name in ("linearGradient", "radialGradient"):
                ids.add(el.get("id"))
        for k, v in el.attrib.items():
            if HREF.search(k):
                problems.append(f"<{name}> has a {local(k)} reference ({v})")
            if k == "style":
                problems.append(f"<{name}> has a style attribute; use fill/stroke attributes")
            for ref in URL.findall(v):
                used.add(ref)
    for ref in sorted(used - ids):
        problems.append(f"url(#{ref}) points at no gradient in this file")
    return problems


def check_sounds(sounds_dir):
    problems = []
    clips_path = os.path.join(sounds_dir, "clips.json")
    oggs = {f[:-4] for f in os.listdir(sounds_dir) if f.endswith(".ogg")} if os.path.isdir(sounds_dir) else set()
    if not os.path.exists(clips_path):
        return [(clips_path, "missing")] if oggs else []
    try:
        with open(clips_path, encoding="utf-8") as f:
            clips = json.load(f)["clips"]
    except (ValueError, KeyError, TypeError) as e:
        return [(clips_path, f"not a {{\"clips\": {{...}}}} JSON file: {e}")]
    for name, info in sorted(clips.items()):
        ogg = os.path.join(sounds_dir, name + ".ogg")
        if name not in oggs:
            problems.append((clips_path, f"clip '{name}' has no {name}.ogg"))
        secs = info.get("seconds") if isinstance(info, dict) else None
        if not isinstance(secs, (int, float)) or secs <= 0:
            problems.append((clips_path, f"clip '{name}' has no positive 'seconds'"))
        elif os.path.exists(ogg):
            with open(ogg, "rb") as f:
                if f.read(4) != b"OggS":
                    problems.append((ogg, "is not an Ogg file"))
    for name in sorted(oggs - set(clips)):
        problems.append((os.path.join(sounds_dir, name + ".ogg"), "is not listed in clips.json"))
    return problems


def main(argv):
    content = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    content = os.path.normpath(content)
    sprites = os.path.join(content, "sprites")
    problems = []
    n_svg = 0
    for dirpath, _, files in os.walk(sprites):
        for f in sorted(files):
            if f.endswith(".svg"):
                n_svg += 1
                p = os.path.join(dirpath, f)
                problems += [(p, msg) for msg in check_svg(p)]
    problems += check_sounds(os.path.join(content, "sounds"))
    for p, msg in problems:
        print(f"{os.path.relpath(p, content)}: {msg}")
    if problems:
        print(f"check_assets: {len(problems)} problem(s)")
        return 1
    print(f"check_assets: {n_svg} sprites and the sound clips look fine")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
