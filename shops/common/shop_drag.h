// The drag mechanic of the shop screens. A drag script sits on each good (or piece of money): on
// press it remembers the offset between the good and the finger, while held the good follows the
// finger at depth 0, and on release the cursor is shown again. What a screen does on each of the
// three (sorting orders, pivots, hint hands, sounds, drop tests) is the member's override. Only
// one good is held at a time: a press while another good of the shop is still held first releases
// that one, so it goes back to its place instead of staying where the finger left it.
#pragma once

#include "platform/math.h"
#include "platform/script.h"
#include "shell/drag/drag_drop.h"

class ShopDrag : public cp::Script {
 public:
  cp::Vec3 screenPoint;  // depth of the pointer conversion; nothing sets it
  cp::Vec3 offset;       // good minus finger, taken on press
  drag::Notification ActionDownEvent, ActionMoveEvent, ActionUpEvent;

  void OnPointerDown() final;
  void OnPointerDrag() final;
  void OnPointerUp() final;
  void OnDestroyed() override;

  template <class B>
  static void Bind(B& b) {
    b.field("screenPoint", &ShopDrag::screenPoint).field("offset", &ShopDrag::offset);
  }

 protected:
  virtual void Pressed() {}
  virtual void Dragged(cp::Vec3 /*at*/) {}  // after the good has moved to `at`
  virtual void Released() {}
  // Whether the good has been taken (its script is being removed): no release follows.
  bool Taken() const { return taken_; }
  void MarkTaken();

 private:
  static inline cp::ClassWide<cp::Ref<ShopDrag>> held_;  // the good being held, if any
  bool taken_ = false;
  bool holding_ = false;
};
