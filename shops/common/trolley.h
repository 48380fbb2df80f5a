// The trolley screen of the shop chains: a customer beside a trolley shows a shopping list split
// into pages; only one page is open at a time. A good dragged from the shelves is taken when it
// touches the trolley if its tag is the open page's (the shelf good is hidden, its trolley copy
// shown), and refused otherwise (the cross, the character's third animation, the error sound);
// released, a refused good jumps back to its shelf place. When every copy of the open page is in
// the trolley the page's icons shrink, the page flag drops while the scene's page-change tween
// plays, and the scene opens the next page; after the last page the list board and the character
// leave and the Next button hands over to the next screen of the shop.
//
// One body for every shop: what tells the members apart is a `trolley::Member` row (pages, the
// voices of the page changes, the finale, the Next event and the next mode), given by each
// member's thin class in its shop's folder. Members add their Next handler and button field.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"
#include "shell/sound/sound_bank.h"
#include "shops/common/shop_drag.h"
#include "shops/common/shop_manager.h"

namespace trolley {

// A sound of the bank (`list`, `index`) or, with `shop` set, `ShoppingSounds`[index].
struct Cue {
  bool shop;
  SoundList list;
  int index;
};

// One page of the list: the trolley copies that complete it and its icons (`lastIcon` -1: to the
// last icon of the list).
struct Page {
  std::vector<int> copies;
  int firstIcon, lastIcon;
};

struct Member {
  std::vector<Page> pages;
  std::vector<int> pageDoneVoices;  // `VoiceSounds` entry after each page but the last
  bool firstPageSpeaks;             // opening page 1 plays `ShoppingSounds`[1] with caption 1
  bool lastPageRefusalAnimates;     // a refusal on the last page plays the third animation
  bool lastPageFinalParticles;      // the last page runs `PlayFinalParticles`
  std::vector<Cue> lastPageCues;    // and plays these
  const char* nextEvent;            // logged by Next when an AdsHandler is present
  int nextMode;                     // entry of the shop's `ShoppingModes` that Next leads to
  ShopManager* (*shop)();           // the shop's live controller, or nullptr
};

}  // namespace trolley

// `SetItem_ID`: the id shared by a shelf good and its trolley copy.
class SetItem_ID : public cp::Script {
 public:
  std::string Item_ID;
  template <class B>
  static void Bind(B& b) {
    b.field("Item_ID", &SetItem_ID::Item_ID);
  }
};

// `ItemsData_Trolly`: the read-out on a trolley copy that the later screens write the weight into.
class ItemsData_Trolly : public cp::Script {
 public:
  cp::Obj PriceText;  // a text object
  template <class B>
  static void Bind(B& b) {
    b.field("PriceText", &ItemsData_Trolly::PriceText);
  }
};

class TrolleyScreen : public cp::Script {
 public:
  cp::Obj CurrentDrag_Pivot;  // its local position keeps where the held good started
  int CurrentItemDrag_SortingOrder = 0;
  cp::Obj CharacterObj;            // the customer; its first child has the animator
  cp::Obj SelectedItemsIcons_Obj;  // the list board
  std::vector<cp::Obj> Items_IconPanels, SelectedItems_Icons, SelectedItems_Ticks;
  bool FirstPanel = false, SecondPanel = false, ThirdPanel = false, FourthPanel = false;
  std::vector<cp::Obj> ItemsInTrolly;  // trolley copies (SetItem_ID, ItemsData_Trolly)
  cp::Obj TrollyCollider_Obj, WrongSelection;
  std::string CurrentItemDragged_ID, CurrentItemTrolly_ID;
  cp::Obj HandIndication;
  std::vector<cp::Obj> TrollyTyres, NewParticles;

  virtual const trolley::Member& Row() const = 0;

  // The flag of page `page` (from 1); a fault past the member's pages.
  bool& PageOpen(int page);
  // The trigger's test for a good entering the trolley while page `page` is open.
  void GoodTouchedTrolley(const cp::Obj& good, const std::string& pageTag, int page);

  void StartGameplay();
  void SetActiveItems_FirstPanel() { OpenPage(1); }
  void SetActiveItems_SecondPanel() { OpenPage(2); }
  void SetActiveItems_ThirdPanel() { OpenPage(3); }
  void SetActiveItems_FourthPanel() { OpenPage(4); }
  void ActiveItems_SecondPanel() { StartPageChange(2); }
  void ActiveItems_ThirdPanel() { StartPageChange(3); }
  void ActiveItems_FourthPanel() { StartPageChange(4); }
  void ScaleOfItems_FirstPanel() { ShrinkIcons(1); }
  void ScaleOfItems_SecondPanel() { ShrinkIcons(2); }
  void ScaleOfItems_ThirdPanel() { ShrinkIcons(3); }
  void ScaleOfItems_FourthPanel() { ShrinkIcons(4); }
  void CheckALLItemsDragged_FirstPanel() { CheckPage(1); }
  void CheckALLItemsDragged_SecondPanel() { CheckPage(2); }
  void CheckALLItemsDragged_ThirdPanel() { CheckPage(3); }
  void CheckALLItemsDragged_FourthPanel() { CheckPage(4); }
  void PlayCharcterAnimation_1();
  void PlayCharcterAnimation_2();
  void PlayCharcterAnimation_3();
  void Play_TyresRotation();
  void StopTyres_TyresRotation();
  void ShowWrongSelectionImage();
  void WrongSelection_sound();
  void HideAll_Items();
  void BasketEffect();
  void PlaySoundsRandomly();
  void PlayFinalParticles();
  void PlayMoveSound();
  void MoveSound();
  void PopupFancySound();
  void SetAndCheck_DraggedItem_ID(cp::Obj good);

  template <class B>
  static void Bind(B& b) {
    using T = TrolleyScreen;
    b.field("CurrentDrag_Pivot", &T::CurrentDrag_Pivot);
    b.field("CurrentItemDrag_SortingOrder", &T::CurrentItemDrag_SortingOrder);
    b.field("CharacterObj", &T::CharacterObj).field("SelectedItemsIcons_Obj", &T::SelectedItemsIcons_Obj);
    b.field("Items_IconPanels", &T::Items_IconPanels).field("SelectedItems_Icons", &T::SelectedItems_Icons);
    b.field("SelectedItems_Ticks", &T::SelectedItems_Ticks);
    b.field("FirstPanel", &T::FirstPanel).field("SecondPanel", &T::SecondPanel);
    b.field("ThirdPanel", &T::ThirdPanel).field("FourthPanel", &T::FourthPanel);
    b.field("ItemsInTrolly", &T::ItemsInTrolly).field("TrollyCollider_Obj", &T::TrollyCollider_Obj);
    b.field("WrongSelection", &T::WrongSelection).field("HandIndication", &T::HandIndication);
    b.field("CurrentItemDragged_ID", &T::CurrentItemDragged_ID);
    b.field("CurrentItemTrolly_ID", &T::CurrentItemTrolly_ID);
    b.field("TrollyTyres", &T::TrollyTyres).field("NewParticles", &T::NewParticles);
    b.op("StartGameplay", &T::StartGameplay);
    b.op("SetActiveItems_FirstPanel", &T::SetActiveItems_FirstPanel);
    b.op("SetActiveItems_SecondPanel", &T::SetActiveItems_SecondPanel);
    b.op("SetActiveItems_ThirdPanel", &T::SetActiveItems_ThirdPanel);
    b.op("ActiveItems_SecondPanel", &T::ActiveItems_SecondPanel);
    b.op("ActiveItems_ThirdPanel", &T::ActiveItems_ThirdPanel);
    b.op("ScaleOfItems_FirstPanel", &T::ScaleOfItems_FirstPanel);
    b.op("ScaleOfItems_SecondPanel", &T::ScaleOfItems_SecondPanel);
    b.op("ScaleOfItems_ThirdPanel", &T::ScaleOfItems_ThirdPanel);
    b.op("CheckALLItemsDragged_FirstPanel", &T::CheckALLItemsDragged_FirstPanel);
    b.op("CheckALLItemsDragged_SecondPanel", &T::CheckALLItemsDragged_SecondPanel);
    b.op("CheckALLItemsDragged_ThirdPanel", &T::CheckALLItemsDragged_ThirdPanel);
    b.op("PlayCharcterAnimation_1", &T::PlayCharcterAnimation_1);
    b.op("PlayCharcterAnimation_2", &T::PlayCharcterAnimation_2);
    b.op("PlayCharcterAnimation_3", &T::PlayCharcterAnimation_3);
    b.op("Play_TyresRotation", &T::Play_TyresRotation);
    b.op("StopTyres_TyresRotation", &T::StopTyres_TyresRotation);
    b.op("ShowWrongSelectionImage", &T::ShowWrongSelectionImage);
    b.op("WrongSelection_sound", &T::WrongSelection_sound).op("HideAll_Items", &T::HideAll_Items);
    b.op("BasketEffect", &T::BasketEffect).op("PlaySoundsRandomly", &T::PlaySoundsRandomly);
    b.op("PlayFinalParticles", &T::PlayFinalParticles).op("PlayMoveSound", &T::PlayMoveSound);
    b.op("MoveSound", &T::MoveSound).op("PopupFancySound", &T::PopupFancySound);
  }
  // The operations of a fourth page, for members whose list has one.
  template <class B>
  static void BindFourthPage(B& b) {
    using T = TrolleyScreen;
    b.op("SetActiveItems_FourthPanel", &T::SetActiveItems_FourthPanel);
    b.op("ActiveItems_FourthPanel", &T::ActiveItems_FourthPanel);
    b.op("ScaleOfItems_FourthPanel", &T::ScaleOfItems_FourthPanel);
    b.op("CheckALLItemsDragged_FourthPanel", &T::CheckALLItemsDragged_FourthPanel);
  }

 protected:
  // The Next button: the member's ad gate, then the hand-over to the member's next mode.
  void NextButtonClicked();

 private:
  const trolley::Page& PageRow(int page) const;
  void OpenPage(int page);
  void StartPageChange(int page);
  void ShrinkIcons(int page);
  void CheckPage(int page);
  void Accept(const cp::Obj& good, int page);
  void Refuse(int page);
  void Play(const trolley::Cue& cue);
  cp::Routine MoveSoundLater();
};

// A member's screen class: keeps the most recently created screen of its class in `instance`.
template <class T>
class TrolleyMember : public TrolleyScreen {
 public:
  static inline cp::ClassWide<cp::Ref<T>> instance;
  void OnCreated() override { instance = static_cast<T*>(this); }
};

// The trolley's trigger zone: a good's touch area entering it is tested against the open page.
class TrolleyTrigger : public cp::Script {
 public:
  std::vector<std::string> Panel_ItemNames;  // entry k: the tag of the goods of page k + 1

  void OnTriggerEntered(cp::Obj other) override;
  void SetAndCheck_DraggedItem_ID(cp::Obj good);
  void BasketEffect();  // shakes the trolley body after 0.7 s and vibrates

  template <class B>
  static void Bind(B& b) {
    b.field("Panel_ItemNames", &TrolleyTrigger::Panel_ItemNames);
    b.op("SetAndCheck_DraggedItem_ID", &TrolleyTrigger::SetAndCheck_DraggedItem_ID);
    b.op("BasketEffect", &TrolleyTrigger::BasketEffect);
  }

 protected:
  virtual TrolleyScreen* Screen() const = 0;
};

template <class Screen_>
class TrolleyTriggerOf : public TrolleyTrigger {
 protected:
  TrolleyScreen* Screen() const override { return Screen_::instance.get().Get(); }
};

// A shelf good's drag: no drop test (the trolley's trigger takes it); released, it jumps back.
class TrolleyDrag : public ShopDrag {
 protected:
  void Pressed() override;
  void Released() override;
  virtual TrolleyScreen* Screen() const = 0;

 private:
  bool IsEggBasket() const;
};

template <class Screen_>
class TrolleyDragOf : public TrolleyDrag {
 protected:
  TrolleyScreen* Screen() const override { return Screen_::instance.get().Get(); }
};
