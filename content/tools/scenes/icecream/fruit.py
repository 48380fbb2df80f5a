"""The fruit selection and cutting screen of the ice cream kitchen."""


def build(ctx):
    root = ctx.obj(
        "FruitCuttingMode",
        active=False,
        comment="fruit selection and cutting",
    )
    return {"objects": [root], "ui": []}
