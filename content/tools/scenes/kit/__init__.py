"""The scene generator's generic builders, shared by every scene package.

`objects` builds scene-file pieces (objects, components, tweens, calls, clip tracks), `screens`
the screens every kitchen and shop uses, `scene` the file being built and its text. Two families
of kitchen pieces have their own modules: `appliances` (the oven and the freezer) and `cutting`
(the burger and pizza vegetable board). Scene packages import what they use from here:
`from kit import obj, sprite, tween`.
"""

from .objects import (  # noqa: F401
    bob,
    burst,
    call,
    event,
    hand_hint,
    image,
    obj,
    pulse,
    restart,
    screen,
    script,
    set_active,
    sprite,
    touch,
    track,
    tween,
    ui_button,
    voice,
    world_button,
)
from . import appliances  # noqa: F401
from .banks import effect, sound_bank  # noqa: F401
from .prompts import add_prompts, prompt, voice_line  # noqa: F401
from .scene import Scene, text  # noqa: F401
from .screens import (  # noqa: F401
    CHILDREN_AUDIENCE,
    SCREEN,
    ads_singletons,
    bar_track,
    grown_up_gate,
    home_control,
    level_complete_popup,
    loading_bar,
    loading_screen,
    preview_selection_screen,
    row_selection_screen,
)
