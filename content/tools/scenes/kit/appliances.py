"""The oven and the freezer a child works the same way: a door tapped open, a bowl or tin dragged in
through it, an On switch and an Off switch that light up one at a time."""

from .objects import obj, screen, script, set_active, sprite, touch, tween, world_button


def dragged_in(name, pos, scale, touch_area, drag_script, appliance, move_by, shrink_to, then, layers):
    """The bowl or tin dragged into the appliance: once dropped it moves by `move_by` and shrinks to
    `shrink_to` through the opening ("Move_BowlIn<appliance>" and "Scale_BowlIn<appliance>", half a
    second each), and then makes the calls `then`."""
    return obj(name, pos=pos, scale=[scale, scale], touch=touch_area, scripts=[script(drag_script)],
               tweens=[tween(f"Move_BowlIn{appliance}", "moveLocal", move_by, 0.5, ease="OutQuad"),
                       tween(f"Scale_BowlIn{appliance}", "scale", [shrink_to, shrink_to], 0.5, ease="OutQuad",
                             onComplete=then)],
               children=layers)


def slot(name, pos, item, cover_at, cover_touch, comment, cover_scale=None):
    """The holder of the dragged `item`, with the drag's "Pivot" and the "DoorClosedCover" that
    takes the touches on the item until the door is open."""
    return obj(name, pos=pos, children=[
        obj("Pivot"),
        item,
        obj("DoorClosedCover", pos=cover_at, scale=cover_scale, comment=comment,
            sprite=sprite("icecream/glow", 21, color=[1, 1, 1, 0]), touch=touch(cover_touch)),
    ])


def door(root, appliance, sprite_id, touch_size, opened, hint, cover, pos=None, more_tweens=(), door_hint=None):
    """The appliance's door: a tap calls "<appliance>Door_ButtonClicked" on the screen `root`, whose
    "Open_<appliance>Door" squeezes it to the scale `opened[0]` while it moves along `opened[1]` to
    `opened[2]`; once open the drag hint `hint` shows and the cover `cover` over the item goes.
    `door_hint`, the hint that shows where to tap, goes as soon as the door starts to open."""
    scale_to, move_kind, move_to = opened
    on_start = {"onStart": [set_active(door_hint, False)]} if door_hint else {}
    return obj(
        "Door",
        pos=pos,
        sprite=sprite(sprite_id, 60),
        touch=touch(touch_size),
        touchButton={"message": ""},
        scripts=[script("PointerRelay", target=root, onUp=f"{appliance}Door_ButtonClicked")],
        tweens=[
            tween(f"Open_{appliance}Door", "scale", scale_to, 0.5, ease="InOutQuad",
                  onComplete=[set_active(hint), set_active(cover, False)], **on_start),
            tween(f"Open_{appliance}Door", move_kind, move_to, 0.5, ease="InOutQuad"),
            *more_tweens,
        ],
    )


def switches(root, appliance, x, on_y, off_y):
    """The On and Off switches, which take no touch until the screen enables them; they call
    "<appliance>_OnButtonClicked" and "<appliance>_OffButtonClicked"."""
    def switch(name, y, sprite_id, op):
        return dict(world_button(name, [x, y], sprite_id, root, op, order=62, size=[1.6, 1.6]),
                    touch={"size": [1.6, 1.6], "enabled": False})
    return [switch("OnButton", on_y, "icecream/button_on", f"{appliance}_OnButtonClicked"),
            switch("OffButton", off_y, "icecream/button_off", f"{appliance}_OffButtonClicked")]


def clock_timer(leaves_with_countdown=False):
    """The ten-second clock of the freezing and baking steps: "Canvas/ClockTimer", which slides in
    from the top ("MoveIn_ClockTimer"), with its countdown text "Timer" and the ticking "Tick".
    With `leaves_with_countdown` it slides back up when its ten seconds are over, as the screen
    hides the countdown, so no empty clock stays on the screen."""
    leave = [{"id": "MoveIn_ClockTimer", "kind": "anchorMove", "from": [0, 380], "to": [0, 700], "duration": 0.4,
              "delay": 10, "ease": "InBack"}] if leaves_with_countdown else []
    return {
        "name": "ClockTimer",
        "active": False,
        "pos": [0, 380],
        "size": [260, 260],
        "image": {"sprite": "ui/timer_bg", "touchable": False},
        "tweens": [{"id": "MoveIn_ClockTimer", "kind": "anchorMove", "from": [0, 700], "to": [0, 380],
                    "duration": 0.6, "ease": "OutBack"}, *leave],
        "children": [{
            "name": "Timer",
            "active": False,
            "pos": [36, -8],
            "size": [160, 120],
            "text": {"text": "10", "size": 96},
            "scripts": [script("TimerScript_IceCreamMaking", TimeLeft=10.0, TimerTxt="Canvas/ClockTimer/Timer",
                               ClockSound="Canvas/ClockTimer/Tick")],
        }, {"name": "Tick", "audio": {"clip": "tick", "volume": 0.7}}],
    }


def clock_fields(root):
    """The screen script's fields for the clock and the cook of `cook`."""
    return {"Timer": "Canvas/ClockTimer/Timer", "ClockTimer": "Canvas/ClockTimer", "Character": f"{root}/Chef"}


def table_and_cook(cook_at, then=()):
    """The table before the appliance and the cook who keeps the child company while the clock runs
    and walks off at the end ("MoveOff_Character"), taking the clock away; then the calls `then`."""
    return [obj("Table", pos=[0, -3.4], sprite=sprite("kitchen/table", -50)),
            obj("Chef", pos=cook_at, scale=[0.9, 0.9], sprite=sprite("icecream/chef", 30),
                tweens=[tween("MoveOff_Character", "moveLocalX", -12, 1.4, ease="InBack",
                              onComplete=[set_active("Canvas/ClockTimer", False), *then])])]


def appliance_screen(root, script_name, fields, comment, parts, cook_at, cook_then=()):
    """The step's screen: the table and the cook, then `parts` (the appliance, the item's slot, the
    switches, the hints and Next) in drawing order."""
    return screen(root, script_name, fields, [*table_and_cook(cook_at, cook_then), *parts], comment=comment)
