"""The ice cream shop's checkout `IceCream_PaymentMode`, a member of the shops' checkout family
(shop_screens/payment.py): the cash count's Next and Skip end the shop, and the loading screen then
loads the ice cream kitchen."""

from shop_screens.payment import Checkout

from .shop import GOODS

MEMBER = Checkout(root="IceCream_PaymentMode", goods=GOODS, goods_at=[2.2, -3.2], scanner_rise=0.9, bag=[0.9, 2.0],
                  good_script="ItemShop_IceCreamPaymentMode", drag_script="IceCreamPayment_Drag",
                  scanner_script="IceCreamPayment_ScannerCollisionScript",
                  next_op="NextButtonClicked_PaymentMode", skip_op="SkipButtonClicked_WeightMode",
                  next_field="NextButton_PaymentMode", skip_field="SkipButton_WeightMode")

