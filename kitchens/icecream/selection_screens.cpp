/*
 * Describes the bowl, beater and freezer selection screens as constant rows of data. Preview fills
 * in what the three share, and each row adds its keys, choice field, event, tween and pictures.
 * Pictures are given as functions that look up the controller in a world when called, so building
 * a row needs no scene.
 */
#include "kitchens/icecream/selection_screens.h"

#include "kitchens/icecream/icecream_making_mode.h"
#include "platform/world.h"

using selection::HandOver;
using selection::Layout;
using selection::Member;

namespace {

const IceCream_MakingMode& Controller(const cp::World& w) {
  // Throwing instead of returning null lets the list functions below hand out references into the
  // controller without a check of their own.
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

// An ice cream tool screen: a preview of three tools painted from the controller's `sprites`
// (and `front`), its tween `tween`, the unlock switches honoured, the chain moving on by itself.
constexpr Member Preview(const keys::ToolScreenKeys& k, cp::ClassWide<int>* choice, const char* event,
                         selection::PictureList sprites, const char* tween,
                         selection::PictureList front = nullptr) {
  // The row keeps only the addresses of the keys and the choice field, so both must outlive it; a
  // temporary key set would leave it dangling.
  return {.keys = &k,
          .layout = Layout::Preview,
          .choice = choice,
          .event = event,
          .handOver = HandOver::Chain,
          .previewSprites = sprites,
          .previewFrontSprites = front,
          .previewTween = tween,
          .honoursUnlockSwitches = true};
}

}  // namespace

const Member BowlSelection_IceCreamMaking::kRow = Preview(
    keys::ToolScreenKeysFor("BowlSelection_IceCreamMaking"),
    &IceCream_MakingMode::CurrentBowlSelected_IceCream, "IceCreamMaking_BowlSelection", Bowls, "MoveIn_Bowl");
// The beater passes no picture function, so its row carries no sprite lists.
const Member BeaterSelection_IceCreamMaking::kRow =
    Preview(keys::ToolScreenKeysFor("BeaterSelection_IceCreamMaking"),
            &IceCream_MakingMode::CurrentBeaterSelected_IceCream, "IceCreamMaking_BeaterSelection", nullptr,
            "ScaleOn_MainItem");
// The doors go last, after the tween name, because the front list is Preview's optional final
// argument.
const Member FreezerSelection_IceCreamMaking::kRow =
    Preview(keys::ToolScreenKeysFor("FreezerSelection_IceCreamMaking"),
            &IceCream_MakingMode::CurrentFreezerSelected_IceCream, "IceCreamMaking_FreezerSelection",
            Freezers, "ScaleOn_MainItem", FreezerDoors);

CP_SCRIPT(BowlSelection_IceCreamMaking);
CP_SCRIPT(BeaterSelection_IceCreamMaking);
CP_SCRIPT(FreezerSelection_IceCreamMaking);
