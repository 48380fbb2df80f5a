/*
 * Plays shop voices and captions by index and passes animation events on to the weighing screens.
 * The voice methods end in the static Play and Show, which look up the class-wide instance on
 * every call, so they act on the registered manager and not necessarily on the object they were
 * called on. ObjectAnimationCompleted keeps no state: each event either picks a weighing screen by
 * its member name, goes through the sound manager, plays a fixed CookingSounds entry or does
 * nothing.
 */
#include "shops/common/shop_sounds.h"

#include "platform/object.h"
#include "shell/sound/sound_bank.h"
#include "shops/common/shop_kit.h"
#include "shops/common/weighing.h"

void ShoppingSoundManager::Play(int index) {
  ShoppingSoundManager* m = instance.get().Get();
  if (!m) return;
  // The index is checked against the list filled in for this manager, so reordering that list
  // changes what every fixed number in the methods below plays.
  shop::At(m->ShoppingSounds, index, "ShoppingSounds")->Need<cp::AudioSource>().Play();
}

void ShoppingSoundManager::PlaySound_RottenItems() {
  Play(11);
  // Voice and caption have separate managers, each looked up on its own, so either one still works
  // when the other is absent.
  ShoppingSound_TextManager::Show(4);
}
void ShoppingSoundManager::PlaySound_PickItems() {
  Play(15);
}
void ShoppingSoundManager::MoveSound() {
  Play(16);
}
void ShoppingSoundManager::WEGotEverythingSound() {
  Play(13);
}
void ShoppingSoundManager::PlayGotEverythingSound() {
  StartRoutine(GotEverythingLater());
}
cp::Routine ShoppingSoundManager::GotEverythingLater() {
  // Only this routine waits; the caller of PlayGotEverythingSound carries on at once. The manager
  // is looked up after the pause, when Play runs.
  co_await cp::WaitSeconds{1.5f};
  WEGotEverythingSound();
}
void ShoppingSoundManager::PlaceItCareffullySound() {
  Play(10);
}
void ShoppingSoundManager::GreatShoppingSound() {
  Play(2);
}
void ShoppingSoundManager::WrongSelection_sound() {
  Play(5);
}
void ShoppingSoundManager::ToolSound_sound() {
  // The same entry as WrongSelection_sound, so replacing that audio object changes both.
  Play(5);
}
void ShoppingSoundManager::Perfect_sound() {
  Play(22);
}
void ShoppingSoundManager::WeightStufff_sound() {
  Play(18);
  ShoppingSound_TextManager::Show(7);
}
void ShoppingSoundManager::Billing_Sound() {
  Play(21);
  ShoppingSound_TextManager::Show(6);
}
void ShoppingSoundManager::GreatSopping_Sound() {
  Play(2);
  ShoppingSound_TextManager::Show(2);
}
void ShoppingSoundManager::TagSound() {
  // The member name passed to Live chooses the screen, not the method's suffix:
  // PlayTagSound_PanCake runs here on the ice cream screen.
  if (WeighingScreen* w = WeighingScreen::Live("IceCream_WeightMode")) w->PlayTagSound_PanCake();
}

void ShoppingSound_TextManager::Show(int index) {
  ShoppingSound_TextManager* m = instance.get().Get();
  if (!m) return;
  // This only activates the caption; nothing here hides it or any caption shown earlier.
  shop::Show(shop::At(m->ShoppingSounds_Text, index, "ShoppingSounds_Text"));
}

namespace {

// The weighing screen of a member, or nothing when that shop's screen is not in the scene.
template <class F>
void ForWeighing(const char* member, F&& f) {
  if (WeighingScreen* w = WeighingScreen::Live(member)) f(*w);
}

}  // namespace

void ObjectAnimationCompleted::Set_WeightTagText() {
  ForWeighing("IceCream_WeightMode", [](WeighingScreen& w) { w.Set_WeightTagText(); });
}
void ObjectAnimationCompleted::WeightTag_AnimationCompleted() {
  ForWeighing("IceCream_WeightMode", [](WeighingScreen& w) { w.WeightTag_AnimationCompleted(); });
}
void ObjectAnimationCompleted::Set_WeightTagText_PanCake() {
  // Calls the same WeighingScreen method as Set_WeightTagText; only the member name differs, and
  // that decides which shop's label is set.
  ForWeighing("PanCake_WeightMode", [](WeighingScreen& w) { w.Set_WeightTagText(); });
}
void ObjectAnimationCompleted::WeightTag_AnimationCompleted_Pancake() {
  ForWeighing("PanCake_WeightMode", [](WeighingScreen& w) { w.WeightTag_AnimationCompleted(); });
}
void ObjectAnimationCompleted::PlayTagSound() {
  // This path needs both a live sound manager and the ice cream weighing screen, whereas
  // PlayTagSound_PanCake goes straight to its screen and needs no manager.
  if (ShoppingSoundManager* m = ShoppingSoundManager::instance.get().Get()) m->TagSound();
}
void ObjectAnimationCompleted::PlayTagSound_PanCake() {
  ForWeighing("PanCake_WeightMode", [](WeighingScreen& w) { w.PlayTagSound_PanCake(); });
}
void ObjectAnimationCompleted::PourSound() {
  SoundController::Play(SoundList::CookingSounds, 35);
}
void ObjectAnimationCompleted::ScissorSound() {
  SoundController::Play(SoundList::CookingSounds, 40);
}
void ObjectAnimationCompleted::PlayMachineSound() {
  SoundController::Play(SoundList::CookingSounds, 30);
}

// The body is visible only in this file, so code that instantiates it for a binder has to be here
// as well.
template <class B>
void ObjectAnimationCompleted::Bind(B& b) {
  using T = ObjectAnimationCompleted;
  b.op("Set_WeightTagText", &T::Set_WeightTagText);
  b.op("WeightTag_AnimationCompleted", &T::WeightTag_AnimationCompleted);
  b.op("Set_WeightTagText_PanCake", &T::Set_WeightTagText_PanCake);
  b.op("WeightTag_AnimationCompleted_Pancake", &T::WeightTag_AnimationCompleted_Pancake);
  b.op("PlayTagSound", &T::PlayTagSound);
  b.op("PlayTagSound_PanCake", &T::PlayTagSound_PanCake);
  b.op("PourSound", &T::PourSound).op("ScissorSound", &T::ScissorSound);
  b.op("PlayMachineSound", &T::PlayMachineSound);
  // These names are all bound to the same empty method. To give one of them an effect, take it out
  // of this list and bind it above, so that it is not registered twice.
  for (const char* name : {"SetEnabledFalse_FruitItemsAnimation",
                           "SetActiveTrue_BrokenEgg1",
                           "SetActiveTrue_BrokenEgg2",
                           "RotateFruitBowlAgain",
                           "FruitAnimationCompleted",
                           "SetFalse_AllSingleFruits_OBJS",
                           "FruitMixerAnimationCompleted",
                           "MixingAnimCompleted_PouringMode",
                           "PlaySugarPackCutAnimation_PouringMode",
                           "ScissorAnimCompleted_PouringSugar",
                           "MilkBottleCap_AnimCompleted",
                           "SetActiveTrue_BrokenEgg1_PanCakeMode",
                           "SetActiveTrue_BrokenEgg2_PanCakeMode",
                           "PlaySugarPackCutAnimation_MixingModePanCake",
                           "ScissorAnimCompleted_MixingPanCake",
                           "PlayFlourPackCutAnimation_MixingModePanCake",
                           "FlourPackScissorAnimCompleted_MixingPanCake",
                           "IngredientsMixingAnimationCompleted",
                           "Butter1_AnimCompleted_CookingPanCake",
                           "Butter2_AnimCompleted_CookingPanCake",
                           "Butter3_AnimCompleted_CookingPanCake",
                           "UnBakedDough_1_AnimationCompleted",
                           "UnBakedDough_2_AnimationCompleted",
                           "UnBakedDough_3_AnimationCompleted",
                           "Active_Spoon3_For_Dragging_1"})
    b.op(name, &T::Nothing);
}

CP_SCRIPT(ShoppingSoundManager);
CP_SCRIPT(ShoppingSound_TextManager);
CP_SCRIPT(ObjectAnimationCompleted);
