/*
 * Fits the shared mixing station to the cake kitchen: its blackboard, sounds and controller, the
 * stored keys and switches it works with, and where Next leads. The specialisation must come
 * before the instantiation of `MixingStation`, which is compiled against it.
 */
#include "kitchens/cake/mixing_mode.h"

#include "ads/facade/big_banner_manager.h"
#include "ads/facade/show_ad.h"
#include "kitchens/cake/cake_making.h"
#include "kitchens/icecream/mixing_station_body.h"
#include "shell/flow/loading_bar.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"

template <>
struct MixingTraits<MixingMode_CakeMaking> {
  using Board = GameManager_CakeMaking;
  using Bank = SoundController;
  using Controller = CakeMaking;
  // Filled by position, so a value added or moved here must follow the member order of
  // `MixingMember`.
  static constexpr MixingMember kMember{keys::CurrentBowlSelected_CakeMaking,
                                        keys::CurrentBeaterSelected_CakeMaking,
                                        "CakeMaking_SceneStart",
                                        /*item2ShowsItem1=*/true,
                                        /*fruitBowlTapUsesCollider=*/true,
                                        {10, 2, 0},
                                        65,
                                        70,
                                        /*reparentStopsFruitAnimator=*/true,
                                        0,
                                        1,
                                        /*threeBeaterPaths=*/false};
  // Empty because this station has nothing to do at that point.
  static void StartFreezing(MixingMode_CakeMaking&) {}
  // Next goes through the loading bar to the cake chain's mode 4.
  static void Next(MixingMode_CakeMaking& station) {
    showAD::CallInterstitial(station.world(), "CakeMixing_ModeCompleted");
    kitchen::Show(station.LoadingBarObj);
    // The loading bar is given the object to open next, so this step never shows mode 4 itself.
    // The `LoadingBar` script is required, while the banner below is optional and skipped when
    // absent.
    station.LoadingBarObj->NeedScript<LoadingBar>().Active_NextObject =
        kitchen::At(CakeMaking::instance->Modes, 4, "Modes");
    if (auto* banner = station.LoadingBarObj->FindScript<BigBannerManager>()) banner->SetEnabled(true);
    station.object().SetActive(false);
  }
};

template class MixingStation<MixingMode_CakeMaking>;

CP_SCRIPT(MixingMode_CakeMaking);
