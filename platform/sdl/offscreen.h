// Pictures without a display: a software renderer drawing the game into a memory surface, saved
// as PNG. It needs no video driver, so screenshots work on a machine with no display at all.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/renderer.h"

namespace cp::sdl {

class Offscreen {
 public:
  // A width x height picture of the 1920x1080 screen (letterboxed when the shape differs).
  Offscreen(const Content& content, int width = 1920, int height = 1080, Renderer::Options options = {});
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  const std::string& Error() const { return error_; }
  void Draw(const World& world);          // draws a frame into the surface
  bool SavePng(const std::string& path);  // writes the last frame drawn
  SDL_Color PixelAt(int x, int y);        // of the last frame, in surface pixels
  SDL_Surface* surface() const { return surface_; }
  Renderer& renderer() { return *renderer_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::string error_;
};

// Reads what `renderer` has drawn so far in its viewport (before presenting) and writes it as PNG.
bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path);

}  // namespace cp::sdl
