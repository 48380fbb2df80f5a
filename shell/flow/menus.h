// The main menu and the mode selection screen. The menu's play button shows its loading object,
// whose bar loads the scene set on it. Each of the five mode buttons writes its debug line, logs
// its event, asks the showAD singleton for an interstitial (when it exists) and starts the
// selection screen's loading bar towards its kitchen or shop.
#pragma once

#include "platform/script.h"

class MainMenu : public cp::Script {
 public:
  cp::Obj Loading_Obj;      // object holding a loading bar
  cp::Obj AdCallingFunObj;  // not used

  void PlayButtonClicked();      // shows Loading_Obj
  void ShowInterstitialAds() {}  // does nothing

  template <class B>
  static void Bind(B& b) {
    b.field("Loading_Obj", &MainMenu::Loading_Obj).field("AdCallingFunObj", &MainMenu::AdCallingFunObj);
    b.op("PlayButtonClicked", &MainMenu::PlayButtonClicked);
    b.op("ShowInterstitialAds", &MainMenu::ShowInterstitialAds);
  }
};

class ModeSelection : public cp::Script {
 public:
  cp::Obj LoadingObj;  // object holding a LoadingScript_CakeMaker

  void OnFirstRun() override;  // logs "Mode_Selection_Started", then HideBigBanner
  void CakeMaking_ButtonClicked();
  void IceCreamMaking_ButtonClicked();
  void BurgerMaking_ButtonClicked();
  void Shopping_ButtonClicked();
  void Pizza_ButtonClicked();
  // Shows the second small banner and hides the medium banner (when an AdsHandler is present).
  void HideBigBanner();

  template <class B>
  static void Bind(B& b) {
    using T = ModeSelection;
    b.field("LoadingObj", &T::LoadingObj);
    b.op("CakeMaking_ButtonClicked", &T::CakeMaking_ButtonClicked);
    b.op("IceCreamMaking_ButtonClicked", &T::IceCreamMaking_ButtonClicked);
    b.op("BurgerMaking_ButtonClicked", &T::BurgerMaking_ButtonClicked);
    b.op("Shopping_ButtonClicked", &T::Shopping_ButtonClicked);
    b.op("Pizza_ButtonClicked", &T::Pizza_ButtonClicked);
    b.op("HideBigBanner", &T::HideBigBanner);
  }

 private:
  struct ModeButton;
  void SelectMode(const ModeButton& button);
};
