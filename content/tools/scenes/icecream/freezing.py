"""The freezing screen of the ice cream kitchen."""


def build(ctx):
    root = ctx.obj(
        "FreezingMode",
        active=False,
        comment="freezing",
    )
    return {"objects": [root], "ui": []}
