#include "kitchens/icecream/selection_screens.h"

#include "kitchens/icecream/icecream_making_mode.h"
#include "platform/world.h"

using selection::HandOver;
using selection::Layout;
using selection::Member;

namespace {

const IceCream_MakingMode& Controller(const cp::World& w) {
  if (const auto* c = w.FindScript<IceCream_MakingMode>(true)) return *c;
  throw cp::ScriptFault("no IceCream_MakingMode in the scene");
}
const std::vector<cp::SpriteId>& Bowls(const cp::World& w) {
  return Controller(w).IceCreamBowl_Sprites;
}
const std::vector<cp::SpriteId>& Freezers(const cp::World& w) {
  return Controller(w).IceCreamFreezer_Sprites;
}
const std::vector<cp::SpriteId>& FreezerDoors(const cp::World& w) {
  return Controller(w).IceCreamFreezerDoor_Sprites;
}

}  // namespace

const Member BowlSelection_IceCreamMaking::kRow{
    .keys = &keys::ToolScreenKeysFor("BowlSelection_IceCreamMaking"),
    .layout = Layout::Preview,
    .buttonsUi = false,
    .icons = 3,
    .choice = &IceCream_MakingMode::CurrentBowlSelected_IceCream,
    .storesNumber = false,
    .event = "IceCreamMaking_BowlSelection",
    .adEvent = selection::kAdEvent,
    .handOver = HandOver::Chain,
    .previewSprites = Bowls,
    .previewTween = "MoveIn_Bowl",
    .honoursUnlockSwitches = true};
const Member BeaterSelection_IceCreamMaking::kRow{
    .keys = &keys::ToolScreenKeysFor("BeaterSelection_IceCreamMaking"),
    .layout = Layout::Preview,
    .buttonsUi = false,
    .icons = 3,
    .choice = &IceCream_MakingMode::CurrentBeaterSelected_IceCream,
    .storesNumber = false,
    .event = "IceCreamMaking_BeaterSelection",
    .adEvent = selection::kAdEvent,
    .handOver = HandOver::Chain,
    .previewTween = "ScaleOn_MainItem",
    .honoursUnlockSwitches = true};
const Member FreezerSelection_IceCreamMaking::kRow{
    .keys = &keys::ToolScreenKeysFor("FreezerSelection_IceCreamMaking"),
    .layout = Layout::Preview,
    .buttonsUi = false,
    .icons = 3,
    .choice = &IceCream_MakingMode::CurrentFreezerSelected_IceCream,
    .storesNumber = false,
    .event = "IceCreamMaking_FreezerSelection",
    .adEvent = selection::kAdEvent,
    .handOver = HandOver::Chain,
    .previewSprites = Freezers,
    .previewFrontSprites = FreezerDoors,
    .previewTween = "ScaleOn_MainItem",
    .honoursUnlockSwitches = true};

CP_SCRIPT(BowlSelection_IceCreamMaking);
CP_SCRIPT(BeaterSelection_IceCreamMaking);
CP_SCRIPT(FreezerSelection_IceCreamMaking);
