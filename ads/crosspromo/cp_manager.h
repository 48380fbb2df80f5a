// Cross-promotion. `cpManager` (the first one wins and survives scene changes) downloads the
// picture and the link text of every promotion slot once per run, one slot at a time, and, when
// asked to, the two remote ad-status texts. `LoadCp` is a tile: it shows its slot's picture as
// soon as it is there (downloading it itself when the manager has not yet) and opens the slot's
// link when tapped. Downloads go over HTTP with a time and size limit; a failed download, an HTTP
// error status or bytes that are not a picture leave the slot empty, so its tile stays hidden and
// opens nothing. Only http, https and store addresses are ever opened.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http.h"
#include "platform/picture.h"
#include "platform/script.h"

// One promotion slot; the first three fields come with the scene.
struct Links {
  std::string name;                              // a label; not read
  std::string TextUrl;                           // a small text resource whose content is the link
  std::string ImageUrl;                          // the slot's picture
  std::optional<std::string> Link;               // the downloaded link
  std::shared_ptr<const cp::Picture> CpTexture;  // the downloaded picture
};

namespace cp {
template <>
struct FieldCodec<Links> {
  static std::string Type() { return "record"; }
  static void Load(Links& v, const nlohmann::json& j, FieldContext& c);
  static std::string Show(const Links& v) { return v.name; }
};
}  // namespace cp

class cpManager : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<cpManager>> instance;
  std::vector<Links> _links;
  bool isAdBackendCall = false;
  std::string AdsStatusLink, getAdsStatus, bannerAdLink, getBannerStatus;
  float AdsVersionID = 0;    // getAdsStatus read as a decimal number
  float versionID = 0;       // the app's version read as a decimal number (0 when it is not one)
  float requestSeconds = 8;  // time limit of each download (a setting)

  void OnCreated() override;
  void OnFirstRun() override;
  cp::Routine GetTexture();
  cp::Routine GetText();
  cp::Routine checkAdsStatus();
  cp::Routine checkBannerAds();

  // The ads-status reply read as a plain decimal number ("2", "2.5"), or none for anything else.
  static std::optional<float> StatusNumber(const std::string& reply);
  // Starts a download with the manager's time limit and the given size limit.
  static std::shared_ptr<cp::http::Request> Download(const std::string& url, size_t maxBytes);
  // The picture of a finished download, or none (with a debug line saying why).
  static std::shared_ptr<const cp::Picture> PictureOf(cp::Script& by, const cp::http::Request& request);
  // The text of a finished download without surrounding blanks, or none when it failed (unless
  // `keepFailures`, which gives the empty text).
  static std::optional<std::string> TextOf(cp::Script& by, const cp::http::Request& request,
                                           bool keepFailures);

  template <class B>
  static void Bind(B& b) {
    b.field("_links", &cpManager::_links).field("isAdBackendCall", &cpManager::isAdBackendCall);
    b.field("AdsStatusLink", &cpManager::AdsStatusLink).field("bannerAdLink", &cpManager::bannerAdLink);
    b.field("getAdsStatus", &cpManager::getAdsStatus).field("getBannerStatus", &cpManager::getBannerStatus);
    b.field("AdsVersionID", &cpManager::AdsVersionID).field("versionID", &cpManager::versionID);
    b.field("requestSeconds", &cpManager::requestSeconds);
  }
};

class LoadCp : public cp::Script {
 public:
  int CpID = 0;          // the slot shown
  cp::Obj YourRawImage;  // the picture element; carries the button; child 0 shows with the picture
  std::string link;      // the slot's link when it was known at start; not read

  void OnFirstRun() override;
  cp::Routine GetTextureOnline();
  cp::Routine GetTextOnline();
  void OpenLink();

  template <class B>
  static void Bind(B& b) {
    b.field("CpID", &LoadCp::CpID).field("YourRawImage", &LoadCp::YourRawImage).field("link", &LoadCp::link);
    b.op("OpenLink", &LoadCp::OpenLink);
  }

 private:
  Links* Slot() const;  // nullptr without a manager or for a slot it does not have
  void ShowPicture();
};
