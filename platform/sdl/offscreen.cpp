/*
 * Draws the game into a memory surface with SDL's software renderer and saves the frame as PNG.
 * The constructor builds the surface, the SDL renderer and the game renderer in turn; if SDL fails
 * at either of the first two, renderer_ stays null, so check Ok before drawing or reading. SDL
 * batches its drawing, so the pixels are read only after a flush. SaveRendererPng stands apart and
 * works on a renderer passed to it.
 */
#include "platform/sdl/offscreen.h"

#include <algorithm>
#include <cmath>

#include "platform/image_library.h"

namespace cp::sdl {

Offscreen::Offscreen(const Content& content, int width, int height, Renderer::Options options) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) {
    error_ = std::string("no software renderer: ") + SDL_GetError();
    return;
  }
  renderer_ = std::make_unique<Renderer>(sdl_, content, std::move(options));
}

Offscreen::~Offscreen() {
  // Taken down in reverse order: the game renderer was built on sdl_, which in turn draws into
  // surface_.
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::Draw(const World& world) {
  renderer_->Draw(world);
  SDL_RenderFlush(sdl_);
}

bool Offscreen::SavePng(const std::string& path) {
  SDL_RenderFlush(sdl_);
  const ImageCalls* img = Images();
  return img && img->SavePNG(surface_, path.c_str()) == 0;
}

SDL_Color Offscreen::PixelAt(int x, int y) {
  SDL_RenderFlush(sdl_);
  SDL_Color c{0, 0, 0, 0};
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return c;
  // pitch counts bytes: a 1920-wide row of 7680 bytes is 1920 pixels, so (10, 2) is at index 3850.
  Uint32 px =
      static_cast<const Uint32*>(surface_->pixels)[static_cast<size_t>(y) * (surface_->pitch / 4) + x];
  SDL_GetRGBA(px, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path) {
  // The letterboxed screen in output pixels, worked out from the output size: SDL's own viewport
  // is in logical pixels and cut to whole ones (1280 wide comes back as 1279).
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0) return false;
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(renderer, &lw, &lh);
  if (lw <= 0 || lh <= 0) lw = ow, lh = oh;
  // For a 1920x1080 logical size on a 1280x1024 output the smaller ratio, 2/3, wins: the picture
  // is 1280x720 and starts at y = 152.
  float scale = std::min(static_cast<float>(ow) / static_cast<float>(lw),
                         static_cast<float>(oh) / static_cast<float>(lh));
  int w = std::min(ow, static_cast<int>(std::lround(static_cast<float>(lw) * scale)));
  int h = std::min(oh, static_cast<int>(std::lround(static_cast<float>(lh) * scale)));
  SDL_Rect out{(ow - w) / 2, (oh - h) / 2, w, h};
  if (out.w <= 0 || out.h <= 0) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(renderer, &out, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            Images() && Images()->SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace cp::sdl
