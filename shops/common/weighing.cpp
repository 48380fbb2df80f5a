/*
 * Takes one good at a time through weighing, from the shelf to the trolley. WeighDrag hands the
 * good to Item_Dragged, ScoreCounter counts up to its weight and calls Calculate_ItemWeight, and
 * the keypad tap and label follow; AddDragAgain_CurrentDragItem then makes it draggable again
 * until the trolley's trigger calls SetCurrentItem_inTrolly. Several of these steps have no caller
 * here and are reached through the operations bound by name in the header. The steps share
 * CurrentDrag_Item, the good being handled, and GameManager::ItemsWeightCalculated, which is true
 * from the moment the good may be carried until the trolley takes it.
 */
#include "shops/common/weighing.h"

#include "platform/object.h"
#include "platform/world.h"
#include "shell/state/blackboards.h"
#include "shops/common/shop_kit.h"
#include "shops/common/trolley.h"

using shop::At;

// --- per-good and keypad scripts ------------------------------------------------------------------

void RecieptButton_Script::OnActivated() {
  // Item_ButtonIconClicked undoes these three steps: it disables the button, pauses its tween and
  // hides the hint.
  shop::SetButtonEnabled(ReciptButton_Obj, true);
  ReciptButton_Obj->RestartTween("ColorAnimation");
  shop::Show(HandIndication);
}

void ItemsPriceList::OnActivated() {
  // Button_ItemNumber counts from 1, so button 3 shows PriceList[2].
  shop::SetText(Perkg_Text, std::to_string(At(PriceList, Button_ItemNumber - 1, "PriceList")));
}

// --- the screen -------------------------------------------------------------------------------------

WeighingScreen* WeighingScreen::Live(const std::string& member) {
  auto& live = live_.get();
  // Uses find because operator[] would add an empty entry for an unknown name.
  auto it = live.find(member);
  return it == live.end() ? nullptr : it->second.Get();
}

void WeighingScreen::OnCreated() {
  // Keyed by class name, so a newer screen of the same class replaces the older one.
  live_.get()[ClassName()] = this;
}

void WeighingScreen::OnFirstRun() {
  // These values belong to GameManager, not to the screen, so flags left from an earlier weighing
  // would otherwise make WeighDrag pass over goods.
  GameManager::CurrentItemWeight = 0;
  GameManager::ClearItemsDragged(16);
  GameManager::ItemsWeightCalculated = false;
}

bool WeighingScreen::ScaleTaken() const {
  // The reference alone is not enough: SetCurrentItem_inTrolly hides the good but leaves
  // CurrentDrag_Item pointing at it.
  return CurrentDrag_Item && CurrentDrag_Item->IsActiveInScene();
}

RecieptButton_Script& WeighingScreen::Receipt() const {
  if (!CurrentDrag_Item) throw cp::ScriptFault("no good lies on the scale");
  return CurrentDrag_Item->NeedScript<RecieptButton_Script>();
}

void WeighingScreen::Item_Dragged(cp::Obj good) {
  // WeighDrag::Dragged has already removed the drag script, so the orders saved in its Pressed are
  // restored here.
  shop::SetOrder(good, CurrentItemDrag_SoringOrder);
  shop::SetChildOrder(good, 0, CurrentItemDragChild_SoringOrder);
  good->RestartTween("Move_Item");
  CurrentDrag_Item = good;
  shop::Hide(At(HandIndications, 2, "HandIndications"));
}

namespace {

ScoreCounter& Counter(const std::vector<cp::Obj>& machine) {
  return At(machine, 2, "WeightMachine_Objects")->NeedScript<ScoreCounter>();
}

}  // namespace

void WeighingScreen::Enable_ScoreScript() {
  // CurrentDrag_Item must be set by now, because ScoreCounter::OnActivated takes its target weight
  // from it.
  Counter(WeightMachine_Objects).SetEnabled(true);
}

void WeighingScreen::Disable_ScoreScript() {
  Counter(WeightMachine_Objects).SetEnabled(false);
}

void WeighingScreen::Calculate_ItemWeight(int weight) {
  const weighing::Member& m = Row();
  if (m.recordsWeights) {
    ShopManager* manager = m.shop();
    if (!manager) throw cp::ScriptFault(ClassName() + ": the shop has no controller");
    // Appends one entry per finished count, in the order the goods are weighed.
    manager->Items_TotalWeight.push_back(weight);
  }
  // Disabling runs OnDeactivated, which stops the count and zeroes its fields; `weight` is a copy
  // and GameManager::CurrentItemWeight is untouched, so the steps below still have the value.
  Disable_ScoreScript();
  RecieptButton_Script& receipt = Receipt();
  receipt.SetEnabled(true);
  // The text comes from GameManager, not from `weight`, so a caller must set CurrentItemWeight
  // first, as ScoreCounter::Count does.
  const std::string text = std::to_string(static_cast<int>(GameManager::CurrentItemWeight));
  shop::SetText(At(WeightMachine_Objects, 5, "WeightMachine_Objects"), text);
  shop::SetText(receipt.PriceText, text);
  // The trolley copy gets its text now, although SetCurrentItem_inTrolly shows it later.
  shop::SetText(receipt.ItemInTrolly->NeedScript<ItemsData_Trolly>().PriceText, text);
}

void WeighingScreen::DisableAll_IconzButtons_WeightMachine() {
  for (const cp::Obj& button : IconzButtons_WeightMachine) {
    shop::SetButtonEnabled(button, false);
    button->PauseTween("ColorAnimation");
    // The pause can leave the sprite part-way through its colour change, so white is written after
    // it.
    button->Need<cp::SpriteRenderer>().color = cp::Color{1, 1, 1, 1};
  }
}

// ItemNumber counts from 1 and picks the particles alone: button 3 plays
// WeightButton_Particles[2]. The good itself comes from CurrentDrag_Item.
void WeighingScreen::Item_ButtonIconClicked(int ItemNumber) {
  DisableAll_IconzButtons_WeightMachine();
  if (CurrentDrag_Item) shop::Hide(Receipt().HandIndication);
  shop::Show(At(WeightMachine_Objects, 4, "WeightMachine_Objects"));
  shop::PlayParticles(At(WeightButton_Particles, ItemNumber - 1, "WeightButton_Particles"));
}

void WeighingScreen::Set_WeightTagText() {
  // Changes the sorting order, not the text; WeightTag_AnimationCompleted sets it to 21 when the
  // label is done.
  At(WeightMachine_Objects, 5, "WeightMachine_Objects")->Need<cp::SortingGroup>().order = 102;
}

void WeighingScreen::WeightTag_AnimationCompleted() {
  shop::Hide(At(WeightMachine_Objects, 4, "WeightMachine_Objects"));
  // The guard is needed because Receipt throws when no good has been taken.
  if (CurrentDrag_Item) shop::Show(Receipt().BarCode);
  At(WeightMachine_Objects, 5, "WeightMachine_Objects")->Need<cp::SortingGroup>().order = 21;
  At(Sounds, 1, "Sounds")->Need<cp::AudioSource>().Play();
}

void WeighingScreen::AddDragAgain_CurrentDragItem() {
  if (!CurrentDrag_Item) return;
  AddCarryDrag(*CurrentDrag_Item);
  // Set here and not when the count ends, so the trolley's trigger ignores the good until its
  // carry drag has been added.
  GameManager::ItemsWeightCalculated = true;
  shop::Show(At(HandIndications, 0, "HandIndications"));
}

void WeighingScreen::SetCurrentItem_inTrolly() {
  // Only a weighed good goes into the trolley; before that the trigger has nothing to send.
  if (!CurrentDrag_Item || !GameManager::ItemsWeightCalculated) return;
  shop::Show(Receipt().ItemInTrolly);
  // Hiding the good is what frees the scale, since ScaleTaken tests whether it is active.
  shop::Hide(CurrentDrag_Item);
  // Resetting the counter does not touch its text, so the last weight stays on the display until
  // this line.
  shop::SetText(At(WeightMachine_Objects, 2, "WeightMachine_Objects"), "0");
  // A second trigger entry for the same good now stops at the guard above.
  GameManager::ItemsWeightCalculated = false;
  shop::Hide(At(HandIndications, 0, "HandIndications"));
  shop::Hide(At(HandIndications, 1, "HandIndications"));
}

void WeighingScreen::Enable_WeightTagObject() {
  shop::Show(At(WeightMachine_Objects, 4, "WeightMachine_Objects"));
}
void WeighingScreen::Disable_WeightTagObject() {
  shop::Hide(At(WeightMachine_Objects, 4, "WeightMachine_Objects"));
}
void WeighingScreen::PopupFancySound() {
  shop::Bank(SoundList::OtherzSounds, 28);
}
void WeighingScreen::BasketEffect() {
  shop::ShakeZ(TrollyCollider_Obj, 15, 0.3f, 0);
  shop::Vibrate(*this);
  PlaySoundsRandomly();
  shop::PlayParticles(At(NewParticles, 0, "NewParticles"));
}
void WeighingScreen::PlayCharcterAnimation_2() {
  shop::PlayCharacterState(CharacterObj, "CaharcterAnimation2");
}
void WeighingScreen::PlaySoundsRandomly() {
  // The draw is handed to the callback, and a draw of 5 or less also plays the character's second
  // animation.
  shop::PlaySoundsRandomly(*this, [this](int draw) {
    if (draw <= 5) PlayCharcterAnimation_2();
  });
}
void WeighingScreen::WrongSelection_sound() {
  shop::ShopSound(5);
}
void WeighingScreen::PlayFinalParticles() {
  shop::PlayParticles(At(NewParticles, 2, "NewParticles"));
  shop::Bank(SoundList::VoiceSounds, 19);
  if (Row().finalPlaysTaskSound) shop::Bank(SoundList::TaskSounds, 0);
}
void WeighingScreen::PlayTagSound_PanCake() {
  At(Sounds, 0, "Sounds")->Need<cp::AudioSource>().Play();
}

void WeighingScreen::ShowNextMode() {
  ShopManager* manager = Row().shop();
  if (!manager) throw cp::ScriptFault(ClassName() + ": the shop has no controller");
  manager->HandOver(Self(), Row().nextMode);
}

void WeighingScreen::SkipButtonClicked() {
  // The gate gets the operation by name, so this string must match the one in
  // WeighingScreen::Bind.
  shop::SkipGate(*this, Row().skipEvent, "ShowNextMode");
}

void WeighingScreen::NextButtonClicked() {
  shop::NextGate(*this, Row().nextEvent);
  ShowNextMode();
}

// --- the display ------------------------------------------------------------------------------------

void ScoreCounter::OnActivated() {
  // The routine may start before the target is set because it waits before first reading
  // SetWeight. With no good on the scale, SetWeight stays false and the routine merely advances i.
  StartRoutine(Count());
  WeighingScreen* screen = Screen();
  if (!screen || !screen->CurrentDrag_Item) return;
  Target = screen->CurrentDrag_Item->NeedScript<RecieptButton_Script>().CurrentItem_Wieght;
  SetWeight = true;
}

void ScoreCounter::OnDeactivated() {
  StopAllRoutines();
  i = 0;
  Target = 0;
  price = 0;
  SetWeight = false;
}

void ScoreCounter::SetFlourWeight() {
  StartRoutine(Count());
}

cp::Routine ScoreCounter::Count() {
  for (;;) {
    co_await cp::WaitSeconds{0.002f};
    if (SetWeight) {
      price = i;
      SoundController* bank = SoundController::Instance();
      // The loop comes round many times a second, so the sound is started again only once it has
      // finished.
      if (bank && !bank->Source({SoundList::OtherzSounds, 14}).IsPlaying())
        bank->Source({SoundList::OtherzSounds, 14}).Play();
      shop::SetText(Weight_Text, std::to_string(price));
      // A target of 3 shows 0, 1, 2, 3 and ends on the fourth pass; a target of 0 or less ends on
      // the first pass with 0.
      if (i >= Target) {
        GameManager::CurrentItemWeight = price;
        shop::Bank(SoundList::OtherzSounds, 2);
        SetWeight = false;
        // This call disables the script and resets i to 0. Going on to the ++i below would leave
        // it at 1 for the next good.
        if (WeighingScreen* screen = Screen()) screen->Calculate_ItemWeight(price);
        co_return;  // the count is over; disabling the display has reset it for the next good
      }
    }
    ++i;
    co_await cp::WaitSeconds{0.02f};
  }
}

// --- drags and the trolley ------------------------------------------------------------------------------

void WeighDrag::Pressed() {
  WeighingScreen* s = Screen();
  if (!s) return;
  cp::Obj self = Self();
  // Both orders must be read before they are raised, as PutBack and Item_Dragged restore the saved
  // values.
  s->CurrentItemDrag_SoringOrder = shop::Order(self);
  shop::SetOrder(self, 202);
  s->CurrentDrag_Pivot->SetLocalPosition(object().LocalPosition());
  shop::Hide(At(s->HandIndications, 2, "HandIndications"));
  s->CurrentItemDragChild_SoringOrder = shop::ChildOrder(self, 0);
  shop::SetChildOrder(self, 0, 200);
  if (GameManager::ItemsWeightCalculated) {
    shop::Hide(At(s->HandIndications, 0, "HandIndications"));
    shop::Show(At(s->HandIndications, 1, "HandIndications"));
    s->CurrentDrag_Pivot->SetLocalPosition(
        {s->DraggedItemPosition_WeightMachine.x, s->DraggedItemPosition_WeightMachine.y, 0});
  }
  shop::Bank(SoundList::Buttons, 0);
}

void WeighDrag::Dragged(cp::Vec3 at) {
  WeighingScreen* s = Screen();
  if (!s || s->ScaleTaken()) return;
  if (!shop::StrictlyInside(At(s->DragItem_TargetOjects, 0, "DragItem_TargetOjects"), at)) return;
  // Takes the smaller count so neither the row nor the name list is overrun: 6 goods with 4 names
  // checks 4.
  int goods = std::min<int>(s->Row().goods, static_cast<int>(s->DragItems_Name.size()));
  for (int k = 0; k < goods; ++k) {
    // Name k goes with flag k + 1. If a name is listed at 0 and 2, the first such good sets flag 1
    // and the second skips that entry and sets flag 3.
    if (object().Name() != s->DragItems_Name[static_cast<size_t>(k)] || GameManager::ItemDragged(k + 1))
      continue;
    GameManager::ItemDragged(k + 1) = true;
    MarkTaken();
    object().RemoveScript(this);
    s->Item_Dragged(Self());
    return;
  }
}

// A released item goes back to `pivot` with the sorting orders it had before the drag; once the
// weights are known, the hand hint points at the scale again.
static void PutBack(WeighingScreen& s, const cp::Obj& item, const cp::Obj& pivot) {
  item->SetLocalPosition(pivot->LocalPosition());
  shop::SetOrder(item, s.CurrentItemDrag_SoringOrder);
  shop::SetChildOrder(item, 0, s.CurrentItemDragChild_SoringOrder);
  if (GameManager::ItemsWeightCalculated) {
    shop::Show(At(s.HandIndications, 0, "HandIndications"));
    shop::Hide(At(s.HandIndications, 1, "HandIndications"));
  }
  shop::Bank(SoundList::OtherzSounds, 38);
}

void WeighDrag::Released() {
  if (WeighingScreen* s = Screen()) PutBack(*s, Self(), s->CurrentDrag_Pivot);
}

void CarryDrag::Pressed() {
  WeighingScreen* s = Screen();
  if (!s) return;
  cp::Obj self = Self();
  s->CurrentItemDrag_SoringOrder = shop::Order(self);
  shop::SetOrder(self, 202);
  // A pivot of its own keeps the carried good's start point from being overwritten when WeighDrag
  // stores one.
  s->CurrentDrag_Pivot2->SetLocalPosition(object().LocalPosition());
  s->CurrentItemDragChild_SoringOrder = shop::ChildOrder(self, 0);
  shop::SetChildOrder(self, 0, 200);
  shop::Bank(SoundList::Buttons, 0);
  if (GameManager::ItemsWeightCalculated) {
    shop::Hide(At(s->HandIndications, 0, "HandIndications"));
    shop::Show(At(s->HandIndications, 1, "HandIndications"));
  }
}

void CarryDrag::Released() {
  // If the trolley has already taken the good, ItemsWeightCalculated is false and PutBack leaves
  // both hints hidden.
  if (WeighingScreen* s = Screen()) PutBack(*s, Self(), s->CurrentDrag_Pivot2);
}

void WeighTrolleyTrigger::OnTriggerEntered(cp::Obj) {
  // The entering object is not examined; the good that moves is CurrentDrag_Item.
  if (WeighingScreen* s = Screen()) s->SetCurrentItem_inTrolly();
}

CP_SCRIPT(RecieptButton_Script);
CP_SCRIPT(ItemsPriceList);
