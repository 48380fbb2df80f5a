"""One scene file being built: its animation clips and templates, and the file's text.

A scene package's build function makes a `Scene`, hands it to its screen modules (which add
clips and templates through it) and returns `scene.finish(objects)`.
"""

import json


class Scene:
    """What the screen modules of one scene share while it is built."""

    def __init__(self, name, comment=None):
        self.name = name
        self.comment = comment
        self.clips = {}
        self.templates = []

    def clip(self, name, length, tracks=(), events=(), loop=False):
        """Registers an animation clip and returns its name; names are unique in the scene."""
        if name in self.clips:
            raise ValueError(f"clip {name} defined twice")
        c = {"length": length, "loop": loop, "tracks": list(tracks)}
        if events:
            c["events"] = list(events)
        self.clips[name] = c
        return name

    def template(self, o):
        """Registers a template object (copied at run time) and returns its path."""
        self.templates.append(o)
        return "#" + o["name"]

    def finish(self, objects):
        """The scene file's content with `objects` as its roots, in drawing order."""
        scene = {"scene": self.name}
        if self.comment:
            scene["comment"] = self.comment
        if self.clips:
            scene["clips"] = self.clips
        if self.templates:
            scene["templates"] = self.templates
        scene["objects"] = objects
        return scene


def text(scene):
    """The scene file's text: two-space indented JSON with a final newline."""
    return json.dumps(scene, indent=2, ensure_ascii=False) + "\n"
