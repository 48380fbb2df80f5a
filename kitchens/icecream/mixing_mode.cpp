/*
 * Turns the shared mixing station into the ice cream kitchen's own. The traits give the station
 * body its blackboard, sound bank, controller and settings table, and decide how it hands over to
 * freezing or to the loading bar. They must stand before the explicit instantiation below, which
 * compiles the body against them. The drag rules are a separate table: they raise an item's
 * sorting order while it is held and lower it on release.
 */
#include "kitchens/icecream/mixing_mode.h"

#include "kitchens/icecream/icecream_making_mode.h"
#include "kitchens/icecream/mixing_station_body.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"

template <>
struct MixingTraits<MixingMode_IceCreamMaking> {
  using Board = GameManager_IceCreamMaking;
  using Bank = SoundController_IceCreamMaking;
  using Controller = IceCream_MakingMode;
  // All three fruit bowl angles are 175, so after the drop the two later rotations leave the bowl
  // tipped and serve as timed steps.
  static constexpr MixingMember kMember{keys::CurrentBowlSelected_IceCream,
                                        keys::CurrentBeaterSelected_IceCream,
                                        nullptr,
                                        /*item2ShowsItem1=*/false,
                                        /*fruitBowlTapUsesCollider=*/false,
                                        {7, 3.6f, 0},
                                        175,
                                        175,
                                        /*reparentStopsFruitAnimator=*/false,
                                        175,
                                        0,
                                        /*threeBeaterPaths=*/true};
  static void StartFreezing(MixingMode_IceCreamMaking&) {
    kitchen::Show(IceCream_MakingMode::instance->FreezingMode);
  }
  static void Next(MixingMode_IceCreamMaking& station) {
    kitchen::AdsHandlerGate(station.world(), "IceCreamMaking_MixingMode");
    kitchen::Show(station.LoadingBarObj);
  }
};

std::vector<drag::ItemRule> MixingDragItems(bool fruitBowlSpriteRaised) {
  std::vector<drag::ItemRule> items(5);
  for (int i = 0; i < 5; ++i) {
    drag::ItemRule& r = items[i];
    if (i != 3 || fruitBowlSpriteRaised) r.pressSorting.push_back({{"DragItems", i}, 50});
    if (i != 3) r.releaseSorting.push_back({{"DragItems", i}, 21});
    // The jug's child 2 stays in front of the jug: 53 over 50 while held, 26 over 21 once
    // released.
    if (i == 0) {
      r.pressSorting.push_back({{"DragItems", 0, 2}, 53});
      r.releaseSorting.push_back({{"DragItems", 0, 2}, 26});
    }
    if (i == 3) {
      r.pressSorting.insert(r.pressSorting.end(), {{{"DragItems", 3, 0}, 52}, {{"DragItems", 3, 1}, 53}});
      r.releaseSorting.insert(r.releaseSorting.end(), {{{"DragItems", 3, 0}, 22}, {{"DragItems", 3, 1}, 25}});
    }
    r.pressShow = {drag::Show("MainBowlIndication", 0), drag::Hide("ItemsFaded_Indications", i)};
    r.releaseShow = {drag::Hide("MainBowlIndication", 0), drag::Show("ItemsFaded_Indications", i)};
  }
  return items;
}

template class MixingStation<MixingMode_IceCreamMaking>;

CP_SCRIPT(MixingMode_IceCreamMaking);
