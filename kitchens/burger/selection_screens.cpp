/*
 * Defines the data rows of the five burger selection screens. Each row ties a screen's keys to the
 * controller field that receives the choice, the event to log and the kind of repaint; the shared
 * selection code does the rest.
 */
#include "kitchens/burger/selection_screens.h"

#include "kitchens/burger/burger_make.h"

using selection::Member;
using selection::Repaint;
using B = BurgerMake_BurgerMaking;

namespace {

// A burger screen: user-interface icons, the common ad event, Next shows `NextMode`.
constexpr Member Screen(const keys::ToolScreenKeys& k, cp::ClassWide<int>* choice, bool storesNumber,
                        const char* event, Repaint repaint) {
  // The row keeps the address of `k`, so the keys must outlive it; a temporary would compile but
  // dangle. Fields not named here take Member's defaults.
  return {.keys = &k,
          .buttonsUi = true,
          .choice = choice,
          .storesNumber = storesNumber,
          .event = event,
          .repaint = repaint};
}

}  // namespace

// `choice` points at a class-wide field, so the row can be built without a live controller.
const Member StoveSelection_BurgerMaking::kRow =
    Screen(keys::ToolScreenKeysFor("StoveSelection_BurgerMaking"), &B::CurrentStoveSelected_Burger, false,
           "BurgerMaking_StoveSelected", Repaint::Stove);
const Member MeatSelection_BurgerMaking::kRow =
    Screen(keys::ToolScreenKeysFor("MeatSelection_BurgerMaking"), &B::CurrentMeatSelected_Burger, true,
           "BurgerMaking_MeatSelected", Repaint::Patty);
const Member KnifeSelection_BurgerMaking::kRow =
    Screen(keys::ToolScreenKeysFor("KnifeSelection_BurgerMaking"), &B::CurrentKnifeSelected_Burger, false,
           "BurgerMaking_KnifeSelected", Repaint::Knife);
// Cheese and bun use Repaint::None, unlike the other three screens.
const Member CheeseSelection_BurgerMaking::kRow =
    Screen(keys::ToolScreenKeysFor("CheeseSelection_BurgerMaking"), &B::CurrentCheeseSelected_Burger, true,
           "BurgerMaking_CheeseSelected", Repaint::None);
const Member BurgerBunSelection_BurgerMaking::kRow =
    Screen(keys::ToolScreenKeysFor("BurgerBunSelection_BurgerMaking"), &B::CurrentBurgerBunSelected_Burger,
           true, "BurgerMaking_BurgerBunSelected", Repaint::None);

CP_SCRIPT(StoveSelection_BurgerMaking);
CP_SCRIPT(MeatSelection_BurgerMaking);
CP_SCRIPT(KnifeSelection_BurgerMaking);
CP_SCRIPT(CheeseSelection_BurgerMaking);
CP_SCRIPT(BurgerBunSelection_BurgerMaking);
