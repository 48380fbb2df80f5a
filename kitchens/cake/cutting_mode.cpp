/*
 * Runs the cutting step: it paints the whole cake and its two halves for the stored shape and
 * fruit, then lets the dropped knife play the cutting state for that shape. Small operations move
 * the cake and the halves by restarting named tweens, and the end of the knife animation reveals
 * Next. The whole cake and the knife state come from one table row per shape, so both must stay in
 * the circular, heart, star order.
 */
#include "kitchens/cake/cutting_mode.h"

#include "ads/facade/show_ad.h"
#include "kitchens/cake/cake_kit.h"
#include "kitchens/cake/drag_members.h"
#include "kitchens/common/kitchen.h"
#include "platform/object.h"
#include "shell/state/blackboards.h"

using kitchen::At;

namespace {

// What each shape puts in place: where the whole cake stands and the knife's cutting state.
constexpr cake::ShapeStage kCutShapes[] = {
    {{-0.2f, -0.4f, 0}, "KinfrCutingAnim_BakedCake"},
    {{0.07f, -0.57f, 0}, "KinfrCutingAnim_HeartBakedCake"},
    {{0.3f, 0, 0}, "KinfrCutingAnim_StarBakedCake"},
};

}  // namespace

void CuttingMode_CakeMaking::OnFirstRun() {
  // The flag lives on the blackboard and the cream step uses it too, so it is cleared before the
  // knife can be dragged.
  GameManager_CakeMaking::Item_1_Dragged = false;
  int shape = cake::StoredShape(*this);
  int fruit = cake::FruitIndex();
  const auto* full =
      cake::ByShape(shape, RoundBakedCakeFull_Sprites, HeartBakedCakeFull_Sprites, StarBakedCakeFull_Sprites);
  const auto* half1 =
      cake::ByShape(shape, RoundBakedCake_1_Sprites, HeartBakedCake_1_Sprites, StarBakedCake_1_Sprites);
  const auto* half2 =
      cake::ByShape(shape, RoundBakedCake_2_Sprites, HeartBakedCake_2_Sprites, StarBakedCake_2_Sprites);
  // All three lists are picked by the same shape, so they are either all present or all null. With
  // shape 1 (heart) and fruit index 2, entry 2 of each heart list is painted and the cake stands
  // at (0.07, -0.57).
  if (full && half1 && half2) {
    const cp::Obj& whole = At(Cake_Objs, 1, "Cake_Objs");
    whole->SetLocalPosition(kCutShapes[shape].cakePos);
    kitchen::SetSprite(whole, At(*full, fruit, "BakedCakeFull_Sprites"));
    kitchen::SetSprite(At(Cake_Objs, 2, "Cake_Objs"), At(*half1, fruit, "BakedCake_1_Sprites"));
    kitchen::SetSprite(At(Cake_Objs, 3, "Cake_Objs"), At(*half2, fruit, "BakedCake_2_Sprites"));
  }
  cake::PaintTray(*this, Tray_Objs, TraySprites);
}

void CuttingMode_CakeMaking::Item_1_Dragged() {
  const cp::Obj& knife = At(Knife_Objs, 0, "Knife_Objs");
  // The knife was let go wherever the player dropped it, so it is set to one fixed starting point
  // before the cut plays. The point is the same for every shape; only the state differs.
  knife->SetLocalPosition({3.2f, 0.5f, 0});
  int shape = cake::StoredShape(*this);
  if (shape >= 0 && shape < 3) kitchen::PlayState(knife, kCutShapes[shape].state);
  kitchen::Hide(At(Items_Indications, 0, "Items_Indications"));
  kitchen::Hide(At(Items_Indications, 1, "Items_Indications"));
  cake::PlayTaskParticles(5);
  cake::PlaySound(SoundList::ParticlesSounds, 7);
}

// Lowering and raising both act on entry 0, while the halves are entries 2 and 3 and have tweens
// of their own.
void CuttingMode_CakeMaking::AnimateBakedCake_Down() {
  At(Cake_Objs, 0, "Cake_Objs")->RestartTween("AnimateBakedCake_Down");
}

void CuttingMode_CakeMaking::AnimateBakedCake_UP() {
  At(Cake_Objs, 0, "Cake_Objs")->RestartTween("AnimateBakedCake_UP");
}

// Movement and turn are two separate tweens on the same half, started together; both names have to
// exist on entry 2, as their counterparts do on entry 3.
void CuttingMode_CakeMaking::Animate_BakedCake_1() {
  const cp::Obj& piece = At(Cake_Objs, 2, "Cake_Objs");
  piece->RestartTween("Move_BakedCake_1");
  piece->RestartTween("Rotate_BakedCake_1");
}

void CuttingMode_CakeMaking::Animate_BakedCake_2() {
  const cp::Obj& piece = At(Cake_Objs, 3, "Cake_Objs");
  piece->RestartTween("Move_BakedCake_2");
  piece->RestartTween("Rotate_BakedCake_2");
}

void CuttingMode_CakeMaking::KnifeAnimationCompleted() {
  // The cut is over, so the animator is switched off and no longer drives the knife.
  kitchen::EnableAnimator(At(Knife_Objs, 0, "Knife_Objs"), false);
  kitchen::Show(NextButton);
}

void CuttingMode_CakeMaking::NextButtonClicked() {
  showAD::CallInterstitial(world(), "CakeCuttingModeEnded");
  // Blocks further taps while the button moves out, so the hand-over runs once.
  kitchen::SetTouch(NextButton, false);
  NextButton->PlayTween("MoveOut_NextButton");
  // The next step is shown directly, without the loading bar the cream step uses, and before this
  // one is hidden, so one of the two is on screen throughout.
  kitchen::Show(NextMode);
  object().SetActive(false);
}

CP_SCRIPT(CuttingMode_CakeMaking);
CP_SCRIPT(CakeCuttingMode_DragScript);
