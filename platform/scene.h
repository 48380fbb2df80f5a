// Scene files: JSON in content/scenes/NAME.json holding the object tree, each object's components
// and script fields, references to other objects by path, templates for copies, named tweens and
// animation clips. Every value is checked as it is read, in one pass that builds the objects beside
// the running scene: an unknown key, script, field, object path, sprite, clip, state, tween id or
// operation is an error naming the file, the object path and the field, what was built of the
// scene is discarded and the running scene goes on as it was.
//
// Paths: "Root/Child/Leaf" from a root of the scene; "." for the object itself and "./Child" or
// "../Sibling" relative to it; "#Template" for a template. See README for the format.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/handle.h"

namespace cp {

class World;

class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ObjectDef {
  std::string name;  // the object's name
  std::string path;  // full path ("#Name" for templates)
  nlohmann::json node;
  std::vector<std::shared_ptr<ObjectDef>> children;
  const ObjectDef* parent = nullptr;  // the definition it is a child of; none for roots and templates
  bool isTemplate = false;
  uint32_t keys = 0;  // which object keys its node has (bits of the loader's list of keys)
  // The value of each key it has, inside `node`, by the key's place in that list: found once, while
  // its keys are read, so that building it looks nothing up by name.
  std::array<const nlohmann::json*, 32> values{};
  uint32_t index = 0;  // its place among the scene's definitions (roots, then templates, depth first)
  bool ui = false;     // a user-interface element: it or an ancestor is marked "ui" or holds a canvas
};

struct SceneDef {
  std::string name;
  std::string file;
  nlohmann::json camera;
  std::vector<std::shared_ptr<ObjectDef>> roots;
  std::vector<std::shared_ptr<ObjectDef>> templates;
  uint32_t objectCount = 0;  // definitions in all, templates' included
  std::vector<std::shared_ptr<const AnimClip>> clips;
  std::shared_ptr<const AnimClip> FindClip(const std::string& name) const;
};

// Reads a scene file into its definitions: the document, the object tree (names and keys), the
// camera and the clips; throws SceneError naming file, object and field.
std::shared_ptr<const SceneDef> ReadScene(World& world, const std::filesystem::path& file);
// The same from scene text (tests); `file` names it in errors.
std::shared_ptr<const SceneDef> ParseScene(World& world, const std::string& text, const std::string& file);

// Builds the objects of a scene in the world (without lifecycle calls), checking every value as it
// reads it; returns the roots. Throws SceneError naming file, object and field; what it made by
// then is left for the caller to discard (the world builds a scene apart from the running one).
std::vector<ObjectId> BuildScene(World& world, const SceneDef& scene);
// Builds a copy of one object definition under parent; references inside the copied tree point
// into the copy. Returns the new object.
ObjectId BuildCopy(World& world, const SceneDef* scene, const ObjectDef& def, ObjectId parent,
                   const Object* placementFrom);

}  // namespace cp
