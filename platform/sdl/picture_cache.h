// The first screen's rasterised pictures, kept in one file between starts. Rasterising the splash
// screen's pictures costs some 50 ms of CPU (its background alone 40 ms), more than the rest of the
// start-up; read back from the file they cost a millisecond or two. Each picture is found by a key
// made from the exact SVG text handed to the rasteriser (which holds its output size) and the
// rasteriser's version, so a changed picture, a different window size or a new SDL_image finds
// nothing and is rasterised as before. The file holds only the pictures of the last first screen
// that missed, so it stays the size of one screen's pictures.
// The file is mapped rather than read, and its pictures are shown straight from the mapping.
// A file that is missing, cut short, damaged or from another version is ignored whole (its
// checksum covers every byte); it is replaced by writing a new file beside it and renaming it over.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace cp::sdl {

class PictureCache {
 public:
  explicit PictureCache(std::filesystem::path file);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The key of the picture `svg` rasterised at w x h.
  static uint64_t Key(const std::string& svg, int w, int h);

  // Reads the file. False when it holds nothing usable; Error then says why, or is empty when there
  // simply was no file yet.
  bool Load();
  const std::string& Error() const { return error_; }

  // An ARGB8888 surface showing the stored picture for `key` at w x h, or null; `translucent` tells
  // whether some pixel is not fully opaque. Its pixels are the file's, mapped into memory: it must
  // be freed before the cache.
  SDL_Surface* Find(uint64_t key, int w, int h, bool& translucent) const;

  // Keeps a picture for the next Save; takes the surface (ARGB8888).
  void Add(uint64_t key, SDL_Surface* surface, bool translucent);
  bool HasAdded() const { return !added_.empty(); }
  // Writes the added pictures as the file's whole content; false (the reason in Error) on failure.
  bool Save();

 private:
  struct Stored {
    int w = 0, h = 0;
    bool translucent = false;
    size_t offset = 0;  // of the pixels in the file
  };
  struct Added {
    uint64_t key = 0;
    SDL_Surface* surface = nullptr;
    bool translucent = false;
  };

  std::filesystem::path file_;
  std::string error_;
  void Unmap();
  uint8_t* map_ = nullptr;  // the file, mapped privately (a write would stay in this process)
  size_t size_ = 0;
  std::unordered_map<uint64_t, Stored> stored_;
  std::vector<Added> added_;
};

}  // namespace cp::sdl
