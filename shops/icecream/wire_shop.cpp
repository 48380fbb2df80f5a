/*
 * Moves the shop on when a wire puzzle is left, and instantiates the shared puzzle templates for
 * this shop.
 */
#include "shops/icecream/wire_shop.h"

#include "platform/object.h"
#include "shops/common/shop_kit.h"
#include "shops/icecream/icecream_shopping_manager.h"

void ShopWireRow::Leave(WireConnection_IceCreamShop& puzzle, int copy) {
  shop::NextGate(puzzle, copy == 1 ? "IceCreamShopping_WeightMode_WireConnection"
                                   : "IceCreamShopping_PaymentMode_WireConnection");
  // The controller is looked up only now, after the gate; without one the script faults instead of
  // calling through null.
  IceCreamShoppingManager* manager = IceCreamShoppingManager::instance.get().Get();
  if (!manager) throw cp::ScriptFault(puzzle.ClassName() + ": the shop has no controller");
  manager->HandOver(puzzle.Self(), copy == 1 ? 3 : 5);
}

template class WireFlags<WireManager>;
template class WirePuzzle<WireConnection_IceCreamShop, ShopWireRow>;
template class WireDrag<WireConnection_IceCreamShop>;

CP_SCRIPT(WireManager);
CP_SCRIPT(WireConnection_IceCreamShop);
CP_SCRIPT(WireDrag_IceCreamShop);
