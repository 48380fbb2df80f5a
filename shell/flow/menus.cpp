/*
 * Leads from the main menu into the chosen mode by way of a loading bar. The mode handlers differ
 * only in the small record they pass to one shared routine, which logs, asks for an ad and then
 * aims the bar at the scene.
 */
#include "shell/flow/menus.h"

#include "ads/facade/ads_handler.h"
#include "ads/facade/show_ad.h"
#include "platform/object.h"
#include "platform/world.h"
#include "shell/flow/loading_bar.h"
#include "shell/flow/scene_names.h"

void MainMenu::PlayButtonClicked() {
  Loading_Obj->SetActive(true);
}

// What tells the five mode buttons apart.
struct ModeSelection::ModeButton {
  const char* debugLine;  // nullptr: none
  const char* event;
  const char* scene;
};

void ModeSelection::OnFirstRun() {
  LogEvent("Mode_Selection_Started");
  HideBigBanner();
}

void ModeSelection::CakeMaking_ButtonClicked() {
  SelectMode({nullptr, "CakeMaking_ModeSelected", scenes::CakeMakingMode});
}
void ModeSelection::IceCreamMaking_ButtonClicked() {
  SelectMode({"IceCream_ButtonClicked", "IceCream_ModeSelected", scenes::IceCreamMaking});
}
void ModeSelection::BurgerMaking_ButtonClicked() {
  SelectMode({"BurgerMaking_ButtonClicked", "BurgerMaking_ModeSelected", scenes::BurgerMaking});
}
void ModeSelection::Shopping_ButtonClicked() {
  SelectMode({"Shopping_ButtonClicked", "Shopping_ModeSelected", scenes::PanCakeShopping});
}
void ModeSelection::Pizza_ButtonClicked() {
  SelectMode({"Pizza_ButtonClicked", "Pizza_ModeSelected", scenes::PizzaMakingMode});
}

void ModeSelection::SelectMode(const ModeButton& button) {
  if (button.debugLine) Log(button.debugLine);
  LogEvent(button.event);
  showAD::CallInterstitial(world());
  LoadingObj->SetActive(true);
  auto& bar = LoadingObj->NeedScript<LoadingScript_CakeMaker>();
  bar.Active_NextObject = {};
  // A full bar tests this name first: when it is not empty the bar loads that scene, otherwise it
  // would show its next object.
  bar.LoadNextScene = button.scene;
}

void ModeSelection::HideBigBanner() {
  // The handler is looked up afresh for each call, so the second does not rely on a pointer taken
  // before the first ran.
  if (AdsHandler* h = AdsHandler::Find(world())) h->Show_SmallBanner2();
  if (AdsHandler* h = AdsHandler::Find(world())) h->HideMediumBannerEvent();
}

CP_SCRIPT(MainMenu);
CP_SCRIPT(ModeSelection);
