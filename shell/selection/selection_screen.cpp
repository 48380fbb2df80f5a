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
#include "shell/table/member_rows.h"

namespace selection {
namespace {

constexpr const char* kAdEvent = "interstitial_Ad_is_Called";
constexpr const char* kPizzaAdEvent = "interstitial Ad is Called ";

std::vector<Member> BuildMembers() {
  using L = Layout;
  using H = HandOver;
  std::vector<Member> m;
  auto cake = [&](const char* script, const char* field, const char* event, H hand, int mode = 0) -> Member& {
    m.push_back({script, L::Row, false, 3, "CakeMaking", field, false, event, kAdEvent, hand, mode});
    return m.back();
  };
  cake("BowlSelection_CakeMaking", "CurrentBowlSelected_IceCream", "CakeMaking_BowlSelected", H::NextMode);
  cake("BeaterSelection_CakeMaking", "CurrentBeaterSelected_IceCream", "BeaterSelected_CakeMaking",
       H::MixingBeater);
  cake("ShapesSelection_CakeMaking", "CurrentShapeSelected_IceCream", "CakeMaking_BakeBowl_ShapeSelected",
       H::NextMode)
      .highlight = Highlight::ShapeAnimator;
  cake("TraySelection_CakeMaking", "CurrentTraySelected_IceCream", "TraySelected_CakeMaking",
       H::CakeLoadingBar, 8);
  Member& cream = cake("CreamSelection_CakeMaking", "CurrentSelected_CakeCream", "CakeCreamSelected",
                       H::CakeLoadingBar, 10);
  cream.icons = 4;
  cream.particlePerIcon = true;
  cream.paintsBakedCake = true;

  auto ice = [&](const char* script, const char* field, const char* event, const char* sprites,
                 const char* tween) -> Member& {
    m.push_back(
        {script, L::Preview, false, 3, "IceCream_MakingMode", field, false, event, kAdEvent, H::Chain});
    m.back().previewSprites = sprites;
    m.back().previewTween = tween;
    m.back().honoursUnlockSwitches = true;
    return m.back();
  };
  ice("BowlSelection_IceCreamMaking", "CurrentBowlSelected_IceCream", "IceCreamMaking_BowlSelection",
      "IceCreamBowl_Sprites", "MoveIn_Bowl");
  ice("BeaterSelection_IceCreamMaking", "CurrentBeaterSelected_IceCream", "IceCreamMaking_BeaterSelection",
      nullptr, "ScaleOn_MainItem");
  ice("FreezerSelection_IceCreamMaking", "CurrentFreezerSelected_IceCream", "IceCreamMaking_FreezerSelection",
      "IceCreamFreezer_Sprites", "ScaleOn_MainItem")
      .previewFrontSprites = "IceCreamFreezerDoor_Sprites";

  auto ui = [&](const char* script, const char* cls, const char* field, bool number, const char* event,
                const char* adEvent, Repaint repaint) -> Member& {
    m.push_back({script, L::Row, true, 3, cls, field, number, event, adEvent, H::NextMode});
    m.back().repaint = repaint;
    return m.back();
  };
  const char* burger = "BurgerMake_BurgerMaking";
  ui("StoveSelection_BurgerMaking", burger, "CurrentStoveSelected_Burger", false,
     "BurgerMaking_StoveSelected", kAdEvent, Repaint::Stove);
  ui("MeatSelection_BurgerMaking", burger, "CurrentMeatSelected_Burger", true, "BurgerMaking_MeatSelected",
     kAdEvent, Repaint::Patty);
  ui("KnifeSelection_BurgerMaking", burger, "CurrentKnifeSelected_Burger", false,
     "BurgerMaking_KnifeSelected", kAdEvent, Repaint::Knife);
  ui("CheeseSelection_BurgerMaking", burger, "CurrentCheeseSelected_Burger", true,
     "BurgerMaking_CheeseSelected", kAdEvent, Repaint::None);
  ui("BurgerBunSelection_BurgerMaking", burger, "CurrentBurgerBunSelected_Burger", true,
     "BurgerMaking_BurgerBunSelected", kAdEvent, Repaint::None);
  ui("StoveSelection_PizzaMakingMode", "StoveSelection_PizzaMakingMode", "CurrentStoveSelected_Burger", false,
     "pizza Making Stove Selected ", kPizzaAdEvent, Repaint::Stove)
      .clearsChoiceOnFirstRun = true;
  ui("KnifeSelection_PizzaMakingMode", "KnifeSelection_PizzaMakingMode", "CurrentKnifeSelected_Burger", false,
     "pizza Making knife Selected ", kPizzaAdEvent, Repaint::Knife);
  return m;
}

// Entry i of a list, or a fault naming the list.
template <class V>
const typename V::value_type& At(const V& list, int i, const char* name) {
  if (i < 0 || i >= static_cast<int>(list.size()))
    throw cp::ScriptFault(std::string(name) + " has no entry " + std::to_string(i));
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

cp::Script& NeedScriptOfClass(const cp::World& w, const char* cls) {
  cp::Script* s = w.FindScriptByClass(cls, true);
  if (!s) throw cp::ScriptFault(std::string("no ") + cls + " in the scene");
  return *s;
}

}  // namespace

const std::vector<Member>& Members() {
  static const std::vector<Member> members = BuildMembers();
  return members;
}

const Member* FindMember(const std::string& script) {
  return rows::Find(Members(), script);
}

}  // namespace selection

using selection::HandOver;
using selection::Layout;

const selection::Member& SelectionScreen::Row() const {
  return rows::Of(selection::Members(), *this, "selection");
}

const std::vector<cp::Obj>& SelectionScreen::Icons() const {
  return Row().layout == Layout::Preview ? Iconz_Objs : MainItems;
}

static const char* RewardKey(const keys::ToolScreenKeys& k, int icon) {
  const char* key = icon == 2 ? k.icon2 : icon == 3 ? k.icon3 : icon == 4 ? k.icon4 : nullptr;
  if (!key) throw cp::ScriptFault(std::string(k.screen) + " has no reward icon " + std::to_string(icon));
  return key;
}

static const keys::ToolScreenKeys& KeysOf(const std::string& screen) {
  const keys::ToolScreenKeys* k = keys::ToolScreenKeysOf(screen);
  if (!k) throw cp::ScriptFault("no stored keys for " + screen);
  return *k;
}

void SelectionScreen::OnFirstRun() {
  const selection::Member& m = Row();
  if (m.clearsChoiceOnFirstRun) cp::SetClassField(m.choiceClass, m.choiceField, 0);
  CheckLocks();
  if (m.paintsBakedCake) PaintBakedCake();
  if (m.layout == Layout::Preview) {
    PaintPreview();
    ShowPreview();
  }
  firstRunDone_ = true;
}

// The hiding tweens leave the preview and the icon panel shrunk to nothing, so a screen shown
// again plays its showing tweens again; otherwise the player would face an empty screen.
void SelectionScreen::OnActivated() {
  if (firstRunDone_ && Row().layout == Layout::Preview) ShowPreview();
}

void SelectionScreen::OnDeactivated() {
  // Also reached while the scene is being taken down, when the preview may already be gone.
  if (Row().layout != Layout::Preview || !MainItem || !SelectionPopup) return;
  HidePreview();
}

void SelectionScreen::ShowPreview() {
  selection::Rewind(*MainItem, "ScaleOff_MainItem");
  selection::Rewind(*SelectionPopup, "ScaleOff_IconzBG");
  selection::PlayFromStart(*MainItem, Row().previewTween);
  selection::PlayFromStart(*SelectionPopup, "ScaleOn_IconzBG");
}

void SelectionScreen::HidePreview() {
  MainItem->PauseTween(Row().previewTween);
  SelectionPopup->PauseTween("ScaleOn_IconzBG");
  selection::PlayFromStart(*MainItem, "ScaleOff_MainItem");
  selection::PlayFromStart(*SelectionPopup, "ScaleOff_IconzBG");
}

void SelectionScreen::CheckLocks() {
  const selection::Member& m = Row();
  const keys::ToolScreenKeys& k = KeysOf(m.script);
  for (int icon = 2; icon <= m.icons; ++icon) {
    if (settings().GetInt(RewardKey(k, icon)) != 1) continue;
    selection::At(RewardIconz_Objs, icon - 2, "RewardIconz_Objs")->SetActive(false);
    selection::EnableTouch(*selection::At(Icons(), icon - 1, "icons"));
  }
}

void SelectionScreen::PaintPreview() {
  const selection::Member& m = Row();
  int stored = settings().GetInt(KeysOf(m.script).choice);
  if (!m.previewSprites) {
    selection::SetPicture(*MainItem, selection::At(MainItem_Sprites, stored, "MainItem_Sprites").id);
    return;
  }
  cp::Script& controller = selection::NeedScriptOfClass(world(), "IceCream_MakingMode");
  selection::SetPicture(*MainItem, cp::FieldTextAt(controller, m.previewSprites, stored));
  if (m.previewFrontSprites)
    selection::SetPicture(*MainItemFront, cp::FieldTextAt(controller, m.previewFrontSprites, stored));
}

void SelectionScreen::PaintBakedCake() {
  int shape = settings().GetInt(keys::CurrentShapeSelected_IceCream);
  const std::vector<cp::SpriteId>* cakes[] = {&RoundBakedCakeFull_Sprites, &HeartBakedCakeFull_Sprites,
                                              &StarBakedCakeFull_Sprites};
  int fruit = GameManager_CakeMaking::FruitSelected_IceCreamMakng - 1;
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
  const int stored = m.storesNumber ? type : type - 1;
  if (m.layout == Layout::Row) {
    if (m.highlight == selection::Highlight::Buttons) {
      for (const cp::Obj& b : Buttons_Objs) selection::SetPicture(*b, NotSelectedImage_Button.id);
      selection::SetPicture(*selection::At(Buttons_Objs, type - 1, "Buttons_Objs"), SelectedImage_Button.id);
    } else {
      cp::Animator& a = ItemSelection_Obj->Need<cp::Animator>();
      a.SetEnabled(true);
      a.Play("ItemSelectionAnim_Item" + std::to_string(type), true);
    }
    cp::SetClassField(m.choiceClass, m.choiceField, type);
    settings().SetInt(KeysOf(m.script).choice, stored);
    NextButton->SetActive(true);
    selection::PlayParticles(m.particlePerIcon ? selection::At(Particles, type - 1, "Particles") : Particle);
    selection::PlaySound(ParticleSound);
    RepaintTools();
    return;
  }
  cp::SetClassField(m.choiceClass, m.choiceField, type);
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
  settings().SetInt(KeysOf(m.script).choice, stored);
  for (const cp::Obj& ok : Ok_Buttons) ok->SetActive(false);
  selection::At(Ok_Buttons, type - 1, "Ok_Buttons")->SetActive(true);
}

void SelectionScreen::RepaintTools() {
  const selection::Member& m = Row();
  if (m.repaint == selection::Repaint::None) return;
  int stored = settings().GetInt(KeysOf(m.script).choice);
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
  RewardKey(KeysOf(m.script), icon);  // a screen without this icon reports it
  if (m.honoursUnlockSwitches &&
      (settings().GetInt(keys::UnlockItems) == 1 || settings().GetInt(keys::unlockEverything) == 1)) {
    Unlock(icon);
    return;
  }
  if (AdsHandler* ads = AdsHandler::Find(world()))
    ads->ShowRewardedAdsBoth([self = cp::Ref<SelectionScreen>(this), icon] {
      if (self) self->Unlock(icon);
    });
}

void SelectionScreen::Unlock(int icon) {
  const selection::Member& m = Row();
  const char* key = RewardKey(KeysOf(m.script), icon);
  selection::At(RewardIconz_Objs, icon - 2, "RewardIconz_Objs")->SetActive(false);
  if (m.layout == Layout::Preview)
    selection::PlayParticles(selection::At(RewardIconzParticles_Objs, icon - 2, "RewardIconzParticles_Objs"));
  selection::PlaySound(RewardSound);
  selection::EnableTouch(*selection::At(Icons(), icon - 1, "icons"));
  settings().SetInt(key, 1);
}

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
  if (m.layout == Layout::Preview) {
    NextButton->SetActive(false);
    HidePreview();
    AskInterstitial();
    return;
  }
  AskInterstitial();
  if (!m.buttonsUi) NextButton->SetActive(false);
  object().SetActive(false);
  switch (m.handOver) {
    case HandOver::NextMode:
      NextMode->SetActive(true);
      break;
    case HandOver::MixingBeater:
      world().CallOp(selection::NeedScriptOfClass(world(), "MixingMode_CakeMaking"),
                     "SetCurrentBeater_ForMixingMode", {});
      break;
    case HandOver::CakeLoadingBar: {
      LoadingObj->SetActive(true);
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
  bool unlocked = settings().GetInt(CurrentItemName) == 2;
  RewardedVideoButton->SetActive(!unlocked);
  CurrentItem->Need<cp::TouchArea>().enabled = unlocked;
}

void RewardedVideo::SetReward_ID() {
  CurrentItemName = keys::RewardedLock(object().Name(), id);
}

void RewardedVideo::RewardedVideoAdButtonClicked() {
  Log("RewardedVideoAdButtonClicked ");
  if (AdsHandler* ads = AdsHandler::Find(world()))
    ads->ShowRewardedAdsBoth([self = cp::Ref<RewardedVideo>(this)] {
      if (self) self->RewardedVideoAdComplete();
    });
}

void RewardedVideo::RewardedVideoAdComplete() {
  HideRewrdedVideoButton(Self());
}

void RewardedVideo::HideRewrdedVideoButton(cp::Obj lock) {
  lock->NeedScript<RewardedVideo>();  // the argument must be a lock
  CurrentItem->Need<cp::TouchArea>().enabled = true;
  lock->SetActive(false);
  Particles->Need<cp::Particles>().Play();
  if (settings().GetInt(keys::GameSounds) == 0) {
    SoundController::Play(SoundList::ParticlesSounds, 0);
    SoundController::Play(SoundList::TaskSounds, 0);
  }
  settings().SetInt(CurrentItemName, 2);
  Log("CurrentItemName : " + CurrentItemName);
}

CP_SCRIPT(BowlSelection_CakeMaking);
CP_SCRIPT(BeaterSelection_CakeMaking);
CP_SCRIPT(ShapesSelection_CakeMaking);
CP_SCRIPT(TraySelection_CakeMaking);
CP_SCRIPT(CreamSelection_CakeMaking);
CP_SCRIPT(BowlSelection_IceCreamMaking);
CP_SCRIPT(BeaterSelection_IceCreamMaking);
CP_SCRIPT(FreezerSelection_IceCreamMaking);
CP_SCRIPT(StoveSelection_BurgerMaking);
CP_SCRIPT(MeatSelection_BurgerMaking);
CP_SCRIPT(KnifeSelection_BurgerMaking);
CP_SCRIPT(CheeseSelection_BurgerMaking);
CP_SCRIPT(BurgerBunSelection_BurgerMaking);
CP_SCRIPT(StoveSelection_PizzaMakingMode);
CP_SCRIPT(KnifeSelection_PizzaMakingMode);
CP_SCRIPT(RewardedVideo);
