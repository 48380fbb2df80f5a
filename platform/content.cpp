/*
 * Indexes the sprites and sound clips under a content folder by id and answers questions about
 * their files, sizes and lengths. The constructor scans the sprite folder, then reads the listed
 * sizes and clip lengths; absent folders or lists just leave the tables empty. Sprite sizes are
 * otherwise measured from the file on first request and kept.
 */
#include "platform/content.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/svg_tag.h"

namespace cp {

namespace fs = std::filesystem;

Content::Content(fs::path root) : root_(std::move(root)) {
  std::error_code ec;
  fs::path sprites = root_ / "sprites";
  if (fs::is_directory(sprites, ec)) {
    for (auto it = fs::recursive_directory_iterator(sprites, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (ec) break;
      if (!it->is_regular_file()) continue;
      auto ext = it->path().extension().string();
      if (ext != ".svg" && ext != ".png") continue;
      fs::path rel = it->path().lexically_relative(sprites);
      rel.replace_extension();
      // The id is the path below the sprite folder without its extension: `food/apple.png` becomes
      // `food/apple`. Files that differ only in extension share an id, and the one visited last is
      // kept.
      sprites_[rel.generic_string()] = it->path();
    }
  }
  // Has to follow the scan, since sizes are accepted only for sprites already found.
  ReadSizes(sprites / "sizes.txt");
  std::ifstream clips(root_ / "sounds" / "clips.json");
  if (clips) {
    // Parsing with exceptions off turns malformed text into a value that is not an object, so the
    // check below skips it.
    auto j = nlohmann::json::parse(clips, nullptr, false);
    if (j.is_object() && j.contains("clips") && j["clips"].is_object())
      for (auto& [id, info] : j["clips"].items())
        clips_[id] = info.is_object() ? info.value("seconds", 1.f) : 1.f;
  }
}

fs::path Content::ScenePath(const std::string& scene) const {
  return root_ / "scenes" / (scene + ".json");
}

bool Content::HasSprite(const std::string& id) const {
  // An id added by AddSprite has a size but no file, so this can be true where SpriteFile returns
  // nothing.
  return sprites_.count(id) || sizes_.count(id);
}

std::optional<fs::path> Content::SpriteFile(const std::string& id) const {
  auto it = sprites_.find(id);
  if (it == sprites_.end()) return std::nullopt;
  return it->second;
}

namespace {

Vec2 PngSize(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  unsigned char h[24] = {};
  f.read(reinterpret_cast<char*>(h), 24);
  if (!f) return {100, 100};
  // Joins four bytes, highest first: 0, 0, 1, 44 gives 256 + 44 = 300. A PNG's width starts at
  // byte 16 and its height at byte 20.
  auto be = [&](int o) {
    return static_cast<float>((uint32_t(h[o]) << 24) | (uint32_t(h[o + 1]) << 16) |
                              (uint32_t(h[o + 2]) << 8) | h[o + 3]);
  };
  return {be(16), be(20)};
}

Vec2 SvgSize(const fs::path& p) {
  char head[4096];
  size_t n = 0;
  if (FILE* f = std::fopen(p.c_str(), "rb")) {
    n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
  }
  auto tag = SvgRootTag({head, n});
  if (!tag) return {100, 100};
  auto attr = [&](const char* name) {
    auto a = FindSvgAttribute(*tag, name);
    return a ? SvgLeadingNumber(a->value) : 0.f;
  };
  float w = attr("width"), h = attr("height");
  // Each side falls back by itself: a width of 50 with no height gives 50 x 100.
  return {w > 0 ? w : 100, h > 0 ? h : 100};
}

}  // namespace

void Content::ReadSizes(const fs::path& file) {
  std::ifstream in(file);
  std::string line, id;
  // A line such as `food/apple 120 80` gives id, width and height. When an id is listed twice, the
  // later line wins.
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    float w = 0, h = 0;
    // Only sprites that are there, with a size that makes sense; anything else is read from its file.
    if (words >> id >> w >> h && w > 0 && h > 0 && sprites_.count(id)) sizes_[id] = {w, h};
  }
}

Vec2 Content::SpritePixels(const std::string& id) const {
  // Known sizes come first, so a listed or added size overrides what the file itself says.
  if (auto it = sizes_.find(id); it != sizes_.end()) return it->second;
  auto file = SpriteFile(id);
  Vec2 size{100, 100};
  if (file) size = file->extension() == ".png" ? PngSize(*file) : SvgSize(*file);
  sizes_[id] = size;
  return size;
}

bool Content::HasClip(const std::string& id) const {
  // A clip listed in `clips.json` counts even without a sound file, so ClipFile may still return
  // nothing for it.
  if (clips_.count(id)) return true;
  std::error_code ec;
  return fs::exists(root_ / "sounds" / (id + ".ogg"), ec);
}

float Content::ClipSeconds(const std::string& id) const {
  auto it = clips_.find(id);
  // An unlisted clip counts as one second long, which AudioSource uses to decide when it has
  // ended.
  return it == clips_.end() ? 1.f : it->second;
}

std::optional<fs::path> Content::ClipFile(const std::string& id) const {
  fs::path p = root_ / "sounds" / (id + ".ogg");
  std::error_code ec;
  if (fs::exists(p, ec)) return p;
  return std::nullopt;
}

void Content::AddSprite(const std::string& id, Vec2 pixels) {
  sizes_[id] = pixels;
}

}  // namespace cp
