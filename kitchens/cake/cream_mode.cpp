/*
 * Runs the cream step from painting to hand-over, and paints the cream animation it starts. The
 * first run places the cake, bag and tray; the drop swaps the bag for the animation of the stored
 * shape; the end of that animation reveals Next, which closes the step and starts the loading bar.
 * `CreamAnimationsScript` borrows the bag pictures from the live step, so the step must exist
 * before the animation first runs.
 */
#include "kitchens/cake/cream_mode.h"

#include <algorithm>

#include "ads/facade/show_ad.h"
#include "kitchens/cake/cake_kit.h"
#include "kitchens/cake/drag_members.h"
#include "kitchens/common/kitchen.h"
#include "platform/object.h"
#include "shell/state/blackboards.h"

using kitchen::At;

namespace {

// Where the cake stands for each shape, and the state its cream animation plays.
constexpr cake::ShapeStage kCreamShapes[] = {
    {{0.3f, -0.4f, 0}, "CreamAnimation"},
    {{0.3f, -0.6f, 0}, "CreamAnimation_Heart"},
    {{0.3f, 0, 0}, "CreamAnimation_Star"},
};

}  // namespace

void CreamMode_CakeMaking::OnFirstRun() {
  // The cutting step resets this same blackboard flag, so it is shared between steps; a value left
  // from an earlier drop must not count for the bag.
  GameManager_CakeMaking::Item_1_Dragged = false;
  int shape = cake::StoredShape(*this);
  if (const auto* full = cake::ByShape(shape, RoundBakedCakeFull_Sprites, HeartBakedCakeFull_Sprites,
                                       StarBakedCakeFull_Sprites)) {
    const cp::Obj& cakeObj = At(Cake_Objs, 0, "Cake_Objs");
    // Indexing the table is in range here because `ByShape` returns a list only for shapes 0 to 2.
    cakeObj->SetLocalPosition(kCreamShapes[shape].cakePos);
    kitchen::SetSprite(cakeObj, At(*full, cake::FruitIndex(), "BakedCakeFull_Sprites"));
  }
  cake::SetPicture(At(Cream_Objs, 0, "Cream_Objs"),
                   At(CreamCone_Sprites, cake::StoredCream(*this), "CreamCone_Sprites"));
  cake::PaintTray(*this, Tray_Objs, TraySprites);
}

void CreamMode_CakeMaking::Item_1_Dragged() {
  kitchen::Hide(At(DragItems, 0, "DragItems"));
  kitchen::Show(At(Canvas_CreamAnim_Objs, 0, "Canvas_CreamAnim_Objs"));
  int shape = cake::StoredShape(*this);
  if (shape >= 0 && shape < 3) {
    // Entry 0 is the layer itself, hence the offset: shape 2 (star) shows entry 3 and plays
    // "CreamAnimation_Star".
    const cp::Obj& anim = At(Canvas_CreamAnim_Objs, 1 + shape, "Canvas_CreamAnim_Objs");
    kitchen::Show(anim);
    kitchen::PlayState(anim, kCreamShapes[shape].state);
  }
  kitchen::Hide(At(Items_Indications, 0, "Items_Indications"));
  kitchen::Hide(At(Items_Indications, 1, "Items_Indications"));
  cake::PlayTaskParticles(5);
  cake::PlaySound(SoundList::ParticlesSounds, 7);
}

// Next appears only here, not at the drop, so the player cannot move on while the cream is still
// being piped.
void CreamMode_CakeMaking::CreamAnimationCompleted_CakeCreamMode() {
  kitchen::Show(NextButton);
  cake::PlaySound(SoundList::VoiceSounds, 6);
  cake::PlaySound(SoundList::ParticlesSounds, 2);
  cake::PlayTaskParticles(5);
}

void CreamMode_CakeMaking::NextButtonClicked() {
  showAD::CallInterstitial(world(), "CakeCreamModeEnded ");
  kitchen::Hide(At(Canvas_CreamAnim_Objs, 0, "Canvas_CreamAnim_Objs"));
  // Touch goes off before the button slides out, so a second tap cannot repeat the hand-over.
  kitchen::SetTouch(NextButton, false);
  NextButton->PlayTween("MoveOut_NextButton");
  object().SetActive(false);
  cake::LoadInto(LoadingObj, NextMode);
}

void CreamAnimationsScript::OnFirstRun() {
  const CreamMode_CakeMaking* step = CreamMode_CakeMaking::instance.get().Get();
  if (!step) throw cp::ScriptFault("no CreamMode_CakeMaking in the scene");
  int c = cake::StoredCream(*this);
  cake::SetPicture(Canvas_CreamCone, At(step->CreamCone_Sprites, c, "CreamCone_Sprites"));
  const std::vector<cp::SpriteId>* frames[] = {&ToppingCake_Color1Sprites, &ToppingCake_Color2Sprites,
                                               &ToppingCake_Color3Sprites, &ToppingCake_Color4Sprites};
  // There are four colour lists, so any other colour leaves the frames as they were. The bag is
  // painted before this test, from its own list.
  if (c < 0 || c > 3) return;
  const std::vector<cp::SpriteId>& f = *frames[c];
  // The sprite list sets the count: with 6 sprites, frames 0 to 5 are painted.
  // `CakeTopping_Animations` needs at least that many entries, and further ones keep their
  // picture.
  for (size_t i = 0; i < f.size(); ++i)
    cake::SetPicture(At(CakeTopping_Animations, static_cast<int>(i), "CakeTopping_Animations"), f[i]);
}

CP_SCRIPT(CreamMode_CakeMaking);
CP_SCRIPT(CreamAnimationsScript);
CP_SCRIPT(CakeCreamMode_DragScript);
