/*
 * Small helpers through which the cake steps reach state kept outside themselves: the sound bank,
 * the cake controller, the settings and the blackboard. The stored choices are read again on each
 * call rather than cached, so a step paints whatever is selected at that moment.
 */
#include "kitchens/cake/cake_kit.h"

#include "ads/facade/big_banner_manager.h"
#include "kitchens/cake/cake_making.h"
#include "kitchens/common/kitchen.h"
#include "platform/object.h"
#include "platform/settings.h"
#include "shell/flow/loading_bar.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"

namespace cake {

void PlaySound(SoundList list, int index) {
  SoundController::Play(list, index);
}

void StopSound(SoundList list, int index) {
  SoundController::Stop(SoundCue{list, index});
}

void PlayTaskParticles(int index) {
  if (CakeMaking* c = CakeMaking::instance.get().Get())
    kitchen::PlayParticles(kitchen::At(c->TaskParticles, index, "TaskParticles"));
}

int StoredShape(const cp::Script& s) {
  return s.settings().GetInt(keys::CurrentShapeSelected_IceCream);
}
int StoredTray(const cp::Script& s) {
  return s.settings().GetInt(keys::CurrentTraySelected_IceCream);
}
int StoredCream(const cp::Script& s) {
  return s.settings().GetInt(keys::CurrentSelected_CakeCream);
}

// Fruit number 3 gives index 2. A number of 0 gives -1, which is returned unchecked, so bounds are
// left to the caller's list lookup.
int FruitIndex() {
  return GameManager_CakeMaking::FruitSelected_IceCreamMakng - 1;
}

cp::Obj Mode(int entry) {
  CakeMaking* c = CakeMaking::instance.get().Get();
  if (!c) throw cp::ScriptFault("no CakeMaking in the scene");
  return c->ModeScreen(entry);
}

// Both scripts are taken from `loadingObj` itself, so the bar object has to carry the loading
// script and the banner manager.
void LoadInto(const cp::Obj& loadingObj, const cp::Obj& next) {
  kitchen::Show(loadingObj);
  loadingObj->NeedScript<LoadingScript_CakeMaker>().Active_NextObject = next;
  loadingObj->NeedScript<BigBannerManager>().SetEnabled(true);
}

void PaintTray(const cp::Script& s, const std::vector<cp::Obj>& Tray_Objs,
               const std::vector<cp::SpriteId>& TraySprites) {
  SetPicture(kitchen::At(Tray_Objs, 1, "Tray_Objs"), kitchen::At(TraySprites, StoredTray(s), "TraySprites"));
}

// The image is tried first, so an object with both parts changes only its image.
void SetPicture(const cp::Obj& o, const cp::SpriteId& sprite) {
  if (auto* i = o->Find<cp::Image>())
    i->sprite = sprite.id;
  else
    o->Need<cp::SpriteRenderer>().sprite = sprite.id;
}

}  // namespace cake
