/*
 * Joins the simulated ad and consent SDKs to a world and draws what they have on screen. Of builds
 * the pair on first use, applies the settings file and hooks the frame start, where the worker is
 * pumped before SyncOverlay reads the SDKs, so what callbacks change on the SDK threads is drawn
 * in the same frame. SyncOverlay turns that state into a key and rebuilds the overlay's parts when
 * the key changes, recording in covers_ what the parts stand for, which CoverOf looks up. Button
 * presses go straight back to the SDKs, and the overlay follows at a later sync.
 */
#include "platform/ads_sim.h"

#include <fstream>

#include "platform/object.h"
#include "platform/world.h"

namespace cp::ads {

namespace {

constexpr const char* kConsentKey = "status";      // in the consent store: the player's last answer
constexpr const char* kOverlayName = "AdOverlay";  // the root of what the SDKs draw

// The file beside the world's settings wins over the one in the content folder. A world whose
// settings have no path goes straight to the content file, and the error code overload keeps an
// unreadable folder from throwing.
std::filesystem::path SettingsFile(World& world) {
  std::error_code ec;
  const auto& db = world.settings().Path();
  if (!db.empty()) {
    auto local = db.parent_path() / "ads_simulation.json";
    if (std::filesystem::exists(local, ec)) return local;
  }
  return world.content().Root() / "settings" / "ads_simulation.json";
}

}  // namespace

bool OnOverlay(const Object& o) {
  const Object* root = &o;
  while (root->Parent()) root = root->Parent().Get();
  return root->Name() == kOverlayName;
}

SimulatedSdks& SimulatedSdks::Of(World& world) {
  return world.Attached<SimulatedSdks>([&world] {
    auto sdks = std::make_shared<SimulatedSdks>(world);
    std::filesystem::path file = SettingsFile(world);
    std::ifstream in(file);
    if (in) {
      auto j = nlohmann::json::parse(in, nullptr, false);
      std::string error = j.is_discarded() ? "not valid JSON" : sdks->Configure(j);
      if (!error.empty()) world.Log("Ad simulation settings " + file.string() + " ignored: " + error);
    }
    sdks->RememberConsent();
    // The settings are the only place a collector comes from: without one the outbox is capped.
    if (!world.analytics().HasCollector()) world.analytics().SetCollector("");
    SimulatedSdks* self = sdks.get();
    world.OnFrameStart([self, &world] {
      self->worker().Pump(world.Time());
      self->SyncOverlay();
    });
    return sdks;
  });
}

SimulatedSdks::SimulatedSdks(World& world, int threads) : world_(world) {
  worker_ = std::make_shared<SdkWorker>(threads, [&world](const std::string& error) {
    world.trace().Emit("fault", {{"script", "ads SDK"},
                                 {"object", ""},
                                 {"operation", "callback"},
                                 {"message", error},
                                 {"text", "An SDK callback failed: " + error}});
  });
  AdsSdk::Hooks hooks;
  hooks.toMainThread = [&world](std::function<void()> work) { world.executor().Post(std::move(work)); };
  hooks.trace = [&world](const nlohmann::json& line) { world.trace().EmitJson("ad", line); };
  ads_ = std::make_shared<AdsSdk>(worker_, hooks);
  consent_ = std::make_shared<consent::ConsentSdk>(
      worker_, [&world](const nlohmann::json& line) { world.trace().EmitJson("ad", line); });
  Reachability r = world.device().Network();
  ads_->SetReachability(r);
  consent_->SetReachability(r);
}

SimulatedSdks::~SimulatedSdks() {
  // Joins the threads while both SDKs still exist. Dropping worker_ alone would not do, because
  // the SDKs were given the same shared pointer.
  worker_->Shutdown();
}

void SimulatedSdks::RememberConsent() {
  const auto& db = world_.settings().Path();
  if (db.empty()) return;
  consentStore_ = std::make_unique<Settings>(db.parent_path() / "consent",
                                             [this](const std::string& line) { world_.Log(line); });
  std::optional<consent::ConsentStatus> answer;
  // -1 stands for no stored answer. It and numbers above Obtained fail the range check and leave
  // `answer` empty, so a foreign value is never cast to a status.
  int stored = consentStore_->GetInt(kConsentKey, -1);
  if (stored >= 0 && stored <= static_cast<int>(consent::ConsentStatus::Obtained))
    answer = static_cast<consent::ConsentStatus>(stored);
  // Answers arrive on an SDK thread; the store is written on the main thread.
  World* world = &world_;
  Settings* store = consentStore_.get();
  consent_->Remember(answer, [world, store](consent::ConsentStatus status) {
    world->executor().Post([store, status] { store->SetInt(kConsentKey, static_cast<int>(status)); });
  });
}

std::optional<Reachability> SimulatedSdks::NetworkFromName(const std::string& name) {
  if (name == "none") return Reachability::None;
  if (name == "wifi") return Reachability::LocalArea;
  if (name == "cellular") return Reachability::Carrier;
  return std::nullopt;
}

void SimulatedSdks::SetNetwork(Reachability network) {
  world_.device().SetNetwork(network);
  ads_->SetReachability(network);
  consent_->SetReachability(network);
}

std::string SimulatedSdks::Configure(const nlohmann::json& j) {
  if (!j.is_object()) return "the simulation settings must be a JSON object";
  for (auto& [k, v] : j.items())
    if (k != "ads" && k != "consent" && k != "network" && k != "analytics" && k != "overlay" &&
        k != "comment")
      return "unknown setting '" + k + "'";
  // Parsed values wait in locals until every check has passed. With "network": "wifi" and a bad
  // "ads" part, the error returns before SetNetwork and the network stays as it was.
  std::optional<Reachability> network;
  if (j.contains("network")) {
    network = j["network"].is_string() ? NetworkFromName(j["network"].get<std::string>()) : std::nullopt;
    if (!network) return "network: expected none, wifi or cellular";
  }
  std::string collector;
  double interval = 30;
  if (j.contains("analytics")) {
    const auto& a = j["analytics"];
    if (!a.is_object()) return "analytics must be an object";
    if (a.contains("collector")) {
      if (!a["collector"].is_string()) return "analytics.collector: expected an address";
      collector = a["collector"].get<std::string>();
    }
    if (a.contains("intervalSeconds")) {
      if (!a["intervalSeconds"].is_number() || a["intervalSeconds"].get<double>() <= 0)
        return "analytics.intervalSeconds: expected a number of seconds above 0";
      interval = a["intervalSeconds"].get<double>();
    }
  }
  if (j.contains("overlay") && !j["overlay"].is_boolean()) return "overlay: expected true or false";
  // Both SDKs check their part before either applies it, so a bad file changes nothing.
  for (bool apply : {false, true}) {
    if (j.contains("ads"))
      if (std::string e = ads_->Configure(j["ads"], apply); !e.empty()) return "ads: " + e;
    if (j.contains("consent"))
      if (std::string e = consent_->Configure(j["consent"], apply); !e.empty()) return e;
  }
  // No error is returned from here on. Absent settings keep their current value, and an empty
  // collector address counts as absent.
  if (network) SetNetwork(*network);
  if (j.contains("overlay")) SetOverlay(j["overlay"].get<bool>());
  if (!collector.empty()) world_.analytics().SetCollector(collector, interval);
  return {};
}

// --- the overlay of test ads ------------------------------------------------------------------------

namespace {

constexpr float kDp = 2.5f;  // canvas pixels per density-independent pixel of an ad size

// The anchored position (canvas pixels around the centre, y up) of a screen rectangle's centre.
Vec2 AnchoredCentre(const ScreenRect& r) {
  // Screen y grows downwards and canvas y upwards, hence the swapped subtraction: a rectangle in
  // the top left corner gets a negative x and a positive y.
  return {(r.min.x + r.max.x) / 2 - Camera::kScreenW / 2, Camera::kScreenH / 2 - (r.min.y + r.max.y) / 2};
}

std::string Describe(const ShownAd& a) {
  std::string kind = a.kind == ShownAd::Kind::Banner ? "banner" : FormatName(a.format);
  return "the " + kind + " ad " + a.unit;
}

const char* Title(AdFormat f) {
  switch (f) {
    case AdFormat::Interstitial:
      return "Test Ad: interstitial";
    case AdFormat::Rewarded:
      return "Test Ad: rewarded video";
    case AdFormat::RewardedInterstitial:
      return "Test Ad: rewarded interstitial";
    case AdFormat::AppOpen:
      return "Test Ad: welcome back";
    case AdFormat::Banner:
      return "Test Ad";
  }
  return "Test Ad";
}

}  // namespace

// Grows the reference screen to the device's shape, centred, then places the banner against that
// larger rectangle, so coordinates may be negative. With half the reference aspect, h doubles and
// top becomes -kScreenH / 2; a 320 by 50 banner measures 800 by 125 pixels.
ScreenRect BannerRect(const ShownAd& banner, float aspect) {
  Vec2 size{static_cast<float>(banner.size.width) * kDp, static_cast<float>(banner.size.height) * kDp};
  // The device screen around the letterboxed game, in screen pixels.
  float w = Camera::kScreenW, h = Camera::kScreenH;
  // A taller device adds height, a wider one adds width, and the game keeps its size. An aspect of
  // zero or less passes neither test and leaves the reference screen.
  if (aspect > 0 && aspect < w / h) h = w / aspect;
  if (aspect > w / h) w = h * aspect;
  float left = (Camera::kScreenW - w) / 2, top = (Camera::kScreenH - h) / 2;
  float x = left + (w - size.x) / 2, y = top + (h - size.y) / 2;
  switch (banner.position) {
    case AdPosition::Top:
      y = top;
      break;
    case AdPosition::Bottom:
      y = top + h - size.y;
      break;
    case AdPosition::TopLeft:
      x = left, y = top;
      break;
    case AdPosition::TopRight:
      x = left + w - size.x, y = top;
      break;
    case AdPosition::BottomLeft:
      x = left, y = top + h - size.y;
      break;
    case AdPosition::BottomRight:
      x = left + w - size.x, y = top + h - size.y;
      break;
    case AdPosition::Center:
      break;
  }
  return {{x, y}, {x + size.x, y + size.y}};
}

std::string SimulatedSdks::CoverOf(const Object& touched) const {
  // Walks up from the touched object, so the nearest registered ancestor names the cover: a touch
  // on the Close button finds TestFullScreenAd, its parent.
  for (const Object* o = &touched; o; o = o->Parent().Get())
    for (auto& [id, what] : covers_)
      if (o->Id() == id) return what;
  return {};
}

// Parts go away at the end of the frame; until then they are inactive, so they take no touch.
void SimulatedSdks::Remove(Obj part) {
  part->SetActive(false);
  // The new name frees the old one for a replacement made in the same frame, which FindChild would
  // otherwise confuse with the part on its way out.
  part->SetName(part->Name() + " (closed)");
  world_.Destroy(part);
}

Obj SimulatedSdks::PickUnderOverlay(Vec2 screen) {
  if (!overlay_ || !overlay_->IsActive()) return world_.PickAt(screen);
  // Switching the whole root off for one pick hides it from PickAt; zero alpha would not, as an
  // invisible overlay still takes touches. It was active on entry, so it is active again on
  // return.
  overlay_->SetActive(false);
  Obj hit = world_.PickAt(screen);
  overlay_->SetActive(true);
  return hit;
}

// Rebuilds a part from nothing instead of updating it: the old one is removed in either case, and
// an unwanted part returns an empty handle, which skips its block in SyncOverlay. Needs overlay_
// to exist.
Obj SimulatedSdks::OverlayPart(const std::string& name, bool wanted) {
  if (Obj part = overlay_->FindChild(name)) Remove(part);
  return wanted ? world_.Create(name, overlay_) : Obj();
}

void SimulatedSdks::SetOverlay(bool drawn) {
  // Kept as well as applied, since the overlay may not exist yet; SyncOverlay reads it when it
  // creates the root.
  drawn_ = drawn;
  if (overlay_)
    if (CanvasGroup* g = overlay_->Find<CanvasGroup>()) g->alpha = drawn_ ? 1.0f : 0.0f;
}

void SimulatedSdks::SyncOverlay() {
  ads_->OnScreen(shown_);
  const std::vector<ShownAd>& shown = shown_;
  bool form = consent_->FormShowing();
  std::string& key = key_;
  // The key spells out the form and the ads in their listed order. rewardGranted adds a plus sign,
  // so earning the reward changes the key and with it the label. assign and append reuse the
  // buffer kept in key_.
  key.assign(form ? "consent;" : "");
  for (auto& a : shown) {
    key.append(1, static_cast<char>('0' + static_cast<int>(a.kind)));
    key.append(FormatName(a.format)).append(a.unit);
    key.append(std::to_string(static_cast<int>(a.position)));
    key.append(a.rewardGranted ? "+;" : ";");
  }
  if (key == shownKey_) return;
  shownKey_ = key;
  if (!overlay_) {
    if (key.empty()) return;
    overlay_ = world_.Create(kOverlayName);
    overlay_->SetUi(true);
    overlay_->KeepAcrossScenes();
    overlay_->Add<Canvas>().order = 10000;
    // Drawn or not, it takes touches.
    overlay_->Add<CanvasGroup>().alpha = drawn_ ? 1.0f : 0.0f;
  }
  covers_.clear();
  auto image = [&](Obj o, const char* sprite, Vec2 pos, Vec2 size, Color color) {
    o->SetUi(true);
    o->SetAnchoredPosition(pos);
    o->SetSize(size);
    auto& im = o->Add<Image>();
    im.sprite = sprite;
    im.color = color;
    im.touchable = true;
  };
  auto label = [&](Obj parent, const std::string& name, const std::string& text, Vec2 pos, float size,
                   Color color = {1, 1, 1, 1}) {
    Obj t = world_.Create(name, parent);
    t->SetUi(true);
    t->SetAnchoredPosition(pos);
    t->SetSize({900, size * 1.5f});
    auto& tx = t->Add<Text>();
    tx.text = text;
    tx.size = size;
    tx.color = color;
  };
  auto button = [&](Obj o, std::function<void()> press) {
    o->Add<UiButton>().listeners.push_back(std::move(press));
  };
  // Banners, in the order the SDK lists them.
  for (auto child : std::vector<ObjectId>(overlay_->ChildIds()))
    if (Object* c = world_.Get(child); c && c->IsActive() && c->Name().rfind("TestBanner", 0) == 0)
      Remove(c->Self());
  int n = 0;
  const ShownAd* full = nullptr;
  for (auto& a : shown) {
    if (a.kind == ShownAd::Kind::FullScreen) {
      full = &a;
      continue;
    }
    ScreenRect r = BannerRect(a);
    Obj b = world_.Create("TestBanner" + std::to_string(n++), overlay_);
    image(b, "ui/panel_small", AnchoredCentre(r), r.max - r.min, {0.2f, 0.45f, 0.85f, 0.95f});
    covers_.emplace_back(b->Id(), Describe(a));
    label(b, "Label", std::string("Test Ad  ") + a.unit, {0, 0}, a.size.height > 100 ? 30 : 28);
  }
  // Behind the app-open card and the consent dialog, a shade takes the touches around them. The
  // shade and the full-screen ad are an opaque picture tinted black, which the renderer fills as a
  // plain rectangle instead of holding a picture of the whole screen.
  if (Obj shade = OverlayPart("Shade", full || form)) {
    // When the form and an ad are up together, the shade is named after the form. `full` is set
    // whenever `form` is false here, because the part was wanted for one of them.
    image(shade, "ui/loading_bg", {0, 0}, {Camera::kScreenW, Camera::kScreenH}, {0, 0, 0, 0.35f});
    covers_.emplace_back(shade->Id(), form ? "the consent form" : Describe(*full));
  }
  if (Obj f = OverlayPart("TestFullScreenAd", full != nullptr)) {
    covers_.emplace_back(f->Id(), Describe(*full));
    bool card = full->format == AdFormat::AppOpen;
    Vec2 size = card ? Vec2{1100, 700} : Vec2{Camera::kScreenW, Camera::kScreenH};
    image(f, card ? "ui/popup_panel" : "ui/loading_bg", {0, 0}, size,
          card ? Color{1, 0.85f, 0.55f, 1} : Color{0, 0, 0, 0.94f});
    Color ink = card ? Color{0.25f, 0.15f, 0.1f, 1} : Color{1, 1, 1, 1};
    label(f, "Title", Title(full->format), {0, 120}, 64, ink);
    label(f, "Unit", full->unit, {0, 20}, 32, ink);
    if (full->format == AdFormat::Rewarded || full->format == AdFormat::RewardedInterstitial)
      label(f, "Reward", full->rewardGranted ? "Reward earned" : "Watch to earn a reward", {0, -80}, 40, ink);
    Obj close = world_.Create("Close", f);
    // Places the button's centre 90 pixels in from the top right corner. On the 1100 by 700 card
    // that is (460, 260); the 120 pixel button then ends 30 pixels inside both edges.
    image(close, "ui/btn_close", {size.x / 2 - 90, size.y / 2 - 90}, {120, 120}, {1, 1, 1, 1});
    // Holds the SDK itself and not this object, so the press stays valid for as long as the button
    // exists. Nothing is removed here; a later SyncOverlay takes the ad away once the SDK stops
    // listing it.
    button(close, [sdk = ads_] { sdk->CloseFullScreen(); });
  }
  if (Obj d = OverlayPart("ConsentDialog", form)) {
    covers_.emplace_back(d->Id(), "the consent form");
    image(d, "ui/popup_panel", {0, 0}, {1200, 760}, {1, 1, 1, 1});
    label(d, "Title", "Your privacy", {0, 250}, 60, {0.25f, 0.15f, 0.1f, 1});
    label(d, "Body", "We and our partners use data to show ads.", {0, 120}, 36, {0.25f, 0.15f, 0.1f, 1});
    Obj yes = world_.Create("Consent", d);
    image(yes, "ui/tick", {-200, -220}, {160, 160}, {1, 1, 1, 1});
    button(yes, [c = consent_] { c->AnswerForm(true); });
    Obj no = world_.Create("Close", d);
    image(no, "ui/btn_close", {200, -220}, {160, 160}, {1, 1, 1, 1});
    // Closing the dialog is an answer too: it reports false, where the tick reports true.
    button(no, [c = consent_] { c->AnswerForm(false); });
  }
}

}  // namespace cp::ads
