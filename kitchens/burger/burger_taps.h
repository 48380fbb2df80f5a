// The burger kitchen's taps and buttons: props that start a clip when touched
// (`Anim2play_BurgerMaking`), the knife (`AnimBurgKnifesPlay_BurgerMaking`, the burger member of
// the vegetable-cutting knife), the decoration mode's patty, cheese and bun buttons
// (`BurgerBtns_BurgerMaking`), the copier that puts the assembled burger's pictures on the eating
// screen (`setSprites_BurgerMaking`), the bites (`Eat_BurgerMaking`, at most 61) and the buttons
// that leave the scene at once (`callNxtScene_BurgerMaking`).
#pragma once

#include <string>
#include <vector>

#include "kitchens/burger/burger_make.h"
#include "kitchens/common/vegetable_cutting.h"
#include "platform/script.h"

// Starts `AnimName` on `Animobject` when touched.
class Anim2play_BurgerMaking : public cp::Script {
 public:
  cp::Obj Animobject, indicator;
  std::string AnimName;
  bool haveObj = false;  // hide `indicator` on the tap
  void OnPointerDown() override;
  template <class B>
  static void Bind(B& b) {
    using T = Anim2play_BurgerMaking;
    b.field("Animobject", &T::Animobject).field("indicator", &T::indicator).field("AnimName", &T::AnimName);
    b.field("haveObj", &T::haveObj);
  }
};

// The burger's knife: one tap, one cut.
class AnimBurgKnifesPlay_BurgerMaking : public VegetableKnife {
 public:
  static inline cp::ClassWide<cp::Ref<AnimBurgKnifesPlay_BurgerMaking>> ins;
  const vegetables::Member& Row() const override { return burger::Cutting(); }
  void OnFirstRun() override { ins = this; }
  template <class B>
  static void Bind(B& b) {
    BindVegetableKnife(b);
  }
};

// The decoration mode's buttons; the argument is the button's number.
class BurgerBtns_BurgerMaking : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<BurgerBtns_BurgerMaking>> ins;
  std::vector<cp::SpriteId> Meats, Cheses, buns;
  std::vector<cp::Obj> meats;  // the images that show the patty
  cp::Obj MeatObj, MeatObj2, CheseObj, bunObj;

  void OnFirstRun() override { ins = this; }
  void SelectMeat(int num);
  void SelectChese(int num);
  void Selectbuns(int num);
  void PlayParticles_AfterCheeseSelected();
  void PlayBtnSound();  // effect 8

  template <class B>
  static void Bind(B& b) {
    using T = BurgerBtns_BurgerMaking;
    b.field("Meats", &T::Meats).field("Cheses", &T::Cheses).field("buns", &T::buns).field("meats", &T::meats);
    b.field("MeatObj", &T::MeatObj).field("MeatObj2", &T::MeatObj2).field("CheseObj", &T::CheseObj);
    b.field("bunObj", &T::bunObj);
    b.op("SelectMeat", &T::SelectMeat).op("SelectChese", &T::SelectChese).op("Selectbuns", &T::Selectbuns);
    b.op("PlayParticles_AfterCheeseSelected", &T::PlayParticles_AfterCheeseSelected);
    b.op("PlayBtnSound", &T::PlayBtnSound);
  }
};

// Copies the interface images of the assembled burger to the world sprites of the eating screen.
class setSprites_BurgerMaking : public cp::Script {
 public:
  std::vector<cp::Obj> SetBurgerSprite, ImgSprite;
  void OnFirstRun() override;
  template <class B>
  static void Bind(B& b) {
    b.field("SetBurgerSprite", &setSprites_BurgerMaking::SetBurgerSprite);
    b.field("ImgSprite", &setSprites_BurgerMaking::ImgSprite);
  }
};

// Each touch on the finished burger takes a bite: a copy of `Bite` where the finger is.
class Eat_BurgerMaking : public cp::Script {
 public:
  static constexpr int kLastBite = 60;  // taps are counted while `EatCount` is at most this
  cp::Obj Bite;                         // the bite-mark template
  void OnPointerDown() override;
  template <class B>
  static void Bind(B& b) {
    b.field("Bite", &Eat_BurgerMaking::Bite);
  }
};

// Buttons that leave the burger scene without a loading bar.
class callNxtScene_BurgerMaking : public cp::Script {
 public:
  void SelectScene(std::string name);  // every effect stops, the click, and `name` loads
  void Playsound();                    // every effect stops, the click
  void viboff() {}                     // does nothing
  template <class B>
  static void Bind(B& b) {
    using T = callNxtScene_BurgerMaking;
    b.op("SelectScene", &T::SelectScene).op("Playsound", &T::Playsound).op("viboff", &T::viboff);
  }
};
