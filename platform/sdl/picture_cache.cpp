/*
 * Keeps rasterised pictures in one checksummed file, so that a later run can reuse them. Load maps
 * the file and checks it; Find then returns surfaces whose pixels lie in that mapping. Add
 * collects surfaces for the next file, and Save writes exactly those, so a picture from the old
 * file stays only if it is added again. The file is a 16-byte header, a 24-byte head and the
 * pixels for each picture, then an 8-byte checksum.
 */
#include "platform/sdl/picture_cache.h"

#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <system_error>

namespace cp::sdl {

namespace {

constexpr char kMagic[8] = {'C', 'P', 'P', 'I', 'C', 'S', '1', '\n'};
// The rasteriser's version: a picture made by another SDL_image may differ.
constexpr uint32_t kRasteriser =
    SDL_IMAGE_MAJOR_VERSION * 10000 + SDL_IMAGE_MINOR_VERSION * 100 + SDL_IMAGE_PATCHLEVEL;
// The limit also keeps the arithmetic in range: 16384 x 16384 x 4 bytes is 2^30, and a row of
// 65536 bytes fits an int.
constexpr int kMaxSide = 16384;
constexpr size_t kHeader = sizeof kMagic + 8;  // magic, rasteriser, count
constexpr size_t kEntryHead = 24;              // key, w, h, translucent, unused

uint64_t Fnv(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// A checksum over a few megabytes of pixels in well under a millisecond: four independent lanes of
// eight bytes, folded together with the length at the end.
uint64_t Checksum(const uint8_t* p, size_t n) {
  constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
  uint64_t lane[4] = {1, 2, 3, 4};
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    for (int l = 0; l < 4; ++l) {
      uint64_t w;
      std::memcpy(&w, p + i + 8 * l, 8);
      lane[l] = ((lane[l] ^ w) * kMul);
      lane[l] ^= lane[l] >> 29;
    }
  }
  // The tail that fills no 32-byte block goes through Fnv, seeded with the length: of 70 bytes, 64
  // go to the lanes and 6 come here.
  uint64_t h = Fnv(p + i, n - i, n);
  for (uint64_t l : lane) h = (h ^ l) * kMul, h ^= h >> 31;
  return h;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t b[4];
  std::memcpy(b, &v, 4);
  out.insert(out.end(), b, b + 4);
}

void Put64(std::vector<uint8_t>& out, uint64_t v) {
  uint8_t b[8];
  std::memcpy(b, &v, 8);
  out.insert(out.end(), b, b + 8);
}

template <class T>
T Get(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace

PictureCache::PictureCache(std::filesystem::path file) : file_(std::move(file)) {}

PictureCache::~PictureCache() {
  for (Added& a : added_) SDL_FreeSurface(a.surface);  // some may show the mapping
  Unmap();
}

void PictureCache::Unmap() {
  if (map_) munmap(map_, size_);
  map_ = nullptr;
  size_ = 0;
}

uint64_t PictureCache::Key(const std::string& svg, int w, int h) {
  uint64_t k = Fnv(svg.data(), svg.size());
  int32_t size[3] = {w, h, static_cast<int32_t>(kRasteriser)};
  return Fnv(size, sizeof size, k);
}

// Returns false with an empty error when the file cannot be opened, and with a reason when it is
// unusable. The old mapping is dropped first, so surfaces from an earlier Find must no longer be
// in use.
bool PictureCache::Load() {
  error_.clear();
  stored_.clear();
  Unmap();
  int fd = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;  // no file yet: nothing to say
  struct stat st {};
  if (fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size < (1 << 30)) {
    size_ = static_cast<size_t>(st.st_size);
    // Private and writable: drawing on a surface from Find changes a copy of the page, not the
    // file.
    void* m = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    map_ = m == MAP_FAILED ? nullptr : static_cast<uint8_t*>(m);
    if (!map_) size_ = 0;
  }
  close(fd);
  auto bad = [this](const std::string& why) {
    error_ = "the picture cache " + file_.string() + " is not used: " + why;
    stored_.clear();
    Unmap();
    return false;
  };
  // The smallest valid file is 24 bytes: a header with count 0 and the checksum. A file that was
  // not mapped has size_ 0 and ends here too.
  if (size_ < kHeader + 8) return bad("it is too short");
  if (std::memcmp(map_, kMagic, sizeof kMagic) != 0) return bad("it is no picture cache");
  size_t body = size_ - 8;
  if (Checksum(map_, body) != Get<uint64_t>(map_ + body)) return bad("its checksum is wrong");
  if (Get<uint32_t>(map_ + 8) != kRasteriser) return bad("it was made by another rasteriser");
  uint32_t count = Get<uint32_t>(map_ + 12);
  size_t at = kHeader;
  for (uint32_t i = 0; i < count; ++i) {
    // The checks in this loop keep at from passing body, so the unsigned subtraction cannot wrap.
    if (body - at < kEntryHead) return bad("it is cut short");
    const uint8_t* e = map_ + at;
    Stored s;
    auto key = Get<uint64_t>(e);
    auto w = Get<uint32_t>(e + 8), h = Get<uint32_t>(e + 12);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return bad("a picture has no usable size");
    s.w = static_cast<int>(w);
    s.h = static_cast<int>(h);
    s.translucent = Get<uint32_t>(e + 16) != 0;
    s.offset = at + kEntryHead;
    size_t bytes = size_t{w} * h * 4;
    if (body - s.offset < bytes) return bad("it is cut short");
    stored_[key] = s;
    at = s.offset + bytes;
  }
  if (at != body) return bad("it has bytes after its last picture");
  return true;
}

// The surface borrows its pixels: freeing it leaves the mapping alone, and it must not outlive the
// cache or a new Load. translucent is set only on success.
SDL_Surface* PictureCache::Find(uint64_t key, int w, int h, bool& translucent) const {
  auto it = stored_.find(key);
  if (it == stored_.end() || it->second.w != w || it->second.h != h) return nullptr;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(map_ + it->second.offset, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (s) translucent = it->second.translucent;
  return s;
}

// Takes ownership in every case: a surface it does not keep is freed at once.
void PictureCache::Add(uint64_t key, SDL_Surface* surface, bool translucent) {
  if (!surface) return;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || surface->w > kMaxSide || surface->h > kMaxSide) {
    SDL_FreeSurface(surface);
    return;
  }
  added_.push_back({key, surface, translucent});
}

bool PictureCache::Save() {
  error_.clear();
  std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
  size_t total = kHeader + 8;
  for (const Added& a : added_) total += kEntryHead + static_cast<size_t>(a.surface->w) * a.surface->h * 4;
  out.reserve(total);
  Put32(out, kRasteriser);
  Put32(out, static_cast<uint32_t>(added_.size()));
  for (const Added& a : added_) {
    Put64(out, a.key);
    Put32(out, static_cast<uint32_t>(a.surface->w));
    Put32(out, static_cast<uint32_t>(a.surface->h));
    Put32(out, a.translucent ? 1 : 0);
    Put32(out, 0);
    size_t row = static_cast<size_t>(a.surface->w) * 4;
    // Copied row by row, since pitch may exceed the row's bytes while the file has no padding.
    for (int y = 0; y < a.surface->h; ++y) {
      const auto* p =
          static_cast<const uint8_t*>(a.surface->pixels) + static_cast<size_t>(y) * a.surface->pitch;
      out.insert(out.end(), p, p + row);
    }
  }
  Put64(out, Checksum(out.data(), out.size()));
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::filesystem::path temp = file_;
  temp += ".new";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  bool ok = f && std::fwrite(out.data(), 1, out.size(), f) == out.size();
  if (f && std::fclose(f) != 0) ok = false;
  // The finished file takes over the name in one step; the old contents stay alive behind the
  // current mapping, which surfaces from Find still show.
  if (ok) std::filesystem::rename(temp, file_, ec);
  if (!ok || ec) {
    error_ = "the picture cache " + file_.string() + " could not be written";
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace cp::sdl
