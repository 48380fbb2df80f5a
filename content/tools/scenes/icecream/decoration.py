"""The decoration and tap to eat screen of the ice cream kitchen."""


def build(ctx):
    root = ctx.obj(
        "DecorationMode",
        active=False,
        comment="decoration and tap to eat",
    )
    return {"objects": [root], "ui": []}
