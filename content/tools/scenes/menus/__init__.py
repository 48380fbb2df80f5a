"""The scenes before the kitchens: the splash with the run's singletons, the main menu and the
mode selection screen."""

from . import main_menu, mode_selection, splash

SCENES = {
    "Splash": splash.build_scene,
    "MainMenu": main_menu.build_scene,
    "ModeSelection": mode_selection.build_scene,
}
