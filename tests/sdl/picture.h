// Shared by the drawing tests: a content folder of flat-coloured sprites in a temporary directory
// (so pixel colours are known exactly), and checks on pictures read back as surfaces.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace cp::test {

struct Rgb {
  int r, g, b;
};

inline bool Near(SDL_Color c, Rgb want, int tolerance = 40) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}

inline std::string Show(SDL_Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// A temporary content folder: sprites red, blue (200x200), green (400x100), halves (200x100, red
// left and blue right), and whatever scenes a test adds. Removed when it goes.
class SwatchContent {
 public:
  SwatchContent() {
    char tmpl[] = "/tmp/chefpop-swatch-XXXXXX";
    root_ = mkdtemp(tmpl);
    std::filesystem::create_directories(root_ / "sprites");
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "sounds");
    Sprite("red", 200, 200, R"(<rect width="200" height="200" fill="#ff0000"/>)");
    Sprite("blue", 200, 200, R"(<rect width="200" height="200" fill="#0000ff"/>)");
    Sprite("green", 400, 100, R"(<rect width="400" height="100" fill="#00ff00"/>)");
    Sprite(
        "halves", 200, 100,
        R"(<rect width="100" height="100" fill="#ff0000"/><rect x="100" width="100" height="100" fill="#0000ff"/>)");
  }
  ~SwatchContent() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& Root() const { return root_; }
  void Sprite(const std::string& id, int w, int h, const std::string& body) {
    std::ofstream(root_ / "sprites" / (id + ".svg"))
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
        << "\" viewBox=\"0 0 " << w << " " << h << "\">" << body << "</svg>\n";
  }
  void Scene(const std::string& name, const std::string& json) {
    std::ofstream(root_ / "scenes" / (name + ".json")) << json;
  }
  void File(const std::string& relative, const std::string& text) { std::ofstream(root_ / relative) << text; }

 private:
  std::filesystem::path root_;
};

inline SDL_Color PixelOf(SDL_Surface* s, int x, int y) {
  SDL_Color c{0, 0, 0, 0};
  SDL_LockSurface(s);
  const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
  Uint32 px = 0;
  std::memcpy(&px, row + static_cast<size_t>(x) * s->format->BytesPerPixel, s->format->BytesPerPixel);
  SDL_GetRGBA(px, s->format, &c.r, &c.g, &c.b, &c.a);
  SDL_UnlockSurface(s);
  return c;
}

// How many different colours a grid of samples over the picture shows (1 means blank).
inline int SampledColours(SDL_Surface* s) {
  std::set<uint32_t> seen;
  for (int y = 0; y < s->h; y += std::max(1, s->h / 60))
    for (int x = 0; x < s->w; x += std::max(1, s->w / 80)) {
      SDL_Color c = PixelOf(s, x, y);
      seen.insert((uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b);
    }
  return static_cast<int>(seen.size());
}

// The fraction of sampled pixels in rows [y0, y1) at which picture `a` differs clearly from `b`.
// With `slack` a pixel of `a` may lie anywhere between the lowest and highest values that `b` has
// within `slack` pixels of it (an edge that moved by less than that, anti-aliased either way).
inline double DifferingShare(SDL_Surface* a, SDL_Surface* b, int y0 = 0, int y1 = -1, int slack = 0) {
  if (y1 < 0) y1 = a->h;
  constexpr int kTolerance = 24;
  int differ = 0, all = 0;
  for (int y = y0; y < y1; y += 4)
    for (int x = 0; x < a->w; x += 4, ++all) {
      SDL_Color c = PixelOf(a, x, y);
      int lo[4] = {255, 255, 255, 255}, hi[4] = {0, 0, 0, 0};
      for (int dy = -slack; dy <= slack; ++dy)
        for (int dx = -slack; dx <= slack; ++dx) {
          SDL_Color o = PixelOf(b, std::clamp(x + dx, 0, b->w - 1), std::clamp(y + dy, 0, b->h - 1));
          const int v[4] = {o.r, o.g, o.b, o.a};
          for (int k = 0; k < 4; ++k) lo[k] = std::min(lo[k], v[k]), hi[k] = std::max(hi[k], v[k]);
        }
      const int mine[4] = {c.r, c.g, c.b, c.a};
      for (int k = 0; k < 4; ++k)
        if (mine[k] < lo[k] - kTolerance || mine[k] > hi[k] + kTolerance) {
          ++differ;
          break;
        }
    }
  return all ? static_cast<double>(differ) / all : 0;
}

}  // namespace cp::test
