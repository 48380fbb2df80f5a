/*
 * Fits the shared fruit-cutting screen to the cake kitchen by giving it a sound bank, a knife
 * drag, behaviour switches and blackboard fields. The traits must be specialised before the two
 * instantiations below, which compile the shared bodies against them.
 */
#include "kitchens/cake/fruit_cutting.h"

#include "kitchens/cake/cake_making.h"
#include "kitchens/cake/drag_members.h"
#include "kitchens/icecream/fruit_cutting_body.h"
#include "shell/state/blackboards.h"

template <>
struct FruitCuttingTraits<FruitsCutting_CakeMaking> {
  using Bank = SoundController;
  using KnifeDrag = FruitCutting_DragScript;
  static constexpr FruitCuttingMember kMember{"FruitCutting_SkipButtonClicked",
                                              /*interstitialAfterRacks=*/true,
                                              /*nextGateIsShowAd=*/true,
                                              /*leaveGreysAndHidesSkip=*/false,
                                              /*skipLeavesAtOnce=*/true,
                                              /*lockedButtonAsksReward=*/true};
  static cp::ClassWide<int>& Chosen() { return GameManager_CakeMaking::FruitCutting_IceCreamMakng; }
  // Returned by reference, so a write reaches the blackboard itself.
  // `KnifeDragRow_CakeMaking::Guard` returns the same field, which is how screen and knife drag
  // see one guard.
  static cp::ClassWide<bool>& KnifeGuard() { return GameManager_CakeMaking::Knife_FruitCutting_Dragged; }
  static cp::Obj TaskParticle(int i) {
    // Needs a live `CakeMaking`, since the instance is used without a test.
    return kitchen::At(CakeMaking::instance->TaskParticles, i, "TaskParticles");
  }
};

template class FruitsCuttingScreen<FruitsCutting_CakeMaking>;
template class FruitCuttingButton<FruitsCutting_CakeMaking>;

CP_SCRIPT(FruitsCutting_CakeMaking);
CP_SCRIPT(FruitCuttingScript);
CP_SCRIPT(ItemSelection_FruitsCutting);
CP_SCRIPT(AnimationCompleted_CakeMaking);
