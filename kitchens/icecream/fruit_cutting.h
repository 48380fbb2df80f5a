// The fruit-cutting screen of the ice cream and cake kitchens, one body for both members.
// Six fruits sit on two racks; tapping one slides the racks out, shows the whole fruit and slides
// a knife in. Dropping the knife on the fruit plays the knife's cutting state for that fruit, whose
// animation events (through the screen's relay) make the fruit fall apart cut by cut: fifteen cuts
// over the six fruits, each restarting tweens on some of the fruit's pieces and playing one of its
// particle bursts. The screen counts nothing: the scene's tween and animation events decide
// whether the racks come back for another fruit or the Next button is shown.
//
// The members differ only in their traits (`FruitCuttingTraits`, given where each member is
// declared: this kitchen's below, the cake's in kitchens/cake/fruit_cutting.h): where the chosen
// fruit lives, which sound bank, knife drag and particle bank they use, and the table
// `FruitCuttingMember` of how Next, Skip, leaving and a locked fruit behave. The body is in
// fruit_cutting_body.h, instantiated by each member's file.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "kitchens/common/animation_relays.h"
#include "platform/script.h"
#include "shell/sound/sound_bank.h"

// The fifteen cut operations in cut order; the knife clips' animation events call them by name.
inline constexpr std::array<const char*, 15> kCutOperations = {
    "AnimateFruit_Piece1",  "AnimateFruit_Piece2",  "AnimateFruit2_Piece1", "AnimateFruit2_Piece2",
    "AnimateFruit2_Piece3", "AnimateFruit3_Piece1", "AnimateFruit3_Piece2", "AnimateFruit4_Piece1",
    "AnimateFruit4_Piece2", "AnimateFruit4_Piece3", "AnimateFruit5_Piece1", "AnimateFruit5_Piece2",
    "AnimateFruit5_Piece3", "AnimateFruit6_Piece1", "AnimateFruit6_Piece2"};

// Registers `T::AnimateCut<i>` under the name of cut i, for every cut.
template <class T, class B, size_t... Cut>
void BindCutOperations(B& b, std::index_sequence<Cut...>) {
  (b.op(kCutOperations[Cut], &T::template AnimateCut<Cut>), ...);
}

// What differs between the members of the fruit-cutting screen.
struct FruitCuttingMember {
  const char* skipEvent;        // logged by Skip
  bool interstitialAfterRacks;  // the fruit-3 interstitial comes after the racks slide out
  bool nextGateIsShowAd;        // Next's ad part runs with the showAD singleton, not an AdsHandler
  bool leaveGreysAndHidesSkip;  // leaving greys the fruit buttons and hides Skip
  bool skipLeavesAtOnce;        // Skip greys, asks for the reward and leaves whatever happens
  bool lockedButtonAsksReward;  // a fruit button pressing `ItemSelected` asks for a rewarded ad
};

template <class Screen>
class FruitsCuttingScreen : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<Screen>> instance;  // the live screen

  std::vector<cp::Obj> Items;  // the six fruit buttons, in fruit order
  std::vector<cp::Obj> DragItems;
  std::vector<std::string> DragItems_Name;
  std::vector<cp::Obj> DragItem_TargetOjects;
  cp::Obj CurrentDragItem_Pivot;
  std::vector<cp::Obj> ItemsFaded_Indications;  // 0 faded knife, 1 hint at the cutting spot
  std::vector<cp::Obj> FruitRacks;              // 0 left, 1 right
  std::vector<cp::Obj> Knife_Objs;              // 0 knife holder, 1 the knife itself
  std::vector<cp::Obj> Fruits;                  // the six whole fruits, in fruit order
  cp::Obj CurrentFruitObj;
  std::vector<std::string> FruitAnimations_Names;  // the knife's cutting state per fruit
  std::vector<cp::Obj> Items_Indications;          // one hint per fruit button
  std::vector<cp::Obj> Main_Particles;             // 0 star burst
  std::vector<cp::Obj> Sounds;                     // 0-5 fruit names, 6 chop, 8 "use the knife", 9 success
  cp::Obj NextButton, SkipButton;
  std::vector<cp::Obj> Buttons_FruitsIcons;
  cp::SpriteId SelectedImage_Button, NotSelectedImage_Button;
  cp::Obj FruitBowlSelection_Mode;  // shown after Next or Skip

  void OnCreated() override { instance = static_cast<Screen*>(this); }
  void OnFirstRun() override;  // fruit buttons play their entrance; knife guard cleared

  // From the relay and the fruit buttons.
  void SetEnabledFalse_FruitItemsAnimation();
  void StartGameplay_FruitSelection();
  void Item_1_Dragged();  // the knife landed on the fruit
  void CurrentFruitSelected(int index);
  void SetActiveFasle_AllFruitsObjs();
  void SetActiveFasle_AllFruitsButtons();
  void SetEnabledFalse_ItemsIndications();
  void MoveOut_FruitRacks();
  void FruitsSelection_KnifeAnimationCompleted();
  // Cut `Cut` of the fifteen (0 = `AnimateFruit_Piece1` ... 14 = `AnimateFruit6_Piece2`).
  template <int Cut>
  void AnimateCut() {
    PlayCut(Cut);
  }
  // Chooses fruit `index` (from the fruit button's press).
  void ChooseFruit(int index, const cp::Obj& particle1, const cp::Obj& particle2);

  // From the scene's tween events, animation events and buttons.
  template <int Fruit>
  void Activate_Fruit_ForCutting() {
    ActivateFruit(Fruit);
  }
  void SetEnableFalse_AllFruitsItems();
  void SetActiveTrue_AllFruitsButtons();
  void MoveIn_FruitRacks();
  void AddDragScript_Knife();
  void ShowSkipButton();
  void PlaySound_UseKnife();
  void PlayStarParticles();
  void ShowNextButton();
  void NextButton_FruitPopupClicked();
  void SkipButtonClicked_FruitCutting();
  void Show_FruitSelectionMode();
  void SetEnabledFalse_FruitItems_OkButtons() {}

  template <class B>
  static void Bind(B& b) {
    using T = FruitsCuttingScreen;
    b.field("Items", &T::Items).field("DragItems", &T::DragItems).field("DragItems_Name", &T::DragItems_Name);
    b.field("DragItem_TargetOjects", &T::DragItem_TargetOjects);
    b.field("CurrentDragItem_Pivot", &T::CurrentDragItem_Pivot);
    b.field("ItemsFaded_Indications", &T::ItemsFaded_Indications).field("FruitRacks", &T::FruitRacks);
    b.field("Knife_Objs", &T::Knife_Objs).field("Fruits", &T::Fruits);
    b.field("CurrentFruitObj", &T::CurrentFruitObj);
    b.field("FruitAnimations_Names", &T::FruitAnimations_Names);
    b.field("Items_Indications", &T::Items_Indications).field("Main_Particles", &T::Main_Particles);
    b.field("Sounds", &T::Sounds).field("NextButton", &T::NextButton).field("SkipButton", &T::SkipButton);
    b.field("Buttons_FruitsIcons", &T::Buttons_FruitsIcons);
    b.field("SelectedImage_Button", &T::SelectedImage_Button);
    b.field("NotSelectedImage_Button", &T::NotSelectedImage_Button);
    b.field("FruitBowlSelection_Mode", &T::FruitBowlSelection_Mode);
    b.op("SetEnabledFalse_FruitItemsAnimation", &T::SetEnabledFalse_FruitItemsAnimation);
    b.op("StartGameplay_FruitSelection", &T::StartGameplay_FruitSelection);
    b.op("Item_1_Dragged", &T::Item_1_Dragged).op("CurrentFruitSelected", &T::CurrentFruitSelected);
    b.op("SetActiveFasle_AllFruitsObjs", &T::SetActiveFasle_AllFruitsObjs);
    b.op("SetActiveFasle_AllFruitsButtons", &T::SetActiveFasle_AllFruitsButtons);
    b.op("SetEnabledFalse_ItemsIndications", &T::SetEnabledFalse_ItemsIndications);
    b.op("MoveOut_FruitRacks", &T::MoveOut_FruitRacks);
    b.op("FruitsSelection_KnifeAnimationCompleted", &T::FruitsSelection_KnifeAnimationCompleted);
    BindCutOperations<T>(b, std::make_index_sequence<kCutOperations.size()>{});
    b.op("Activate_FirstFruit_ForCutting", &T::template Activate_Fruit_ForCutting<1>);
    b.op("Activate_SecondFruit_ForCutting", &T::template Activate_Fruit_ForCutting<2>);
    b.op("Activate_ThirdFruit_ForCutting", &T::template Activate_Fruit_ForCutting<3>);
    b.op("Activate_FourthFruit_ForCutting", &T::template Activate_Fruit_ForCutting<4>);
    b.op("Activate_FifthFruit_ForCutting", &T::template Activate_Fruit_ForCutting<5>);
    b.op("Activate_SixthFruit_ForCutting", &T::template Activate_Fruit_ForCutting<6>);
    b.op("SetEnableFalse_AllFruitsItems", &T::SetEnableFalse_AllFruitsItems);
    b.op("SetActiveTrue_AllFruitsButtons", &T::SetActiveTrue_AllFruitsButtons);
    b.op("MoveIn_FruitRacks", &T::MoveIn_FruitRacks).op("AddDragScript_Knife", &T::AddDragScript_Knife);
    b.op("ShowSkipButton", &T::ShowSkipButton).op("PlaySound_UseKnife", &T::PlaySound_UseKnife);
    b.op("PlayStarParticles", &T::PlayStarParticles).op("ShowNextButton", &T::ShowNextButton);
    b.op("NextButton_FruitPopupClicked", &T::NextButton_FruitPopupClicked);
    b.op("SkipButtonClicked_FruitCutting", &T::SkipButtonClicked_FruitCutting);
    b.op("Show_FruitSelectionMode", &T::Show_FruitSelectionMode);
    b.op("SetEnabledFalse_FruitItems_OkButtons", &T::SetEnabledFalse_FruitItems_OkButtons);
  }

 private:
  void PlayCut(int cut);
  void ActivateFruit(int fruit);
  void GreyFruitButtons(float alpha);
  void PlayBank(SoundList list, int index);
  static const FruitCuttingMember& Member();
};

// The ice cream member's templates are instantiated in its own file (with its traits); files that
// only see the member must not instantiate them.
class FruitsCutting_IceCreamMaking;
extern template class FruitsCuttingScreen<FruitsCutting_IceCreamMaking>;

// The ice cream member; the chosen fruit and the knife guard are its own class-wide fields.
class FruitsCutting_IceCreamMaking : public FruitsCuttingScreen<FruitsCutting_IceCreamMaking> {
 public:
  static inline cp::ClassWide<int> FruitCutting_IceCreamMakng{1};
  static inline cp::ClassWide<bool> Knife_FruitCutting_Dragged{false};
  template <class B>
  static void Bind(B& b) {
    FruitsCuttingScreen::Bind(b);
    b.classField("FruitCutting_IceCreamMakng", &FruitCutting_IceCreamMakng);
    b.classField("Knife_FruitCutting_Dragged", &Knife_FruitCutting_Dragged);
  }
};

// On each whole fruit: its pieces and one particle burst per cut.
class FruitCuttingScript_IceCreamMaking : public cp::Script {
 public:
  std::vector<cp::Obj> FruitPieces;  // each with "Rotate_Piece", "Move_Piece" and "PlayAnim"
  std::vector<cp::Obj> Particles;
  template <class B>
  static void Bind(B& b) {
    b.field("FruitPieces", &FruitCuttingScript_IceCreamMaking::FruitPieces);
    b.field("Particles", &FruitCuttingScript_IceCreamMaking::Particles);
  }
};

// A fruit button on the racks.
template <class Screen>
class FruitCuttingButton : public cp::Script {
 public:
  int index = 1;  // fruit number
  cp::Obj Particle1, Particle2;

  void RewarVideoAdButtonClicked_FruitSelection();  // chooses this fruit
  void ItemSelected();                              // a locked fruit (cake: asks for a rewarded ad)

  template <class B>
  static void Bind(B& b) {
    using T = FruitCuttingButton;
    b.field("index", &T::index).field("Particle1", &T::Particle1).field("Particle2", &T::Particle2);
    b.op("RewarVideoAdButtonClicked_FruitSelection", &T::RewarVideoAdButtonClicked_FruitSelection);
    b.op("ItemSelected", &T::ItemSelected);
  }

 private:
  cp::Routine SayFruitName();
};
extern template class FruitCuttingButton<FruitsCutting_IceCreamMaking>;
class ItemSelectionFruitsCutting_IceCreamMaking : public FruitCuttingButton<FruitsCutting_IceCreamMaking> {};

// The fruit-cutting relay: the knife's and the fruit buttons' clips call its operations by name;
// each forwards to the cutting screen or plays one sound from the kitchen's bank `Bank`.
template <class Screen, class Bank>
class FruitCuttingRelay : public cp::Script, public RelaySounds<Bank> {
 public:
  void SetEnabledFalse_FruitItemsAnimation() { Screen::instance->SetEnabledFalse_FruitItemsAnimation(); }
  void FruitsSelection_KnifeAnimationCompleted() {
    Screen::instance->FruitsSelection_KnifeAnimationCompleted();
  }
  template <int Cut>
  void AnimateCut() {
    Screen::instance->template AnimateCut<Cut>();
  }

  template <class B>
  static void Bind(B& b) {
    using T = FruitCuttingRelay;
    RelaySounds<Bank>::template BindSounds<T>(b);
    b.op("SetEnabledFalse_FruitItemsAnimation", &T::SetEnabledFalse_FruitItemsAnimation);
    b.op("FruitsSelection_KnifeAnimationCompleted", &T::FruitsSelection_KnifeAnimationCompleted);
    BindCutOperations<T>(b, std::make_index_sequence<kCutOperations.size()>{});
  }
};
class AnimationCompleted_IceCreamFruitsCutting
    : public FruitCuttingRelay<FruitsCutting_IceCreamMaking, SoundController_IceCreamMaking> {};
