/*
 * Holds the drag rules of each cake step as data, which the shared `WorldDrag` code obtains
 * through its row's `Rules()`. Each table is a function-local static, built on the first call and
 * returned by reference afterwards, so it is shared by all drags of that row.
 */
#include "kitchens/cake/drag_members.h"

using drag::Hide;
using drag::Orders;
using drag::Show;

namespace {
// The strings here and in the tables refer to controller fields by their bound names;
// `CuttingMode_CakeMaking`, for one, binds "Items_Indications" and "Knife_Objs". Renaming a bound
// field means changing its string here too, which the compiler won't point out.
constexpr const char* kFaded = "ItemsFaded_Indications";
constexpr const char* kHints = "Items_Indications";
}  // namespace

const drag::Rules& MixingDragRow_CakeMaking::Rules() {
  static const drag::Rules rules{"DragItems", MixingDragItems(/*fruitBowlSpriteRaised=*/false)};
  return rules;
}

const drag::Rules& KnifeDragRow_CakeMaking::Rules() {
  static const drag::Rules rules{"DragItems", {drag::SwapHints(kFaded)}, /*keepsTouchArea=*/true};
  return rules;
}

// Written out part by part where the other rows use a helper: the hint hidden in the second part
// is shown again in the fourth.
const drag::Rules& ShapeDragRow::Rules() {
  static const drag::Rules rules{"MainBowl",
                                 {{{},
                                   {Hide(kFaded, 0), Hide("MainBowl_Objects", 3)},
                                   Orders("MainBowl_Objects", {52, 53, 54, 51}),
                                   {Show(kFaded, 0)}}}};
  return rules;
}

const drag::Rules& BakingDragRow::Rules() {
  static const drag::Rules rules{
      "DragItems",
      {drag::SwapHints(kFaded, Orders("MainBowl_Ingredients", {62, 63, 64, 61, 63}),
                       Orders("MainBowl_Ingredients", {15, 17, 20, 9, 17}))}};
  return rules;
}

const drag::Rules& CakeCuttingDragRow::Rules() {
  static const drag::Rules rules{
      "DragItems", {drag::SwapHints(kHints, Orders("Knife_Objs", {100}), Orders("Knife_Objs", {61}))}};
  return rules;
}

const drag::Rules& CakeCreamDragRow::Rules() {
  static const drag::Rules rules{
      "DragItems", {drag::SwapHints(kHints, Orders("Cream_Objs", {100}), Orders("Cream_Objs", {61}))}};
  return rules;
}

const drag::Rules& CakeToppingDragRow::Rules() {
  static const drag::Rules rules{"DragItems", {drag::SwapHints(kHints)}};
  return rules;
}

CP_SCRIPT(MixingMode_Drag_CakeMaking);
CP_SCRIPT(FruitCutting_DragScript);
