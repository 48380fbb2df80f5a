// The screen walk's check of touch areas: every control a child can touch on the screen (an active,
// enabled button or touch area) is at least a fingertip wide and high, and nothing else is drawn
// over the middle of it. A fingertip is 7% of the screen's height: on the smallest screens the
// game's picture fills the screen's height, so 7% of the game's 1080 pixels (75.6).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace cp {

class World;
class Object;

constexpr float kFingertipPixels = 0.07f * Camera::kScreenH;

// A control the check lets pass, with the reason (a size the game's own layout fixes).
struct TouchException {
  std::string_view scene;  // the scene, or "" for every scene
  std::string_view path;   // the control's path from its root
  std::string_view reason;
};
// The exceptions the game's check carries.
const std::vector<TouchException>& TouchExceptions();

// Every control on the screen as it is that is smaller than a fingertip or has something else
// drawn over it, one line each.
std::vector<std::string> FindTouchFaults(const World& world, const std::vector<TouchException>& exceptions);
// The same as one message, or "": at most `limit` named, then how many more.
std::string CheckTouchAreas(const World& world, const std::vector<TouchException>& exceptions, int limit = 4);

}  // namespace cp
