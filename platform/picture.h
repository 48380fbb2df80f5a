// Pictures decoded from downloaded bytes (PNG or JPEG, nothing else) into RGBA pixels, and the
// world's table of such pictures under texture keys, which raw images name and the window backend
// draws. The bytes come from the network, so the size a picture declares is read from its header
// and refused before any pixel is decoded. Decoding is safe from any thread; the table is main
// thread only.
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

struct PictureLimits {
  int maxSide = 4096;          // pixels on either side
  size_t maxBytes = 4u << 20;  // decoded RGBA bytes (width * height * 4)
};

// Decodes `bytes` (PNG or JPEG); on failure returns nullptr and says why in `error`. A picture
// whose header declares more than `limits` allow is refused without decoding it.
std::shared_ptr<const Picture> DecodePicture(const std::string& bytes, std::string& error,
                                             const PictureLimits& limits = {});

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
