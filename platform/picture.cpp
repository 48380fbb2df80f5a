/*
 * Turns PNG or JPEG bytes into RGBA pixels and keeps a world's pictures by key. DecodePicture lets
 * ReadHeader recognise the format and read the declared size from the raw bytes; only a size
 * within the limits reaches the image library, and the decoded surface must then have that same
 * size. The pixels are converted directly into the result or, if that fails, through a second
 * surface. Decoding leaves the table alone: a picture enters it through Pictures::Set, and Find
 * shares ownership, so its holders keep it after the key is given another.
 */
#include "platform/picture.h"

#include <SDL.h>

#include <cstring>
#include <optional>

#include "platform/image_library.h"
#include "platform/world.h"

namespace cp {

namespace {

enum class Format { Png, Jpeg };

struct Header {
  Format format;
  uint32_t width = 0, height = 0;
};

// Reads `bytes` bytes, high byte first: 01 2C gives 1 * 256 + 44 = 300. Nothing is bounds-checked
// here, so callers must first know that the range lies within `b`. The cast keeps bytes above 0x7F
// from being sign-extended.
uint32_t BigEndian(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

// A PNG starts with its signature and then the IHDR chunk, which libpng insists on as well.
std::optional<Header> PngHeader(const std::string& b, std::string& error) {
  // 33 bytes hold the signature (8) and the chunk's length (4), type (4), data (13) and checksum
  // (4), so the size fields at 16 and 20 can be read once this passes.
  if (b.size() < 33 || b.compare(12, 4, "IHDR") != 0 || BigEndian(b, 8, 4) != 13) {
    error = "a PNG without its header chunk";
    return std::nullopt;
  }
  return Header{Format::Png, BigEndian(b, 16, 4), BigEndian(b, 20, 4)};
}

// A JPEG is a start-of-image marker and segments up to the frame header (SOF), which holds the
// size; the scan (SOS) or the end (EOI) before a frame header leaves no size to check.
std::optional<Header> JpegHeader(const std::string& b, std::string& error) {
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<uint8_t>(b[at]) != 0xFF) break;
    uint8_t marker = static_cast<uint8_t>(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a segment
      at += 2;
      continue;
    }
    if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) break;
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 puts
    // the next marker at 2 + 2 + 16 = 20.
    uint32_t length = BigEndian(b, at + 2, 2);
    if (length < 2 || at + 2 + length > b.size()) break;
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // The component count at at + 9 is the last byte read below, and a length of 8 just covers
      // it.
      if (length < 8) break;
      uint8_t precision = static_cast<uint8_t>(b[at + 4]);
      uint8_t components = static_cast<uint8_t>(b[at + 9]);
      if (precision != 8 || (components != 1 && components != 3)) {
        error = "a JPEG of " + std::to_string(precision) + "-bit samples in " + std::to_string(components) +
                " components (only 8-bit grey or colour pictures are read)";
        return std::nullopt;
      }
      // The frame header stores the height before the width.
      return Header{Format::Jpeg, BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2)};
    }
    at += 2 + length;
  }
  error = "a JPEG without a readable frame header";
  return std::nullopt;
}

std::optional<Header> ReadHeader(const std::string& b, std::string& error) {
  static const char kPng[] = "\x89PNG\r\n\x1a\n";
  if (b.size() >= 8 && b.compare(0, 8, kPng, 8) == 0) return PngHeader(b, error);
  if (b.size() >= 3 && static_cast<uint8_t>(b[0]) == 0xFF && static_cast<uint8_t>(b[1]) == 0xD8 &&
      static_cast<uint8_t>(b[2]) == 0xFF)
    return JpegHeader(b, error);
  error = "not a PNG or JPEG picture";
  return std::nullopt;
}

}  // namespace

std::shared_ptr<const Picture> DecodePicture(const std::string& bytes, std::string& error,
                                             const PictureLimits& limits) {
  if (bytes.empty()) {
    error = "no picture data";
    return nullptr;
  }
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    error = "picture data too large";
    return nullptr;
  }
  std::optional<Header> header = ReadHeader(bytes, error);
  if (!header) return nullptr;
  const uint64_t w = header->width, h = header->height;
  // Both sides are checked first, so the 64-bit product cannot overflow. With the default limits
  // 1024x1024 takes exactly 4194304 bytes and passes, while 4096x4096 keeps to maxSide but needs
  // 64 MiB and is refused.
  if (w == 0 || h == 0 || w > static_cast<uint64_t>(limits.maxSide) ||
      h > static_cast<uint64_t>(limits.maxSide) || w * h * 4 > limits.maxBytes) {
    error = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels refused";
    return nullptr;
  }
  const ImageCalls* img = Images();
  if (!img) {
    error = ImagesError();
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = nullptr;
  if (rw) {
    loaded = header->format == Format::Png ? img->LoadPNG_RW(rw) : img->LoadJPG_RW(rw);
    SDL_RWclose(rw);
  }
  if (!loaded) {
    error = std::string("not a picture: ") + IMG_GetError();
    return nullptr;
  }
  // The limits were checked against the header alone; insisting on the same size here makes them
  // hold for the buffer allocated below.
  if (static_cast<uint64_t>(loaded->w) != w || static_cast<uint64_t>(loaded->h) != h) {
    error = "picture decoded at another size than its header declares";
    SDL_FreeSurface(loaded);
    return nullptr;
  }
  // Converted straight into the picture's own pixels: one decoded copy and the result at a time.
  auto p = std::make_shared<Picture>();
  p->width = loaded->w;
  p->height = loaded->h;
  p->rgba.resize(static_cast<size_t>(p->width) * static_cast<size_t>(p->height) * 4);
  SDL_LockSurface(loaded);
  int converted = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels,
                                    loaded->pitch, SDL_PIXELFORMAT_ABGR8888, p->rgba.data(),
                                    p->width * 4);  // bytes R, G, B, A
  SDL_UnlockSurface(loaded);
  if (converted != 0) {
    // Palette pictures cannot be converted in place; a surface conversion handles them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
      error = std::string("picture conversion failed: ") + SDL_GetError();
      return nullptr;
    }
    // Copied row by row, since a surface's pitch may be wider than width * 4, while the picture's
    // rows have no padding.
    SDL_LockSurface(rgba);
    for (int y = 0; y < p->height; ++y)
      std::memcpy(p->rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(p->width) * 4,
                  static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                  static_cast<size_t>(p->width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return p;
  }
  SDL_FreeSurface(loaded);
  return p;
}

Pictures& Pictures::Of(World& world) {
  return world.Attached<Pictures>([] { return std::make_shared<Pictures>(); });
}

void Pictures::Set(const std::string& key, std::shared_ptr<const Picture> picture) {
  // Replaces any picture under the key. The version rises even when the same picture is set again.
  pictures_[key] = std::move(picture);
  ++version_;
}

std::shared_ptr<const Picture> Pictures::Find(const std::string& key) const {
  auto it = pictures_.find(key);
  return it == pictures_.end() ? nullptr : it->second;
}

}  // namespace cp
