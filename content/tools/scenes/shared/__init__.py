"""The shared screens' show scenes: each puts one shared piece on its own, for its action script."""

from . import drag, selection, sound, timer

SCENES = {
    "shared_selection": selection.selection_scene,
    "shared_drag": drag.drag_scene,
    "shared_timer": timer.timer_scene,
    "shared_sound": sound.sound_scene,
    "shared_sound_later": sound.sound_later_scene,
}
