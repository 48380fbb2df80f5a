"""The spoken prompts: the voice line of each step (`StepPrompt`), and the table that puts one
into each step of a scene.

A scene package lists its steps as `{path: (clip, words)}` or `{path: (clip, words, then)}`, the
path naming the step's root (or the object inside it that appears when the step's part begins,
such as an eating caption); `add_prompts` puts an object "Prompt" with the voice line into each.
`then` is a second clip said after the first (the tool's name after "Pick one!"). An entry may
also be an object made with `prompt`, for a step whose own code already says its line when it
begins (the prompt then only repeats it).
"""

from .objects import obj, script

PROMPT = "Prompt"


def prompt(clip, words, then=None, name=PROMPT, when_shown=True, repeat_seconds=None):
    """An object that says `clip` when it becomes active (unless `when_shown` is false) and again
    when nobody touches the screen for a while; `repeat_seconds=0` never says it again by itself."""
    fields = {"Clip": clip, "Line": words}
    if then:
        fields["Then"] = then
    if not when_shown:
        fields["SayWhenShown"] = False
    if repeat_seconds is not None:
        fields["RepeatSeconds"] = repeat_seconds
    return obj(name, audio={"clip": clip}, scripts=[script("StepPrompt", **fields)])


def voice_line(clip, words, name="Say"):
    """A voice line said only when called (`Say`), such as a button saying its own name."""
    return prompt(clip, words, name=name, when_shown=False, repeat_seconds=0)


def _find(objects, path):
    names = path.split("/")
    found = None
    for name in names:
        found = next((o for o in objects if o.get("name") == name), None)
        if found is None:
            raise SystemExit(f"prompts: no object {path!r} (no {name!r})")
        objects = found.get("children", [])
    return found


def add_prompts(objects, steps):
    """Puts a prompt into the object each path of `steps` names, among `objects` (the scene's
    roots, the canvas among them); a path that names nothing stops the build."""
    for path, entry in steps.items():
        if isinstance(entry, dict):  # a prompt made with `prompt(...)`
            made = entry
        else:
            clip, words, *then = entry
            made = prompt(clip, words, then[0] if then else None)
        target = _find(objects, path)
        if any(c.get("name") == PROMPT for c in target.get("children", [])):
            raise SystemExit(f"prompts: {path!r} has a prompt already")
        target.setdefault("children", []).append(made)
    return objects
