/*
 * Drives the cross-promotion code against a local HTTP server and checks the pictures, links and
 * remote switches that come back. Helpers paste together scene JSON: a manager scene whose slots
 * point at server routes, and a tile scene whose tiles name those slots by index. A test loads the
 * manager, steps frames until the real downloads land, then reads the slots through
 * `cpManager::instance`, or loads tiles and asks whether they show. Opened addresses and refusals
 * are read from the world's trace, which keeps growing for as long as that world lives.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>

#include "ads/crosspromo/cp_manager.h"
#include "platform/headless/runner.h"
#include "platform/sdl/offscreen.h"
#include "shell/gate/grown_up_gate.h"
#include "support/encoded_pictures.h"
#include "support/hostile_pictures.h"
#include "support/http_server.h"
#include "support/test_world.h"

namespace {

using cp::test::HttpServer;

// Steps the world until `done` holds or 5 s of real time have passed (the downloads are real).
template <class F>
bool StepUntil(cp::test::TestWorld& w, F done) {
  // Two clocks run here: each pass steps one game frame, then sleeps 2 ms so the download threads
  // get real time. `done` is tested before the first frame, so a condition that already holds
  // costs no frame.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    w.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// The arguments are pasted in without JSON escaping, so a quote or backslash in one of them would
// break the scene.
std::string Slot(const std::string& name, const std::string& text, const std::string& image) {
  return R"({"name":")" + name + R"(","TextUrl":")" + text + R"(","ImageUrl":")" + image + R"("})";
}

// `slots` is a comma-joined run of `Slot` results, and an empty string gives an empty list.
// `statusUrl` fills both the ads link and the banner link, so a single route answers both
// requests.
std::string ManagerScene(const std::string& slots, bool backend, const std::string& statusUrl = "") {
  return R"({"scene":"Promo","objects":[{"name":"cpManager","scripts":[{"type":"cpManager","fields":{"_links":[)" +
         slots + R"(],"requestSeconds":1,"isAdBackendCall":)" + (backend ? "true" : "false") +
         R"(,"AdsStatusLink":")" + statusUrl + R"(","bannerAdLink":")" + statusUrl + R"("}}]}]})";
}

// Tile i is named "Tile<i>" and shows slot `ids[i]`, so {0, 0, 1} gives two tiles of slot 0 and
// one of slot 1. They stand 200 apart at 150 wide, so none covers its neighbour. The gate is
// appended with a leading comma, so `ids` must not be empty.
std::string TileScene(const std::vector<int>& ids) {
  std::string objects;
  for (size_t i = 0; i < ids.size(); ++i) {
    std::string n = "Tile" + std::to_string(i);
    objects +=
        (i ? "," : "") +
        (R"({"name":")" + n + R"(","ui":true,"pos":[)" + std::to_string(200 * i) +
         R"(,0],"size":[150,150],"rawImage":{},"button":{"onPress":[{"target":".","call":"OpenLink"}]},"children":[)" +
         R"({"name":"Frame","active":false}],"scripts":[{"type":"LoadCp","fields":{"CpID":)" +
         std::to_string(ids[i]) + R"(,"YourRawImage":"."}}]})");
  }
  // The grown-up gate every address waits behind: a dialog with its prompt.
  objects +=
      R"(,{"name":"GrownUpGate","ui":true,"scripts":[{"type":"GrownUpGate","fields":{"Dialog":"./Dialog",)"
      R"("Prompt":"./Dialog/Prompt"}}],"children":[{"name":"Dialog","ui":true,"active":false,)"
      R"("children":[{"name":"Prompt","ui":true,"text":{}}]}]})";
  return R"({"scene":"Tiles","objects":[{"name":"Canvas","canvas":{},"ui":true,"children":[)" + objects +
         "]}]}";
}

// Reads the whole trace in order, so a second call in the same world returns the earlier addresses
// again.
std::vector<std::string> Opened(cp::World& w) {
  std::vector<std::string> opened;
  for (auto& l : w.trace().Lines())
    if (l.value("type", "") == "url") opened.push_back(l.value("url", ""));
  return opened;
}

// A tile counts as shown when its picture is enabled, its button can be pressed and its first
// child, the Frame that starts inactive, is active. A tile that is not found counts as not shown.
bool Shown(cp::test::TestWorld& w, const std::string& tile) {
  cp::Obj o = w->FindAny(tile);
  return o && o->Find<cp::RawImage>()->enabled && o->Find<cp::UiButton>()->interactable &&
         o->Child(0)->IsActive();
}

TEST(CrossPromotion, pictures_and_links_arrive_and_tiles_of_a_slot_share_them) {
  // Declared before the world, so it is destroyed after it and still stands while the world shuts
  // down.
  HttpServer server;
  server.Route("/a.png", HttpServer::Reply{200, cp::test::Png(4, 3), "image/png"});
  server.Route("/a.txt", HttpServer::Reply{200, "https://store.example/chefpop\n"});
  server.Route("/b.png", HttpServer::Reply{200, cp::test::Png(2, 2), "image/png"});
  server.Route("/b.txt", HttpServer::Reply{200, "market://details?id=com.example"});
  cp::test::TestWorld w;
  w.Load(ManagerScene(Slot("A", server.Url("/a.txt"), server.Url("/a.png")) + "," +
                          Slot("B", server.Url("/b.txt"), server.Url("/b.png")),
                      false));
  cpManager& m = *cpManager::instance.get();
  ASSERT_TRUE(StepUntil(w, [&] { return m._links[1].CpTexture && m._links[1].Link; }));
  // The two pictures differ in width, 4 against 2, so a mix-up of the slots would show here.
  EXPECT_EQ(m._links[0].CpTexture->width, 4);
  // The reply ended in a newline; the stored link must not.
  EXPECT_EQ(*m._links[0].Link, "https://store.example/chefpop");
  // Tiles made after the download show at once, without a request of their own.
  w.Load(TileScene({0, 0, 1}));
  w.Frame();
  EXPECT_TRUE(Shown(w, "Tile0") && Shown(w, "Tile1") && Shown(w, "Tile2"));
  EXPECT_EQ(cp::Pictures::Of(*w).Find("cp/0"), m._links[0].CpTexture);
  // Two tiles use slot 0, yet the server saw just the manager's own request.
  EXPECT_EQ(server.Count("/a.png"), 1);
  // A tap on a tile opens nothing but the grown-up gate; its link opens once the gate is passed,
  // and not when it is failed.
  cp::ActionRunner runner(w.get(), {});
  // Tile1's tap is dropped by the failed gate. Tile2's tap is left waiting at the gate on purpose,
  // and the wait shows that time alone does not open it.
  ASSERT_TRUE(runner.Run("tap Tile1\ngate fail\ntap Tile2\nwait 0.5", "tiles")) << runner.Error();
  EXPECT_TRUE(Opened(*w).empty());
  // The first pass answers the Tile2 tap still waiting from the script above, which is why the
  // market address comes before Tile1's store address in the list below.
  ASSERT_TRUE(runner.Run("gate pass\ntap Tile1\ngate pass", "tiles")) << runner.Error();
  EXPECT_EQ(Opened(*w),
            (std::vector<std::string>{"market://details?id=com.example", "https://store.example/chefpop"}));
  EXPECT_EQ(server.Count("/status"), 0) << "no remote switch is asked for without isAdBackendCall";
}

TEST(CrossPromotion, bad_downloads_leave_the_tile_hidden_and_nothing_unsafe_is_opened) {
  HttpServer server;
  // Served as image/png with status 200, so only the body can give it away.
  server.Route("/broken.png", HttpServer::Reply{200, "<html>not a picture</html>", "image/png"});
  server.Route("/slow.png", HttpServer::Reply{200, cp::test::Png(2, 2), "image/png", "", 3000});
  server.Route("/huge.png", HttpServer::Reply{200, std::string(3u << 20, 'x'), "image/png"});
  server.Route("/file.txt", HttpServer::Reply{302, "", "text/plain", "file:///etc/passwd"});
  server.Route("/js.txt", HttpServer::Reply{200, "javascript:alert(1)"});
  // The body reads like a good web address, so the status code alone has to rule it out.
  server.Route("/err.txt", HttpServer::Reply{500, "https://should.not/open"});
  // Slots: broken picture with a 404 link, slow picture, oversized picture with a redirect to a
  // local file, and a link that is not a web or store address.
  const std::string slots = Slot("broken", server.Url("/missing.txt"), server.Url("/broken.png")) + "," +
                            Slot("slow", server.Url("/err.txt"), server.Url("/slow.png")) + "," +
                            Slot("huge", server.Url("/file.txt"), server.Url("/huge.png")) + "," +
                            Slot("js", server.Url("/js.txt"), server.Url("/missing.png"));
  cp::test::TestWorld w;
  w.Load(ManagerScene(slots, false));
  cpManager& m = *cpManager::instance.get();
  ASSERT_TRUE(
      StepUntil(w, [&] { return server.Count("/missing.png") == 1 && server.Count("/js.txt") == 1; }));
  // The counts above say that the requests reached the server, not that the replies were handled;
  // these frames give the manager time to take them in.
  w.Run(0.2);
  w.Load(TileScene({0, 1, 2, 3}));
  // A tile whose slot still has no picture asks for it again, so /missing.png is requested a
  // second time. The js.txt half already holds from the first wait.
  ASSERT_TRUE(
      StepUntil(w, [&] { return server.Count("/missing.png") == 2 && server.Count("/js.txt") >= 1; }));
  w.Run(1.5);
  for (const char* tile : {"Tile0", "Tile1", "Tile2", "Tile3"}) EXPECT_FALSE(Shown(w, tile)) << tile;
  for (auto& slot : m._links) EXPECT_FALSE(slot.CpTexture) << slot.name;
  EXPECT_FALSE(m._links[0].Link) << "a 404 leaves no link";
  EXPECT_FALSE(m._links[1].Link) << "an HTTP error body is not a link";
  EXPECT_FALSE(m._links[2].Link) << "a redirect to a file is refused";
  // Called by name and not by a tap, so the hidden tiles' disabled buttons cannot be the reason
  // that nothing opens.
  for (const char* tile : {"Tile0", "Tile1", "Tile2", "Tile3"}) w->FindAny(tile)->Call("OpenLink");
  for (auto& l : w->trace().Lines()) EXPECT_NE(l.value("type", ""), "url") << l.dump();
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST(CrossPromotion, the_ads_status_reply_is_a_plain_decimal_number_or_nothing) {
  // Forty-seven nines are about 1e47, past the largest float of about 3.4e38, so a well-formed
  // number can still be refused for its size.
  const std::string digits47(47, '9');
  struct Case {
    std::string reply;
    std::optional<float> number;
  } cases[] = {
      {"2.5", 2.5f},         {" 3\n", 3.0f},        {"-1", -1.0f},         {digits47, std::nullopt},
      {"1e5", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"1.2.3", std::nullopt},
      {"-", std::nullopt},   {"", std::nullopt},
  };
  // Surrounding whitespace and a leading minus are accepted. Exponents, "nan" and "inf" are
  // refused, although the standard library's float parsers take them.
  for (const auto& c : cases) EXPECT_EQ(cpManager::StatusNumber(c.reply), c.number) << c.reply;
  // Through the manager: the switch keeps its value and nothing faults.
  HttpServer server;
  server.Route("/status", HttpServer::Reply{200, digits47});
  cp::test::TestWorld w;
  w.Load(ManagerScene("", true, server.Url("/status")));
  cpManager& m = *cpManager::instance.get();
  // The wait is on the raw reply text. Without it the zero below would hold merely because no
  // answer had come yet.
  ASSERT_TRUE(StepUntil(w, [&] { return !m.getAdsStatus.empty(); }));
  EXPECT_EQ(m.AdsVersionID, 0);
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST(CrossPromotion, remote_switches_and_the_lower_case_removeads_key) {
  HttpServer server;
  server.Route("/status", HttpServer::Reply{200, "2.5"});
  {
    // The block ends this world before the loop below builds its own, while the server outlives
    // them all.
    cp::test::TestWorld w;
    w.Load(ManagerScene("", true, server.Url("/status")));
    cpManager& m = *cpManager::instance.get();
    ASSERT_TRUE(StepUntil(w, [&] { return !m.getBannerStatus.empty() && !m.getAdsStatus.empty(); }));
    EXPECT_EQ(m.getAdsStatus, "2.5");
    EXPECT_FLOAT_EQ(m.AdsVersionID, 2.5f);
    EXPECT_FLOAT_EQ(m.versionID, 0) << "\"0.1.0\" is not a plain decimal number";
  }
  for (const char* key : {"removeads", "RemoveAds"}) {
    cp::test::TestWorld w;
    // Set before the scenes load, so the scripts find the key when they start.
    w->settings().SetInt(key, 1);
    w.Load(ManagerScene(Slot("A", server.Url("/a.txt"), server.Url("/a.png")), false));
    w.Load(TileScene({0}));
    w.Frame();
    // Only the lower-case key takes the tile away; "RemoveAds" leaves it active. The check is on
    // the object being active, so the unrouted picture address does not matter.
    EXPECT_EQ(w->FindAny("Tile0")->IsActive(), std::string(key) == "RemoveAds") << key;
  }
}

TEST(CrossPromotion, a_downloaded_picture_is_drawn_on_its_tile) {
  cp::test::TestWorld w;
  auto red = std::make_shared<cp::Picture>();
  red->width = red->height = 4;
  // 4 x 4 pixels at four bytes each make the 64 bytes that the size above calls for.
  for (int i = 0; i < 16; ++i) red->rgba.insert(red->rgba.end(), {230, 20, 20, 255});
  // Registered under slot 0's key before the scene loads, so the tile's texture name finds it
  // without any download.
  cp::Pictures::Of(*w).Set("cp/0", red);
  w.Load(R"({"scene":"T","objects":[{"name":"Canvas","canvas":{},"ui":true,"children":[)"
         R"({"name":"Tile","ui":true,"size":[400,400],"rawImage":{"texture":"cp/0"}}]}]})");
  cp::sdl::Offscreen shot(w->content(), 1920, 1080);
  ASSERT_TRUE(shot.Ok()) << shot.Error();
  shot.Draw(*w);
  // The 400 x 400 tile has no position of its own and sits in the middle, so the centre of the
  // 1920 x 1080 shot falls on it. The bounds leave room around the drawn 230 and 20.
  SDL_Color c = shot.PixelAt(960, 540);
  EXPECT_GT(c.r, 200);
  EXPECT_LT(c.g, 60);
}

}  // namespace

TEST(CrossPromotion, hostile_pictures_are_refused_from_their_headers_and_leave_their_slots_empty) {
  HttpServer server;
  auto pictures = cp::test::HostilePictures();
  std::string slots;
  for (size_t i = 0; i < pictures.size(); ++i) {
    std::string path = "/hostile" + std::to_string(i);
    server.Route(path, HttpServer::Reply{200, pictures[i].bytes, "image/png"});
    slots += (i ? "," : "") + Slot(pictures[i].name, "", server.Url(path));
  }
  cp::test::TestWorld w;
  w.Load(ManagerScene(slots, false));
  size_t refusals = 0, texts = 0;
  // Counts from zero over the whole trace on each call, since adding to the old totals would count
  // earlier lines again. `find(...) == 0` matches only lines that begin with the phrase.
  auto count = [&] {
    refusals = texts = 0;
    for (auto& l : w->trace().Lines()) {
      refusals += l.value("text", "").find("Promotion picture http") == 0;
      texts += l.value("text", "").find("Promotion text") == 0;
    }
  };
  // The downloads finish on their own thread, so a loaded machine may refuse the last ones a few
  // frames after their requests arrived.
  StepUntil(w, [&] {
    count();
    return refusals >= pictures.size();
  });
  // The wait ends at the expected count, so these extra frames let a surplus refusal or a stray
  // text line appear before the exact comparison. The wait's own result is ignored: after a
  // timeout the recount reports how many were refused.
  w.Run(0.5);
  count();
  cpManager& m = *cpManager::instance.get();
  for (auto& slot : m._links) EXPECT_FALSE(slot.CpTexture) << slot.name;
  EXPECT_EQ(refusals, pictures.size());
  EXPECT_EQ(texts, 0u) << "the empty link addresses request nothing and log nothing";
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}
