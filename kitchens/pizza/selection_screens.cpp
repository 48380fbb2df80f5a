/*
 * Builds one constant row for each of the two tool screens. `Screen` fills in what they have in
 * common, while the keys, choice field, event name and repaint kind are passed in.
 */
#include "kitchens/pizza/selection_screens.h"

using selection::Member;
using selection::Repaint;

namespace {

// A pizza screen: user-interface icons, the pizza kitchen's own ad event, Next shows `NextMode`.
constexpr Member Screen(const keys::ToolScreenKeys& k, cp::ClassWide<int>* choice, const char* event,
                        Repaint repaint) {
  // The trailing space belongs to the event name, as it does in the two screens' own events.
  return {.keys = &k,
          .buttonsUi = true,
          .choice = choice,
          .event = event,
          .adEvent = "interstitial Ad is Called ",
          .repaint = repaint};
}

}  // namespace

constexpr Member StoveRow() {
  Member m = Screen(keys::ToolScreenKeysFor("StoveSelection_PizzaMakingMode"),
                    &StoveSelection_PizzaMakingMode::CurrentStoveSelected_Burger,
                    "pizza Making Stove Selected ", Repaint::Stove);
  // Set here because `Screen` has no parameter for it; the knife's row keeps the member's default.
  m.clearsChoiceOnFirstRun = true;
  return m;
}

const Member StoveSelection_PizzaMakingMode::kRow = StoveRow();
const Member KnifeSelection_PizzaMakingMode::kRow =
    Screen(keys::ToolScreenKeysFor("KnifeSelection_PizzaMakingMode"),
           &KnifeSelection_PizzaMakingMode::CurrentKnifeSelected_Burger, "pizza Making knife Selected ",
           Repaint::Knife);

CP_SCRIPT(StoveSelection_PizzaMakingMode);
CP_SCRIPT(KnifeSelection_PizzaMakingMode);
