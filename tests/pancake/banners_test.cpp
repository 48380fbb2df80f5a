// The pancake shop's two playthroughs from the first scene with the test ads drawn as in the window:
// while no finger is down, no active button or touch area of the shop lies under a banner that is
// on screen at that moment, so every control a child needs can be pressed. Both small banners are
// shown in the shop (in these runs the first one has not loaded yet when the first scene asks for
// it, so only the second would show by itself).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ads/facade/ads_handler.h"
#include "platform/ads_sim.h"
#include "platform/headless/runner.h"
#include "platform/object.h"
#include "platform/world.h"
#include "support/test_world.h"

namespace {

struct Rect {
  float x0, y0, x1, y1;  // screen pixels
  bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Rect UiRect(const cp::World& w, const cp::Object& o) {
  cp::Vec2 c = w.ScreenPositionOf(o);
  cp::Vec3 s = o.LossyScale();
  float hw = std::abs(o.Size().x * s.x) / 2, hh = std::abs(o.Size().y * s.y) / 2;
  return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

// The banners the overlay draws, as the window shows them.
std::vector<std::pair<std::string, Rect>> Banners(cp::World& w) {
  std::vector<std::pair<std::string, Rect>> out;
  cp::Obj overlay = w.FindPath("AdOverlay");
  if (!overlay) return out;
  for (auto id : overlay->ChildIds()) {
    cp::Object* b = w.Get(id);
    if (b && b->IsActiveInScene() && b->Name().rfind("TestBanner", 0) == 0)
      out.emplace_back(b->Name(), UiRect(w, *b));
  }
  return out;
}

// Every control a touch can reach: buttons of the interface and enabled, non-trigger touch areas.
std::vector<std::pair<std::string, Rect>> Controls(cp::World& w) {
  std::vector<std::pair<std::string, Rect>> out;
  w.ForEachObject([&](cp::Object& o) {
    if (!o.IsActiveInScene() || o.Path().rfind("AdOverlay", 0) == 0) return;
    if (o.IsUi()) {
      const cp::UiButton* b = o.Find<cp::UiButton>();
      if (b && b->enabled && b->interactable) out.emplace_back(o.Path(), UiRect(w, o));
      return;
    }
    const cp::TouchArea* t = o.Find<cp::TouchArea>();
    if (!t || !t->enabled || t->trigger) return;
    cp::Bounds bounds = o.TouchBounds();
    cp::Vec2 a = w.camera().WorldToScreen(bounds.min), b = w.camera().WorldToScreen(bounds.max);
    out.emplace_back(o.Path(),
                     Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
  });
  return out;
}

TEST(PancakeShopBanners, no_control_of_the_shop_is_under_a_banner_in_either_playthrough) {
  for (const char* script : {"pancake_shop.txt", "pancake_shop_skips.txt"}) {
    SCOPED_TRACE(script);
    cp::test::TestWorld w;
    w->trace().KeepLines(false);
    cp::ads::SimulatedSdks::Of(*w).SetOverlay(true);
    std::set<std::string> covered;
    int looked = 0, withBanners = 0, frame = 0;
    bool shown = false;
    cp::ActionRunner::Options options;
    options.afterStep = [&] {
      if (w->SceneName() != "10_PanCakeShopping") return;
      if (!shown) {
        shown = true;
        if (auto* ads = w->FindScript<AdsHandler>()) ads->Show_SmallBanner1();
      }
      if (w->input().Held() || ++frame % 4) return;
      ++looked;
      auto banners = Banners(*w);
      if (banners.size() < 2) return;
      ++withBanners;
      for (auto& [control, rect] : Controls(*w))
        for (auto& [banner, area] : banners)
          if (rect.Overlaps(area)) covered.insert(control + " under " + banner);
    };
    w.LoadScene("Splash");
    cp::ActionRunner runner(*w, options);
    ASSERT_TRUE(runner.RunFile((cp::test::ContentDir() / "scripts" / script).string())) << runner.Error();
    EXPECT_GT(withBanners, looked / 2) << "the two banners were not on screen in the shop";
    for (auto& c : covered) ADD_FAILURE() << c;
  }
}

}  // namespace
