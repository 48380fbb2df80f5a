// Pictures encoded in memory, for the tests and benchmarks that feed real files to the picture
// decoder or serve them over HTTP: a surface of the given size filled with one colour, saved as
// PNG or JPEG.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <string>

namespace cp::test {

// Encodes a filled surface of the given size with `save` (IMG_SavePNG_RW, IMG_SaveJPG_RW...).
inline std::string Encoded(int w, int h, Uint32 format,
                           const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  if (s->format->palette) {
    SDL_Color colours[2] = {{200, 40, 90, 255}, {0, 0, 0, 255}};
    SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
  }
  SDL_FillRect(s, nullptr, s->format->palette ? 0 : SDL_MapRGBA(s->format, 200, 40, 90, 255));
  std::string bytes(static_cast<size_t>(w) * h * 4 + 4096, '\0');
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  save(s, rw);
  bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return bytes;
}

inline std::string Png(int w, int h, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
  return Encoded(w, h, format, [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); });
}

inline std::string Jpeg(int w, int h) {
  return Encoded(w, h, SDL_PIXELFORMAT_RGBA32,
                 [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 0, 90); });
}

}  // namespace cp::test
