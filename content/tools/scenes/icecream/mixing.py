"""The mixing station screen of the ice cream kitchen."""


def build(ctx):
    root = ctx.obj(
        "MixingMode",
        active=False,
        comment="mixing station",
    )
    return {"objects": [root], "ui": []}
