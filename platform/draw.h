// The draw list: what is on screen, in the order it is drawn, in screen pixels. World sprites come
// first, sorted by sorting order (a sorting group sorts its children together at its own order,
// then by their orders within it), ties broken by hierarchy order; then each canvas's
// user-interface elements in hierarchy order. The window backend, screenshots and picking read it.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace cp {

class World;
class Object;

struct DrawItem {
  enum class Kind { Sprite, Image, RawImage, Text, Particle, Scratch };
  Kind kind = Kind::Sprite;
  const Object* object = nullptr;
  bool ui = false;
  int group = 0, order = 0;  // sort keys
  uint32_t sequence = 0;     // hierarchy order
  Vec2 centre;               // screen pixels
  Vec2 size;                 // screen pixels, before rotation
  float angle = 0;           // degrees, counter-clockwise on screen
  bool flipX = false;
  Color color;         // alpha includes canvas-group fades
  std::string sprite;  // sprite id, texture key (raw image) or text
  float fill = 1;      // horizontal fill from the left
  bool spark = false;  // a particle without a sprite drawn as a four-pointed sparkle, not a round drop
  float textSize = 0;
  // Bite marks to cut out: x, y from the sprite's centre (x right, y up) and a radius, all in the
  // sprite's natural pixels. Set bites of the sprite and masks under its parent that reach it.
  std::vector<Vec3> bites;
};

// How far a bite's tooth marks reach from its centre, in bite radii (the scalloped rim stands out
// beyond the round bite): a sprite that far from a bite is cut by it.
constexpr float kBiteReach = 1.3f;

// Everything visible in the world, in drawing order.
std::vector<DrawItem> BuildDrawList(const World& world);
// Appends to `out` (cleared first); lets a caller reuse its buffer between frames.
void BuildDrawList(const World& world, std::vector<DrawItem>& out);

}  // namespace cp
