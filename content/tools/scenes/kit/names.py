"""Checks every name a scene file gives the game's scripts against `chefpop --describe`: script
classes, their fields, the objects their fields point at, and the operations that data calls by name (button presses, taps,
tween starts and completions, touch-button messages, animation events, pointer relays), and
the tweens that calls restart. A misspelt name then fails when the scene is generated, with the
scene, the object and the name, instead of when the scene is played.
"""

import difflib
import json
import os
import subprocess

# Script fields that name an operation of the object another field of the same script points at:
# class -> (the field holding the object, the fields holding operation names).
OPERATION_FIELDS = {
    "PointerRelay": ("target", ("onDown", "onUp")),
}

# Field types whose values are object paths (or null).
PATH_TYPES = ("object", "script", "list<object>", "list<script>")

# Script fields that name a scene to load.
SCENE_FIELDS = ("LoadNextScene", "NextSceneName", "NextScene_Name", "CurrentSceneName")

CALL_LISTS = (("button", "onPress"), ("touch", "onTap"))
TWEEN_CALLS = ("onStart", "onComplete")


def describe(chefpop):
    """The script classes the game binary `chefpop` registers, as `--describe` prints them."""
    out = subprocess.run([chefpop, "--describe"], check=True, capture_output=True, text=True).stdout
    return json.loads(out)["classes"]


def find_chefpop(repo):
    """The game binary of the first build folder that has one, or None."""
    for build in ("build", "build-release", "build-asan", "build-tsan"):
        path = os.path.join(repo, build, "bin", "chefpop")
        if os.access(path, os.X_OK):
            return path
    return None


def _near(word, words):
    close = difflib.get_close_matches(word, list(words), n=1)
    return f" (did you mean '{close[0]}'?)" if close else ""


class _Def:
    """An object of the scene file with its path and parent."""

    def __init__(self, node, path, parent):
        self.node, self.path, self.parent = node, path, parent
        self.children = [_Def(c, f"{path}/{c.get('name', '')}", self) for c in node.get("children", [])]

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()

    def child(self, name):
        return next((c for c in self.children if c.node.get("name") == name), None)


class _Checker:
    def __init__(self, scene, classes, scenes):
        self.scene = scene
        self.classes = classes
        self.scenes = scenes
        self.errors = []
        self.roots = [_Def(o, o.get("name", ""), None) for o in scene.get("objects", [])]
        self.templates = [_Def(o, "#" + o.get("name", ""), None) for o in scene.get("templates", [])]

    def fail(self, where, message):
        self.errors.append(f"{self.scene.get('scene')}: {where.path}: {message}")

    def resolve(self, start, path):
        """The object `path` names seen from `start`, as the scene loader reads paths; None if none."""
        if path == ".":
            return start
        if path.startswith("#") or not (path.startswith("./") or path.startswith("../")):
            tops = self.templates if path.startswith("#") else self.roots
            first, _, rest = path.lstrip("#").partition("/")
            cur = next((d for d in tops if d.node.get("name") == first), None)
        else:
            cur, rest = start, path
            while rest.startswith("../"):
                cur, rest = cur.parent if cur else None, rest[3:]
            rest = rest[2:] if rest.startswith("./") else rest
        for part in rest.split("/") if rest else []:
            cur = cur.child(part) if cur else None
        return cur

    def ops_of(self, d):
        """The operations of the object's scripts; None when one of its classes is unknown (that
        is reported once, on its own)."""
        ops = {}
        for s in d.node.get("scripts", []):
            if s.get("type") not in self.classes:
                return None
            ops.update(self.classes[s.get("type")]["operations"])
        return ops

    def check_op(self, where, target, op, what):
        known = self.ops_of(target) if target is not None else None
        if known is not None and op not in known:
            on = "itself" if target is where else f"'{target.path}'"
            self.fail(where, f"{what} calls '{op}', which no script on {on} has{_near(op, known)}")

    def check_calls(self, where, calls, what):
        for c in calls:
            path = c.get("target", ".")
            target = self.resolve(where, path)
            if target is None:
                self.fail(where, f"{what} calls on '{path}', which is no object of the scene")
            elif "call" in c:
                self.check_op(where, target, c["call"], what)
            elif "restart" in c:
                ids = [t.get("id") for t in target.node.get("tweens", [])]
                if c["restart"] not in ids:
                    self.fail(where, f"{what} restarts tween '{c['restart']}', which '{target.path}' does not "
                                     f"have{_near(c['restart'], ids)}")

    def check_scripts(self, d):
        for s in d.node.get("scripts", []):
            name = s.get("type")
            cls = self.classes.get(name)
            if cls is None:
                self.fail(d, f"no script class '{name}'{_near(name, self.classes)}")
                continue
            fields = s.get("fields", {})
            for field, value in fields.items():
                if field not in cls["fields"]:
                    self.fail(d, f"{name} has no field '{field}'{_near(field, cls['fields'])}")
                elif cls["fields"][field] in PATH_TYPES:
                    for path in value if isinstance(value, list) else [value]:
                        if isinstance(path, str) and self.resolve(d, path) is None:
                            self.fail(d, f"{name}.{field} names the object '{path}', which is not in the scene")
            for field in SCENE_FIELDS:
                value = fields.get(field)
                if self.scenes is not None and value and value not in self.scenes:
                    self.fail(d, f"{name}.{field} names the scene '{value}', which no package makes"
                                 f"{_near(value, self.scenes)}")
            target_field, op_fields = OPERATION_FIELDS.get(name, (None, ()))
            for field in op_fields:
                if fields.get(field):
                    target = self.resolve(d, fields.get(target_field) or ".")
                    self.check_op(d, target, fields[field], f"{name}.{field}")

    def check_object(self, d):
        node = d.node
        self.check_scripts(d)
        for component, key in CALL_LISTS:
            if isinstance(node.get(component), dict):
                self.check_calls(d, node[component].get(key, []), f"{component} {key}")
        for t in node.get("tweens", []):
            for key in TWEEN_CALLS:
                self.check_calls(d, t.get(key, []), f"tween '{t.get('id')}' {key}")
        message = node.get("touchButton", {}).get("message")
        if message:
            self.check_op(d, d, message, "touchButton message")
        clips = self.scene.get("clips", {})
        for state, value in node.get("animator", {}).get("states", {}).items():
            clip = value if isinstance(value, str) else value.get("clip")
            if clip not in clips:
                self.fail(d, f"animator state '{state}' plays clip '{clip}', which the scene does not "
                             f"have{_near(clip, clips)}")
                continue
            for e in clips[clip].get("events", []):
                self.check_op(d, d, e.get("call"), f"clip '{clip}' event")

    def run(self):
        for top in self.roots + self.templates:
            for d in top.walk():
                self.check_object(d)
        return self.errors


def check(scene, classes, scenes=None):
    """Every misspelt name in the scene file's content `scene`, one message each (empty when all
    names are known). `classes` is the "classes" part of `chefpop --describe`; `scenes`, when
    given, the names of every scene there is."""
    return _Checker(scene, classes, scenes).run()
