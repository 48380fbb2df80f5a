// A scene object's keys, components and scripts as a scene file gives them. The keys an object may
// have are its placement keys, one key per component type (from `ComponentTypes`), "scripts" and
// "children". Each value is checked as it is read and built straight into the object.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/components.h"
#include "platform/scene_paths.h"

namespace cp::sceneio {

namespace keys {
template <class... C>
constexpr auto Of(TypeList<C...>) {
  return std::array<std::string_view, 11 + sizeof...(C)>{"name", "tag",      "active",  "pos",
                                                         "rot",  "scale",    "ui",      "size",
                                                         "keep", C::kKey..., "scripts", "children"};
}
}  // namespace keys

// The keys an object may have; an object's definition records which it has as bits of this list,
// so that the loader asks a bit instead of searching the object's keys for each component.
inline constexpr auto kObjectKeys = keys::Of(ComponentTypes{});
static_assert(kObjectKeys.size() <= 32, "an object's keys are bits of a 32-bit word");

constexpr uint32_t KeyBit(std::string_view key) {
  for (size_t i = 0; i < kObjectKeys.size(); ++i)
    if (kObjectKeys[i].size() == key.size() && kObjectKeys[i][0] == key[0] && kObjectKeys[i] == key)
      return 1u << i;  // the first letter tells most keys of one length apart without a compare
  return 0;
}
consteval uint32_t ObjKey(std::string_view key) {  // the bit of a key named in code
  uint32_t bit = KeyBit(key);
  if (!bit) throw "not an object key";
  return bit;
}
inline bool Has(const ObjectDef& d, uint32_t bit) {
  return (d.keys & bit) != 0;
}
// The value of a key the definition has (Has first).
inline const json& KeyValue(const ObjectDef& d, uint32_t bit) {
  return *d.values[static_cast<size_t>(std::countr_zero(bit))];
}

// Reads an object's components and script fields, checking each value, and builds them on `o`
// (whose scripts are attached already); throws SceneError naming file, object and field.
void ApplyObject(const ObjectDef& d, Object& o, Resolver& r, const std::string& file);

}  // namespace cp::sceneio
