// The weighing station of the shop chains. The goods bought on the trolley screen are weighed one
// at a time: a good dragged onto the scale's plate is taken (its flag set), slides onto the plate
// ("Move_Item"), and the display counts up from 0 to the good's weight; the good's keypad button
// then lights and a hint points at it; a keypad tap shows the weight label, whose animation ends
// with the bar code on the good; the weighed good is then carried into the trolley, where its
// trolley copy takes its place and the display returns to "0". Skip (rewarded) and Next lead on.
//
// One body for every shop; a `weighing::Member` row holds what differs (how many goods are known
// by name, whether weights are recorded for the payment screen, the final sound, the events and
// the next mode). While a good lies on the scale the scale takes no other good, and the trolley
// takes a good only once it has been weighed, so the goods can never be mixed up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/script.h"
#include "shops/common/shop_drag.h"
#include "shops/common/shop_manager.h"

namespace weighing {

struct Member {
  int goods;                 // `DragItems_Name` entries (and flags) known by name
  bool recordsWeights;       // appends each weight to the shop's `Items_TotalWeight`
  bool finalPlaysTaskSound;  // `PlayFinalParticles` also plays `TaskSounds`[0]
  const char* skipEvent;
  const char* nextEvent;
  int nextMode;            // entry of the shop's `ShoppingModes` that Skip and Next lead to
  ShopManager* (*shop)();  // the shop's live controller, or nullptr
};

}  // namespace weighing

// `RecieptButton_Script`, on every good that can be weighed; starts disabled. Enabled after the
// good is weighed, it lights the good's keypad button and shows the hint at it.
class RecieptButton_Script : public cp::Script {
 public:
  cp::Obj ReciptButton_Obj, HandIndication, BarCode, PriceText, ItemInTrolly;
  int CurrentItem_Wieght = 0;

  void OnActivated() override;

  template <class B>
  static void Bind(B& b) {
    using T = RecieptButton_Script;
    b.field("ReciptButton_Obj", &T::ReciptButton_Obj).field("HandIndication", &T::HandIndication);
    b.field("BarCode", &T::BarCode).field("PriceText", &T::PriceText).field("ItemInTrolly", &T::ItemInTrolly);
    b.field("CurrentItem_Wieght", &T::CurrentItem_Wieght);
  }
};

// `ItemsPriceList`: a keypad button's price per kilogram, shown when the button becomes active.
class ItemsPriceList : public cp::Script {
 public:
  std::vector<int> PriceList;
  cp::Obj Perkg_Text;
  int Button_ItemNumber = 1;

  void OnActivated() override;

  template <class B>
  static void Bind(B& b) {
    b.field("PriceList", &ItemsPriceList::PriceList).field("Perkg_Text", &ItemsPriceList::Perkg_Text);
    b.field("Button_ItemNumber", &ItemsPriceList::Button_ItemNumber);
  }
};

class WeighingScreen : public cp::Script {
 public:
  cp::Obj CurrentDrag_Pivot, CurrentDrag_Pivot2;
  int CurrentItemDrag_SoringOrder = 0, CurrentItemDragChild_SoringOrder = 0;
  std::vector<cp::Obj> Items, DragItems;  // not used
  std::vector<std::string> DragItems_Name;
  std::vector<cp::Obj> DragItem_TargetOjects;  // 0: the scale
  cp::Vec2 DraggedItemPosition_WeightMachine;
  std::vector<cp::Obj> WeightMachine_Objects;  // 2: display, 4: weight label, 5: label text
  cp::Obj TrollyCollider_Obj, CurrentDrag_Item, CharacterObj;
  std::vector<cp::Obj> IconzButtons_WeightMachine, HandIndications, Sounds, NewParticles,
      WeightButton_Particles;

  virtual const weighing::Member& Row() const = 0;
  // The live screen of the member class `member`, or nullptr.
  static WeighingScreen* Live(const std::string& member);

  void OnCreated() override;
  void OnFirstRun() override;  // clears the weight and the flags

  // Whether a good lies on the scale (taken and not yet carried to the trolley).
  bool ScaleTaken() const;
  void Item_Dragged(cp::Obj good);
  void Enable_ScoreScript();
  void Disable_ScoreScript();
  void Calculate_ItemWeight(int weight);
  void Item_ButtonIconClicked(int ItemNumber);
  void Set_WeightTagText();
  void WeightTag_AnimationCompleted();
  void AddDragAgain_CurrentDragItem();
  void SetCurrentItem_inTrolly();
  void Enable_WeightTagObject();
  void Disable_WeightTagObject();
  void DisableAll_IconzButtons_WeightMachine();
  void PopupFancySound();
  void BasketEffect();
  void PlayCharcterAnimation_2();
  void PlaySoundsRandomly();
  void WrongSelection_sound();
  void PlayFinalParticles();
  void PlayTagSound_PanCake();
  void ShowNextMode();

  template <class B>
  static void Bind(B& b) {
    using T = WeighingScreen;
    b.field("CurrentDrag_Pivot", &T::CurrentDrag_Pivot).field("CurrentDrag_Pivot2", &T::CurrentDrag_Pivot2);
    b.field("CurrentItemDrag_SoringOrder", &T::CurrentItemDrag_SoringOrder);
    b.field("CurrentItemDragChild_SoringOrder", &T::CurrentItemDragChild_SoringOrder);
    b.field("Items", &T::Items).field("DragItems", &T::DragItems).field("DragItems_Name", &T::DragItems_Name);
    b.field("DragItem_TargetOjects", &T::DragItem_TargetOjects);
    b.field("DraggedItemPosition_WeightMachine", &T::DraggedItemPosition_WeightMachine);
    b.field("WeightMachine_Objects", &T::WeightMachine_Objects);
    b.field("TrollyCollider_Obj", &T::TrollyCollider_Obj).field("CurrentDrag_Item", &T::CurrentDrag_Item);
    b.field("CharacterObj", &T::CharacterObj);
    b.field("IconzButtons_WeightMachine", &T::IconzButtons_WeightMachine);
    b.field("HandIndications", &T::HandIndications).field("Sounds", &T::Sounds);
    b.field("NewParticles", &T::NewParticles).field("WeightButton_Particles", &T::WeightButton_Particles);
    b.op("Item_Dragged", &T::Item_Dragged);
    b.op("Enable_ScoreScript", &T::Enable_ScoreScript).op("Disable_ScoreScript", &T::Disable_ScoreScript);
    b.op("Calculate_ItemWeight", &T::Calculate_ItemWeight);
    b.op("Item_ButtonIconClicked", &T::Item_ButtonIconClicked);
    b.op("Set_WeightTagText", &T::Set_WeightTagText);
    b.op("WeightTag_AnimationCompleted", &T::WeightTag_AnimationCompleted);
    b.op("AddDragAgain_CurrentDragItem", &T::AddDragAgain_CurrentDragItem);
    b.op("SetCurrentItem_inTrolly", &T::SetCurrentItem_inTrolly);
    b.op("Enable_WeightTagObject", &T::Enable_WeightTagObject);
    b.op("Disable_WeightTagObject", &T::Disable_WeightTagObject);
    b.op("DisableAll_IconzButtons_WeightMachine", &T::DisableAll_IconzButtons_WeightMachine);
    b.op("PopupFancySound", &T::PopupFancySound).op("BasketEffect", &T::BasketEffect);
    b.op("PlayCharcterAnimation_2", &T::PlayCharcterAnimation_2);
    b.op("PlaySoundsRandomly", &T::PlaySoundsRandomly);
    b.op("WrongSelection_sound", &T::WrongSelection_sound);
    b.op("PlayFinalParticles", &T::PlayFinalParticles);
    b.op("ShowNextMode", &T::ShowNextMode);
  }

 protected:
  void SkipButtonClicked();  // the member's Skip handler
  void NextButtonClicked();  // the member's Next handler

  // Adds the carry drag of the member (a script class name) to the weighed good.
  virtual void AddCarryDrag(cp::Object& good) = 0;

 private:
  RecieptButton_Script& Receipt() const;  // of the good on the scale
  static inline cp::ClassWide<std::map<std::string, cp::Ref<WeighingScreen>>> live_;
};

template <class T>
class WeighingMember : public WeighingScreen {
 public:
  static inline cp::ClassWide<cp::Ref<T>> instance;
  void OnCreated() override {
    WeighingScreen::OnCreated();
    instance = static_cast<T*>(this);
  }
};

// The scale's display: counting up from 0 to the weight of the good on the scale, one step about
// every 0.022 s, while its script is enabled; disabling it resets the count.
class ScoreCounter : public cp::Script {
 public:
  cp::Obj Weight_Text;  // the display's text
  bool SetWeight = false;
  int price = 0, i = 0, Target = 0;

  void OnActivated() override;
  void OnDeactivated() override;
  // Starts the counting routine without a new target; nothing calls it.
  void SetFlourWeight();

  template <class B>
  static void Bind(B& b) {
    using T = ScoreCounter;
    b.field("Weight_Text", &T::Weight_Text).field("SetWeight", &T::SetWeight);
    b.field("price", &T::price).field("i", &T::i).field("Target", &T::Target);
    b.op("SetFlourWeight", &T::SetFlourWeight);
  }

 protected:
  virtual WeighingScreen* Screen() const = 0;

 private:
  cp::Routine Count();
};

template <class Screen_, class Self_>
class ScoreCounterOf : public ScoreCounter {
 public:
  static inline cp::ClassWide<cp::Ref<Self_>> Instance;
  void OnCreated() override { Instance = static_cast<Self_*>(this); }

 protected:
  WeighingScreen* Screen() const override { return Screen_::instance.get().Get(); }
};

// Onto the scale: taken when the good is strictly inside the scale's sprite and its name is one of
// the member's goods whose flag is still clear.
class WeighDrag : public ShopDrag {
 protected:
  void Pressed() override;
  void Dragged(cp::Vec3 at) override;
  void Released() override;
  virtual WeighingScreen* Screen() const = 0;
};

// From the scale into the trolley: no drop test, the trolley's trigger takes it.
class CarryDrag : public ShopDrag {
 protected:
  void Pressed() override;
  void Released() override;
  virtual WeighingScreen* Screen() const = 0;
};

// The trolley's trigger: any entry sends the weighed good into the trolley.
class WeighTrolleyTrigger : public cp::Script {
 public:
  void OnTriggerEntered(cp::Obj other) override;

 protected:
  virtual WeighingScreen* Screen() const = 0;
};

template <class Base, class Screen_>
class OnWeighing : public Base {
 protected:
  WeighingScreen* Screen() const override { return Screen_::instance.get().Get(); }
};
