"""The shop's two wire puzzles, one before the weighing station and one before the checkout: the
ice cream kitchen's puzzle screen (icecream/wires.py) with the shop member's classes. Next closes
the board; when it has scaled off, the copy's own handler hands over through the loading screen."""

import kit
from icecream import wires

CLASSES = ("WireConnection_IceCreamShop", "WireDrag_IceCreamShop", "WireManager")
COPIES = [("WireConnection_WeightMode", "NextButton_WireConnection", "before the weighing station"),
          ("WireConnection_PaymentMode", "NextButton_WireConnection2", "before the checkout")]


def build(scene):
    roots = [wires.puzzle(root, CLASSES, "NextButton_WireConnection_IceCreamMaking", [kit.call(root, handler)],
                          f"wire-connection puzzle {where}; the loading screen shows it")
             for root, handler, where in COPIES]
    # The weighing station's read-outs are on the canvas: the puzzle after it puts them away.
    roots[1]["tweens"] = [kit.tween("Appear", "scale", [1, 1], 0.01, autoPlay=True,
                                    onComplete=[kit.set_active("Canvas/WeighLabels", False)])]
    return {"objects": roots}
