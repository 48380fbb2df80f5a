/*
 * Supplies the ice cream kitchen's traits to the shared fruit-cutting body, instantiates its
 * templates and registers the resulting scripts.
 */
#include "kitchens/icecream/fruit_cutting.h"

#include "kitchens/icecream/drag_members.h"
#include "kitchens/icecream/fruit_cutting_body.h"
#include "kitchens/icecream/icecream_making_mode.h"

// Must stay ahead of the explicit instantiations below, which use this specialization.
template <>
struct FruitCuttingTraits<FruitsCutting_IceCreamMaking> {
  using Bank = SoundController_IceCreamMaking;
  using KnifeDrag = FruitCuttingDrag_IceCreamMaking;
  static constexpr FruitCuttingMember kMember{"IceCreamMakingFruitCutting_SkipButtonClicked",
                                              /*interstitialAfterRacks=*/false,
                                              /*nextGateIsShowAd=*/false,
                                              /*leaveGreysAndHidesSkip=*/true,
                                              /*skipLeavesAtOnce=*/false,
                                              /*lockedButtonAsksReward=*/false};
  // Returns the class-wide field itself, not a copy, so the shared body reads and writes the same
  // chosen fruit as other users of the field.
  static cp::ClassWide<int>& Chosen() { return FruitsCutting_IceCreamMaking::FruitCutting_IceCreamMakng; }
  static cp::ClassWide<bool>& KnifeGuard() {
    return FruitsCutting_IceCreamMaking::Knife_FruitCutting_Dragged;
  }
  // Looks up the controller at each call, so it must be live whenever a particle is requested.
  static cp::Obj TaskParticle(int i) {
    return kitchen::At(IceCream_MakingMode::instance->TaskParticles, i, "TaskParticles");
  }
};

// Pairs with the extern template declarations in the header, which stop other files from
// instantiating these bodies.
template class FruitsCuttingScreen<FruitsCutting_IceCreamMaking>;
template class FruitCuttingButton<FruitsCutting_IceCreamMaking>;

CP_SCRIPT(FruitsCutting_IceCreamMaking);
CP_SCRIPT(FruitCuttingScript_IceCreamMaking);
CP_SCRIPT(ItemSelectionFruitsCutting_IceCreamMaking);
CP_SCRIPT(AnimationCompleted_IceCreamFruitsCutting);
