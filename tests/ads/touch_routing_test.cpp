// Scripted touches reach what a finger would: a full-screen ad, the app-open card and the consent
// form take every touch (their own buttons act, elsewhere nothing happens), a banner takes those on
// its rectangle, and a script line that would touch a game object under one of them fails naming it.
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "ads_fixture.h"
#include "platform/headless/runner.h"

namespace {

using cp::ads::AdFormat;

// Three game buttons: in the middle (under a full-screen ad or the dialogs), in the top-left corner
// (outside the app-open card and the consent dialog, clear of the banners) and at the bottom edge
// (under the bottom banner).
const char* kButtons =
    R"({"name":"Canvas","canvas":{},"children":[
      {"name":"Centre","ui":true,"size":[200,200],"image":{},"button":{}},
      {"name":"Corner","ui":true,"pos":[-850,450,0],"size":[100,100],"image":{},"button":{}},
      {"name":"Bottom","ui":true,"pos":[0,-500,0],"size":[200,60],"image":{},"button":{}}]})";

enum class Cover { None, Interstitial, AppOpen, ConsentForm };

struct Screen {
  cp::test::AdsWorld a;
  std::map<std::string, int> presses;
  std::mutex mutex;
  std::shared_ptr<cp::ads::FullScreenAd> loaded;
  std::shared_ptr<cp::consent::ConsentForm> form;

  explicit Screen(const std::string& objects = kButtons) : a([](auto&) {}, objects) {
    for (const char* name : {"Centre", "Corner", "Bottom"})
      if (a.w->Find(name))
        a.w->Find(name)->Need<cp::UiButton>().listeners.push_back([this, name] { ++presses[name]; });
    a.w.Run(2);                       // the ad network is up and both small banners have loaded
    a.manager().Show_SmallBanner1();  // at the top
    a.manager().Show_SmallBanner2();  // at the bottom
    a.w.Run(0.5);
  }
  void Put(Cover cover) {
    auto& sdks = a.sdks();
    if (cover == Cover::Interstitial || cover == Cover::AppOpen) {
      sdks.ads().Load(cover == Cover::AppOpen ? AdFormat::AppOpen : AdFormat::Interstitial,
                      cover == Cover::AppOpen ? "unit/appopen" : "unit/other", {},
                      [this](std::shared_ptr<cp::ads::FullScreenAd> ad, auto) {
                        std::lock_guard lock(mutex);
                        loaded = std::move(ad);
                      });
      a.w.Run(1.5);
      std::lock_guard lock(mutex);
      ASSERT_TRUE(loaded);
      loaded->Show();
    }
    if (cover == Cover::ConsentForm) {
      sdks.consent().Update({}, [](auto) {});
      a.w.Run(1);
      sdks.consent().LoadForm([this](std::shared_ptr<cp::consent::ConsentForm> f, auto) {
        std::lock_guard lock(mutex);
        form = std::move(f);
      });
      a.w.Run(1);
      std::lock_guard lock(mutex);
      ASSERT_TRUE(form);
      form->Show([](auto) {});
    }
    a.w.Frame();
  }
  std::string FullScreen() {
    for (auto& ad : a.sdks().ads().OnScreen())
      if (ad.kind == cp::ads::ShownAd::Kind::FullScreen) return cp::ads::FormatName(ad.format);
    return "none";
  }
};

TEST(TouchRouting, scripted_touches_go_to_the_ad_or_form_on_screen_as_a_finger_would) {
  struct Row {
    Cover cover;
    std::string line;
    std::string error;    // "" when the line passes
    std::string pressed;  // the game button the line pressed, or ""
    std::string fullScreenAfter;
    bool formAfter;
  };
  const Row rows[] = {
      {Cover::None, "tap Centre", "", "Centre", "none", false},
      {Cover::None, "tap Bottom", "Bottom is under the banner ad unit/banner2", "", "none", false},
      {Cover::None, "drag Bottom by 0 100", "Bottom is under the banner ad unit/banner2", "", "none", false},
      {Cover::Interstitial, "tap Centre", "Centre is under the interstitial ad unit/other", "",
       "interstitial", false},
      {Cover::Interstitial, "hold Corner 0.5", "Corner is under the interstitial ad unit/other", "",
       "interstitial", false},
      {Cover::Interstitial, "tap AdOverlay/TestFullScreenAd/Close", "", "", "none", false},
      {Cover::AppOpen, "press Corner", "Corner is under the appopen ad unit/appopen", "", "appopen", false},
      {Cover::AppOpen, "tap AdOverlay/TestFullScreenAd/Close", "", "", "none", false},
      {Cover::ConsentForm, "drag Centre to Corner", "Centre is under the consent form", "", "none", true},
      {Cover::ConsentForm, "tap Corner", "Corner is under the consent form", "", "none", true},
      {Cover::ConsentForm, "tap AdOverlay/ConsentDialog/Consent", "", "", "none", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line + " with cover " + std::to_string(static_cast<int>(row.cover)));
    Screen s;
    s.Put(row.cover);
    cp::ActionRunner runner(*s.a.w, {});
    bool ok = runner.Run(row.line, "routing");
    EXPECT_EQ(ok, row.error.empty()) << runner.Error();
    if (!row.error.empty()) {
      EXPECT_NE(runner.Error().find(row.error), std::string::npos) << runner.Error();
    }
    int total = 0;
    for (auto& [name, n] : s.presses) total += n;
    EXPECT_EQ(total, row.pressed.empty() ? 0 : 1);
    if (!row.pressed.empty()) {
      EXPECT_EQ(s.presses[row.pressed], 1);
    }
    s.a.w.Frame();
    EXPECT_EQ(s.FullScreen(), row.fullScreenAfter);
    EXPECT_EQ(s.a.sdks().consent().FormShowing(), row.formAfter);
  }
}

// Raw touches (the window's, the monkey's) anywhere but on the ad's buttons do nothing at all.
TEST(TouchRouting, touches_beside_the_buttons_of_an_ad_or_form_do_nothing) {
  for (Cover cover : {Cover::Interstitial, Cover::AppOpen, Cover::ConsentForm}) {
    Screen s;
    s.Put(cover);
    for (const char* name : {"Centre", "Corner"}) {
      cp::Vec2 p = s.a.w->ScreenPositionOf(*s.a.w->Find(name));
      s.a.w->input().Press(p);
      s.a.w.Frame();
      s.a.w->input().Release(p);
      s.a.w.Frame();
    }
    EXPECT_TRUE(s.presses.empty()) << static_cast<int>(cover);
    EXPECT_EQ(s.FullScreen() != "none" || s.a.sdks().consent().FormShowing(), true)
        << static_cast<int>(cover);
  }
}

// The walk over a script's screens: before each line no active control may lie under a banner on
// screen (the first small banner at the top, the second at the bottom).
TEST(BannerWalk, a_control_under_a_banner_on_screen_fails_the_line_before_it) {
  auto with = [](bool bottom, bool lamp) {
    std::string objects = kButtons;
    if (!bottom) objects.replace(objects.find(R"("name":"Bottom")"), 15, R"("name":"Bottom","active":false)");
    if (lamp) objects += R"(,{"name":"Lamp","pos":[0,4.6,0],"touch":{"size":[1,0.5]}})";
    return objects;
  };
  struct Row {
    std::string objects, script, error;
  };
  const Row rows[] = {
      {with(true, false), "wait 0.1",
       "before this line, the banners check: Canvas/Bottom overlaps the banner ad unit/banner2 on a 16:9 "
       "screen"},
      {with(false, false), "wait 0.1", ""},
      {with(false, true), "wait 0.1", "Lamp overlaps the banner ad unit/banner1 on a 16:9 screen"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.script);
    Screen s(row.objects);
    ASSERT_EQ(s.a.sdks().ads().OnScreen().size(), 2u);
    cp::ActionRunner walk(*s.a.w, {.checkScreens = true});
    EXPECT_EQ(walk.Run(row.script, "walk"), row.error.empty()) << walk.Error();
    EXPECT_NE(walk.Error().find(row.error), std::string::npos) << walk.Error();
    cp::ActionRunner plain(*s.a.w, {});
    EXPECT_TRUE(plain.Run(row.script, "plain")) << "only a walk checks the screens";
  }
}

}  // namespace

namespace {

// Banners sit at the device screen's edges: on 16:9 at the game's own edges, on 4:3 the small ones
// fall in the bars above and below the game and only the medium banner's corner reaches into it.
TEST(BannerWalk, banners_lie_at_the_device_screens_edges) {
  using cp::ads::AdPosition;
  using cp::ads::AdSize;
  struct Row {
    AdSize size;
    AdPosition position;
    float aspect;
    cp::Vec2 min, max;
  };
  const Row rows[] = {
      {AdSize::Banner(), AdPosition::Bottom, 16.0f / 9, {560, 955}, {1360, 1080}},
      {AdSize::Banner(), AdPosition::Top, 16.0f / 9, {560, 0}, {1360, 125}},
      {AdSize::Banner(), AdPosition::Bottom, 4.0f / 3, {560, 1135}, {1360, 1260}},
      {AdSize::Banner(), AdPosition::Top, 4.0f / 3, {560, -180}, {1360, -55}},
      {AdSize::MediumRectangle(), AdPosition::BottomRight, 16.0f / 9, {1170, 455}, {1920, 1080}},
      {AdSize::MediumRectangle(), AdPosition::BottomRight, 4.0f / 3, {1170, 635}, {1920, 1260}},
  };
  for (const Row& row : rows) {
    cp::ads::ShownAd ad;
    ad.size = row.size;
    ad.position = row.position;
    cp::ads::ScreenRect r = cp::ads::BannerRect(ad, row.aspect);
    SCOPED_TRACE(std::to_string(static_cast<int>(row.position)) + " at " + std::to_string(row.aspect));
    EXPECT_NEAR(r.min.x, row.min.x, 0.5f);
    EXPECT_NEAR(r.min.y, row.min.y, 0.5f);
    EXPECT_NEAR(r.max.x, row.max.x, 0.5f);
    EXPECT_NEAR(r.max.y, row.max.y, 0.5f);
  }
}

}  // namespace
