/*
 * Sets up and runs the cream-spreading step. `OnFirstRun` reads the stored shape and cream colour
 * and uses them as indexes into parallel tables of positions and sprites. After the drop, the
 * knife's animation sets the pace: its clip events call `ColorOff_ToppingAnimations` and
 * `PlayFinalParticles` on the live instance, and the latter shows Next. Next then loads the
 * decoration step and switches this one off.
 */
#include "kitchens/cake/topping_mode.h"

#include "ads/facade/show_ad.h"
#include "kitchens/cake/cake_kit.h"
#include "kitchens/cake/drag_members.h"
#include "kitchens/common/kitchen.h"
#include "platform/object.h"
#include "shell/state/blackboards.h"

using kitchen::At;

namespace {

// Where the cake, the layer above it and the finished cake stand for each shape.
struct ToppingPlacement {
  cp::Vec3 cake, layer, topping;
};
// Indexed by the shape counted from 0, in the order round, heart, star. The `sprites` table in
// `OnFirstRun` must keep the same order, or a cake would stand at another shape's position.
constexpr ToppingPlacement kToppingPlacements[] = {
    {{-0.2f, -0.2f, 0}, {0, 0.4f, 0}, {0.07f, 0.36f, 0}},
    {{-0.03f, -0.35f, 0}, {0, 0.03f, 0}, {0, 0.1f, 0}},
    {{0.07f, 0.2f, 0}, {0, 0.45f, 0}, {0.07f, 0.4f, 0}},
};

// What one shape paints from: its cake, its creamed cake and its frames per cream colour.
struct ShapeSprites {
  // These are references and pointers to the step's own vectors, so building the table copies no
  // sprite list; an entry must not outlive the step.
  const std::vector<cp::SpriteId>& cake;
  const std::vector<cp::SpriteId>& creamed;
  const std::vector<cp::SpriteId>* frames[4];
};

}  // namespace

void ToppingMode_CakeMaking::OnFirstRun() {
  GameManager_CakeMaking::Item_1_Dragged = false;
  int shape = cake::StoredShape(*this);
  int c = cake::StoredCream(*this);
  const ShapeSprites sprites[] = {
      {RoundBakedCakeFull_Sprites,
       RoundToppingCake_Sprites,
       {&RoundCakeTopping_Color1Sprites, &RoundCakeTopping_Color2Sprites, &RoundCakeTopping_Color3Sprites,
        &RoundCakeTopping_Color4Sprites}},
      {HeartBakedCakeFull_Sprites,
       HeartToppingCake_Sprites,
       {&HeartCakeTopping_Color1Sprites, &HeartCakeTopping_Color2Sprites, &HeartCakeTopping_Color3Sprites,
        &HeartCakeTopping_Color4Sprites}},
      {StarBakedCakeFull_Sprites,
       StarToppingCake_Sprites,
       {&StarCakeTopping_Color1Sprites, &StarCakeTopping_Color2Sprites, &StarCakeTopping_Color3Sprites,
        &StarCakeTopping_Color4Sprites}},
  };
  // Both tables have three rows, so any other shape skips the placing and painting of the cake. As
  // an example, shape 1 with cream 2 puts the heart cake at (-0.03, -0.35) and takes its frames
  // from `HeartCakeTopping_Color3Sprites`.
  if (shape >= 0 && shape < 3) {
    const ToppingPlacement& p = kToppingPlacements[shape];
    const ShapeSprites& s = sprites[shape];
    const cp::Obj& cakeObj = At(BakedCakeObjects, 1, "BakedCakeObjects");
    cakeObj->SetLocalPosition(p.cake);
    At(BakedCakeObjects, 2, "BakedCakeObjects")->SetLocalPosition(p.layer);
    ToppingCake->SetLocalPosition(p.topping);
    kitchen::SetSprite(cakeObj, At(s.cake, cake::FruitIndex(), "BakedCakeFull_Sprites"));
    kitchen::SetSprite(ToppingCake, At(s.creamed, c, "ToppingCake_Sprites"));
    if (c >= 0 && c < 4) {
      const std::vector<cp::SpriteId>& frames = *s.frames[c];
      // The sprite list sets the count: sprite i goes to frame object i, so
      // `CakeTopping_Animations` needs at least as many entries as the list. Objects beyond that
      // are neither shown nor repainted here.
      for (size_t i = 0; i < frames.size(); ++i) {
        const cp::Obj& frame = At(CakeTopping_Animations, static_cast<int>(i), "CakeTopping_Animations");
        kitchen::Show(frame);
        kitchen::SetSprite(frame, frames[i]);
      }
    }
  }
  // The knife's cream depends on the colour alone, so it is painted outside the shape check, with
  // its own range check for the four colours.
  if (c >= 0 && c < 4)
    kitchen::SetSprite(Cream_PalletKnife, At(CreamPalletKnife_Sprites, c, "CreamPalletKnife_Sprites"));
  cake::PaintTray(*this, Tray_Objs, TraySprites);
}

void ToppingMode_CakeMaking::Item_1_Dragged() {
  kitchen::Hide(At(Items_Indications, 0, "Items_Indications"));
  kitchen::Hide(At(Items_Indications, 1, "Items_Indications"));
  const cp::Obj& knife = At(DragItems, 0, "DragItems");
  knife->SetLocalPosition({-2.5f, 3, 0});
  // From here the knife's clip drives the step, while the finished cake fades in through its own
  // named tween.
  kitchen::EnableAnimator(knife, true);
  ToppingCake->RestartTween("ColorOn_ToppingCake");
  cake::PlaySound(SoundList::OtherzSounds, 24);
}

void ToppingMode_CakeMaking::ColorOff_ToppingAnimations() {
  // Goes over all the frame objects, not just those painted in `OnFirstRun`, so each needs a tween
  // of this name.
  for (const cp::Obj& frame : CakeTopping_Animations) frame->RestartTween("ColorOff_ToppingAnimations");
}

void ToppingMode_CakeMaking::PlayFinalParticles() {
  cake::PlaySound(SoundList::ParticlesSounds, 0);
  cake::PlaySound(SoundList::VoiceSounds, 18);
  kitchen::PlayParticles(At(TaskParticles, 0, "TaskParticles"));
  kitchen::PlayParticles(At(TaskParticles, 1, "TaskParticles"));
  kitchen::Show(NextButton);
}

void ToppingMode_CakeMaking::NextButtonClicked() {
  showAD::CallInterstitial(world(), "CakeToppingModeEnded");
  kitchen::Hide(NextButton);
  cake::LoadInto(LoadingObj, CakeDecoration);
  object().SetActive(false);
}

CP_SCRIPT(ToppingMode_CakeMaking);
CP_SCRIPT(CakeToppingMode_DragScript);
