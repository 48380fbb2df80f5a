// The first screen's pictures kept between starts: a later start draws exactly what rasterising
// would, a changed picture is made again, and a damaged or unwritable cache file costs nothing
// but the time to rasterise.
#include "platform/sdl/picture_cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/renderer.h"
#include "platform/world.h"
#include "tests/sdl/picture.h"

namespace cp::test {
namespace {

namespace fs = std::filesystem;

// One start as the window makes it: the first screen prefetched at half size for the software
// renderer, then drawn once into memory.
struct Start {
  std::vector<uint32_t> pixels;
  uint64_t fromCache = 0;
  std::string log;
};

class FirstScreenCache : public ::testing::Test {
 protected:
  void SetUp() override {
    // Anti-aliased edges and a gradient: every pixel depends on the rasteriser.
    swatches_.Sprite("ball", 300, 300,
                     R"svg(<defs><radialGradient id="g"><stop offset="0" stop-color="#ffee00"/>)svg"
                     R"svg(<stop offset="1" stop-color="#ff3366"/></radialGradient></defs>)svg"
                     R"svg(<circle cx="150" cy="150" r="140" fill="url(#g)"/>)svg");
    cache_ = swatches_.Root() / "data" / "first-screen.pictures";
  }

  Start Run(const fs::path& cache, float scale = 0.5f) {
    WorldOptions o;
    o.contentDir = swatches_.Root();
    World world(o);
    EXPECT_TRUE(world.LoadSceneText(R"({"scene":"Test","objects":[
        {"name":"Ball","pos":[-2,0],"sprite":{"id":"ball"}},
        {"name":"Halves","pos":[3,1],"sprite":{"id":"halves"}}]})",
                                    "test"));
    Start start;
    sdl::Renderer::Options ro;
    ro.pictureCache = cache;
    ro.log = [&start](const std::string& line) { start.log += line + "\n"; };
    int w = static_cast<int>(1920 * scale), h = static_cast<int>(1080 * scale);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    {
      sdl::Renderer renderer(world.content(), ro);
      renderer.Prefetch(world, scale, true);
      renderer.Attach(sdl);
      renderer.Draw(world);
      SDL_RenderFlush(sdl);
      start.fromCache = renderer.stats().fromCache;
      for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch);
        start.pixels.insert(start.pixels.end(), row, row + w);
      }
    }  // the renderer's workers finish storing the cache before it is gone
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
    return start;
  }

  SwatchContent swatches_;
  fs::path cache_;
};

TEST_F(FirstScreenCache, a_later_start_takes_the_first_screen_from_the_cache_pixel_for_pixel) {
  Start none = Run({});
  Start first = Run(cache_);
  EXPECT_EQ(first.fromCache, 0u);
  EXPECT_TRUE(first.log.empty()) << first.log;  // no file yet is nothing to report
  ASSERT_TRUE(fs::exists(cache_));
  Start second = Run(cache_);
  EXPECT_EQ(second.fromCache, 2u);
  EXPECT_TRUE(second.log.empty()) << second.log;
  EXPECT_EQ(second.pixels, none.pixels);
  EXPECT_EQ(first.pixels, none.pixels);
}

TEST_F(FirstScreenCache, a_changed_picture_or_window_size_is_rasterised_again_and_stored_for_next_time) {
  Run(cache_);
  swatches_.Sprite("halves", 200, 100, R"(<rect width="200" height="100" fill="#00ff00"/>)");
  Start changed = Run(cache_);
  EXPECT_EQ(changed.fromCache, 1u);  // the ball is unchanged
  EXPECT_EQ(changed.pixels, Run({}).pixels);
  EXPECT_EQ(Run(cache_).fromCache, 2u);  // the unchanged ball was stored again with the new halves

  EXPECT_EQ(Run(cache_, 0.25f).fromCache, 0u);
  EXPECT_EQ(Run(cache_, 0.25f).fromCache, 2u);
}

TEST_F(FirstScreenCache, a_damaged_cache_is_reported_ignored_and_replaced) {
  struct Case {
    const char* what;
    void (*damage)(std::string& bytes);
    const char* why;
  };
  const Case cases[] = {
      {"a flipped pixel", [](std::string& b) { b[b.size() / 2] ^= 0x10; }, "checksum"},
      {"cut short", [](std::string& b) { b.resize(b.size() - 100); }, "checksum"},
      {"empty", [](std::string& b) { b.clear(); }, "too short"},
      {"another file", [](std::string& b) { b.replace(0, 8, "PNG\r\n\x1a\n\0", 8); }, "no picture cache"},
  };
  Start clean = Run({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run(cache_);
    std::string bytes;
    {
      std::ifstream in(cache_, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    c.damage(bytes);
    std::ofstream(cache_, std::ios::binary | std::ios::trunc) << bytes;
    Start damaged = Run(cache_);
    EXPECT_EQ(damaged.fromCache, 0u);
    EXPECT_NE(damaged.log.find("is not used"), std::string::npos) << damaged.log;
    EXPECT_NE(damaged.log.find(c.why), std::string::npos) << damaged.log;
    EXPECT_EQ(damaged.pixels, clean.pixels);
    EXPECT_EQ(Run(cache_).fromCache, 2u);
  }
}

TEST_F(FirstScreenCache, a_cache_that_cannot_be_written_is_reported_and_the_screen_still_drawn) {
  swatches_.File("blocker", "a file where the cache's folder would be");
  Start start = Run(swatches_.Root() / "blocker" / "first-screen.pictures");
  EXPECT_NE(start.log.find("could not be written"), std::string::npos);
  EXPECT_EQ(start.pixels, Run({}).pixels);
}

}  // namespace
}  // namespace cp::test
