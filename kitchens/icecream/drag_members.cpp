/*
 * Builds the drag rules for the ice cream kitchen's four drag rows and registers the drag scripts.
 * Each Rules() fills a function-local static on its first call and returns a reference to it, so
 * later calls share one table.
 */
#include "kitchens/icecream/drag_members.h"

using drag::Hide;
using drag::Orders;
using drag::Show;

namespace {
constexpr const char* kFaded = "ItemsFaded_Indications";
}

const drag::Rules& MixingDragRow_IceCreamMaking::Rules() {
  static const drag::Rules rules{"DragItems", MixingDragItems(/*fruitBowlSpriteRaised=*/true)};
  return rules;
}

const drag::Rules& FreezingDragRow::Rules() {
  // Both lists rank their four entries alike, the fourth lowest (61, 9) and the third highest (64,
  // 20), so the bowl's layers keep their stacking when the numbers are swapped.
  static const drag::Rules rules{"DragItems",
                                 {drag::SwapHints(kFaded, Orders("MainBowl_Ingredients", {62, 63, 64, 61}),
                                                  Orders("MainBowl_Ingredients", {15, 17, 20, 9}))}};
  return rules;
}

const drag::Rules& PouringDragRow::Rules() {
  // In both rules the fourth list reverses the second: what one hides the other shows, entry 3
  // included. Change them together, or an object stays in the wrong state.
  static const drag::Rules rules{"DragItems",
                                 {{Orders("MainBowl_Objects", {62, 63, 64, 61}),
                                   {Hide(kFaded, 0), Show(kFaded, 1), Hide("MainBowl_Objects", 3)},
                                   Orders("MainBowl_Objects", {15, 17, 20, 9}),
                                   {Show(kFaded, 0), Hide(kFaded, 1), Show("MainBowl_Objects", 3)}},
                                  {{{{"DragItems", 1}, 62}, {{"Item1_Objects", 5}, 65}},
                                   {Hide("Item1_Objects", 3), Hide(kFaded, 2), Show(kFaded, 1)},
                                   {{{"DragItems", 1}, 21}, {{"Item1_Objects", 5}, 25}},
                                   {Show(kFaded, 2), Hide(kFaded, 1), Show("Item1_Objects", 3)}}}};
  return rules;
}

const drag::Rules& KnifeDragRow_IceCreamMaking::Rules() {
  static const drag::Rules rules{"DragItems", {drag::SwapHints(kFaded)}, /*keepsTouchArea=*/true};
  return rules;
}

CP_SCRIPT(MixingMode_Drag_IceCreamMaking);
CP_SCRIPT(FreezingMode_Drag_IceCreamMaking);
CP_SCRIPT(PouringMode_Drag_IceCreamMaking);
CP_SCRIPT(FruitCuttingDrag_IceCreamMaking);
