// Pictures decoded from downloaded bytes (PNG, JPEG and the other formats SDL2_image reads) into
// RGBA pixels, and the world's table of such pictures under texture keys, which raw images name
// and the window backend draws. Decoding is safe from any thread; the table is main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cp {

class World;

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

// Decodes `bytes`; on failure returns nullptr and says why in `error`. Pictures larger than
// `maxSide` pixels on a side are refused.
std::shared_ptr<const Picture> DecodePicture(const std::string& bytes, std::string& error,
                                             int maxSide = 4096);

class Pictures {
 public:
  static Pictures& Of(World& world);
  void Set(const std::string& key, std::shared_ptr<const Picture> picture);
  std::shared_ptr<const Picture> Find(const std::string& key) const;
  uint64_t Version() const { return version_; }  // changes with every Set, for texture caches
  const std::map<std::string, std::shared_ptr<const Picture>>& All() const { return pictures_; }

 private:
  std::map<std::string, std::shared_ptr<const Picture>> pictures_;
  uint64_t version_ = 0;
};

}  // namespace cp
