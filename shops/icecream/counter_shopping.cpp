/*
 * Runs the two drag games of the fruit counter and the steps between them. The drag scripts and
 * the dustbin trigger find the running screen through its class-wide instance and do nothing when
 * there is none. A rotten fruit goes from the trigger to RottenItems_InDustbin and is counted in
 * AllItemsSelected. A fresh fruit is tested while it moves, sets its flag in GameManager and ends
 * in CheckAll_FreshFruits_Dragged. Both drag scripts keep the start position in the screen's
 * single CurrentDrag_Pivot, so the code counts on one fruit being held at a time.
 */
#include "shops/icecream/counter_shopping.h"

#include "platform/animation.h"
#include "platform/components.h"
#include "platform/object.h"
#include "platform/world.h"
#include "shell/sound/sound_bank.h"
#include "shell/state/blackboards.h"
#include "shell/visual/visual_helpers.h"
#include "shops/common/shop_kit.h"
#include "shops/icecream/icecream_shopping_manager.h"

using shop::At;

namespace {

// Fruits 11 and 12 (entries 10 and 11) share the pair's two outlines.
constexpr int kPairFirst = 10, kPairSecond = 11;
// Flags run from 1 to 14 while the lists run from entry 0 to 13, so fruit n is entry n - 1.
constexpr int kFreshFruits = 14;

IceCreamShopping* Screen() {
  return IceCreamShopping::instance.get().Get();
}

}  // namespace

// --- the screen ---------------------------------------------------------------------------------

void IceCreamShopping::OnFirstRun() {
  // The count and the flags are class-wide and outlive a screen object, so a second visit would
  // start with the old progress if they were not cleared here.
  RottemItems_Count = 0;
  GameManager::Item_11And12_Dragged = false;
  GameManager::Item_6_7_8_Dragged = false;
  GameManager::ClearItemsDragged(kFreshFruits);
  SetActiveFalse_CircleIndications();
}

void IceCreamShopping::SetActiveTrue_CircleIndications() {
  for (const cp::Obj& ring : CircleIndication_RottenFruits) shop::Show(ring);
}

void IceCreamShopping::SetActiveFalse_CircleIndications() {
  for (const cp::Obj& ring : CircleIndication_RottenFruits) shop::Hide(ring);
}

// The fruit is parented first because the position and scale that follow are local to the bin. The
// log line shows the count before this fruit, so the first one thrown logs 0.
void IceCreamShopping::RottenItems_InDustbin(cp::Obj fruit) {
  Log("RottemItems_Count :" + std::to_string(RottemItems_Count.get()));
  fruit->SetParent(DustbinObj, false);
  fruit->SetLocalPosition({0, 2.5f, 0});
  fruit->SetLocalScale({0.8f, 0.8f, 0});
  shop::SetOrder(fruit, 90);
  if (auto* drag = fruit->FindScript<IceCreamShoppingDrag>()) {
    drag->Thrown();
    shop::RemoveDragAndTouch(*drag);
  }
  fruit->Remove<cp::TouchArea>();
  if (auto* spin = fruit->FindScript<Rotation>()) fruit->RemoveScript(spin);
  // Old motion has to end before the two drop tweens start: killing the fruit's tweens any later
  // would stop those as well.
  world().tweens().KillAllOf(fruit->Id());
  fruit->RestartTween("Rotate_RottenItem");
  fruit->RestartTween("Move_RottenItem");
  AllItemsSelected();
  shop::Show(RottenItem_ParticlesAnim);
  shop::PlayState(RottenItem_ParticlesAnim, "DustParticlesAnim");
  PlayMoveSound();
  StopParticles();
}

// The number of rings is the target. With 5 rings, calls 1 to 4 return early and the fifth sends
// the bin away. The test is for equality, so a further call would not start the exit again, and
// with no rings it never starts, since the first call already makes the count 1.
void IceCreamShopping::AllItemsSelected() {
  RottemItems_Count = RottemItems_Count + 1;
  if (RottemItems_Count != static_cast<int>(CircleIndication_RottenFruits.size())) return;
  DustbinObj->Need<cp::Animator>().SetEnabled(false);
  DustbinObj->RestartTween("MoveOutside_Dustbin");
  shop::ShopSound(17);
}

// Brings in the basket but not the fruits: those appear through ActiveTrue_FreshFruits, a separate
// operation.
void IceCreamShopping::NextButtonClicked_RottenFruits() {
  shop::NextGate(*this, "IceCream_RottenFruits_NextButtonClicked");
  shop::Hide(At(NextButtons, 0, "NextButtons"));
  shop::Show(FruitBasket_Obj);
}

void IceCreamShopping::ActiveTrue_FreshFruits() {
  for (const cp::Obj& o : FreshFruits) shop::Show(o);
  shop::ShopSound(0);
  shop::Caption(0);
}

// The outline itself becomes the fruit in the basket: a full white tint shows its sprite in its
// own colours, and the callers hide the dragged object.
void IceCreamShopping::OutlineFilled(const cp::Obj& outline) {
  outline->Need<cp::SpriteRenderer>().color = cp::Color{1, 1, 1, 1};
  outline->RestartTween("Animate_NewFruit");
}

// The caller must have set flag `k` already, because the check at the end reads it. `k` counts
// from 1, so fruit 3 uses entry 2 of the three lists.
void IceCreamShopping::FreshFruitPlaced(int k) {
  OutlineFilled(At(DragItem_TargetOjects, k - 1, "DragItem_TargetOjects"));
  shop::Hide(At(DragItems, k - 1, "DragItems"));
  shop::Hide(At(CircleIndication_FreshFruits, k - 1, "CircleIndication_FreshFruits"));
  CheckAll_FreshFruits_Dragged();
  if (SoundController* bank = SoundController::Instance()) bank->PlaySoundRadomly();
}

void IceCreamShopping::Item_11And12_Dragged(cp::Obj fruit, cp::Obj outline) {
  if (auto* drag = fruit->FindScript<IceCreamShoppingDrag_2>()) {
    drag->Placed();
    shop::RemoveDragAndTouch(*drag);
  }
  OutlineFilled(outline);
  shop::Hide(fruit);
  // The ring follows the outline that was filled, not the fruit: fruit 11 dropped on
  // "Fruit11_Image8" hides the ring at entry 11.
  if (outline->Name() == "Fruit11_Image7")
    shop::Hide(At(CircleIndication_FreshFruits, kPairFirst, "CircleIndication_FreshFruits"));
  if (outline->Name() == "Fruit11_Image8")
    shop::Hide(At(CircleIndication_FreshFruits, kPairSecond, "CircleIndication_FreshFruits"));
  CheckAll_FreshFruits_Dragged();
  if (SoundController* bank = SoundController::Instance()) bank->PlaySoundRadomly();
}

// Runs after each placed fruit and gives up at the first unset flag, so the fruits may come in any
// order and the last one triggers the exit.
void IceCreamShopping::CheckAll_FreshFruits_Dragged() {
  for (int n = 1; n <= kFreshFruits; ++n)
    if (!GameManager::ItemDragged(n)) return;
  GameManager::Item_11And12_Dragged = true;
  FruitBasket_Obj->RestartTween("MoveOutside_FruitBasket");
  shop::Bank(SoundList::OtherzSounds, 33);
  shop::ShopSound(3);
  shop::Caption(3);
}

void IceCreamShopping::NextButtonClicked_IceCreamShopping() {
  shop::NextGate(*this, "IceCreamFreshFruits_NextButtonClicked");
  IceCreamShoppingManager* manager = IceCreamShoppingManager::instance.get().Get();
  // The drags quietly ignore a missing screen, but without a manager there is nobody to hand over
  // to, so this raises a fault.
  if (!manager) throw cp::ScriptFault("IceCreamShopping: the shop has no controller");
  manager->HandOver(Self(), 1);
}

void IceCreamShopping::PlayMoveSound() {
  StartRoutine(MoveSoundLater());
}

void IceCreamShopping::StopParticles() {
  StartRoutine(DustClears());
}

void IceCreamShopping::MoveSound() {
  shop::Bank(SoundList::OtherzSounds, 36);
}

cp::Routine IceCreamShopping::MoveSoundLater() {
  co_await cp::WaitSeconds{0.5f};
  MoveSound();
}

cp::Routine IceCreamShopping::DustClears() {
  co_await cp::WaitSeconds{0.36f};
  shop::Hide(RottenItem_ParticlesAnim);
}

// --- rotten fruits and the dustbin --------------------------------------------------------------

void IceCreamShoppingDrag::Pressed() {
  IceCreamShopping* screen = Screen();
  if (!screen) return;
  if (CircleIndication) shop::Hide(CircleIndication);
  cp::Obj self = Self();
  // The old order must be saved before 200 replaces it, since Released puts it back.
  screen->CurrentItemDrag_SoringOrder = shop::Order(self);
  shop::SetOrder(self, 200);
  screen->CurrentDrag_Pivot->SetLocalPosition(object().LocalPosition());
  shop::Bank(SoundList::Buttons, 0);
}

void IceCreamShoppingDrag::Released() {
  IceCreamShopping* screen = Screen();
  if (!screen) return;
  if (CircleIndication) shop::Show(CircleIndication);
  object().SetLocalPosition(screen->CurrentDrag_Pivot->LocalPosition());
  shop::SetOrder(Self(), screen->CurrentItemDrag_SoringOrder);
  shop::Bank(SoundList::OtherzSounds, 38);
}

void IceCreamShopping_CollisionScript::OnTriggerEntered(cp::Obj other) {
  IceCreamShopping* screen = Screen();
  if (!screen || !other || !other->FindScript<IceCreamShoppingDrag>()) return;
  // The trigger zone is a child of the bin, so the parent is what shakes.
  if (cp::Obj bin = object().Parent()) shop::ShakeZ(bin, 15, 0.3f, 0.5f);
  shop::Vibrate(*this);
  shop::Hide(screen->HandIndication);
  screen->RottenItems_InDustbin(other);
  shop::Bank(SoundList::OtherzSounds, 13);
}

// --- fresh fruits and the basket ----------------------------------------------------------------

void IceCreamShoppingDrag_2::Pressed() {
  IceCreamShopping* screen = Screen();
  if (!screen) return;
  shop::SetOrder(Self(), 100);
  screen->CurrentDrag_Pivot->SetLocalPosition(object().LocalPosition());
  shop::Bank(SoundList::Buttons, 0);
}

// Placing happens during the drag, not on release. TryOwnOutline skips the pair's entries, so
// fruits 11 and 12 fall through to TryPairOutline.
void IceCreamShoppingDrag_2::Dragged(cp::Vec3 at) {
  IceCreamShopping* screen = Screen();
  if (!screen) return;
  shop::Hide(screen->HandIndication2);
  if (TryOwnOutline(*screen, at)) return;
  TryPairOutline(*screen, at);
}

bool IceCreamShoppingDrag_2::TryOwnOutline(IceCreamShopping& screen, cp::Vec3 at) {
  const std::string& name = object().Name();
  for (int k = 0; k < kFreshFruits; ++k) {
    if (k == kPairFirst || k == kPairSecond) continue;
    if (name != At(screen.DragItems_Name, k, "DragItems_Name") || GameManager::ItemDragged(k + 1)) continue;
    if (!shop::StrictlyInside(At(screen.DragItem_TargetOjects, k, "DragItem_TargetOjects"), at)) continue;
    // The flag comes before FreshFruitPlaced, or the last fruit would not complete the set. Once
    // the drag is removed, the code uses just the screen and `k`, not this script.
    GameManager::ItemDragged(k + 1) = true;
    MarkTaken();
    shop::RemoveDragAndTouch(*this);
    screen.FreshFruitPlaced(k + 1);
    return true;
  }
  return false;
}

// The flags belong to the outlines: if fruit 12 lands on the first one, Item_11_Dragged is set and
// fruit 11 must go to the second.
bool IceCreamShoppingDrag_2::TryPairOutline(IceCreamShopping& screen, cp::Vec3 at) {
  if (GameManager::Item_11And12_Dragged) return false;
  const std::string& name = object().Name();
  if (name != At(screen.DragItems_Name, kPairFirst, "DragItems_Name") &&
      name != At(screen.DragItems_Name, kPairSecond, "DragItems_Name"))
    return false;
  const cp::Obj& first = At(screen.DragItem_TargetOjects, kPairFirst, "DragItem_TargetOjects");
  const cp::Obj& second = At(screen.DragItem_TargetOjects, kPairSecond, "DragItem_TargetOjects");
  // Over the first outline once it is filled the fruit is simply not taken; it does not go on to
  // the second outline, whose box may overlap the first.
  if (shop::StrictlyInside(first, at)) {
    if (GameManager::Item_11_Dragged) return false;
    GameManager::Item_11_Dragged = true;
    screen.Item_11And12_Dragged(Self(), first);
    return true;
  }
  if (shop::StrictlyInside(second, at) && !GameManager::Item_12_Dragged) {
    GameManager::Item_12_Dragged = true;
    screen.Item_11And12_Dragged(Self(), second);
    return true;
  }
  return false;
}

void IceCreamShoppingDrag_2::Released() {
  IceCreamShopping* screen = Screen();
  if (!screen) return;
  object().SetLocalPosition(screen->CurrentDrag_Pivot->LocalPosition());
  // Fresh fruits go back to a fixed order of 75, so Pressed does not save the old one.
  shop::SetOrder(Self(), 75);
  shop::Bank(SoundList::OtherzSounds, 38);
}

CP_SCRIPT(IceCreamShopping);
CP_SCRIPT(IceCreamShoppingDrag);
CP_SCRIPT(IceCreamShoppingDrag_2);
CP_SCRIPT(IceCreamShopping_CollisionScript);
