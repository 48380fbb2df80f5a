// Every screen of the tour, drawn headless by the chefpop executable into PNG pictures: each one is
// a real picture (not blank, not one flat colour) and no two different screens look alike.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/sdl/picture.h"

namespace cp::test {
namespace {

namespace fs = std::filesystem;

// The names that `shot NAME` lines of an action script give their pictures, in order.
std::vector<std::string> ShotNames(const fs::path& script) {
  std::vector<std::string> names;
  std::ifstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string command, name;
    if (words >> command >> name && command == "shot") names.push_back(name);
  }
  return names;
}

// The share of pixels (sampled every 4th in each direction) whose colours differ clearly.
double ChangedShare(SDL_Surface* a, SDL_Surface* b) {
  int changed = 0, all = 0;
  for (int y = 0; y < a->h; y += 4)
    for (int x = 0; x < a->w; x += 4, ++all) {
      const auto* p = static_cast<const uint8_t*>(a->pixels) + static_cast<size_t>(y) * a->pitch + x * 4;
      const auto* q = static_cast<const uint8_t*>(b->pixels) + static_cast<size_t>(y) * b->pitch + x * 4;
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 48) ++changed;
    }
  return static_cast<double>(changed) / all;
}

// The share of sampled pixels that have the picture's most common colour.
double CommonestColourShare(SDL_Surface* s) {
  std::map<uint32_t, int> counts;
  int all = 0, most = 0;
  for (int y = 0; y < s->h; y += 8)
    for (int x = 0; x < s->w; x += 8, ++all) {
      uint32_t px;
      std::memcpy(&px, static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + x * 4, 4);
      most = std::max(most, ++counts[px & 0x00ffffffu]);
    }
  return static_cast<double>(most) / all;
}

TEST(Screens, every_screen_of_the_tour_is_a_distinct_picture) {
  std::string pattern = (fs::temp_directory_path() / "chefpop-screens-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::path dir = pattern;
  fs::path script = fs::path(CHEFPOP_TEST_DIR).parent_path() / "content" / "scripts" / "tour.txt";
  std::vector<std::string> names = ShotNames(script);
  ASSERT_GE(names.size(), 10u) << script;

  std::string cmd = std::string("'") + CHEFPOP_BIN_DIR + "/chefpop' --headless --script '" + script.string() +
                    "' --screenshot-dir '" + (dir / "shots").string() + "' --data-dir '" +
                    (dir / "data").string() + "' >'" + (dir / "out.txt").string() + "' 2>&1";
  int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << std::ifstream(dir / "out.txt").rdbuf();

  std::vector<SDL_Surface*> shots;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    SDL_Surface* raw = IMG_Load((dir / "shots" / (name + ".png")).string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    shots.push_back(s);
    EXPECT_EQ(s->w, 1920);
    EXPECT_EQ(s->h, 1080);
    EXPECT_GT(SampledColours(s), 40);
    EXPECT_LT(CommonestColourShare(s), 0.6);
  }
  // The tour comes back to two screens it has shown before; those pictures must match instead.
  const std::set<std::pair<std::string, std::string>> revisits = {{"03_loading", "09_burger_loading"},
                                                                  {"04_mode_selection", "12_back_to_modes"}};
  for (size_t i = 0; i < shots.size(); ++i)
    for (size_t j = i + 1; j < shots.size(); ++j) {
      double changed = ChangedShare(shots[i], shots[j]);
      if (revisits.count({names[i], names[j]}))
        EXPECT_LT(changed, 0.01) << names[j] << " should show " << names[i] << " again";
      else
        EXPECT_GT(changed, 0.03) << names[i] << " looks like " << names[j];
    }
  for (SDL_Surface* s : shots) SDL_FreeSurface(s);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace cp::test
