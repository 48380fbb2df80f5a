/*
 * Fetches promotion pictures and link texts into the manager's slots and lets tiles display them.
 * Manager and tiles share those slots: whichever finishes a download stores the result there, and
 * the others check the slot before starting their own. Downloads are polled once per frame from
 * routines, so the manager or a tile's slot can disappear between two steps. Tiles therefore look
 * their slot up again after each wait instead of keeping the pointer.
 */
#include "ads/crosspromo/cp_manager.h"

#include <cctype>
#include <cstdlib>

#include "platform/http.h"
#include "platform/world.h"
#include "shell/state/keys.h"

namespace {

// 2u << 20 is 2,097,152 bytes for a picture; 16u << 10 is 16,384 bytes for a text.
constexpr size_t kPictureBytes = 2u << 20, kTextBytes = 16u << 10;

// Falls back to 8 seconds without a manager, since tiles reach this through the static Download
// even when none is registered.
cp::http::Limits LimitsFor(size_t bytes) {
  cpManager* m = cpManager::instance.get().Get();
  return {.seconds = m ? m->requestSeconds : 8, .maxBytes = bytes, .maxRedirects = 3};
}

// For text made only of blanks `b` runs up to `e`, and the result is empty. The casts to unsigned
// char matter because std::isspace is undefined for negative char values.
std::string Trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// A plain decimal number ("1", "2.5") of at most 16 characters, or none; a reply from a server is
// not trusted to fit a float.
std::optional<float> Decimal(const std::string& text) {
  // Trimming comes first, so surrounding blanks do not count towards the 16 characters: " 2.50\n"
  // gives 2.5. A minus sign is accepted in first place only, and a second dot rejects the text, so
  // "1.4.2" gives none.
  std::string t = Trimmed(text);
  if (t.empty() || t.size() > 16) return std::nullopt;
  bool dot = false, digit = false;
  for (size_t i = 0; i < t.size(); ++i) {
    char c = t[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digit = true;
    } else if (c == '.' && !dot) {
      dot = true;
    } else if (!(c == '-' && i == 0)) {
      return std::nullopt;
    }
  }
  // Catches texts such as "-" or ".", which pass the character loop without holding a number.
  if (!digit) return std::nullopt;
  return std::strtof(t.c_str(), nullptr);
}

}  // namespace

void cp::FieldCodec<Links>::Load(Links& v, const nlohmann::json& j, FieldContext&) {
  if (!j.is_object()) throw FieldError("expected a promotion slot {name, TextUrl, ImageUrl}");
  // Starting from an empty record leaves missing keys blank and also drops any downloaded link or
  // picture.
  v = {};
  for (auto& [k, value] : j.items()) {
    std::string* field = k == "name"       ? &v.name
                         : k == "TextUrl"  ? &v.TextUrl
                         : k == "ImageUrl" ? &v.ImageUrl
                                           : nullptr;
    // Unknown keys are refused, so a misspelt field name in the scene data raises an error instead
    // of being ignored.
    if (!field) throw FieldError("unknown slot field '" + k + "'");
    if (!value.is_string()) throw FieldError(k + ": expected a string");
    *field = value.get<std::string>();
  }
}

std::optional<float> cpManager::StatusNumber(const std::string& reply) {
  return Decimal(reply);
}

std::shared_ptr<cp::http::Request> cpManager::Download(const std::string& url, size_t maxBytes) {
  return cp::http::Request::Start(url, LimitsFor(maxBytes));
}

std::shared_ptr<const cp::Picture> cpManager::PictureOf(cp::Script& by, const cp::http::Request& request) {
  const auto& r = request.Result();
  // Holds the transfer error at first, for the debug line below; a failed request is not passed to
  // the decoder.
  std::string why = r.error;
  std::shared_ptr<const cp::Picture> picture = r.ok ? cp::DecodePicture(r.body, why) : nullptr;
  if (!picture) by.Log("Promotion picture " + request.Url() + " not loaded: " + why);
  return picture;
}

// With `keepFailures` a failed request continues with whatever body it holds, so the result then
// has a value in every case.
std::optional<std::string> cpManager::TextOf(cp::Script& by, const cp::http::Request& request,
                                             bool keepFailures) {
  const auto& r = request.Result();
  if (!r.ok && !keepFailures) {
    by.Log("Promotion text " + request.Url() + " not loaded: " + r.error);
    return std::nullopt;
  }
  std::string text = Trimmed(r.body);
  by.Log(text);
  return text;
}

void cpManager::OnCreated() {
  if (!instance.get()) {
    instance = this;
  } else if (instance.get().Get() != this) {
    SetEnabled(false);  // a later copy starts no downloads
    object().Destroy();
  }
  object().KeepAcrossScenes();
}

// Pictures and texts load in parallel routines, while each routine handles its own slots in turn.
// The remote status texts and `versionID` are filled in only when `isAdBackendCall` is set.
void cpManager::OnFirstRun() {
  StartRoutine(GetTexture());
  StartRoutine(GetText());
  if (isAdBackendCall) {
    StartRoutine(checkAdsStatus());
    StartRoutine(checkBannerAds());
    // A version with two dots, such as "1.4.2", is not a plain decimal, so `versionID` becomes 0.
    versionID = Decimal(world().device().Version()).value_or(0);
  }
}

cp::Routine cpManager::GetTexture() {
  // One slot at a time; a tile may have fetched a slot meanwhile.
  for (size_t i = 0; i < _links.size(); ++i) {
    if (_links[i].CpTexture || _links[i].ImageUrl.empty()) continue;
    auto request = Download(_links[i].ImageUrl, kPictureBytes);
    while (!request->Done()) co_await cp::WaitFrame{};
    // A failed picture leaves the slot empty and the loop moves on to the next slot; nothing is
    // retried here.
    if (auto picture = PictureOf(*this, *request)) _links[i].CpTexture = picture;
  }
}

cp::Routine cpManager::GetText() {
  for (size_t i = 0; i < _links.size(); ++i) {
    if (_links[i].Link || _links[i].TextUrl.empty()) continue;
    auto request = Download(_links[i].TextUrl, kTextBytes);
    while (!request->Done()) co_await cp::WaitFrame{};
    if (auto text = TextOf(*this, *request, false)) _links[i].Link = text;
  }
}

cp::Routine cpManager::checkAdsStatus() {
  if (AdsStatusLink.empty()) co_return;
  auto request = Download(AdsStatusLink, kTextBytes);
  while (!request->Done()) co_await cp::WaitFrame{};
  getAdsStatus = TextOf(*this, *request, true).value_or("");
  // An unreadable reply leaves `AdsVersionID` at its previous value, although `getAdsStatus` has
  // already been replaced.
  if (auto v = Decimal(getAdsStatus)) AdsVersionID = *v;
}

cp::Routine cpManager::checkBannerAds() {
  if (bannerAdLink.empty()) co_return;
  auto request = Download(bannerAdLink, kTextBytes);
  while (!request->Done()) co_await cp::WaitFrame{};
  getBannerStatus = TextOf(*this, *request, true).value_or("");
}

CP_SCRIPT(cpManager);

// --- tiles -----------------------------------------------------------------------------------------

Links* LoadCp::Slot() const {
  cpManager* m = cpManager::instance.get().Get();
  // With three slots, CpID 0 to 2 are valid; 3 or -1 gives nullptr.
  if (!m || CpID < 0 || static_cast<size_t>(CpID) >= m->_links.size()) return nullptr;
  return &m->_links[static_cast<size_t>(CpID)];
}

void LoadCp::OnFirstRun() {
  // Returns before any download starts, so a player with ads removed causes no tile traffic.
  if (settings().GetInt(keys::removeads, 0) == 1) {
    object().SetActive(false);
    return;
  }
  // Picture and button start switched off, so an empty tile cannot be tapped; ShowPicture turns
  // both on again.
  if (YourRawImage) {
    if (auto* raw = YourRawImage->Find<cp::RawImage>()) raw->enabled = false;
    if (auto* button = YourRawImage->Find<cp::UiButton>()) button->interactable = false;
  }
  Links* slot = Slot();
  if (!slot) {
    Log("Promotion tile " + std::to_string(CpID) + " has no slot to show");
    return;
  }
  if (slot->CpTexture) {
    ShowPicture();
  } else {
    StartRoutine(GetTextureOnline());
  }
  if (!slot->Link) {
    StartRoutine(GetTextOnline());
  } else {
    link = *slot->Link;
  }
}

void LoadCp::ShowPicture() {
  Links* slot = Slot();
  if (!slot || !slot->CpTexture || !YourRawImage) return;
  // Tile 2 registers its picture as "cp/2"; the image element refers to it by this key, so both
  // must use the same string.
  std::string key = "cp/" + std::to_string(CpID);
  cp::Pictures::Of(world()).Set(key, slot->CpTexture);
  auto& raw = YourRawImage->Add<cp::RawImage>();
  raw.texture = key;
  raw.enabled = true;
  if (auto* button = YourRawImage->Find<cp::UiButton>()) button->interactable = true;
  if (YourRawImage->ChildCount() > 0) YourRawImage->Child(0)->SetActive(true);
}

cp::Routine LoadCp::GetTextureOnline() {
  Links* slot = Slot();
  if (!slot || slot->ImageUrl.empty()) co_return;
  auto request = cpManager::Download(slot->ImageUrl, kPictureBytes);
  while (!request->Done()) co_await cp::WaitFrame{};
  auto picture = cpManager::PictureOf(*this, *request);
  slot = Slot();  // the manager may be gone by now
  if (!picture || !slot) co_return;
  // A picture stored by the manager or another tile during the wait is kept. ShowPicture then
  // displays the slot's picture, not the local one.
  if (!slot->CpTexture) slot->CpTexture = picture;  // the other tiles and later scenes reuse it
  ShowPicture();
}

cp::Routine LoadCp::GetTextOnline() {
  Links* slot = Slot();
  if (!slot || slot->TextUrl.empty()) co_return;
  auto request = cpManager::Download(slot->TextUrl, kTextBytes);
  while (!request->Done()) co_await cp::WaitFrame{};
  auto text = cpManager::TextOf(*this, *request, false);
  slot = Slot();
  // Only the slot is updated; OpenLink reads the link from there, so it works as soon as the text
  // arrives.
  if (text && slot) slot->Link = text;
}

void LoadCp::OpenLink() {
  Links* slot = Slot();
  // The picture may appear before the link text has arrived; the target is then empty and a tap
  // opens nothing.
  std::string target = slot && slot->Link ? *slot->Link : "";
  Log("link is " + target);
  if (!target.empty()) world().device().OpenAddress(target);  // refuses anything but http, https or the store
}

CP_SCRIPT(LoadCp);
