/*
 * Builds the data rows that configure the cake kitchen's five selection screens. `Screen` fills in
 * what the rows share, the small builder functions add what sets the beater, shape and cream
 * screens apart, and each class publishes its result as `kRow`. A row points at the `CakeMaking`
 * field that takes the choice, names the event and says how Next hands over. The beater row alone
 * brings its own hand-over function.
 */
#include "kitchens/cake/selection_screens.h"

#include "kitchens/cake/cake_making.h"
#include "kitchens/cake/mixing_mode.h"
#include "platform/world.h"

using selection::HandOver;
using selection::Member;

namespace {

// Next of the beater screen: the mixing station takes the chosen beater.
void GiveBeaterToMixingStation(cp::World& w) {
  // The station is looked up at the moment of the hand-over, so it must be in the scene by then; a
  // missing one raises a script fault here instead of a call through null.
  auto* station = w.FindScript<MixingMode_CakeMaking>(true);
  if (!station) throw cp::ScriptFault("no MixingMode_CakeMaking in the scene");
  w.Guard(station, "SetCurrentBeater_ForMixingMode", [&] { station->SetCurrentBeater_ForMixingMode(); });
}

// A cake screen: an icon row of three, the choice in `CakeMaking`, the common ad event.
constexpr Member Screen(const keys::ToolScreenKeys& k, cp::ClassWide<int>* choice, const char* event,
                        HandOver handOver, int mode = 0) {
  // `mode` stays 0 except on the two rows that use HandOver::LoadingBar: 8 for the tray and 10 for
  // the cream.
  return {.keys = &k, .choice = choice, .event = event, .handOver = handOver, .mode = mode};
}

constexpr Member Beater() {
  Member m =
      Screen(keys::ToolScreenKeysFor("BeaterSelection_CakeMaking"),
             &CakeMaking::CurrentBeaterSelected_IceCream, "BeaterSelected_CakeMaking", HandOver::Custom);
  // Goes together with HandOver::Custom above; the rows with another hand-over leave this pointer
  // unset.
  m.handOverTo = GiveBeaterToMixingStation;
  return m;
}
constexpr Member Shapes() {
  Member m = Screen(keys::ToolScreenKeysFor("ShapesSelection_CakeMaking"),
                    &CakeMaking::CurrentShapeSelected_IceCream, "CakeMaking_BakeBowl_ShapeSelected",
                    HandOver::NextMode);
  m.highlight = selection::Highlight::ShapeAnimator;
  return m;
}
constexpr Member Cream() {
  Member m = Screen(keys::ToolScreenKeysFor("CreamSelection_CakeMaking"),
                    &CakeMaking::CurrentSelected_CakeCream, "CakeCreamSelected", HandOver::LoadingBar, 10);
  m.icons = 4;
  m.particlePerIcon = true;
  m.paintsBakedCake = true;
  return m;
}

}  // namespace

const Member BowlSelection_CakeMaking::kRow =
    Screen(keys::ToolScreenKeysFor("BowlSelection_CakeMaking"), &CakeMaking::CurrentBowlSelected_IceCream,
           "CakeMaking_BowlSelected", HandOver::NextMode);
const Member BeaterSelection_CakeMaking::kRow = Beater();
const Member ShapesSelection_CakeMaking::kRow = Shapes();
const Member TraySelection_CakeMaking::kRow =
    Screen(keys::ToolScreenKeysFor("TraySelection_CakeMaking"), &CakeMaking::CurrentTraySelected_IceCream,
           "TraySelected_CakeMaking", HandOver::LoadingBar, 8);
const Member CreamSelection_CakeMaking::kRow = Cream();

CP_SCRIPT(BowlSelection_CakeMaking);
CP_SCRIPT(BeaterSelection_CakeMaking);
CP_SCRIPT(ShapesSelection_CakeMaking);
CP_SCRIPT(TraySelection_CakeMaking);
CP_SCRIPT(CreamSelection_CakeMaking);
