/*
 * Runs the pouring step as a chain in which each link starts the next by name. `OnFirstRun` resets
 * the shared shape and drag state and paints the scene; the drop then starts a tilt tween, whose
 * completion starts the pour. The end of the pouring clip comes back through
 * `MixingAnimCompleted_ShapeMode`, which turns the bowl upright, and that tween's completion shows
 * Next. The names passed as strings must match the operations registered in `Bind`, or the chain
 * stops.
 */
#include "kitchens/cake/shapes_mode.h"

#include "ads/facade/show_ad.h"
#include "kitchens/cake/cake_kit.h"
#include "kitchens/cake/cake_making.h"
#include "kitchens/cake/drag_members.h"
#include "kitchens/common/kitchen.h"
#include "platform/object.h"
#include "platform/settings.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"

using kitchen::At;

namespace {

// The batter object of the class-wide shape (1 to 3) in `ShapeBowl_Objects`.
int BatterEntry() {
  // Entries 0 and 1 hold the tin and its rim, so shape 1 gives entry 2 and shape 3 gives entry 4.
  // The shape is read when the pour starts, because the selection screen can change it after
  // `OnFirstRun` has set it to 1.
  return 1 + CakeMaking::CurrentShapeSelected_IceCream;
}

}  // namespace

void ShapesMode_CakeMaking::OnFirstRun() {
  CakeMaking::CurrentShapeSelected_IceCream = 1;
  settings().SetInt(keys::CurrentShapeSelected_IceCream, 0);
  // This flag is class-wide and the topping step resets it too, so it is cleared before this
  // step's own drag begins.
  GameManager_CakeMaking::Item_1_Dragged = false;
  int fruit = cake::FruitIndex();
  kitchen::SetSprite(At(MainBowl_Objects, 1, "MainBowl_Objects"),
                     At(Fruits_MixingAnims, fruit, "Fruits_MixingAnims"));
  kitchen::Tint(At(MainBowl_Objects, 5, "MainBowl_Objects"),
                At(MixtureAnim_Colors, fruit, "MixtureAnim_Colors"));
  // The class-wide shape counts from 1 but the sprite lists count from 0: the 1 set above becomes
  // index 0 here, and its batter is painted on entry 2 + 0 = 2, the same entry `BatterEntry` gives
  // for shape 1.
  int shape = CakeMaking::CurrentShapeSelected_IceCream - 1;
  kitchen::SetSprite(At(ShapeBowl_Objects, 0, "ShapeBowl_Objects"), At(BowlShapes, shape, "BowlShapes"));
  kitchen::SetSprite(At(ShapeBowl_Objects, 1, "ShapeBowl_Objects"),
                     At(BowlShapes_Fronts, shape, "BowlShapes_Fronts"));
  // A null result means there is no batter list for the shape, and the batter object then keeps
  // its sprite.
  if (const auto* batter =
          cake::ByShape(shape, RoundShapes_Mixtures, HeartShapes_Mixtures, StarShapes_Mixtures))
    kitchen::SetSprite(At(ShapeBowl_Objects, 2 + shape, "ShapeBowl_Objects"),
                       At(*batter, fruit, "Shapes_Mixtures"));
}

void ShapesMode_CakeMaking::Item_1_Dragged() {
  kitchen::Hide(At(ItemsFaded_Indications, 0, "ItemsFaded_Indications"));
  MainBowl->SetLocalPosition({1.7f, 1.45f, 0});
  cake::PlaySound(SoundList::OtherzSounds, 23);
  cake::PlaySound(SoundList::Buttons, 17);
  // Tilt and shrink run side by side, each 0.2 s long after a 0.5 s delay. Only the tilt carries a
  // completion name, so the pour starts once, about 0.7 s after the drop.
  RotateObject_At_ZAxis(MainBowl, -40, 0.2f, 0.5f, cp::Ease::OutBack, "PlayAnimations_Item1");
  ScaleObject(MainBowl, 0.6f, 0.6f, 0.2f, 0.5f, cp::Ease::OutBack, "");
  cake::PlayTaskParticles(5);
}

void ShapesMode_CakeMaking::PlayAnimations_Item1() {
  At(ShapeBowl_Objects, BatterEntry(), "ShapeBowl_Objects")->RestartTween("Scale_ShapeInBowl");
  kitchen::EnableAnimator(MainBowl, true);
  kitchen::SetOrder(At(ShapeBowl_Objects, 1, "ShapeBowl_Objects"), 68);
  cake::PlaySound(SoundList::OtherzSounds, 33);
  kitchen::PlayParticles(At(MainBowl_Objects, 4, "MainBowl_Objects"));
  kitchen::Show(At(MainBowl_Objects, 5, "MainBowl_Objects"));
  cake::PlaySound(SoundList::GameSounds, 0);
}

void ShapesMode_CakeMaking::MixingAnimCompleted_ShapeMode() {
  // The animator is stopped before the tween starts, so the pouring clip is not running on the
  // bowl while it turns back to 0 degrees.
  kitchen::EnableAnimator(MainBowl, false);
  RotateObject_At_ZAxis(MainBowl, 0, 0.5f, 0.2f, cp::Ease::InBack, "MoveOutsideScreen_Item1");
}

void ShapesMode_CakeMaking::MoveOutsideScreen_Item1() {
  cake::PlaySound(SoundList::OtherzSounds, 35);
  cake::PlayTaskParticles(6);
  kitchen::Show(NextButton);
}

void ShapesMode_CakeMaking::NextButtonClicked() {
  showAD::CallInterstitial(world(), "ShapeModeEnded_CakeMaking");
  kitchen::Hide(NextButton);
  object().SetActive(false);
  cake::LoadInto(LoadingObj, cake::Mode(5));
}

void ShapesMode_CakeMaking::RotateObject_At_ZAxis(const cp::Obj& MyObject, float rotation_At_ZAxis,
                                                  float Time, float DelayTime, cp::Ease easetype,
                                                  const std::string& Next_Function_Calling) {
  kitchen::RotateZ(MyObject, rotation_At_ZAxis, Time, DelayTime, easetype, Self(), Next_Function_Calling);
}

void ShapesMode_CakeMaking::ScaleObject(const cp::Obj& MyObject, float Scale_At_XAxis, float Scale_At_YAxis,
                                        float Time, float DelayTime, cp::Ease easetype,
                                        const std::string& Next_Function_Calling) {
  kitchen::ScaleXY(MyObject, Scale_At_XAxis, Scale_At_YAxis, Time, DelayTime, easetype, Self(),
                   Next_Function_Calling);
}

CP_SCRIPT(ShapesMode_CakeMaking);
CP_SCRIPT(ShapeMode_Drag_CakeMaking);
