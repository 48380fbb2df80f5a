/*
 * Checks goods dragged into a trolley against a paged shopping list. TrolleyTrigger passes an
 * entering object to GoodTouchedTrolley for the page whose flag is up, and the object is either
 * accepted, swapping the shelf good for its trolley copy, or refused. Accepting ends in CheckPage,
 * which lowers the flag once the page's copies are active and starts the next page's tween or the
 * finale. TrolleyDrag works beside this and keeps the place and sorting order to restore in the
 * screen. Page numbers run from 1, the vectors behind them from 0.
 */
#include "shops/common/trolley.h"

#include "platform/object.h"
#include "platform/world.h"
#include "shops/common/shop_kit.h"

using shop::At;

// --- pages ------------------------------------------------------------------------------------

bool& TrolleyScreen::PageOpen(int page) {
  // Called for its range check alone: it throws before a bad page can index the four flags below.
  PageRow(page);
  bool* flags[] = {&FirstPanel, &SecondPanel, &ThirdPanel, &FourthPanel};
  return *flags[page - 1];
}

const trolley::Page& TrolleyScreen::PageRow(int page) const {
  const auto& pages = Row().pages;
  // The fixed limit of 4 matches the number of page flags, so a row with five pages still faults
  // on page 5.
  if (page < 1 || page > static_cast<int>(pages.size()) || page > 4)
    throw cp::ScriptFault(ClassName() + " has no page " + std::to_string(page));
  return pages[static_cast<size_t>(page - 1)];
}

void TrolleyScreen::StartGameplay() {
  OpenPage(1);
}

void TrolleyScreen::OpenPage(int page) {
  PageOpen(page) = true;
  shop::Show(SelectedItemsIcons_Obj);
  // Page 2 hides panel 0 and shows panel 1; page 1 has no earlier panel to hide.
  if (page > 1) shop::Hide(At(Items_IconPanels, page - 2, "Items_IconPanels"));
  shop::Show(At(Items_IconPanels, page - 1, "Items_IconPanels"));
  if (page == 1) {
    if (Row().firstPageSpeaks) {
      shop::ShopSound(1);
      shop::Caption(1);
    }
  } else {
    shop::ShopSound(4);
  }
}

void TrolleyScreen::StartPageChange(int page) {
  // Indexed by the page number itself, so page 2 picks "ActiveItems_SecondPanel"; the first two
  // entries are padding.
  static const char* kTweens[] = {"", "", "ActiveItems_SecondPanel", "ActiveItems_ThirdPanel",
                                  "ActiveItems_FourthPanel"};
  PageRow(page);
  object().RestartTween(kTweens[page]);
}

void TrolleyScreen::ShrinkIcons(int page) {
  const trolley::Page& p = PageRow(page);
  // Both ends are inclusive. With 8 icons, firstIcon 5 and lastIcon -1, icons 5, 6 and 7 shrink.
  int last = p.lastIcon < 0 ? static_cast<int>(SelectedItems_Icons.size()) - 1 : p.lastIcon;
  for (int i = p.firstIcon; i <= last; ++i)
    At(SelectedItems_Icons, i, "SelectedItems_Icons")->RestartTween("ScaleOff_Item");
}

// Completion is read from the copies' active state rather than counted, so the goods may arrive in
// any order. A page with no copies counts as complete at once.
void TrolleyScreen::CheckPage(int page) {
  const trolley::Page& p = PageRow(page);
  for (int copy : p.copies)
    if (!At(ItemsInTrolly, copy, "ItemsInTrolly")->IsActiveInScene()) return;
  // Lowered before the page change starts, so a good that enters during the tween finds no open
  // page and is neither accepted nor refused.
  PageOpen(page) = false;
  ShrinkIcons(page);
  const trolley::Member& m = Row();
  if (page < static_cast<int>(m.pages.size())) {
    // This only starts the tween; the next page's flag stays down until OpenPage runs for it.
    StartPageChange(page + 1);
    shop::ShopSound(4);
    PlayCharcterAnimation_2();
    shop::PlayParticles(At(NewParticles, 2, "NewParticles"));
    shop::Bank(SoundList::VoiceSounds, At(m.pageDoneVoices, page - 1, "the member's page voices"));
    return;
  }
  if (m.lastPageFinalParticles) PlayFinalParticles();
  PlayCharcterAnimation_2();
  shop::PlayParticles(At(NewParticles, 2, "NewParticles"));
  for (const trolley::Cue& cue : m.lastPageCues) Play(cue);
  SelectedItemsIcons_Obj->RestartTween("ScaleOff_IconsPanel");
  CharacterObj->RestartTween("MoveCharacterOutside");
}

// --- goods at the trolley -----------------------------------------------------------------------

void TrolleyScreen::GoodTouchedTrolley(const cp::Obj& good, const std::string& pageTag, int page) {
  if (page == 1) shop::Hide(HandIndication);
  if (good->Tag() == pageTag)
    Accept(good, page);
  else
    Refuse(page);
}

void TrolleyScreen::Accept(const cp::Obj& good, int page) {
  // Must come before CheckPage, which looks at the active copies: the other way round, the page's
  // last good would not complete it.
  SetAndCheck_DraggedItem_ID(good);
  if (page == 1) {
    Log(" CharacterShopping.instance.CurrentItemDragged_ID :" + CurrentItemDragged_ID);
    Log(" CharacterShopping.instance.CurrentItemTrolly_ID :" + CurrentItemTrolly_ID);
    Log("Item is in First Panel");
  }
  CheckPage(page);
  shop::PlayParticles(At(NewParticles, 0, "NewParticles"));
  shop::Bank(SoundList::ParticlesSounds, 1);
}

void TrolleyScreen::Refuse(int page) {
  ShowWrongSelectionImage();
  // With three pages, a refusal on page 1 or 2 plays the animation regardless, and on page 3 only
  // if the row asks for it.
  bool last = page == static_cast<int>(Row().pages.size());
  if (!last || Row().lastPageRefusalAnimates) PlayCharcterAnimation_3();
  shop::Bank(SoundList::OtherzSounds, 39);
  Log("Item is in not in Panel");
}

// Scans the whole list without stopping, so every copy with the good's id is shown. If none
// matches, the good stays visible and CurrentItemTrolly_ID keeps its previous value.
void TrolleyScreen::SetAndCheck_DraggedItem_ID(cp::Obj good) {
  CurrentItemDragged_ID = good->NeedScript<SetItem_ID>().Item_ID;
  for (const cp::Obj& copy : ItemsInTrolly) {
    if (copy->NeedScript<SetItem_ID>().Item_ID != CurrentItemDragged_ID) continue;
    CurrentItemTrolly_ID = CurrentItemDragged_ID;
    shop::Show(copy);
    MoveSound();
    shop::Hide(good);
  }
}

// --- feedback -----------------------------------------------------------------------------------

void TrolleyScreen::PlayCharcterAnimation_1() {
  shop::PlayCharacterState(CharacterObj, "CaharcterAnimation");
}
void TrolleyScreen::PlayCharcterAnimation_2() {
  shop::PlayCharacterState(CharacterObj, "CaharcterAnimation2");
}
void TrolleyScreen::PlayCharcterAnimation_3() {
  shop::PlayCharacterState(CharacterObj, "CaharcterAnimation3");
}

void TrolleyScreen::Play_TyresRotation() {
  for (int i = 0; i < 2; ++i) At(TrollyTyres, i, "TrollyTyres")->RestartTween("RotateTyre");
}
void TrolleyScreen::StopTyres_TyresRotation() {
  for (int i = 0; i < 2; ++i) At(TrollyTyres, i, "TrollyTyres")->PauseTween("RotateTyre");
}

void TrolleyScreen::ShowWrongSelectionImage() {
  shop::Show(WrongSelection);
  WrongSelection->RestartTween("ShowWrongSelectionImage");
}
void TrolleyScreen::WrongSelection_sound() {
  shop::ShopSound(5);
}
// Hides the icons of the list; the copies in ItemsInTrolly are left alone.
void TrolleyScreen::HideAll_Items() {
  for (const cp::Obj& icon : SelectedItems_Icons) shop::Hide(icon);
}

void TrolleyScreen::BasketEffect() {
  shop::ShakeZ(TrollyCollider_Obj, 15, 0.3f, 0);
  shop::Vibrate(*this);
  PlaySoundsRandomly();
  shop::PlayParticles(At(NewParticles, 0, "NewParticles"));
}
void TrolleyScreen::PlaySoundsRandomly() {
  shop::PlaySoundsRandomly(*this);
}
void TrolleyScreen::PlayFinalParticles() {
  shop::PlayParticles(At(NewParticles, 2, "NewParticles"));
  shop::Bank(SoundList::TaskSounds, 0);
  shop::Bank(SoundList::VoiceSounds, 17);
}
void TrolleyScreen::PlayMoveSound() {
  StartRoutine(MoveSoundLater());
}
cp::Routine TrolleyScreen::MoveSoundLater() {
  co_await cp::WaitSeconds{0.5f};
  MoveSound();
}
void TrolleyScreen::MoveSound() {
  shop::Bank(SoundList::OtherzSounds, 36);
}
void TrolleyScreen::PopupFancySound() {
  shop::Bank(SoundList::OtherzSounds, 28);
}

void TrolleyScreen::Play(const trolley::Cue& cue) {
  if (cue.shop)
    shop::ShopSound(cue.index);
  else
    shop::Bank(cue.list, cue.index);
}

void TrolleyScreen::NextButtonClicked() {
  const trolley::Member& m = Row();
  shop::NextGate(*this, m.nextEvent);
  // Looked up at the click, after the gate has run, so a shop without a controller faults only at
  // this point.
  ShopManager* manager = m.shop();
  if (!manager) throw cp::ScriptFault(ClassName() + ": the shop has no controller");
  manager->HandOver(Self(), m.nextMode);
}

// --- the trolley's trigger and the shelf goods' drag ------------------------------------------------

void TrolleyTrigger::OnTriggerEntered(cp::Obj other) {
  TrolleyScreen* screen = Screen();
  if (!screen || !other) return;
  int pages = static_cast<int>(screen->Row().pages.size());
  // There is no break, so getting a single verdict per entry relies on at most one page flag being
  // up.
  for (int page = 1; page <= pages; ++page)
    if (screen->PageOpen(page))
      screen->GoodTouchedTrolley(other, At(Panel_ItemNames, page - 1, "Panel_ItemNames"), page);
}

// Swaps the good for its copy without the tag test or CheckPage, so a last copy shown this way
// does not close the page.
void TrolleyTrigger::SetAndCheck_DraggedItem_ID(cp::Obj good) {
  if (TrolleyScreen* screen = Screen()) screen->SetAndCheck_DraggedItem_ID(good);
}

void TrolleyTrigger::BasketEffect() {
  // Shakes the parent of the trigger's object, and unlike the screen's BasketEffect plays no sound
  // or particles.
  shop::ShakeZ(object().Parent(), 15, 0.3f, 0.7f);
  shop::Vibrate(*this);
}

bool TrolleyDrag::IsEggBasket() const {
  const std::string& n = object().Name();
  return n == "EggsBasket1" || n == "EggsBasket2" || n == "EggsBasket3" || n == "EggsBasket4";
}

void TrolleyDrag::Pressed() {
  TrolleyScreen* screen = Screen();
  if (!screen) return;
  cp::Obj self = Self();
  // Saved before the order is raised to 200, or Released would restore 200. The screen has one
  // slot for this, so it serves one drag at a time.
  screen->CurrentItemDrag_SortingOrder = shop::Order(self);
  screen->CurrentDrag_Pivot->SetLocalPosition(object().LocalPosition());
  shop::SetOrder(self, 200);
  if (IsEggBasket()) {
    // The basket's children have orders of their own; 190 and 191 keep the same step between them
    // as 4 and 5 do at rest.
    shop::SetChildOrder(self, 0, 190);
    for (int i = 1; i <= 3; ++i) shop::SetChildOrder(self, i, 191);
  }
  shop::Bank(SoundList::Buttons, 0);
}

void TrolleyDrag::Released() {
  TrolleyScreen* screen = Screen();
  if (!screen) return;
  cp::Obj self = Self();
  // Runs for accepted and refused goods alike, since nothing here asks for the verdict.
  object().SetLocalPosition(screen->CurrentDrag_Pivot->LocalPosition());
  shop::SetOrder(self, screen->CurrentItemDrag_SortingOrder);
  if (IsEggBasket()) {
    // These are fixed values, not saved ones: a basket whose children rest at other orders would
    // come back changed.
    shop::SetChildOrder(self, 0, 4);
    for (int i = 1; i <= 3; ++i) shop::SetChildOrder(self, i, 5);
  }
  shop::Hide(screen->WrongSelection);
  shop::Bank(SoundList::OtherzSounds, 38);
}

CP_SCRIPT(SetItem_ID);
CP_SCRIPT(ItemsData_Trolly);
