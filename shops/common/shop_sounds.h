// The shops' voices and captions, and the relay of their animation events.
// `ShoppingSoundManager` owns the shops' voice lines and sound effects (`ShoppingSounds`, played by
// index), `ShoppingSound_TextManager` the caption shown while a voice line plays (activated by
// index; each caption's own animation fades it out). Both register themselves when created and
// live as long as their scene. `ObjectAnimationCompleted` sits on animated shop objects and turns
// their clips' events into calls on the weighing screens and into a few sounds; the other event
// names it answers do nothing, so clips may fire them freely.
#pragma once

#include <vector>

#include "platform/script.h"

class ShoppingSoundManager : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<ShoppingSoundManager>> instance;
  std::vector<cp::Obj> ShoppingSounds;  // audio objects, by entry

  // Plays entry `index` of the live manager; nothing without one, a fault for a missing entry.
  static void Play(int index);

  void OnCreated() override { instance = this; }
  void PlaySound_RottenItems();   // entry 11, caption 4
  void PlaySound_PickItems();     // entry 15
  void MoveSound();               // entry 16
  void WEGotEverythingSound();    // entry 13
  void PlayGotEverythingSound();  // entry 13 after 1.5 s
  void PlaceItCareffullySound();  // entry 10
  void GreatShoppingSound();      // entry 2
  void WrongSelection_sound();    // entry 5
  void ToolSound_sound();         // entry 5
  void Perfect_sound();           // entry 22
  void WeightStufff_sound();      // entry 18, caption 7
  void Billing_Sound();           // entry 21, caption 6
  void GreatSopping_Sound();      // entry 2, caption 2
  void TagSound();                // the ice cream weighing screen's label sound

  template <class B>
  static void Bind(B& b) {
    using T = ShoppingSoundManager;
    b.field("ShoppingSounds", &T::ShoppingSounds);
    b.op("PlaySound_RottenItems", &T::PlaySound_RottenItems);
    b.op("PlaySound_PickItems", &T::PlaySound_PickItems);
    b.op("MoveSound", &T::MoveSound);
    b.op("WEGotEverythingSound", &T::WEGotEverythingSound);
    b.op("PlayGotEverythingSound", &T::PlayGotEverythingSound);
    b.op("PlaceItCareffullySound", &T::PlaceItCareffullySound);
    b.op("GreatShoppingSound", &T::GreatShoppingSound);
    b.op("WrongSelection_sound", &T::WrongSelection_sound);
    b.op("ToolSound_sound", &T::ToolSound_sound);
    b.op("Perfect_sound", &T::Perfect_sound);
    b.op("WeightStufff_sound", &T::WeightStufff_sound);
    b.op("Billing_Sound", &T::Billing_Sound);
    b.op("GreatSopping_Sound", &T::GreatSopping_Sound);
    b.op("TagSound", &T::TagSound);
  }

 private:
  cp::Routine GotEverythingLater();
};

class ShoppingSound_TextManager : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<ShoppingSound_TextManager>> instance;
  std::vector<cp::Obj> ShoppingSounds_Text;  // caption objects, by entry

  // Activates caption `index` of the live manager; nothing without one.
  static void Show(int index);

  void OnCreated() override { instance = this; }

  template <class B>
  static void Bind(B& b) {
    b.field("ShoppingSounds_Text", &ShoppingSound_TextManager::ShoppingSounds_Text);
  }
};

class ObjectAnimationCompleted : public cp::Script {
 public:
  void Set_WeightTagText();
  void WeightTag_AnimationCompleted();
  void Set_WeightTagText_PanCake();
  void WeightTag_AnimationCompleted_Pancake();
  void PlayTagSound();
  void PlayTagSound_PanCake();
  void PourSound();         // `CookingSounds`[35]
  void ScissorSound();      // `CookingSounds`[40]
  void PlayMachineSound();  // `CookingSounds`[30]
  void Nothing() {}         // the events clips may fire without effect

  template <class B>
  static void Bind(B& b);
};
