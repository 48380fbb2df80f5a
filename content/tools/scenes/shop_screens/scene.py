"""A shop's scene: what every shop has (the aisle background, the shop's controller, the shops'
sound bank, voices and captions' manager), then each screen's objects in chain order, and the
canvas with the screens' texts, the captions, the house button, the shop's own popups and the
loading bar."""

import kit
from kit import obj, script
from pancake.shop import CAPTIONS, SOUND_LISTS, captions, voices
from shop_sounds import FILLER, LOOPING


def build(name, what, controller, screens, popups=(), prompts=None):
    """Scene `name` (`what`, for its header) with the shop's `controller` object and its
    `screens` in chain order: screen rows or modules, each with `build(scene)`; `prompts` is the
    shop's table of spoken prompts (`kit.add_prompts`)."""
    scene = kit.Scene(name, f"{what}; written by content/tools/scenes/build.py, do not edit by hand")
    objects = [
        obj("Background", sprite=kit.sprite("kitchen/shop_aisle_bg", -100)),
        controller,
        kit.sound_bank("SoundController", SOUND_LISTS, FILLER, LOOPING,
                       comment="the shops' sound bank; the first bank of the run serves every later scene"),
        voices(),
        obj("ShoppingSound_TextManager", scripts=[script(
            "ShoppingSound_TextManager",
            ShoppingSounds_Text=[f"Canvas/Captions/Caption_{i}" for i in range(len(CAPTIONS))])]),
    ]
    ui = []
    for screen in screens:
        part = screen.build(scene)
        objects.extend(part["objects"])
        ui.extend(part.get("ui", []))
    # the house button under the popups and the loading bar, which are drawn over it
    tail = [captions(scene), kit.home_control(), *popups, kit.loading_bar("LoadingObj", "LoadingScript", 0.5)]
    objects.append(obj("Canvas", canvas={}, children=ui + tail))
    return scene.finish(kit.add_prompts(objects, prompts or {}))
