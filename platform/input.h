// Pointer input and the main camera.
// The backend (or an action script) reports pointer presses, moves and releases in screen pixels;
// the world delivers them at the start of the next frame to the topmost user-interface element
// or, failing that, to the topmost enabled touch area by sorting order. The camera is orthographic,
// 10 world units tall, centred on its position, mapping the 1920x1080 reference screen.
#pragma once

#include <vector>

#include "platform/math.h"

namespace cp {

class Camera {
 public:
  static constexpr float kScreenW = 1920, kScreenH = 1080;
  Vec3 position;
  float halfHeight = 5;  // world units from the centre to the top edge

  float PixelsPerUnit() const { return kScreenH / (2 * halfHeight); }
  Vec3 ScreenToWorld(Vec2 screen) const;  // at depth 0
  Vec2 WorldToScreen(Vec3 world) const;
};

class Input {
 public:
  enum class Kind { Down, Move, Up };
  struct PointerChange {
    Kind kind;
    Vec2 position;
  };

  // Reported by the backend or the automation runner; applied at the start of the next frame.
  void Press(Vec2 screen) { queue_.push_back({Kind::Down, screen}); }
  void MoveTo(Vec2 screen) { queue_.push_back({Kind::Move, screen}); }
  void Release(Vec2 screen) { queue_.push_back({Kind::Up, screen}); }

  Vec2 Position() const { return position_; }
  bool WentDown() const { return wentDown_; }  // this frame
  bool Held() const { return held_; }
  bool WentUp() const { return wentUp_; }  // this frame
  void SetPointerVisible(bool visible) { visible_ = visible; }
  bool PointerVisible() const { return visible_; }

 private:
  friend class World;
  std::vector<PointerChange> queue_;
  Vec2 position_{Camera::kScreenW / 2, Camera::kScreenH / 2}, lastPosition_ = position_;
  bool wentDown_ = false, held_ = false, wentUp_ = false, visible_ = true;
};

}  // namespace cp
