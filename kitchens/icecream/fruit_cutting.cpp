#include "kitchens/icecream/fruit_cutting.h"

#include <array>

#include "ads/facade/show_ad.h"
#include "kitchens/cake/cake_making.h"
#include "kitchens/cake/drag_members.h"
#include "kitchens/icecream/drag_members.h"
#include "kitchens/icecream/icecream_making_mode.h"
#include "kitchens/icecream/kitchen.h"
#include "kitchens/icecream/mixing_mode.h"
#include "platform/world.h"
#include "shell/state/blackboards.h"

using kitchen::At;

namespace {

// The fifteen cuts. "Full" restarts "Rotate_Piece", "Move_Piece" and "PlayAnim" of a piece;
// the first cut of fruit 1 moves its piece without "PlayAnim"; some cuts only wobble a piece.
enum class PieceMove { Full, RotateAndMove, PlayAnimOnly };
struct PieceStep {
  int piece;
  PieceMove move;
};
struct Cut {
  std::array<PieceStep, 2> pieces;
  int pieceCount;
  int particle;  // burst of the fruit's `Particles`, or -1 for none
};
constexpr std::array<Cut, 15> kCuts = {{
    {{{{0, PieceMove::RotateAndMove}}}, 1, 0},                        // fruit 1, cut 1
    {{{{1, PieceMove::Full}, {2, PieceMove::Full}}}, 2, 1},           // fruit 1, cut 2
    {{{{0, PieceMove::Full}}}, 1, 0},                                 // fruit 2, cut 1
    {{{{1, PieceMove::Full}}}, 1, 1},                                 // fruit 2, cut 2
    {{{{2, PieceMove::Full}, {3, PieceMove::Full}}}, 2, 2},           // fruit 2, cut 3
    {{{{0, PieceMove::Full}}}, 1, 0},                                 // fruit 3, cut 1
    {{{{1, PieceMove::Full}, {2, PieceMove::Full}}}, 2, 1},           // fruit 3, cut 2
    {{{{0, PieceMove::Full}}}, 1, 0},                                 // fruit 4, cut 1
    {{{{1, PieceMove::Full}}}, 1, 1},                                 // fruit 4, cut 2
    {{{{2, PieceMove::Full}, {3, PieceMove::Full}}}, 2, 2},           // fruit 4, cut 3
    {{{{3, PieceMove::Full}, {2, PieceMove::PlayAnimOnly}}}, 2, 0},   // fruit 5, cut 1
    {{{{2, PieceMove::Full}, {3, PieceMove::PlayAnimOnly}}}, 2, 1},   // fruit 5, cut 2
    {{{{0, PieceMove::Full}, {1, PieceMove::PlayAnimOnly}}}, 2, -1},  // fruit 5, cut 3
    {{{{2, PieceMove::Full}, {1, PieceMove::PlayAnimOnly}}}, 2, 0},   // fruit 6, cut 1
    {{{{0, PieceMove::Full}, {1, PieceMove::PlayAnimOnly}}}, 2, 1},   // fruit 6, cut 2
}};

template <class Screen>
struct Traits;

template <>
struct Traits<FruitsCutting_IceCreamMaking> {
  using Bank = SoundController_IceCreamMaking;
  using KnifeDrag = FruitCuttingDrag_IceCreamMaking;
  static constexpr FruitCuttingMember kMember{"IceCreamMakingFruitCutting_SkipButtonClicked",
                                              /*interstitialAfterRacks=*/false,
                                              /*nextGateIsShowAd=*/false,
                                              /*leaveGreysAndHidesSkip=*/true,
                                              /*skipLeavesAtOnce=*/false,
                                              /*lockedButtonAsksReward=*/false};
  static cp::ClassWide<int>& Chosen() { return FruitsCutting_IceCreamMaking::FruitCutting_IceCreamMakng; }
  static cp::ClassWide<bool>& KnifeGuard() {
    return FruitsCutting_IceCreamMaking::Knife_FruitCutting_Dragged;
  }
  static cp::Obj TaskParticle(int i) {
    return At(IceCream_MakingMode::instance->TaskParticles, i, "TaskParticles");
  }
};

template <>
struct Traits<FruitsCutting_CakeMaking> {
  using Bank = SoundController;
  using KnifeDrag = FruitCutting_DragScript;
  static constexpr FruitCuttingMember kMember{"FruitCutting_SkipButtonClicked",
                                              /*interstitialAfterRacks=*/true,
                                              /*nextGateIsShowAd=*/true,
                                              /*leaveGreysAndHidesSkip=*/false,
                                              /*skipLeavesAtOnce=*/true,
                                              /*lockedButtonAsksReward=*/true};
  static cp::ClassWide<int>& Chosen() { return GameManager_CakeMaking::FruitCutting_IceCreamMakng; }
  static cp::ClassWide<bool>& KnifeGuard() { return GameManager_CakeMaking::Knife_FruitCutting_Dragged; }
  static cp::Obj TaskParticle(int i) { return At(CakeMaking::instance->TaskParticles, i, "TaskParticles"); }
};

void PlaySource(const cp::Obj& o) {
  o->Need<cp::AudioSource>().Play();
}

}  // namespace

template <class Screen>
const FruitCuttingMember& FruitsCuttingScreen<Screen>::Member() {
  return Traits<Screen>::kMember;
}

template <class Screen>
void FruitsCuttingScreen<Screen>::PlayBank(SoundList list, int index) {
  Traits<Screen>::Bank::Play(list, index);
}

template <class Screen>
void FruitsCuttingScreen<Screen>::OnFirstRun() {
  for (auto& item : Items) kitchen::EnableAnimator(item, true);
  Traits<Screen>::KnifeGuard() = false;
}

template <class Screen>
void FruitsCuttingScreen<Screen>::SetEnabledFalse_FruitItemsAnimation() {
  for (auto& item : Items) kitchen::EnableAnimator(item, false);
  StartGameplay_FruitSelection();
}

template <class Screen>
void FruitsCuttingScreen<Screen>::StartGameplay_FruitSelection() {
  object().RestartTween("StartGameplay_FruitSelection");
}

template <class Screen>
void FruitsCuttingScreen<Screen>::ChooseFruit(int index, const cp::Obj& particle1, const cp::Obj& particle2) {
  Traits<Screen>::Chosen() = index;
  CurrentFruitSelected(index);
  bool fruit3 = index == 3;
  if (fruit3 && !Member().interstitialAfterRacks) kitchen::ShowInterstitial(world());
  SetActiveFasle_AllFruitsObjs();
  SetActiveFasle_AllFruitsButtons();
  SetEnabledFalse_ItemsIndications();
  MoveOut_FruitRacks();
  if (fruit3 && Member().interstitialAfterRacks) kitchen::ShowInterstitial(world());
  CurrentFruitObj = At(Fruits, index - 1, "Fruits");
  kitchen::Show(CurrentFruitObj);
  CurrentFruitObj->RestartTween("ShowFruit");
  kitchen::Show(At(Knife_Objs, 0, "Knife_Objs"));
  Knife_Objs[0]->RestartTween("MoveIn_KnifeOBJ");
  kitchen::PlayParticles(particle1);
  kitchen::PlayParticles(particle2);
}

template <class Screen>
void FruitsCuttingScreen<Screen>::CurrentFruitSelected(int index) {
  for (auto& icon : Buttons_FruitsIcons) kitchen::SetSprite(icon, NotSelectedImage_Button);
  kitchen::SetSprite(At(Buttons_FruitsIcons, index - 1, "Buttons_FruitsIcons"), SelectedImage_Button);
}

template <class Screen>
void FruitsCuttingScreen<Screen>::SetActiveFasle_AllFruitsObjs() {
  for (auto& fruit : Fruits) kitchen::Hide(fruit);
}

template <class Screen>
void FruitsCuttingScreen<Screen>::SetActiveFasle_AllFruitsButtons() {
  for (auto& item : Items) {
    kitchen::SetTouch(item, false);
    kitchen::EnableAnimator(item, false);
    kitchen::Tint(item, {1, 1, 1, 1});
  }
}

template <class Screen>
void FruitsCuttingScreen<Screen>::SetEnabledFalse_ItemsIndications() {
  for (auto& hint : Items_Indications) kitchen::Hide(hint);
}

template <class Screen>
void FruitsCuttingScreen<Screen>::MoveOut_FruitRacks() {
  At(FruitRacks, 0, "FruitRacks")->RestartTween("MoveOut_LeftSideRack");
  At(FruitRacks, 1, "FruitRacks")->RestartTween("MoveOut_RightSideRack");
}

template <class Screen>
void FruitsCuttingScreen<Screen>::MoveIn_FruitRacks() {
  At(FruitRacks, 0, "FruitRacks")->RestartTween("MoveIn_LeftSideRack");
  At(FruitRacks, 1, "FruitRacks")->RestartTween("MoveIn_RightSideRack");
}

template <class Screen>
void FruitsCuttingScreen<Screen>::Item_1_Dragged() {
  const std::string& state = At(FruitAnimations_Names, Traits<Screen>::Chosen() - 1, "FruitAnimations_Names");
  kitchen::PlayState(At(Knife_Objs, 1, "Knife_Objs"), state);
  kitchen::Hide(At(ItemsFaded_Indications, 0, "ItemsFaded_Indications"));
  kitchen::Hide(At(ItemsFaded_Indications, 1, "ItemsFaded_Indications"));
  PlayBank(SoundList::OtherzSounds, 23);
  PlayBank(SoundList::Buttons, 17);
}

template <class Screen>
void FruitsCuttingScreen<Screen>::PlayCut(int cut) {
  const Cut& c = kCuts[static_cast<size_t>(cut)];
  PlaySource(At(Sounds, 6, "Sounds"));
  auto& pieces = CurrentFruitObj->template NeedScript<FruitCuttingScript_IceCreamMaking>();
  for (int i = 0; i < c.pieceCount; ++i) {
    const PieceStep& step = c.pieces[static_cast<size_t>(i)];
    const cp::Obj& piece = At(pieces.FruitPieces, step.piece, "FruitPieces");
    if (step.move != PieceMove::PlayAnimOnly) {
      piece->RestartTween("Rotate_Piece");
      piece->RestartTween("Move_Piece");
    }
    if (step.move != PieceMove::RotateAndMove) piece->RestartTween("PlayAnim");
  }
  if (c.particle >= 0) kitchen::PlayParticles(At(pieces.Particles, c.particle, "Particles"));
}

template <class Screen>
void FruitsCuttingScreen<Screen>::FruitsSelection_KnifeAnimationCompleted() {
  CurrentFruitObj->RestartTween("MoveOutside_AfterCutting");
  kitchen::EnableAnimator(At(Knife_Objs, 1, "Knife_Objs"), false);
  At(Knife_Objs, 0, "Knife_Objs")->RestartTween("MoveOut_KnifeOBJ");
}

template <class Screen>
void FruitsCuttingScreen<Screen>::ActivateFruit(int fruit) {
  const cp::Obj& item = At(Items, fruit - 1, "Items");
  kitchen::Tint(item, {1, 1, 1, 1});
  kitchen::SetTouch(item, true);
  kitchen::Show(At(Items_Indications, fruit - 1, "Items_Indications"));
}

template <class Screen>
void FruitsCuttingScreen<Screen>::SetEnableFalse_AllFruitsItems() {
  for (auto& item : Items) {
    kitchen::Tint(item, {1, 1, 1, 0.7f});
    kitchen::SetTouch(item, false);
  }
}

template <class Screen>
void FruitsCuttingScreen<Screen>::SetActiveTrue_AllFruitsButtons() {
  for (auto& item : Items) {
    kitchen::SetTouch(item, true);
    kitchen::Tint(item, {1, 1, 1, 1});
    kitchen::PlayState(item, "ItemAnim");
  }
}

template <class Screen>
void FruitsCuttingScreen<Screen>::AddDragScript_Knife() {
  At(Knife_Objs, 1, "Knife_Objs")->template AddScript<typename Traits<Screen>::KnifeDrag>();
}

template <class Screen>
void FruitsCuttingScreen<Screen>::ShowSkipButton() {
  kitchen::Show(SkipButton);
}

template <class Screen>
void FruitsCuttingScreen<Screen>::PlaySound_UseKnife() {
  PlaySource(At(Sounds, 8, "Sounds"));
}

template <class Screen>
void FruitsCuttingScreen<Screen>::PlayStarParticles() {
  kitchen::PlayParticles(At(Main_Particles, 0, "Main_Particles"));
  PlayBank(SoundList::OtherzSounds, world().RandomInt(24, 26));
}

template <class Screen>
void FruitsCuttingScreen<Screen>::GreyFruitButtons(float alpha) {
  for (auto& item : Items) {
    kitchen::SetTouch(item, false);
    kitchen::EnableAnimator(item, false);
    kitchen::Tint(item, {1, 1, 1, alpha});
  }
}

template <class Screen>
void FruitsCuttingScreen<Screen>::ShowNextButton() {
  GreyFruitButtons(0.5f);
  for (auto& icon : Buttons_FruitsIcons) kitchen::SetSprite(icon, NotSelectedImage_Button);
  kitchen::PlayParticles(Traits<Screen>::TaskParticle(5));
  PlayBank(SoundList::ParticlesSounds, 0);
  PlaySource(At(Sounds, 9, "Sounds"));
  kitchen::Show(NextButton);
  kitchen::Hide(SkipButton);
}

template <class Screen>
void FruitsCuttingScreen<Screen>::NextButton_FruitPopupClicked() {
  if (Member().nextGateIsShowAd)
    showAD::CallInterstitial(world(), "FruitCutting_NextButtonClicked");
  else
    kitchen::AdsHandlerGate(world(), "FruitCutting_NextButtonClicked");
  kitchen::SetTouch(NextButton, false);
  kitchen::Hide(NextButton);
  Show_FruitSelectionMode();
}

template <class Screen>
void FruitsCuttingScreen<Screen>::Show_FruitSelectionMode() {
  if (Member().leaveGreysAndHidesSkip) GreyFruitButtons(0.5f);
  kitchen::Show(FruitBowlSelection_Mode);
  MoveOut_FruitRacks();
  object().SetActive(false);
  if (Member().leaveGreysAndHidesSkip) {
    kitchen::SetTouch(SkipButton, false);
    kitchen::Hide(SkipButton);
  }
}

template <class Screen>
void FruitsCuttingScreen<Screen>::SkipButtonClicked_FruitCutting() {
  if (!Member().skipLeavesAtOnce) {
    if (!kitchen::HasAdsHandler(world())) return;
    LogEvent(Member().skipEvent);
    kitchen::RewardedAd(*this, "Show_FruitSelectionMode");
    return;
  }
  GreyFruitButtons(0.5f);
  kitchen::Hide(SkipButton);
  if (kitchen::HasAdsHandler(world())) {
    LogEvent(Member().skipEvent);
    kitchen::RewardedAd(*this, "Show_FruitSelectionMode");
  }
  Show_FruitSelectionMode();
}

// --- fruit buttons ---------------------------------------------------------------------------

template <class Screen>
void FruitCuttingButton<Screen>::RewarVideoAdButtonClicked_FruitSelection() {
  Screen::instance->ChooseFruit(index, Particle1, Particle2);
  StartRoutine(SayFruitName());
}

template <class Screen>
cp::Routine FruitCuttingButton<Screen>::SayFruitName() {
  co_await cp::WaitSeconds{1.5f};
  Screen& screen = *Screen::instance.get();
  PlaySource(At(screen.Sounds, Traits<Screen>::Chosen() - 1, "Sounds"));
}

template <class Screen>
void FruitCuttingButton<Screen>::ItemSelected() {
  if (Traits<Screen>::kMember.lockedButtonAsksReward)
    kitchen::RewardedAd(*this, "RewarVideoAdButtonClicked_FruitSelection");
}

template class FruitsCuttingScreen<FruitsCutting_IceCreamMaking>;
template class FruitsCuttingScreen<FruitsCutting_CakeMaking>;
template class FruitCuttingButton<FruitsCutting_IceCreamMaking>;
template class FruitCuttingButton<FruitsCutting_CakeMaking>;

CP_SCRIPT(FruitsCutting_IceCreamMaking);
CP_SCRIPT(FruitsCutting_CakeMaking);
CP_SCRIPT(FruitCuttingScript_IceCreamMaking);
CP_SCRIPT(FruitCuttingScript);
CP_SCRIPT(ItemSelectionFruitsCutting_IceCreamMaking);
CP_SCRIPT(ItemSelection_FruitsCutting);
CP_SCRIPT(AnimationCompleted_IceCreamFruitsCutting);
CP_SCRIPT(AnimationCompleted_CakeMaking);
