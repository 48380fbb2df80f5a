/*
 * Runs the item selection screens from one shared body, with the differences read from the
 * `selection::Member` that Row() returns. Picking an icon stores the choice and brings up Next,
 * and pressing Next leaves the screen. Row screens hand over to what follows here, while preview
 * screens end with their hiding tweens. `handingOver_` links these steps: Next sets it, choices
 * and reward requests are refused while it is set, and activation clears it. `RewardedVideo` is a
 * separate lock for a single item, with its own stored state.
 */
#include "shell/selection/selection_screen.h"

#include "ads/facade/ads_handler.h"
#include "ads/facade/big_banner_manager.h"
#include "ads/facade/show_ad.h"
#include "platform/object.h"
#include "platform/world.h"
#include "shell/flow/loading_bar.h"
#include "shell/flow/scene_controller.h"
#include "shell/sound/sound_bank.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"

namespace selection {
namespace {

// Entry i of a list, or a fault naming the list.
template <class V>
const typename V::value_type& At(const V& list, int i, const char* name) {
  if (i < 0 || i >= static_cast<int>(list.size()))
    throw cp::ScriptFault(std::string(name) + " has no entry " + std::to_string(i));
  // This is a reference into the list, so it holds only as long as the list is unchanged.
  return list[i];
}

// Makes an icon touchable: its button when it has one, else its touch area.
void EnableTouch(cp::Object& o) {
  if (auto* b = o.Find<cp::UiButton>())
    b->enabled = true;
  else
    o.Need<cp::TouchArea>().enabled = true;
}

// Shows a picture on an image or a sprite, whichever the object has.
void SetPicture(cp::Object& o, const std::string& sprite) {
  if (auto* i = o.Find<cp::Image>())
    i->sprite = sprite;
  else
    o.Need<cp::SpriteRenderer>().sprite = sprite;
}

void SetTint(cp::Object& o, cp::Color c) {
  if (auto* i = o.Find<cp::Image>())
    i->color = c;
  else
    o.Need<cp::SpriteRenderer>().color = c;
}

void PlayParticles(const cp::Obj& o) {
  o->Need<cp::Particles>().Play();
}
void PlaySound(const cp::Obj& o) {
  o->Need<cp::AudioSource>().Play();
}

// Plays a named tween from its start unless it is running already, so a screen shown a second
// time animates as it did the first time.
void PlayFromStart(cp::Object& o, const char* id) {
  if (!o.IsTweenRunning(id)) o.RestartTween(id);
}

// Puts a named tween's object back where the tween began and holds it there.
void Rewind(cp::Object& o, const char* id) {
  o.RestartTween(id);
  o.PauseTween(id);
}

// Entry i of a picture list, or no picture past its end.
std::string PictureAt(const std::vector<cp::SpriteId>& list, int i) {
  // Returns the id by value, so the list passed in may be a temporary.
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].id : std::string();
}

}  // namespace
}  // namespace selection

using selection::HandOver;
using selection::Layout;

// The two layouts keep their icons in different lists; going through here lets the lock code use
// the same icon numbers for both.
const std::vector<cp::Obj>& SelectionScreen::Icons() const {
  return Row().layout == Layout::Preview ? Iconz_Objs : MainItems;
}

// Icon 1 has no reward key, so locks start at icon 2. A number outside 2 to 4, or a key the screen
// leaves null, faults.
static const char* RewardKey(const keys::ToolScreenKeys& k, int icon) {
  const char* key = icon == 2 ? k.icon2 : icon == 3 ? k.icon3 : icon == 4 ? k.icon4 : nullptr;
  if (!key) throw cp::ScriptFault(std::string(k.screen) + " has no reward icon " + std::to_string(icon));
  return key;
}

void SelectionScreen::OnFirstRun() {
  const selection::Member& m = Row();
  // Clears the choice held in memory only; the stored setting keeps its value.
  if (m.clearsChoiceOnFirstRun) *m.choice = 0;
  CheckLocks();
  if (m.paintsBakedCake) PaintBakedCake();
  if (m.layout == Layout::Preview) {
    PaintPreview();
    ShowPreview();
  }
  // Until this is set OnActivated leaves the preview alone, so the first showing is the one above,
  // after locks and picture are in place.
  firstRunDone_ = true;
}

// The hiding tweens leave the preview and the icon panel shrunk to nothing, so a screen shown
// again plays its showing tweens again; otherwise the player would face an empty screen.
void SelectionScreen::OnActivated() {
  // Without this a screen shown again would go on refusing icons, rewards and Next.
  handingOver_ = false;
  if (firstRunDone_ && Row().layout == Layout::Preview) ShowPreview();
}

void SelectionScreen::OnDeactivated() {
  // Also reached while the scene is being taken down, when the preview may already be gone.
  if (Row().layout != Layout::Preview || !MainItem || !SelectionPopup) return;
  HidePreview();
}

// The hiding and showing tweens work on the same objects, so the hiding ones are put back and held
// before the showing ones start.
void SelectionScreen::ShowPreview() {
  selection::Rewind(*MainItem, "ScaleOff_MainItem");
  selection::Rewind(*SelectionPopup, "ScaleOff_IconzBG");
  selection::PlayFromStart(*MainItem, Row().previewTween);
  selection::PlayFromStart(*SelectionPopup, "ScaleOn_IconzBG");
}

// The showing tweens are paused first so that they do not work against the hiding ones. A hiding
// tween already running is left to go on, so a second call, as when the screen is deactivated just
// after Next, does not restart it.
void SelectionScreen::HidePreview() {
  MainItem->PauseTween(Row().previewTween);
  SelectionPopup->PauseTween("ScaleOn_IconzBG");
  selection::PlayFromStart(*MainItem, "ScaleOff_MainItem");
  selection::PlayFromStart(*SelectionPopup, "ScaleOff_IconzBG");
}

void SelectionScreen::CheckLocks() {
  const selection::Member& m = Row();
  const keys::ToolScreenKeys& k = (*m.keys);
  for (int icon = 2; icon <= m.icons; ++icon) {
    // 1 is the value Unlock() stores, so this brings back the unlocks of earlier visits.
    if (settings().GetInt(RewardKey(k, icon)) != 1) continue;
    // The lock list starts at icon 2 and the icon list at icon 1: icon 3 uses lock entry 1 and
    // icon entry 2.
    selection::At(RewardIconz_Objs, icon - 2, "RewardIconz_Objs")->SetActive(false);
    selection::EnableTouch(*selection::At(Icons(), icon - 1, "icons"));
  }
}

void SelectionScreen::PaintPreview() {
  const selection::Member& m = Row();
  int stored = settings().GetInt((*m.keys).choice);
  // The screen's own list faults on a stored number out of range, whereas the lists supplied by
  // the row give no picture.
  if (!m.previewSprites) {
    selection::SetPicture(*MainItem, selection::At(MainItem_Sprites, stored, "MainItem_Sprites").id);
    return;
  }
  selection::SetPicture(*MainItem, selection::PictureAt(m.previewSprites(world()), stored));
  if (m.previewFrontSprites)
    selection::SetPicture(*MainItemFront, selection::PictureAt(m.previewFrontSprites(world()), stored));
}

void SelectionScreen::PaintBakedCake() {
  int shape = settings().GetInt(keys::CurrentShapeSelected_IceCream);
  const std::vector<cp::SpriteId>* cakes[] = {&RoundBakedCakeFull_Sprites, &HeartBakedCakeFull_Sprites,
                                              &StarBakedCakeFull_Sprites};
  // The fruit number counts from 1, so fruit 2 takes entry 1, and 0 would become -1 and fault in
  // At().
  int fruit = GameManager_CakeMaking::FruitSelected_IceCreamMakng - 1;
  // A shape outside 0 to 2 leaves the cake's picture as it is; the tray is painted either way.
  if (shape >= 0 && shape < 3)
    selection::SetPicture(*selection::At(Cake_Objs, 1, "Cake_Objs"),
                          selection::At(*cakes[shape], fruit, "baked cake sprites").id);
  int tray = settings().GetInt(keys::CurrentTraySelected_IceCream);
  selection::SetPicture(*selection::At(Tray_Objs, 1, "Tray_Objs"),
                        selection::At(TraySprites, tray, "TraySprites").id);
}

void SelectionScreen::IconzButtonClicked(int type) {
  const selection::Member& m = Row();
  if (type < 1 || type > m.icons) throw cp::ScriptFault("there is no icon " + std::to_string(type));
  if (handingOver_) return;  // a choice now would bring Next back and hand over a second time
  // Memory and settings may count differently. For icon 3 the choice in memory is 3, while the
  // setting gets 3 with `storesNumber` and 2 without it.
  const int stored = m.storesNumber ? type : type - 1;
  if (m.layout == Layout::Row) {
    if (m.highlight == selection::Highlight::Buttons) {
      // Resetting the whole row first means the button chosen before need not be remembered.
      for (const cp::Obj& b : Buttons_Objs) selection::SetPicture(*b, NotSelectedImage_Button.id);
      selection::SetPicture(*selection::At(Buttons_Objs, type - 1, "Buttons_Objs"), SelectedImage_Button.id);
    } else {
      cp::Animator& a = ItemSelection_Obj->Need<cp::Animator>();
      a.SetEnabled(true);
      a.Play("ItemSelectionAnim_Item" + std::to_string(type), true);
    }
    *m.choice = type;
    settings().SetInt((*m.keys).choice, stored);
    NextButton->SetActive(true);
    selection::PlayParticles(m.particlePerIcon ? selection::At(Particles, type - 1, "Particles") : Particle);
    selection::PlaySound(ParticleSound);
    // Must follow SetInt(), because it reads the choice back from the settings and would otherwise
    // paint the earlier one.
    RepaintTools();
    return;
  }
  *m.choice = type;
  selection::SetTint(*MainItem, {1, 1, 1, 1});
  selection::SetPicture(*MainItem, selection::At(MainItem_Sprites, type - 1, "MainItem_Sprites").id);
  if (m.previewFrontSprites) {
    selection::SetTint(*MainItemFront, {1, 1, 1, 1});
    selection::SetPicture(*MainItemFront,
                          selection::At(MainItemFront_Sprites, type - 1, "MainItemFront_Sprites").id);
  }
  NextButton->SetActive(true);
  selection::PlayParticles(Particle);
  selection::PlaySound(ParticleSound);
  settings().SetInt((*m.keys).choice, stored);
  for (const cp::Obj& ok : Ok_Buttons) ok->SetActive(false);
  selection::At(Ok_Buttons, type - 1, "Ok_Buttons")->SetActive(true);
}

void SelectionScreen::RepaintTools() {
  const selection::Member& m = Row();
  if (m.repaint == selection::Repaint::None) return;
  // The setting is used directly as a list index: icon 1 paints entry 0 when the row stores `type
  // - 1`, but entry 1 when it sets `storesNumber`.
  int stored = settings().GetInt((*m.keys).choice);
  switch (m.repaint) {
    case selection::Repaint::Stove:
      selection::SetPicture(*StoveOBJ, selection::At(StoveSprites, stored, "StoveSprites").id);
      break;
    case selection::Repaint::Patty:
      for (const cp::Obj& p : Patty_OBJs)
        selection::SetPicture(*p, selection::At(PattySprites, stored, "PattySprites").id);
      break;
    case selection::Repaint::Knife:
      selection::SetPicture(*KnifeOBJ, selection::At(KnifeSprites, stored, "KnifeSprites").id);
      for (const cp::Obj& k : ALL_KnifeOBJs)
        selection::SetPicture(*k, selection::At(KnifeSprites, stored, "KnifeSprites").id);
      break;
    case selection::Repaint::None:
      break;
  }
}

void SelectionScreen::AskReward(int icon) {
  const selection::Member& m = Row();
  RewardKey((*m.keys), icon);  // a screen without this icon reports it
  if (handingOver_) return;
  // On screens that honour them, either switch at 1 unlocks the icon at once, without an ad.
  if (m.honoursUnlockSwitches &&
      (settings().GetInt(keys::UnlockItems) == 1 || settings().GetInt(keys::unlockEverything) == 1)) {
    Unlock(icon);
    return;
  }
  // Without an AdsHandler nothing happens and the icon stays locked. The callback tests its Ref
  // because the screen may be gone by the time it runs.
  if (AdsHandler* ads = AdsHandler::Find(world()))
    ads->ShowRewardedAdsBoth([self = cp::Ref<SelectionScreen>(this), icon] {
      if (self) self->Unlock(icon);
    });
}

void SelectionScreen::Unlock(int icon) {
  const selection::Member& m = Row();
  const char* key = RewardKey((*m.keys), icon);
  selection::At(RewardIconz_Objs, icon - 2, "RewardIconz_Objs")->SetActive(false);
  // Row screens skip the burst, so their particle list may stay empty.
  if (m.layout == Layout::Preview)
    selection::PlayParticles(selection::At(RewardIconzParticles_Objs, icon - 2, "RewardIconzParticles_Objs"));
  selection::PlaySound(RewardSound);
  selection::EnableTouch(*selection::At(Icons(), icon - 1, "icons"));
  // CheckLocks() looks for this 1 on a later first run; without it the unlock would last only as
  // long as this screen.
  settings().SetInt(key, 1);
}

// The layouts log under different conditions: a preview screen needs an AdsHandler and logs even
// when there is no showAD, while a row screen logs only when showAD exists.
void SelectionScreen::AskInterstitial() {
  const selection::Member& m = Row();
  if (m.layout == Layout::Preview) {
    if (!AdsHandler::Find(world())) return;
    LogEvent(m.event);
    LogEvent(m.adEvent);
    if (showAD* ad = showAD::Instance.get().Get()) ad->showInt();
    return;
  }
  if (showAD* ad = showAD::Instance.get().Get()) {
    LogEvent(m.event);
    LogEvent(m.adEvent);
    ad->showInt();
  }
}

void SelectionScreen::NextButtonClicked() {
  const selection::Member& m = Row();
  if (handingOver_) return;
  // Set before any other step, so a second press cannot ask for another ad or hand over twice.
  handingOver_ = true;
  if (m.layout == Layout::Preview) {
    NextButton->SetActive(false);
    HidePreview();
    AskInterstitial();
    // A preview screen stops here with its hiding tweens started; the `handOver` cases below apply
    // to row screens only.
    return;
  }
  AskInterstitial();
  if (!m.buttonsUi) NextButton->SetActive(false);
  object().SetActive(false);
  switch (m.handOver) {
    case HandOver::NextMode:
      NextMode->SetActive(true);
      break;
    case HandOver::Custom:
      m.handOverTo(world());
      break;
    case HandOver::LoadingBar: {
      LoadingObj->SetActive(true);
      // The bar shows this object once full, provided its `LoadNextScene` is empty, since a scene
      // name takes precedence. Need() faults when the scene has no controller.
      LoadingObj->NeedScript<LoadingScript_CakeMaker>().Active_NextObject =
          SceneController::Need(world()).ModeScreen(m.mode);
      LoadingObj->NeedScript<BigBannerManager>().SetEnabled(true);
      break;
    }
    case HandOver::Chain:
      break;
  }
}

// --- RewardedVideo ---

void RewardedVideo::OnFirstRun() {
  instance = this;
  // 2 is the value HideRewrdedVideoButton() stores. Any other value shows the ad button and keeps
  // the item untouchable.
  bool unlocked = settings().GetInt(CurrentItemName) == 2;
  RewardedVideoButton->SetActive(!unlocked);
  CurrentItem->Need<cp::TouchArea>().enabled = unlocked;
}

// The first run reads the lock's state under this name and the unlock writes it there, so the name
// must be set before either and stay the same between them.
void RewardedVideo::SetReward_ID() {
  CurrentItemName = keys::RewardedLock(object().Name(), id);
}

void RewardedVideo::RewardedVideoAdButtonClicked() {
  Log("RewardedVideoAdButtonClicked ");
  // The item is unlocked only from the callback, so without an AdsHandler it stays locked.
  if (AdsHandler* ads = AdsHandler::Find(world()))
    ads->ShowRewardedAdsBoth([self = cp::Ref<RewardedVideo>(this)] {
      if (self) self->RewardedVideoAdComplete();
    });
}

void RewardedVideo::RewardedVideoAdComplete() {
  HideRewrdedVideoButton(Self());
}

// Only the object to hide comes from `lock`; the item, the particles and the stored name are this
// script's own. After an ad the script passes itself, so they belong together.
void RewardedVideo::HideRewrdedVideoButton(cp::Obj lock) {
  lock->NeedScript<RewardedVideo>();  // the argument must be a lock
  CurrentItem->Need<cp::TouchArea>().enabled = true;
  lock->SetActive(false);
  Particles->Need<cp::Particles>().Play();
  // A value of 0 means sound is on here; any other value skips both sounds, but the unlock is
  // still stored.
  if (settings().GetInt(keys::GameSounds) == 0) {
    SoundController::Play(SoundList::ParticlesSounds, 0);
    SoundController::Play(SoundList::TaskSounds, 0);
  }
  settings().SetInt(CurrentItemName, 2);
  Log("CurrentItemName : " + CurrentItemName);
}

CP_SCRIPT(RewardedVideo);
