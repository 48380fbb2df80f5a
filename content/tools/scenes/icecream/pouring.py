"""The cone machine: pouring, sugar, cone and flavour screen of the ice cream kitchen."""


def build(ctx):
    root = ctx.obj(
        "PouringMode",
        active=False,
        comment="cone machine: pouring, sugar, cone and flavour",
    )
    return {"objects": [root], "ui": []}
