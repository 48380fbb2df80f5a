// The loading-bar family: a filled image that grows by `speed` per second from the moment its
// object becomes active (0.1 by default, so 10 seconds), then loads `LoadNextScene` or, when no
// scene is named, shows `Active_NextObject` in its own place. The five named scripts share this
// one body and differ only where the table says:
//   Splash, LoadingScript_CakeMaker, LoadingScript_IceCreamMaking, LoadingScript_PizzaMakingMode:
//     request the scene load once (`oneTime`);
//   LoadingScript: requests it on every frame the bar is full, until the new scene replaces it.
#pragma once

#include <string>

#include "platform/object.h"
#include "platform/script.h"

class LoadingBar : public cp::Script {
 public:
  cp::Obj imageComp;          // object with the filled image that is the bar
  float speed = 0.1f;         // fill added per second
  std::string LoadNextScene;  // scene to load when full; empty: show Active_NextObject
  cp::Obj Active_NextObject;  // shown when the bar is full and no scene is named
  bool oneTime = false;       // the scene load has been requested
  cp::Obj rectComponent;      // declared, not used
  bool isSceneload = false;   // declared, not used
  int num = 0;                // declared, not used

  void OnActivated() override;  // the bar starts empty
  void OnFrame() override;      // fills, then hands over

  template <class B>
  static void Bind(B& b) {
    BindCommon(b);
    b.field("oneTime", &LoadingBar::oneTime);
  }

 protected:
  explicit LoadingBar(bool guardsLoad = true) : guardsLoad_(guardsLoad) {}
  template <class B>
  static void BindCommon(B& b) {
    b.field("imageComp", &LoadingBar::imageComp).field("speed", &LoadingBar::speed);
    b.field("LoadNextScene", &LoadingBar::LoadNextScene)
        .field("Active_NextObject", &LoadingBar::Active_NextObject);
    b.field("rectComponent", &LoadingBar::rectComponent).field("isSceneload", &LoadingBar::isSceneload);
    b.field("num", &LoadingBar::num);
  }

 private:
  void BarFull();
  bool guardsLoad_;
};

// The first scene's bar.
class Splash : public LoadingBar {
 public:
  void Coin() {}  // does nothing
  template <class B>
  static void Bind(B& b) {
    LoadingBar::Bind(b);
    b.op("Coin", &Splash::Coin);
  }
};
// The mode selection screen's bar.
class LoadingScript_CakeMaker : public LoadingBar {};
// The ice cream and cake kitchens' bar.
class LoadingScript_IceCreamMaking : public LoadingBar {};
// The pizza kitchen's bar.
class LoadingScript_PizzaMakingMode : public LoadingBar {};
// The shop scenes' bar: no `oneTime` guard.
class LoadingScript : public LoadingBar {
 public:
  LoadingScript() : LoadingBar(false) {}
  template <class B>
  static void Bind(B& b) {
    BindCommon(b);
  }
};

// Shows a loading object and points its bar (script `Bar`) at scene `target` instead of a next
// object: how a scene is left through its own loading bar.
template <class Bar>
void StartLoadingTowards(const cp::Obj& loading, const std::string& target) {
  loading->SetActive(true);
  Bar& bar = loading->NeedScript<Bar>();
  bar.Active_NextObject = {};
  bar.LoadNextScene = target;
}
