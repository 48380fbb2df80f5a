"""The pancake shop's checkout `PanCake_PaymentMode`, a member of the shops' checkout family
(shop_screens/payment.py): the cash count's Next and Skip end the shop."""

from shop_screens.payment import Checkout

from .shop import GOODS

MEMBER = Checkout(root="PanCake_PaymentMode", goods=GOODS, goods_at=[2.2, -3.0], scanner_rise=0.5, bag=[-1.9, 1.7],
                  good_script="ItemShop_PanCakePaymentMode", drag_script="PanCakePayment_Drag",
                  scanner_script="PanCakePayment_ScannerCollisionScript",
                  next_op="NextButtonClicked_PaymentModePanCake", skip_op="SkipButtonClicked_PaymentModePanCake",
                  next_field="NextButton_PaymentModePanCake", skip_field="SkipButton_PaymentModePanCake")

