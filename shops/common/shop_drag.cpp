/*
 * Turns pointer events into one drag at a time: a press claims the class-wide held_, drag events
 * move the object, and release or destruction gives the claim up.
 */
#include "shops/common/shop_drag.h"

#include "platform/input.h"
#include "platform/object.h"
#include "platform/world.h"

namespace {

cp::Vec3 PointerWorld(cp::World& w) {
  return w.camera().ScreenToWorld(w.input().Position());
}

}  // namespace

void ShopDrag::OnPointerDown() {
  if (ShopDrag* other = held_.get().Get(); other && other != this) other->OnPointerUp();
  held_ = this;
  holding_ = true;
  // With the good at x 5 and the finger at x 2 the offset is 3, so moving the finger to x 4 puts
  // the good at x 7.
  offset = object().Position() - PointerWorld(world());
  Pressed();
  ActionDownEvent.Raise();
}

void ShopDrag::OnPointerDrag() {
  if (!holding_ || taken_) return;
  cp::Vec3 p = PointerWorld(world()) + offset;
  p.z = 0;
  object().SetPosition(p);
  Dragged(p);
  ActionMoveEvent.Raise();
}

void ShopDrag::OnPointerUp() {
  if (!holding_) return;
  holding_ = false;
  if (held_.get().Get() == this) held_ = cp::Ref<ShopDrag>();
  world().input().SetPointerVisible(true);
  // A taken good skips Released but still raises ActionUpEvent.
  if (!taken_) Released();
  ActionUpEvent.Raise();
}

void ShopDrag::OnDestroyed() {
  if (held_.get().Get() == this) held_ = cp::Ref<ShopDrag>();
}

void ShopDrag::MarkTaken() {
  taken_ = true;
}
