/*
 * Registers the cake kitchen's controller and forwards its scene operations to the shared kitchen
 * helpers. On creation it publishes itself in `instance`, through which the cake helpers find the
 * step roots and particle bursts; the first run then resets the shared drop flags. The tween
 * operations pass the controller's own object along as the receiver of the follow-up call.
 */
#include "kitchens/cake/cake_making.h"

#include "ads/facade/show_ad.h"
#include "kitchens/common/kitchen.h"
#include "kitchens/common/reward_draws.h"
#include "platform/world.h"
#include "shell/flow/loading_bar.h"
#include "shell/sound/sound_bank.h"
#include "shell/state/blackboards.h"

void CakeMaking::OnCreated() {
  // Until this is set, the cake helpers skip task particles and fault when asked for a step root.
  instance = this;
}

void CakeMaking::OnFirstRun() {
  // The blackboard outlives the scene, so a kitchen entered again must not see the last visit's drops.
  GameManager_CakeMaking::ClearItemsDragged(5);
  LogEvent("Cake Making Scene Start");
}

void CakeMaking::StartLoadingScene(const std::string& target) {
  StartLoadingTowards<LoadingScript_IceCreamMaking>(LoadingBarObj, target);
}

cp::Obj CakeMaking::ModeScreen(int i) const {
  // The sign is tested before the conversion to `size_t`, where -1 would turn into a huge index.
  // An entry that exists but is unset faults too, so callers get a set object.
  if (i < 0 || i >= static_cast<int>(Modes.size()) || !Modes[static_cast<size_t>(i)])
    throw cp::ScriptFault("CakeMaking.Modes has no entry " + std::to_string(i));
  return Modes[static_cast<size_t>(i)];
}

void CakeMaking::RotateObject_At_ZAxis(const cp::Obj& MyObject, float rotation_At_ZAxis, float Time,
                                       float DelayTime, cp::Ease easetype,
                                       const std::string& Next_Function_Calling) {
  kitchen::RotateZ(MyObject, rotation_At_ZAxis, Time, DelayTime, easetype, Self(), Next_Function_Calling);
}

void CakeMaking::ScaleObject(const cp::Obj& MyObject, float Scale_At_XAxis, float Scale_At_YAxis, float Time,
                             float DelayTime, cp::Ease easetype, const std::string& Next_Function_Calling) {
  kitchen::ScaleXY(MyObject, Scale_At_XAxis, Scale_At_YAxis, Time, DelayTime, easetype, Self(),
                   Next_Function_Calling);
}

void CakeMaking::PlaySoundRadomly() {
  kitchen::PlayRewardDraw<SoundController>(world().RandomInt(1, 13), DecoreParticles);
}

void CakeMaking::Show_intersitial() {
  showAD::CallInterstitial(world());
}

CP_SCRIPT(CakeMaking);
