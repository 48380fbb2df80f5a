"""The wire-connection puzzle screen of the ice cream kitchen."""


def build(ctx):
    root = ctx.obj(
        "WireConnectionMode",
        active=False,
        comment="wire-connection puzzle",
    )
    return {"objects": [root], "ui": []}
