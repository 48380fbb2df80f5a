#include "kitchens/icecream/mixing_mode.h"

#include "ads/facade/big_banner_manager.h"
#include "ads/facade/show_ad.h"
#include "kitchens/cake/cake_making.h"
#include "kitchens/icecream/icecream_making_mode.h"
#include "kitchens/icecream/kitchen.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "shell/flow/loading_bar.h"
#include "shell/sound/sound_bank.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"

using cp::Ease;
using kitchen::At;

namespace {

template <class Station>
struct Traits;

template <>
struct Traits<MixingMode_IceCreamMaking> {
  using Board = GameManager_IceCreamMaking;
  using Bank = SoundController_IceCreamMaking;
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
  static IceCream_MakingMode& Controller() { return *IceCream_MakingMode::instance.get(); }
};

template <>
struct Traits<MixingMode_CakeMaking> {
  using Board = GameManager_CakeMaking;
  using Bank = SoundController;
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
  static CakeMaking& Controller() { return *CakeMaking::instance.get(); }
};

template <class Station>
void Sound(SoundList list, int index) {
  Traits<Station>::Bank::Play(list, index);
}

template <class Station>
void TaskParticle(int index) {
  kitchen::PlayParticles(At(Traits<Station>::Controller().TaskParticles, index, "TaskParticles"));
}

}  // namespace

template <class Station>
const MixingMember& MixingStation<Station>::Member() {
  return Traits<Station>::kMember;
}

template <class Station>
int MixingStation<Station>::Fruit() const {
  return Traits<Station>::Board::FruitSelected_IceCreamMakng;
}

template <class Station>
void MixingStation<Station>::OnFirstRun() {
  using Board = typename Traits<Station>::Board;
  Board::Item_1_Dragged = false;
  Board::Item_2_Dragged = false;
  Board::Item_3_Dragged = false;
  Board::Item_4_Dragged = false;
  Board::Item_5_Dragged = false;
  Board::FruitSelected_IceCreamMakng = 1;
  auto& controller = Traits<Station>::Controller();
  int bowl = settings().GetInt(Member().bowlKey);
  kitchen::SetSprite(IceCreamBowl, At(controller.IceCreamBowl_Sprites, bowl, "IceCreamBowl_Sprites"));
  kitchen::SetSprite(IceCreamBowl_FrontImage,
                     At(controller.IceCreamBowlFront_Sprites, bowl, "IceCreamBowlFront_Sprites"));
  if (Member().sceneStartEvent) LogEvent(Member().sceneStartEvent);
}

template <class Station>
void MixingStation<Station>::RotateObject_At_ZAxis(const cp::Obj& MyObject, float rotation_At_ZAxis,
                                                   float Time, float DelayTime, Ease easetype,
                                                   const std::string& Next_Function_Calling) {
  kitchen::RotateZ(MyObject, rotation_At_ZAxis, Time, DelayTime, easetype, Self(), Next_Function_Calling);
}

template <class Station>
void MixingStation<Station>::ScaleObject(const cp::Obj& MyObject, float Scale_At_XAxis, float Scale_At_YAxis,
                                         float Time, float DelayTime, Ease easetype,
                                         const std::string& Next_Function_Calling) {
  kitchen::ScaleXY(MyObject, Scale_At_XAxis, Scale_At_YAxis, Time, DelayTime, easetype, Self(),
                   Next_Function_Calling);
}

// --- 1. milk ---------------------------------------------------------------------------------

template <class Station>
void MixingStation<Station>::Item_1_Dragged() {
  const cp::Obj& jug = At(DragItems, 0, "DragItems");
  kitchen::Hide(MainBowlIndication);
  jug->SetLocalPosition({-2.8f, 1.81f, 0});
  kitchen::SetOrder(jug, 21);
  kitchen::SetOrder(jug->Child(2), 26);
  RotateObject_At_ZAxis(jug, 80, 1, 0, Ease::OutBack, "PlayAnimations_Item1");
  kitchen::Hide(jug->Child(1));
  kitchen::Hide(At(ItemsFaded_Indications, 0, "ItemsFaded_Indications"));
  Sound<Station>(SoundList::OtherzSounds, 24);
  TaskParticle<Station>(0);
}

template <class Station>
void MixingStation<Station>::PlayAnimations_Item1() {
  kitchen::PlayParticles(At(Particles_DragItems, 0, "Particles_DragItems"));
  At(MainBowl_Ingredients, 0, "MainBowl_Ingredients")->RestartTween("Scale_Milk_InMainBowl");
  Sound<Station>(SoundList::CookingSounds, 35);
}

template <class Station>
void MixingStation<Station>::MilkInMainBowl_Scaled() {
  kitchen::StopParticles(At(Particles_DragItems, 0, "Particles_DragItems"));
  RotateObject_At_ZAxis(At(DragItems, 0, "DragItems"), 0, 1, 1, Ease::OutBack, "MoveOutsideScreen_Item1");
  Sound<Station>(SoundList::OtherzSounds, 23);
  TaskParticle<Station>(3);
}

template <class Station>
void MixingStation<Station>::MoveOutsideScreen_Item1() {
  At(Items, 0, "Items")->RestartTween("MoveOutside_Item1");
  Sound<Station>(SoundList::VoiceSounds, 6);
  Sound<Station>(SoundList::OtherzSounds, 23);
  Sound<Station>(SoundList::OtherzSounds, 33);
  TaskParticle<Station>(1);
}

template <class Station>
void MixingStation<Station>::SetActiveTrue_Item2() {
  kitchen::SetTouch(At(DragItems, 1, "DragItems"), true);
  if (Member().item2ShowsItem1) kitchen::Show(At(Items, 1, "Items"));
}

// --- 2 and 3. eggs ---------------------------------------------------------------------------

template <class Station>
void MixingStation<Station>::Item_2_Dragged() {
  const cp::Obj& egg = At(DragItems, 1, "DragItems");
  egg->SetLocalPosition({-1.637f, 2.326f, 0});
  kitchen::SetOrder(egg, 21);
  kitchen::Hide(egg->Child(0));
  kitchen::Hide(MainBowlIndication);
  kitchen::Hide(At(ItemsFaded_Indications, 0, "ItemsFaded_Indications"));
  RotateObject_At_ZAxis(egg, -40, 0.5f, 0.3f, Ease::OutBack, "PlayAnimation_EggBroken1");
}

template <class Station>
void MixingStation<Station>::PlayAnimation_EggBroken1() {
  At(DragItems, 1, "DragItems")->RestartTween("EggBroken_Animation");
  Sound<Station>(SoundList::OtherzSounds, 27);
}

template <class Station>
void MixingStation<Station>::CrackEgg(int egg) {
  kitchen::Hide(At(DragItems, egg, "DragItems"));
  kitchen::Show(At(EggBroken_Objects, egg - 1, "EggBroken_Objects"));
}

template <class Station>
void MixingStation<Station>::SetActiveTrue_BrokenEgg1() {
  CrackEgg(1);
  BrokenEgg1_ButtonClicked();
}

// The cracked egg's shell parts and yolk appear in place of the whole egg.
static void OpenCrackedEgg(const cp::Obj& broken) {
  broken->Need<cp::TouchButton>().enabled = false;
  broken->Need<cp::SpriteRenderer>().enabled = false;
  for (int i = 0; i < 3; ++i) kitchen::Show(broken->Child(i));
}

template <class Station>
void MixingStation<Station>::BrokenEgg1_ButtonClicked() {
  OpenCrackedEgg(At(EggBroken_Objects, 0, "EggBroken_Objects"));
  Sound<Station>(SoundList::OtherzSounds, 29);
  Sound<Station>(SoundList::VoiceSounds, 15);
  Sound<Station>(SoundList::OtherzSounds, 23);
  TaskParticle<Station>(3);
}

template <class Station>
void MixingStation<Station>::Item_3_Dragged() {
  const cp::Obj& egg = At(DragItems, 2, "DragItems");
  egg->SetLocalPosition({-1.012f, 1.808f, 0});
  kitchen::SetOrder(egg, 21);
  kitchen::Hide(egg->Child(0));
  RotateObject_At_ZAxis(egg, -40, 0.5f, 0.3f, Ease::OutBack, "PlayAnimation_EggBroken2");
  kitchen::Hide(MainBowlIndication);
}

template <class Station>
void MixingStation<Station>::PlayAnimation_EggBroken2() {
  Sound<Station>(SoundList::OtherzSounds, 27);
  At(DragItems, 2, "DragItems")->RestartTween("EggBroken_Animation");
}

template <class Station>
void MixingStation<Station>::SetActiveTrue_BrokenEgg2() {
  CrackEgg(2);
  BrokenEgg2_ButtonClicked();
}

template <class Station>
void MixingStation<Station>::BrokenEgg2_ButtonClicked() {
  OpenCrackedEgg(At(EggBroken_Objects, 1, "EggBroken_Objects"));
  Sound<Station>(SoundList::OtherzSounds, 29);
  Sound<Station>(SoundList::VoiceSounds, 1);
  Sound<Station>(SoundList::OtherzSounds, 26);
  TaskParticle<Station>(4);
}

// --- 4. fruit --------------------------------------------------------------------------------

template <class Station>
void MixingStation<Station>::FruitBowl_ButtonClicked() {
  if (Member().fruitBowlTapUsesCollider)
    kitchen::SetTouch(FruitBowl, false);
  else
    FruitBowl->Need<cp::TouchButton>().enabled = false;
  kitchen::Hide(FruitBowl->Child(0));
  kitchen::Show(FruitSelection_Popup);
}

template <class Station>
void MixingStation<Station>::CurrentFruitSelected(int index) {
  const cp::SpriteId& sprite = At(FruitItems_Sprites, index, "FruitItems_Sprites");
  kitchen::SetSprite(At(DragItems, 3, "DragItems")->Child(0), sprite);
  kitchen::SetSprite(At(MainBowl_Ingredients, 4, "MainBowl_Ingredients"), sprite);
}

template <class Station>
void MixingStation<Station>::Item_4_Dragged() {
  const cp::Obj& bowl = At(DragItems, 3, "DragItems");
  bowl->SetLocalPosition(Member().fruitBowlDropPos);
  RotateObject_At_ZAxis(bowl, Member().fruitBowlDropAngle, 1, 0, Ease::OutBack, "PlayAnimations_Item3");
  kitchen::Hide(MainBowlIndication);
  kitchen::Hide(At(ItemsFaded_Indications, 0, "ItemsFaded_Indications"));
  Sound<Station>(SoundList::OtherzSounds, 23);
  TaskParticle<Station>(4);
}

template <class Station>
void MixingStation<Station>::PlayAnimations_Item3() {
  Sound<Station>(SoundList::OtherzSounds, 33);
  kitchen::EnableAnimator(At(DragItems, 3, "DragItems")->Child(0), true);
  kitchen::EnableAnimator(At(SingleFruits_OBJS, Fruit() - 1, "SingleFruits_OBJS"), true);
}

template <class Station>
void MixingStation<Station>::RotateFruitBowlAgain() {
  RotateObject_At_ZAxis(At(DragItems, 3, "DragItems"), Member().fruitBowlAgainAngle, 0.5f, 0, Ease::OutBack,
                        "SetParentOf_SingleFruits");
}

template <class Station>
void MixingStation<Station>::SetParentOf_SingleFruits() {
  const cp::Obj& fruit = At(SingleFruits_OBJS, Fruit() - 1, "SingleFruits_OBJS");
  if (Member().reparentStopsFruitAnimator) kitchen::EnableAnimator(fruit, false);
  fruit->SetParent(MainBowl);
}

template <class Station>
void MixingStation<Station>::FruitAnimationCompleted() {
  Sound<Station>(SoundList::OtherzSounds, 27);
  TaskParticle<Station>(0);
  Sound<Station>(SoundList::OtherzSounds, 24);
  const cp::Obj& bowl = At(DragItems, 3, "DragItems");
  kitchen::Hide(bowl->Child(0));
  RotateObject_At_ZAxis(bowl, Member().fruitDoneAngle, Member().fruitDoneTime, 0.5f, Ease::OutBack,
                        "Hide_DragItem4");
}

template <class Station>
void MixingStation<Station>::Hide_DragItem4() {
  if (auto* bank = Traits<Station>::Bank::Instance()) bank->PlaySoundRadomly();
  Sound<Station>(SoundList::OtherzSounds, 33);
  At(Items, 3, "Items")->RestartTween("MoveTOOriginalPosition_Item4");
}

template <class Station>
void MixingStation<Station>::SetFalse_AllSingleFruits_OBJS() {
  for (auto& fruit : SingleFruits_OBJS) kitchen::Hide(fruit);
}

// --- 5 and 6. beater -------------------------------------------------------------------------

template <class Station>
void MixingStation<Station>::SetCurrentBeater_ForMixingMode() {
  kitchen::Hide(ItemSelection_Beater);
  if (!Member().threeBeaterPaths) {
    SetActiveTrue_BeaterSelected();
    return;
  }
  switch (settings().GetInt(Member().beaterKey)) {
    case 0:
      SetActiveTrue_Item5();
      break;
    case 1:
      kitchen::SetOrder(At(Beater_OBJS, 2, "Beater_OBJS"), 22);
      SetActiveTrue_BeaterSelected();
      break;
    case 2:
      kitchen::SetOrder(At(Beater_OBJS, 2, "Beater_OBJS"), 20);
      SetActiveTrue_BeaterSelected();
      break;
    default:
      break;
  }
}

template <class Station>
void MixingStation<Station>::SetActiveTrue_Item5() {
  kitchen::Hide(At(Items, 3, "Items"));
  kitchen::Show(At(Items, 4, "Items"));
  Items[4]->RestartTween("Move_Item5_ForDragging");
}

template <class Station>
void MixingStation<Station>::SetActiveTrue_BeaterSelected() {
  auto& controller = Traits<Station>::Controller();
  int b = settings().GetInt(Member().beaterKey);
  kitchen::Show(At(Beater_OBJS, 0, "Beater_OBJS"));
  kitchen::SetSprite(At(Beater_OBJS, 1, "Beater_OBJS"),
                     At(controller.IceCreamBeater_Sprites, b, "IceCreamBeater_Sprites"));
  if constexpr (requires { controller.IceCreamBeaterBladeAnim_Names; }) {
    const cp::Obj& blades = At(Beater_OBJS, 2, "Beater_OBJS");
    kitchen::SetSprite(blades, At(controller.IceCreamBeaterBlade_Sprites, b, "IceCreamBeaterBlade_Sprites"));
    kitchen::PlayState(blades,
                       At(controller.IceCreamBeaterBladeAnim_Names, b, "IceCreamBeaterBladeAnim_Names"));
    Sound<Station>(SoundList::OtherzSounds, 26);
    Sound<Station>(SoundList::CookingSounds, 35);
    TaskParticle<Station>(2);
  }
}

template <class Station>
void MixingStation<Station>::PlayParticles_AfterBeaterSelected() {
  Sound<Station>(SoundList::OtherzSounds, 26);
  Sound<Station>(SoundList::CookingSounds, 35);
  TaskParticle<Station>(2);
}

template <class Station>
void MixingStation<Station>::PlayFruitBowlState() {
  kitchen::PlayState(MainBowl, "MainBowlAnimation_Fruit" + std::to_string(Fruit()));
}

template <class Station>
void MixingStation<Station>::Item_5_Dragged() {
  kitchen::Hide(At(DragItems, 4, "DragItems"));
  kitchen::Show(At(MainBowl_Ingredients, 5, "MainBowl_Ingredients"));
  PlayFruitBowlState();
  kitchen::Hide(MainBowlIndication);
  kitchen::Hide(At(ItemsFaded_Indications, 4, "ItemsFaded_Indications"));
  Sound<Station>(SoundList::OtherzSounds, 26);
  Sound<Station>(SoundList::CookingSounds, 35);
  TaskParticle<Station>(2);
}

template <class Station>
void MixingStation<Station>::BeaterButtonClicked() {
  const cp::Obj& machine = At(Beater_OBJS, 0, "Beater_OBJS");
  machine->RestartTween("Animate1_Beater");
  machine->RestartTween("Animate2_Beater");
  kitchen::EnableAnimator(At(Beater_OBJS, 2, "Beater_OBJS"), true);
  kitchen::Hide(At(Beater_OBJS, 3, "Beater_OBJS"));
  world().device().Vibrate();
  // Switching the bowl's animator on again resumes its state where the last release froze it.
  auto& bowl = MainBowl->Need<cp::Animator>();
  bowl.SetEnabled(true);
  bowl.Play("MainBowlAnimation_Fruit" + std::to_string(Fruit()));
  auto* bank = Traits<Station>::Bank::Instance();
  if (bank && !bank->Source({SoundList::CookingSounds, 30}).IsPlaying())
    bank->Source({SoundList::CookingSounds, 30}).Play();
}

template <class Station>
void MixingStation<Station>::BeaterButton_NotClicked(int) {
  kitchen::EnableAnimator(MainBowl, false);
  kitchen::EnableAnimator(At(Beater_OBJS, 2, "Beater_OBJS"), false);
  kitchen::Show(At(Beater_OBJS, 3, "Beater_OBJS"));
  const cp::Obj& machine = At(Beater_OBJS, 0, "Beater_OBJS");
  machine->PauseTween("Animate1_Beater");
  machine->PauseTween("Animate2_Beater");
  Traits<Station>::Bank::Stop({SoundList::CookingSounds, 30});
}

// --- 7. end of mixing ------------------------------------------------------------------------

template <class Station>
void MixingStation<Station>::FruitMixerAnimationCompleted() {
  kitchen::EnableAnimator(MainBowl, false);
  kitchen::Hide(At(ItemsFaded_Indications, 4, "ItemsFaded_Indications"));
  const cp::Obj& mixerInBowl = At(MainBowl_Ingredients, 5, "MainBowl_Ingredients");
  const cp::Obj& machine = At(Beater_OBJS, 0, "Beater_OBJS");
  if (mixerInBowl->IsActiveInScene()) {
    mixerInBowl->RestartTween("Move_MixerInBowl");
  } else if (machine->IsActiveInScene()) {
    kitchen::SetTouch(At(Beater_OBJS, 1, "Beater_OBJS"), false);
    kitchen::Hide(At(Beater_OBJS, 3, "Beater_OBJS"));
    machine->RestartTween("MoveBeaterOutside");
    object().RestartTween("MixingModeCompleted");
    MixingGameplay_Completed();
  }
  Sound<Station>(SoundList::VoiceSounds, 19);
}

template <class Station>
void MixingStation<Station>::MixingGameplay_Completed() {
  Sound<Station>(SoundList::OtherzSounds, 26);
  TaskParticle<Station>(4);
  TaskParticle<Station>(5);
  At(MainBowl_Ingredients, 5, "MainBowl_Ingredients")->RestartTween("ScaleOff_Mixer");
  FruitBowl->RestartTween("ScaleOff_FruitBowl");
  Salt->RestartTween("ScaleOff_Salt");
  WaterJug->RestartTween("ScaleOff_WaterJug");
  MainBowl->RestartTween("Move_MainBowlForFreezingMode");
  MainBowl->RestartTween("Scale_MainBowlForFreezingMode");
}

template <class Station>
void MixingStation<Station>::StartFreezing_Gameplay() {
  if constexpr (std::is_same_v<Station, MixingMode_IceCreamMaking>)
    kitchen::Show(IceCream_MakingMode::instance->FreezingMode);
}

template <class Station>
void MixingStation<Station>::NextButtonClicked() {
  if constexpr (std::is_same_v<Station, MixingMode_IceCreamMaking>) {
    kitchen::AdsHandlerGate(world(), "IceCreamMaking_MixingMode");
    kitchen::Show(LoadingBarObj);
  } else {
    showAD::CallInterstitial(world(), "CakeMixing_ModeCompleted");
    kitchen::Show(LoadingBarObj);
    LoadingBarObj->NeedScript<LoadingBar>().Active_NextObject = At(CakeMaking::instance->Modes, 4, "Modes");
    if (auto* banner = LoadingBarObj->FindScript<BigBannerManager>()) banner->SetEnabled(true);
    object().SetActive(false);
  }
}

std::vector<drag::ItemRule> MixingDragItems(bool fruitBowlSpriteRaised) {
  std::vector<drag::ItemRule> items(5);
  for (int i = 0; i < 5; ++i) {
    drag::ItemRule& r = items[i];
    if (i != 3 || fruitBowlSpriteRaised) r.pressSorting.push_back({{"DragItems", i}, 50});
    if (i != 3) r.releaseSorting.push_back({{"DragItems", i}, 21});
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
template class MixingStation<MixingMode_CakeMaking>;

CP_SCRIPT(MixingMode_IceCreamMaking);
CP_SCRIPT(MixingMode_CakeMaking);
