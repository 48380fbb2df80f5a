// Shared by the drawing tests: a content folder of flat-coloured sprites in a temporary directory
// (so pixel colours are known exactly), and checks on pictures read back as surfaces.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cstdlib>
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

// The fraction of sampled pixels at which two pictures of one size differ clearly.
inline double DifferingShare(SDL_Surface* a, SDL_Surface* b) {
  int differ = 0, all = 0;
  for (int y = 0; y < a->h; y += 8)
    for (int x = 0; x < a->w; x += 8, ++all)
      if (!Near(PixelOf(a, x, y), {PixelOf(b, x, y).r, PixelOf(b, x, y).g, PixelOf(b, x, y).b}, 24)) ++differ;
  return all ? static_cast<double>(differ) / all : 0;
}

}  // namespace cp::test
