// Tool selection screens: a row of three icons (four for the cake cream) of which icon 1 is always
// free and the others are covered by reward icons until a rewarded ad has paid out, which unlocks
// the icon for good in the stored settings. Choosing an icon highlights it, writes the choice to
// the member's class-wide field and to a stored key, plays a burst and a sound, and shows Next.
// Next reports the step, asks for an interstitial and hands over. Two layouts share the one body:
// the icon row (cake, burger, pizza) and the preview (ice cream), where a large picture of the tool
// follows the choice. Each screen is a thin named class, declared in its kitchen's folder as
// `class X : public SelectionMember<X>` with a `static const selection::Member kRow`: what tells the
// screens apart (keys, choice field, events, stored form, hand-over, extras). Icons are made
// touchable by enabling their button or touch area, whichever the object has; pictures go to its
// image or sprite.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"
#include "shell/state/keys.h"

namespace cp {
class World;
}

namespace selection {

enum class Layout { Row, Preview };
enum class HandOver {
  NextMode,    // shows `NextMode`
  LoadingBar,  // shows `LoadingObj`, whose bar then shows the scene controller's mode screen `mode`
  Chain,       // nothing: the kitchen's chain moves on by itself
  Custom       // calls the row's `handOverTo`
};
enum class Highlight { Buttons, ShapeAnimator };
enum class Repaint { None, Stove, Patty, Knife };  // tool pictures repainted from the stored choice

// A list of tool pictures a preview screen paints from, found in the loaded scene.
using PictureList = const std::vector<cp::SpriteId>& (*)(const cp::World&);

inline constexpr const char* kAdEvent = "interstitial_Ad_is_Called";

struct Member {
  const keys::ToolScreenKeys* keys;  // its reward icons' keys and where the choice is stored
  Layout layout = Layout::Row;
  bool buttonsUi = false;  // user-interface buttons: Next leaves its button visible
  int icons = 3;
  cp::ClassWide<int>* choice = nullptr;  // receives the icon number
  bool storesNumber = false;             // stores the icon number rather than its index
  const char* event = nullptr;
  const char* adEvent = kAdEvent;  // logged after `event` when an interstitial is asked for
  HandOver handOver = HandOver::NextMode;
  int mode = 0;                              // `LoadingBar`: the mode screen shown after the bar
  void (*handOverTo)(cp::World&) = nullptr;  // `Custom`: what Next hands over to
  Highlight highlight = Highlight::Buttons;
  Repaint repaint = Repaint::None;
  PictureList previewSprites = nullptr;       // paints the preview on first run from the stored choice
  PictureList previewFrontSprites = nullptr;  // the same for the freezer door
  const char* previewTween = nullptr;         // tween of `MainItem` on first run
  bool honoursUnlockSwitches = false;         // "UnlockItems" / "unlockEverything" unlock without an ad
  bool particlePerIcon = false;               // plays `Particles`[icon - 1] instead of `Particle`
  bool paintsBakedCake = false;               // first run paints `Cake_Objs`[1] and `Tray_Objs`[1]
  bool clearsChoiceOnFirstRun = false;
};

}  // namespace selection

class SelectionScreen : public cp::Script {
 public:
  // Icon row.
  std::vector<cp::Obj> MainItems;         // icon n at entry n - 1
  std::vector<cp::Obj> RewardIconz_Objs;  // reward icon over icon n at entry n - 2
  std::vector<cp::Obj> Buttons_Objs;      // icon backgrounds, highlighted on choice
  cp::SpriteId SelectedImage_Button, NotSelectedImage_Button;
  cp::Obj Particle, ParticleSound, RewardSound, NextButton, NextMode, ItemSelection_Obj, LoadingObj;
  // Cake cream extras.
  std::vector<cp::Obj> Particles, Cake_Objs, Tray_Objs;
  std::vector<cp::SpriteId> RoundBakedCakeFull_Sprites, HeartBakedCakeFull_Sprites, StarBakedCakeFull_Sprites,
      TraySprites;
  // Burger and pizza tool pictures.
  cp::Obj StoveOBJ, KnifeOBJ;
  std::vector<cp::Obj> Patty_OBJs, ALL_KnifeOBJs;
  std::vector<cp::SpriteId> StoveSprites, PattySprites, KnifeSprites;
  // Preview.
  cp::Obj MainItem, MainItemFront, SelectionPopup;
  std::vector<cp::SpriteId> MainItem_Sprites, MainItemFront_Sprites;
  std::vector<cp::Obj> Iconz_Objs, RewardIconzParticles_Objs, Ok_Buttons;

  virtual const selection::Member& Row() const = 0;  // the member's row

  void OnFirstRun() override;     // lock check; the preview also shows the stored choice
  void OnActivated() override;    // takes touches again; a preview brings its picture and icons back in
  void OnDeactivated() override;  // the preview plays its hiding tweens

  void IconzButtonClicked(int type);  // icon `type` (from 1) was chosen
  void RewarVideoAdButtonClicked_Icon2() { AskReward(2); }
  void RewarVideoAdButtonClicked_Icon3() { AskReward(3); }
  void RewarVideoAdButtonClicked_Icon4() { AskReward(4); }
  void Unlock_Icon2() { Unlock(2); }  // the reward callbacks
  void Unlock_Icon3() { Unlock(3); }
  void Unlock_Icon4() { Unlock(4); }
  void NextButtonClicked();

  template <class B>
  static void Bind(B& b) {
    using T = SelectionScreen;
    b.field("MainItems", &T::MainItems).field("RewardIconz_Objs", &T::RewardIconz_Objs);
    b.field("Buttons_Objs", &T::Buttons_Objs).field("SelectedImage_Button", &T::SelectedImage_Button);
    b.field("NotSelectedImage_Button", &T::NotSelectedImage_Button).field("Particle", &T::Particle);
    b.field("ParticleSound", &T::ParticleSound).field("RewardSound", &T::RewardSound);
    b.field("NextButton", &T::NextButton).field("NextMode", &T::NextMode);
    b.field("ItemSelection_Obj", &T::ItemSelection_Obj).field("LoadingObj", &T::LoadingObj);
    b.field("Particles", &T::Particles).field("Cake_Objs", &T::Cake_Objs).field("Tray_Objs", &T::Tray_Objs);
    b.field("RoundBakedCakeFull_Sprites", &T::RoundBakedCakeFull_Sprites);
    b.field("HeartBakedCakeFull_Sprites", &T::HeartBakedCakeFull_Sprites);
    b.field("StarBakedCakeFull_Sprites", &T::StarBakedCakeFull_Sprites).field("TraySprites", &T::TraySprites);
    b.field("StoveOBJ", &T::StoveOBJ).field("KnifeOBJ", &T::KnifeOBJ);
    b.field("Patty_OBJs", &T::Patty_OBJs).field("ALL_KnifeOBJs", &T::ALL_KnifeOBJs);
    b.field("StoveSprites", &T::StoveSprites).field("PattySprites", &T::PattySprites);
    b.field("KnifeSprites", &T::KnifeSprites);
    b.field("MainItem", &T::MainItem).field("MainItemFront", &T::MainItemFront);
    b.field("SelectionPopup", &T::SelectionPopup).field("MainItem_Sprites", &T::MainItem_Sprites);
    b.field("MainItemFront_Sprites", &T::MainItemFront_Sprites).field("Iconz_Objs", &T::Iconz_Objs);
    b.field("RewardIconzParticles_Objs", &T::RewardIconzParticles_Objs).field("Ok_Buttons", &T::Ok_Buttons);
    b.op("IconzButtonClicked", &T::IconzButtonClicked).op("NextButtonClicked", &T::NextButtonClicked);
    b.op("RewarVideoAdButtonClicked_Icon2", &T::RewarVideoAdButtonClicked_Icon2);
    b.op("RewarVideoAdButtonClicked_Icon3", &T::RewarVideoAdButtonClicked_Icon3);
    b.op("RewarVideoAdButtonClicked_Icon4", &T::RewarVideoAdButtonClicked_Icon4);
    b.op("Unlock_Icon2", &T::Unlock_Icon2).op("Unlock_Icon3", &T::Unlock_Icon3);
    b.op("Unlock_Icon4", &T::Unlock_Icon4);
  }

 private:
  const std::vector<cp::Obj>& Icons() const;
  void CheckLocks();
  void AskReward(int icon);
  void Unlock(int icon);
  void RepaintTools();
  void PaintPreview();
  void ShowPreview();
  void HidePreview();
  void PaintBakedCake();
  void AskInterstitial();
  bool firstRunDone_ = false;
  // Next was pressed: the icons and Next take no more touches until the screen is shown again,
  // as the preview's hand-over plays out with the icons still on screen.
  bool handingOver_ = false;
};

// A member screen `T`, whose row is `T::kRow`.
template <class T>
class SelectionMember : public SelectionScreen {
 public:
  const selection::Member& Row() const final { return T::kRow; }
};

// A reward lock over one item of a scene: the item is touchable only once its stored key
// (`CurrentItemName`) holds 2.
class RewardedVideo : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<RewardedVideo>> instance;  // the most recently started lock
  cp::Obj CurrentItem;          // the covered item; its touch area is the lock
  cp::Obj RewardedVideoButton;  // the lock button
  cp::Obj Particles;            // played on unlock
  int id = 0;
  std::string CurrentItemName;  // the stored key of this lock

  void OnFirstRun() override;
  void SetReward_ID();                        // key = own object name + "_" + id
  void RewardedVideoAdButtonClicked();        // asks for a rewarded ad
  void RewardedVideoAdComplete();             // the reward callback
  void HideRewrdedVideoButton(cp::Obj lock);  // unlocks; `lock` is the object of the lock that paid

  template <class B>
  static void Bind(B& b) {
    using T = RewardedVideo;
    b.field("CurrentItem", &T::CurrentItem).field("RewardedVideoButton", &T::RewardedVideoButton);
    b.field("Particles", &T::Particles).field("id", &T::id).field("CurrentItemName", &T::CurrentItemName);
    b.op("SetReward_ID", &T::SetReward_ID)
        .op("RewardedVideoAdButtonClicked", &T::RewardedVideoAdButtonClicked);
    b.op("RewardedVideoAdComplete", &T::RewardedVideoAdComplete);
    b.op("HideRewrdedVideoButton", &T::HideRewrdedVideoButton);
  }
};
