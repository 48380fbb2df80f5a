// The body of the fruit-cutting screen, its fruit buttons and relay (fruit_cutting.h), included by
// the file of each member, which gives `FruitCuttingTraits<Screen>` and instantiates the templates.
#pragma once

#include <array>

#include "ads/facade/show_ad.h"
#include "kitchens/common/kitchen.h"
#include "kitchens/icecream/fruit_cutting.h"
#include "platform/world.h"

// A member's traits: `Bank`, `KnifeDrag` (the drag script put on the knife), `kMember`, `Chosen()`
// (the chosen fruit), `KnifeGuard()` and `TaskParticle(i)`.
template <class Screen>
struct FruitCuttingTraits;

namespace fruit_cutting_detail {

using kitchen::At;

// The fifteen cuts. "Full" restarts "Rotate_Piece", "Move_Piece" and "PlayAnim" of a piece;
// the first cut of fruit 1 moves its piece without "PlayAnim"; some cuts only wobble a piece.
enum class PieceMove { Full, RotateAndMove, PlayAnimOnly };
// One piece's part in a cut: `piece` indexes `FruitPieces` of the fruit on the board, and `move`
// selects which of its tweens restart.
struct PieceStep {
  int piece;
  PieceMove move;
};
// Entries of `pieces` past `pieceCount` are value-initialised, which reads as piece 0 with `Full`.
// A loop must therefore stop at `pieceCount`, or a one-piece cut would also throw piece 0.
struct Cut {
  std::array<PieceStep, 2> pieces;
  int pieceCount;
  int particle;  // burst of the fruit's `Particles`, or -1 for none
};
// The rows run through all fruits in one flat list, so a cut's index counts the cuts of the
// earlier fruits too. The fruits own 2, 3, 2, 3, 3 and 2 rows: fruit 2 starts at index 2, fruit 5
// at index 10, and the last index is 14. Adding or moving a row shifts the index of every later
// cut, so callers of `PlayCut` must change with it.
inline constexpr std::array<Cut, 15> kCuts = {{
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

inline void PlaySource(const cp::Obj& o) {
  o->Need<cp::AudioSource>().Play();
}

}  // namespace fruit_cutting_detail

template <class Screen>
const FruitCuttingMember& FruitsCuttingScreen<Screen>::Member() {
  return FruitCuttingTraits<Screen>::kMember;
}

template <class Screen>
void FruitsCuttingScreen<Screen>::PlayBank(SoundList list, int index) {
  // The bank comes from the member's traits, so this shared body can play list entries without
  // naming a member's own sound class.
  FruitCuttingTraits<Screen>::Bank::Play(list, index);
}

template <class Screen>
void FruitsCuttingScreen<Screen>::OnFirstRun() {
  for (auto& item : Items) kitchen::EnableAnimator(item, true);
  // The guard lives in the traits, not in this object, so it is cleared here for each fresh run of
  // the screen.
  FruitCuttingTraits<Screen>::KnifeGuard() = false;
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

// Takes a fruit number counted from 1, while the lists count from 0, so fruit 3 uses entry 2 of
// `Fruits`. It closes the selection (buttons, hints, racks) and then brings in the fruit and the
// knife. The two bursts belong to the button that was pressed.
template <class Screen>
void FruitsCuttingScreen<Screen>::ChooseFruit(int index, const cp::Obj& particle1, const cp::Obj& particle2) {
  // Stored first because `Item_1_Dragged` and the button's delayed `SayFruitName` read the choice
  // from the traits later, not from an argument.
  FruitCuttingTraits<Screen>::Chosen() = index;
  CurrentFruitSelected(index);
  bool fruit3 = index == 3;
  // Only fruit 3 brings an interstitial. The member's flag decides whether it is requested here,
  // before the selection closes, or after the racks start to leave; the two conditions exclude
  // each other, so it is requested once.
  if (fruit3 && !Member().interstitialAfterRacks) kitchen::ShowInterstitial(world());
  SetActiveFasle_AllFruitsObjs();
  SetActiveFasle_AllFruitsButtons();
  SetEnabledFalse_ItemsIndications();
  MoveOut_FruitRacks();
  if (fruit3 && Member().interstitialAfterRacks) kitchen::ShowInterstitial(world());
  // Has to follow the hiding of all fruits above, which would otherwise hide the chosen one again.
  // `PlayCut` and `FruitsSelection_KnifeAnimationCompleted` work on this object, so neither may
  // run before a fruit is chosen.
  CurrentFruitObj = kitchen::At(Fruits, index - 1, "Fruits");
  kitchen::Show(CurrentFruitObj);
  CurrentFruitObj->RestartTween("ShowFruit");
  kitchen::Show(kitchen::At(Knife_Objs, 0, "Knife_Objs"));
  Knife_Objs[0]->RestartTween("MoveIn_KnifeOBJ");
  kitchen::PlayParticles(particle1);
  kitchen::PlayParticles(particle2);
}

// Resets every icon before marking one, so at most one icon shows as selected whatever was chosen
// before.
template <class Screen>
void FruitsCuttingScreen<Screen>::CurrentFruitSelected(int index) {
  for (auto& icon : Buttons_FruitsIcons) kitchen::SetSprite(icon, NotSelectedImage_Button);
  kitchen::SetSprite(kitchen::At(Buttons_FruitsIcons, index - 1, "Buttons_FruitsIcons"),
                     SelectedImage_Button);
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
    // Full white at alpha 1 removes any fading left by `ActivateFruit`'s counterparts, so the
    // buttons look normal though they no longer take touches.
    kitchen::Tint(item, {1, 1, 1, 1});
  }
}

template <class Screen>
void FruitsCuttingScreen<Screen>::SetEnabledFalse_ItemsIndications() {
  for (auto& hint : Items_Indications) kitchen::Hide(hint);
}

template <class Screen>
void FruitsCuttingScreen<Screen>::MoveOut_FruitRacks() {
  kitchen::At(FruitRacks, 0, "FruitRacks")->RestartTween("MoveOut_LeftSideRack");
  kitchen::At(FruitRacks, 1, "FruitRacks")->RestartTween("MoveOut_RightSideRack");
}

template <class Screen>
void FruitsCuttingScreen<Screen>::MoveIn_FruitRacks() {
  kitchen::At(FruitRacks, 0, "FruitRacks")->RestartTween("MoveIn_LeftSideRack");
  kitchen::At(FruitRacks, 1, "FruitRacks")->RestartTween("MoveIn_RightSideRack");
}

// Starts the knife animation that belongs to the chosen fruit: with fruit 4 chosen, entry 3 of
// `FruitAnimations_Names` is the state played. The state plays on knife entry 1, while entry 0 is
// the object that the move-in and move-out tweens act on.
template <class Screen>
void FruitsCuttingScreen<Screen>::Item_1_Dragged() {
  const std::string& state =
      kitchen::At(FruitAnimations_Names, FruitCuttingTraits<Screen>::Chosen() - 1, "FruitAnimations_Names");
  kitchen::PlayState(kitchen::At(Knife_Objs, 1, "Knife_Objs"), state);
  kitchen::Hide(kitchen::At(ItemsFaded_Indications, 0, "ItemsFaded_Indications"));
  kitchen::Hide(kitchen::At(ItemsFaded_Indications, 1, "ItemsFaded_Indications"));
  PlayBank(SoundList::OtherzSounds, 23);
  PlayBank(SoundList::Buttons, 17);
}

// Plays one row of `kCuts`: the cut sound, the tweens of its pieces and its burst. `cut` must be 0
// to 14, as the table is indexed without a check. For example, cut 4 is the third cut of fruit 2:
// pieces 2 and 3 get all three tweens and burst 2 plays. The row must belong to the fruit now in
// `CurrentFruitObj`, because the piece numbers are looked up in that fruit's script.
template <class Screen>
void FruitsCuttingScreen<Screen>::PlayCut(int cut) {
  const fruit_cutting_detail::Cut& c = fruit_cutting_detail::kCuts[static_cast<size_t>(cut)];
  fruit_cutting_detail::PlaySource(kitchen::At(Sounds, 6, "Sounds"));
  auto& pieces = CurrentFruitObj->template NeedScript<FruitCuttingScript_IceCreamMaking>();
  for (int i = 0; i < c.pieceCount; ++i) {
    const fruit_cutting_detail::PieceStep& step = c.pieces[static_cast<size_t>(i)];
    const cp::Obj& piece = kitchen::At(pieces.FruitPieces, step.piece, "FruitPieces");
    // The two tests overlap on purpose: `Full` passes both, `RotateAndMove` only this one, and
    // `PlayAnimOnly` only the one below.
    if (step.move != fruit_cutting_detail::PieceMove::PlayAnimOnly) {
      piece->RestartTween("Rotate_Piece");
      piece->RestartTween("Move_Piece");
    }
    if (step.move != fruit_cutting_detail::PieceMove::RotateAndMove) piece->RestartTween("PlayAnim");
  }
  // The third cut of fruit 5 has -1 here and plays no burst.
  if (c.particle >= 0) kitchen::PlayParticles(kitchen::At(pieces.Particles, c.particle, "Particles"));
}

// Sends the cut fruit and the knife off the screen. The animator of the inner knife entry is
// switched off before the tween on entry 0 carries the knife out.
template <class Screen>
void FruitsCuttingScreen<Screen>::FruitsSelection_KnifeAnimationCompleted() {
  CurrentFruitObj->RestartTween("MoveOutside_AfterCutting");
  kitchen::EnableAnimator(kitchen::At(Knife_Objs, 1, "Knife_Objs"), false);
  kitchen::At(Knife_Objs, 0, "Knife_Objs")->RestartTween("MoveOut_KnifeOBJ");
}

// Opens a single fruit button, numbered from 1, and shows its hint. The other buttons keep their
// state, so `SetEnableFalse_AllFruitsItems` has to run before this, not after, if only one is to
// stay open.
template <class Screen>
void FruitsCuttingScreen<Screen>::ActivateFruit(int fruit) {
  const cp::Obj& item = kitchen::At(Items, fruit - 1, "Items");
  kitchen::Tint(item, {1, 1, 1, 1});
  kitchen::SetTouch(item, true);
  kitchen::Show(kitchen::At(Items_Indications, fruit - 1, "Items_Indications"));
}

// Fades and blocks the buttons but leaves their animators as they are, unlike `GreyFruitButtons`.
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
  // The drag script's type comes from the traits, so each member puts its own on the same knife
  // entry.
  kitchen::At(Knife_Objs, 1, "Knife_Objs")
      ->template AddScript<typename FruitCuttingTraits<Screen>::KnifeDrag>();
}

template <class Screen>
void FruitsCuttingScreen<Screen>::ShowSkipButton() {
  kitchen::Show(SkipButton);
}

template <class Screen>
void FruitsCuttingScreen<Screen>::PlaySound_UseKnife() {
  fruit_cutting_detail::PlaySource(kitchen::At(Sounds, 8, "Sounds"));
}

template <class Screen>
void FruitsCuttingScreen<Screen>::PlayStarParticles() {
  kitchen::PlayParticles(kitchen::At(Main_Particles, 0, "Main_Particles"));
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

// Ends the cutting: the fruit buttons go grey and dead, no icon stays marked, and Next replaces
// Skip.
template <class Screen>
void FruitsCuttingScreen<Screen>::ShowNextButton() {
  GreyFruitButtons(0.5f);
  for (auto& icon : Buttons_FruitsIcons) kitchen::SetSprite(icon, NotSelectedImage_Button);
  kitchen::PlayParticles(FruitCuttingTraits<Screen>::TaskParticle(5));
  PlayBank(SoundList::ParticlesSounds, 0);
  fruit_cutting_detail::PlaySource(kitchen::At(Sounds, 9, "Sounds"));
  kitchen::Show(NextButton);
  kitchen::Hide(SkipButton);
}

template <class Screen>
void FruitsCuttingScreen<Screen>::NextButton_FruitPopupClicked() {
  if (Member().nextGateIsShowAd)
    showAD::CallInterstitial(world(), "FruitCutting_NextButtonClicked");
  else
    kitchen::AdsHandlerGate(world(), "FruitCutting_NextButtonClicked");
  // Touch goes off before the button is hidden, and the screen is left whatever the ad call above
  // did, since its result is not looked at.
  kitchen::SetTouch(NextButton, false);
  kitchen::Hide(NextButton);
  Show_FruitSelectionMode();
}

// The common way out, reached from Next and from both forms of Skip, and also named as the message
// of the rewarded ad. It must keep that name as long as the ad calls pass it as a string.
template <class Screen>
void FruitsCuttingScreen<Screen>::Show_FruitSelectionMode() {
  if (Member().leaveGreysAndHidesSkip) GreyFruitButtons(0.5f);
  kitchen::Show(FruitBowlSelection_Mode);
  MoveOut_FruitRacks();
  // The object is switched off here, but the rest of this call still runs, so the skip button is
  // handled afterwards.
  object().SetActive(false);
  if (Member().leaveGreysAndHidesSkip) {
    kitchen::SetTouch(SkipButton, false);
    kitchen::Hide(SkipButton);
  }
}

// Skip has two forms, picked by the member's flag. In the first, the exit is left to the message
// given to the rewarded ad, and without an ads handler the press does nothing and the button
// stays. In the second, the ad is optional and the exit does not depend on it.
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
  // The choice has to be stored before the routine starts, because the routine reads it back to
  // find the sound.
  Screen::instance->ChooseFruit(index, Particle1, Particle2);
  StartRoutine(SayFruitName());
}

template <class Screen>
cp::Routine FruitCuttingButton<Screen>::SayFruitName() {
  co_await cp::WaitSeconds{1.5f};
  Screen& screen = *Screen::instance.get();
  // The fruit is read after the wait, so a different choice made within those 1.5 seconds would be
  // the one heard. Entries 0 to 5 of `Sounds` serve the six fruits; later entries hold the cut,
  // knife and Next sounds.
  fruit_cutting_detail::PlaySource(
      kitchen::At(screen.Sounds, FruitCuttingTraits<Screen>::Chosen() - 1, "Sounds"));
}

template <class Screen>
void FruitCuttingButton<Screen>::ItemSelected() {
  // For a member without this flag, pressing a locked button has no effect.
  if (FruitCuttingTraits<Screen>::kMember.lockedButtonAsksReward)
    kitchen::RewardedAd(*this, "RewarVideoAdButtonClicked_FruitSelection");
}
