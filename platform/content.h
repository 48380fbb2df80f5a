// The game's content folder: scenes (scenes/NAME.json), sprites (sprites/ID.svg or .png, where the
// id is the path below sprites/ without extension) and sound clips (sounds/ID.ogg with durations
// in sounds/clips.json). Sprite sizes come from sprites/sizes.txt ("ID WIDTH HEIGHT" lines, written
// by the content tools), read once here; a sprite it does not list is read from its file on first use.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/math.h"

namespace cp {

class Content {
 public:
  explicit Content(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path ScenePath(const std::string& scene) const;
  bool HasSprite(const std::string& id) const;
  std::optional<std::filesystem::path> SpriteFile(const std::string& id) const;
  Vec2 SpritePixels(const std::string& id) const;  // natural size in pixels; 100x100 when unknown
  bool HasClip(const std::string& id) const;
  float ClipSeconds(const std::string& id) const;  // 1 when unknown
  std::optional<std::filesystem::path> ClipFile(const std::string& id) const;
  // Adds a sprite that exists only in memory (tests, downloaded pictures).
  void AddSprite(const std::string& id, Vec2 pixels);

  static constexpr float kPixelsPerUnit = 100;  // world sprites

 private:
  void ReadSizes(const std::filesystem::path& file);

  std::filesystem::path root_;
  // Looked up for every sprite and clip a scene names as it loads: by hash, not by a tree of ids.
  std::unordered_map<std::string, std::filesystem::path> sprites_;
  mutable std::unordered_map<std::string, Vec2> sizes_;
  std::unordered_map<std::string, float> clips_;
};

}  // namespace cp
