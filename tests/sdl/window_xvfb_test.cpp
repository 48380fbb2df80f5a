// The game in a real window on a virtual X display (xvfb-run): the window opens, a scripted tap on
// the mode selection's ice cream button reaches the ice cream kitchen, and the window's screenshot
// shows the same kitchen as the headless picture. Skipped where xvfb-run is not installed.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cp::test {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

SDL_Surface* LoadRgba(const fs::path& p) {
  SDL_Surface* raw = IMG_Load(p.string().c_str());
  if (!raw) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return s;
}

const uint8_t* At(SDL_Surface* s, int x, int y) {
  return static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch +
         static_cast<size_t>(x) * 4;
}

class WindowOnXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    std::string pattern = (fs::temp_directory_path() / "chefpop-xvfb-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }

  // Runs chefpop on `script` from the mode selection; `prefix` goes before the command.
  int Run(const std::string& prefix, const std::string& extra, const std::string& name) {
    std::string cmd = prefix + " '" + CHEFPOP_BIN_DIR + "/chefpop' " + extra +
                      " --scene ModeSelection --fast --script '" + (dir_ / "script.txt").string() +
                      "' --screenshot-dir '" + (dir_ / name).string() + "' --data-dir '" +
                      (dir_ / name).string() + "-data' --trace '" + (dir_ / (name + ".jsonl")).string() +
                      "' >'" + (dir_ / (name + ".out")).string() + "' 2>&1";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }

  fs::path dir_;
};

TEST_F(WindowOnXvfb, a_tap_on_the_ice_cream_button_opens_the_kitchen_in_the_window) {
  std::ofstream(dir_ / "script.txt") << "until scene ModeSelection 5\nwait 0.3\ntap IceCreamButton\n"
                                        "until scene 03_IceCreamMaking 5\nwait 0.5\nshot kitchen\n";
  // No sound device is needed; a leak checker would only report the X and GL libraries' own. The
  // display number is looked for from one picked by process id, so test runs side by side on one
  // machine rarely race for the same one; a lost race (the X server does not start) is tried again.
  std::string xvfb = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 120 xvfb-run -a -n " +
                     std::to_string(100 + getpid() % 4000) + " -s '-screen 0 1280x720x24'";
  int rc = Run(xvfb, "", "window");
  if (rc != 0 && ReadAll(dir_ / "window.out").find("Xvfb failed to start") != std::string::npos)
    rc = Run(xvfb, "", "window");
  ASSERT_EQ(rc, 0) << ReadAll(dir_ / "window.out");
  std::string trace = ReadAll(dir_ / "window.jsonl");
  EXPECT_NE(trace.find("Window open: 1280x720"), std::string::npos) << trace.substr(0, 400);
  EXPECT_NE(trace.find(R"({"name":"03_IceCreamMaking","t")"), std::string::npos);
  ASSERT_EQ(Run("", "--headless", "headless"), 0) << ReadAll(dir_ / "headless.out");

  SDL_Surface* window = LoadRgba(dir_ / "window" / "kitchen.png");
  SDL_Surface* headless = LoadRgba(dir_ / "headless" / "kitchen.png");
  ASSERT_NE(window, nullptr) << IMG_GetError();
  ASSERT_NE(headless, nullptr) << IMG_GetError();
  EXPECT_EQ(window->w, 1280);
  EXPECT_EQ(window->h, 720);
  // The window shows the 1920x1080 screen at two thirds: the same picture, sampled. Outlines
  // rasterised at the two sizes land a pixel apart, so a sample matches any pixel next to its
  // place in the headless picture.
  int differ = 0, all = 0;
  for (int y = 4; y < window->h; y += 8)
    for (int x = 4; x < window->w; x += 8, ++all) {
      const uint8_t* p = At(window, x, y);
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const uint8_t* q = At(headless, x * 3 / 2 + dx, y * 3 / 2 + dy);
          near = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) <= 60;
        }
      differ += !near;
    }
  EXPECT_LT(static_cast<double>(differ) / all, 0.05);
  SDL_FreeSurface(window);
  SDL_FreeSurface(headless);
}

}  // namespace
}  // namespace cp::test
