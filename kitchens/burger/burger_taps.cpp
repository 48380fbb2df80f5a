/*
 * Handles the player's touches in the burger kitchen: props start clips, the decoration buttons
 * repaint patty, cheese and bun, and taps on the finished burger leave bite marks. Pictures pass
 * between interface images and world sprites through PictureOf and SetPicture. Bites are counted
 * in the controller's class-wide EatCount, so they start again from 0 when a controller first
 * runs.
 */
#include "kitchens/burger/burger_taps.h"

#include "platform/content.h"
#include "platform/object.h"
#include "platform/world.h"
#include "shell/sound/sound_manager.h"
#include "shell/visual/visual_helpers.h"

namespace {

void EffectUnlessSounding(int i) {
  if (auto* m = SoundManager_BurgerMaking::Instance()) m->PlayEffect_Complete(i);
}

// The picture of an interface image or a sprite, whichever the object has.
std::string PictureOf(const cp::Object& o) {
  // An Image wins when an object has both components. SetPicture chooses the same way, so reading
  // and writing reach the same one.
  if (auto* i = o.Find<cp::Image>()) return i->sprite;
  return o.Need<cp::SpriteRenderer>().sprite;
}
void SetPicture(cp::Object& o, const std::string& sprite) {
  if (auto* i = o.Find<cp::Image>())
    i->sprite = sprite;
  else
    o.Need<cp::SpriteRenderer>().sprite = sprite;
}

template <class T>
const T& At(const std::vector<T>& list, int i, const char* name) {
  if (i < 0 || i >= static_cast<int>(list.size()))
    throw cp::ScriptFault(std::string(name) + " has no entry " + std::to_string(i));
  return list[static_cast<size_t>(i)];
}

}  // namespace

void Anim2play_BurgerMaking::OnPointerDown() {
  EffectUnlessSounding(object().Name() == "Circle&Hand" ? 25 : 2);
  auto& animator = Animobject->Need<cp::Animator>();
  // Event handlers such as NextPlateItem switch an Animator off, so it is switched on again before
  // the clip is played.
  animator.SetEnabled(true);
  animator.Play(AnimName);
  if (auto* touch = Animobject->Find<cp::TouchArea>()) touch->enabled = false;
  if (object().Tag() == "endPlate") object().Need<cp::TouchArea>().enabled = false;
  if (haveObj) indicator->SetActive(false);
}

void BurgerBtns_BurgerMaking::SelectMeat(int num) {
  SoundManager_BurgerMaking::Effect(4);
  // A number outside `Meats` faults here, after the click but before any picture has changed.
  const std::string& sprite = At(Meats, num, "Meats").id;
  for (const cp::Obj& m : meats) SetPicture(*m, sprite);
  MeatObj2->SetActive(true);
}

void BurgerBtns_BurgerMaking::SelectChese(int num) {
  SoundManager_BurgerMaking::Effect(4);
  const std::string& sprite = At(Cheses, num, "Cheses").id;
  SetPicture(*CheseObj, sprite);
  // An interface image is given the new sprite's pixel size, so that it isn't stretched into the
  // previous cheese's rectangle.
  if (CheseObj->IsUi()) CheseObj->SetSize(world().content().SpritePixels(sprite));
}

void BurgerBtns_BurgerMaking::Selectbuns(int num) {
  SoundManager_BurgerMaking::Effect(4);
  SetPicture(*bunObj, At(buns, num, "buns").id);
}

void BurgerBtns_BurgerMaking::PlayParticles_AfterCheeseSelected() {
  burger::CutBurstAt({0.02f, -0.15f, 0});
}

void BurgerBtns_BurgerMaking::PlayBtnSound() {
  SoundManager_BurgerMaking::Effect(8);
}

void setSprites_BurgerMaking::OnFirstRun() {
  // Checked before the loop so that a short list copies nothing. Surplus images are ignored. The
  // copy is made once, so pictures changed later don't reach the eating screen.
  if (ImgSprite.size() < SetBurgerSprite.size())
    throw cp::ScriptFault("ImgSprite has fewer entries than SetBurgerSprite");
  for (size_t i = 0; i < SetBurgerSprite.size(); ++i)
    SetBurgerSprite[i]->Need<cp::SpriteRenderer>().sprite = PictureOf(*ImgSprite[i]);
}

void Eat_BurgerMaking::OnPointerDown() {
  cp::ClassWide<int>& eaten = BurgerMake_BurgerMaking::EatCount;
  // Counting from 0, taps that find 0 to 60 pass, which makes 61 bites; the 62nd finds 61 and does
  // nothing.
  if (eaten > kLastBite) return;
  eaten += 1;
  if (auto* c = BurgerMake_BurgerMaking::ins.get().Get(); c && c->TapToEatText)
    c->TapToEatText->SetActive(false);
  SoundManager_BurgerMaking::Effect(37);
  world().device().Vibrate();
  cp::Vec3 at = world().camera().ScreenToWorld(world().input().Position());
  cp::Obj bite = world().Copy(Bite, Self());
  // Only x and y come from the touch; z is fixed at 0 so that the camera's depth doesn't carry
  // over to the mark.
  bite->SetPosition({at.x, at.y, 0});
  bite->SetEuler({0, 0, 0});
  bite->SetActive(true);  // the template itself is kept hidden, and so is a plain copy of it
}

void callNxtScene_BurgerMaking::SelectScene(std::string name) {
  Playsound();
  world().LoadScene(name);
}

void callNxtScene_BurgerMaking::Playsound() {
  if (auto* m = SoundManager_BurgerMaking::Instance()) {
    // Silence comes first, otherwise it would cut off the click as well.
    m->StopAllSounds();
    m->PlayEffect_Instance(5);
  }
}

CP_SCRIPT(Anim2play_BurgerMaking);
CP_SCRIPT(AnimBurgKnifesPlay_BurgerMaking);
CP_SCRIPT(BurgerBtns_BurgerMaking);
CP_SCRIPT(setSprites_BurgerMaking);
CP_SCRIPT(Eat_BurgerMaking);
CP_SCRIPT(callNxtScene_BurgerMaking);
