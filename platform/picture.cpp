#include "platform/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/world.h"

namespace cp {

std::shared_ptr<const Picture> DecodePicture(const std::string& bytes, std::string& error, int maxSide) {
  if (bytes.empty()) {
    error = "no picture data";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    error = std::string("not a picture: ") + IMG_GetError();
    return nullptr;
  }
  if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > maxSide || loaded->h > maxSide) {
    error = "picture of " + std::to_string(loaded->w) + "x" + std::to_string(loaded->h) + " pixels refused";
    SDL_FreeSurface(loaded);
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = std::string("picture conversion failed: ") + SDL_GetError();
    return nullptr;
  }
  auto p = std::make_shared<Picture>();
  p->width = rgba->w;
  p->height = rgba->h;
  p->rgba.resize(static_cast<size_t>(p->width) * p->height * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < p->height; ++y)
    std::memcpy(p->rgba.data() + static_cast<size_t>(y) * p->width * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(p->width) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return p;
}

Pictures& Pictures::Of(World& world) {
  return world.Attached<Pictures>([] { return std::make_shared<Pictures>(); });
}

void Pictures::Set(const std::string& key, std::shared_ptr<const Picture> picture) {
  pictures_[key] = std::move(picture);
  ++version_;
}

std::shared_ptr<const Picture> Pictures::Find(const std::string& key) const {
  auto it = pictures_.find(key);
  return it == pictures_.end() ? nullptr : it->second;
}

}  // namespace cp
