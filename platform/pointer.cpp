// Pointer routing: which object a press lands on, and delivery of press, drag and release.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/world.h"

namespace cp {

// Screen y grows downwards and world y upwards, hence the minus sign. The screen's centre maps to
// the camera's position: at 50 pixels per unit, a point 100 pixels right of and below the centre
// lies 2 units right of and below the camera. z is always 0.
Vec3 Camera::ScreenToWorld(Vec2 s) const {
  float ppu = PixelsPerUnit();
  return {position.x + (s.x - kScreenW / 2) / ppu, position.y - (s.y - kScreenH / 2) / ppu, 0};
}

// Inverse of ScreenToWorld for x and y; z is dropped.
Vec2 Camera::WorldToScreen(Vec3 w) const {
  float ppu = PixelsPerUnit();
  return {kScreenW / 2 + (w.x - position.x) * ppu, kScreenH / 2 - (w.y - position.y) * ppu};
}

namespace {

// Uses the nearest canvas, starting with the object itself; factors of canvases further up are not
// multiplied in. Without a canvas the factor is 1.
float ScaleFactorOf(const Object& o) {
  for (const Object* a = &o; a; a = a->Parent().Get())
    if (const Canvas* c = a->Find<Canvas>()) return c->scaleFactor;
  return 1;
}

// Looks at the object's own components only. A button counts even when it is not interactable, so
// it still catches the press and keeps it from what lies beneath; DeliverPointer tests
// `interactable` on release.
bool UiTouchable(const Object& o) {
  if (const Image* i = o.Find<Image>(); i && i->enabled && i->touchable) return true;
  if (const RawImage* r = o.Find<RawImage>(); r && r->enabled) return true;
  if (const UiButton* b = o.Find<UiButton>(); b && b->enabled) return true;
  return false;
}

int CanvasOrderOf(const Object& o) {
  for (const Object* a = &o; a; a = a->Parent().Get())
    if (const Canvas* c = a->Find<Canvas>()) return c->order;
  return 0;
}

// Sort key of a world object for picking: the same order its sprite is drawn in.
std::pair<int, int> SortKeyOf(const Object& o) {
  // The nearest enabled group decides: group order 5 with sprite order 2 gives {5, 2}, while a
  // sprite of order 5 outside any group gives {5, 0} and lies beneath it.
  for (const Object* a = &o; a; a = a->Parent().Get())
    if (const SortingGroup* g = a->Find<SortingGroup>(); g && g->enabled) {
      const SpriteRenderer* s = o.Find<SpriteRenderer>();
      return {g->order, s ? s->order : 0};
    }
  const SpriteRenderer* s = o.Find<SpriteRenderer>();
  return {s ? s->order : 0, 0};
}

}  // namespace

Vec2 World::ScreenPositionOf(const Object& o) const {
  // Canvas positions are measured from the screen's centre with y upwards: x = 100 at scale factor
  // 0.5 lands 50 pixels right of the centre.
  if (o.IsUi()) {
    Vec3 p = o.Position();
    float sf = ScaleFactorOf(o);
    return {Camera::kScreenW / 2 + p.x * sf, Camera::kScreenH / 2 - p.y * sf};
  }
  if (o.Find<TouchArea>()) return camera_.WorldToScreen(o.TouchBounds().Center());
  return camera_.WorldToScreen(o.Position());
}

// One enabled group with touch off anywhere up the chain blocks the element; a touchable group
// nearer to it does not lift that.
bool World::UiBlocked(const Object& o) {
  for (const Object* a = &o; a; a = a->Parent().Get())
    if (const CanvasGroup* g = a->Find<CanvasGroup>(); g && g->enabled && !g->touchable) return true;
  return false;
}

World::TouchRect World::TouchRectOf(const Object& o) const {
  if (o.IsUi()) {
    Vec2 c = ScreenPositionOf(o);
    Vec3 s = o.LossyScale();
    float sf = ScaleFactorOf(o);
    // A mirrored element has a negative scale; without fabs its min and max would swap and no
    // point would fall inside.
    Vec2 half{std::fabs(o.Size().x * s.x * sf) / 2, std::fabs(o.Size().y * s.y * sf) / 2};
    return {c - half, c + half};
  }
  Bounds b = o.TouchBounds();
  Vec2 a = camera_.WorldToScreen(b.min), z = camera_.WorldToScreen(b.max);
  // WorldToScreen flips y, so the world box's lower corner has the larger screen y; the corners
  // are sorted again here.
  return {{std::min(a.x, z.x), std::min(a.y, z.y)}, {std::max(a.x, z.x), std::max(a.y, z.y)}};
}

// Runs two contests in one pass, interface elements and world objects, and any interface hit beats
// every world hit. Within each, the higher sort key wins and the later place in the list settles
// ties: interface key {1, 3} beats {0, 7}, and {0, 7} beats {0, 3}.
Obj World::PickAt(Vec2 screen) const {
  const Object* uiHit = nullptr;
  std::tuple<int, uint32_t> uiBest{-1 << 30, 0};
  const Object* worldHit = nullptr;
  std::tuple<int, int, uint32_t> worldBest{-1 << 30, 0, 0};
  Vec3 wp = camera_.ScreenToWorld(screen);
  // The touchable objects in hierarchy order: their place in the list orders them as the walk did.
  uint32_t seq = 0;
  for (ObjectId id : Lists().touchable) {
    ++seq;
    const Object* found = Get(id);
    if (!found || !found->IsActiveInScene()) continue;
    const Object& o = *found;
    if (o.IsUi()) {
      if (!UiTouchable(o) || UiBlocked(o)) continue;
      TouchRect r = TouchRectOf(o);
      if (screen.x < r.min.x || screen.x > r.max.x || screen.y < r.min.y || screen.y > r.max.y) continue;
      std::tuple<int, uint32_t> key{CanvasOrderOf(o), seq};
      if (!uiHit || key >= uiBest) {
        uiHit = &o;
        uiBest = key;
      }
      continue;
    }
    const TouchArea* t = o.Find<TouchArea>();
    if (!t || !t->enabled || t->trigger) continue;
    Bounds b = o.TouchBounds();
    if (wp.x < b.min.x || wp.x > b.max.x || wp.y < b.min.y || wp.y > b.max.y) continue;
    auto [g, ord] = SortKeyOf(o);
    std::tuple<int, int, uint32_t> key{g, ord, seq};
    if (!worldHit || key >= worldBest) {
      worldHit = &o;
      worldBest = key;
    }
  }
  if (uiHit) {
    // Events go to the nearest element (itself or an ancestor) that handles them.
    for (const Object* a = uiHit; a; a = a->Parent().Get())
      if (a->Find<UiButton>() || !a->Scripts().empty()) return a->Self();
    // With no handler up the chain the element itself is returned, so it still takes the press
    // from world objects behind it.
    return uiHit->Self();
  }
  return worldHit ? worldHit->Self() : Obj();
}

void World::SendPointer(Obj target, void (Script::*hook)()) {
  Object* o = target.Get();
  if (!o) return;
  const char* name = hook == &Script::OnPointerDown ? "OnPointerDown"
                     : hook == &Script::OnPointerUp ? "OnPointerUp"
                                                    : "OnPointerDrag";
  // A hook may add scripts or destroy the object, so the loop goes by index, reads the size anew
  // each round and resolves the target again after each call.
  for (size_t i = 0; i < o->scripts_.size(); ++i) {
    Script* s = o->scripts_[i].get();
    if (!s->IsActive()) continue;
    Guard(s, name, [&] { (s->*hook)(); });
    o = target.Get();
    if (!o) return;
  }
}

void World::SendUi(Obj target, void (Script::*hook)(const PointerEvent&), const PointerEvent& e) {
  Object* o = target.Get();
  if (!o) return;
  for (size_t i = 0; i < o->scripts_.size(); ++i) {
    Script* s = o->scripts_[i].get();
    if (!s->IsActive()) continue;
    Guard(s, "pointer event", [&] { (s->*hook)(e); });
    o = target.Get();
    if (!o) return;
  }
}

// Plays the queued changes in order, so a press and release within one frame both arrive.
// wentDown_ and wentUp_ tell what happened in this call; held_, pressed_, pressedUi_ and dragging_
// carry a press from one call to the next.
void World::DeliverPointer() {
  input_.wentDown_ = input_.wentUp_ = false;
  // The queue is swapped with the one delivered last frame, so both keep their storage.
  std::vector<Input::PointerChange>& queue = delivering_;
  queue.clear();
  queue.swap(input_.queue_);
  for (auto& change : queue) {
    // Taken before position_ is overwritten: going from (100, 200) to (110, 195) gives (10, -5).
    Vec2 delta = change.position - input_.position_;
    input_.lastPosition_ = input_.position_;
    input_.position_ = change.position;
    PointerEvent ev{change.position, delta};
    // Looked up by id for each change, as an earlier hook or frame may have removed the object.
    Obj pressed(this, pressed_);
    switch (change.kind) {
      case Input::Kind::Down: {
        input_.wentDown_ = input_.held_ = true;
        // Reset here too, because a release whose pressed object is gone leaves the case before
        // the reset at its end.
        dragging_ = false;
        Obj target = PickAt(change.position);
        pressed_ = target.Id();
        pressedUi_ = target && target->IsUi();
        if (!target) break;
        if (pressedUi_)
          SendUi(target, &Script::OnUiPointerDown, ev);
        else
          SendPointer(target, &Script::OnPointerDown);
        break;
      }
      // Only interface presses get drag events here, with the begin event once before the first
      // drag. For a world press a move just updates the position, and the drag is sent once after
      // the queue.
      case Input::Kind::Move:
        if (input_.held_ && pressed && pressedUi_) {
          if (!dragging_) {
            dragging_ = true;
            SendUi(pressed, &Script::OnUiBeginDrag, ev);
          }
          SendUi(pressed, &Script::OnUiDrag, ev);
        }
        break;
      case Input::Kind::Up: {
        if (!input_.held_) break;
        input_.held_ = false;
        input_.wentUp_ = true;
        if (!pressed) break;
        // Picked before any release hook runs, so hooks that move or hide objects do not change
        // what the release was over.
        Obj over = PickAt(change.position);
        if (pressedUi_) {
          if (dragging_) SendUi(pressed, &Script::OnUiEndDrag, ev);
          SendUi(pressed, &Script::OnUiPointerUp, ev);
          UiButton* b = pressed->Find<UiButton>();
          if (b && b->enabled && b->interactable && over == pressed && pressed->IsActiveInScene()) {
            // Calls and listeners are both taken before the first one runs, as they may change the
            // button; `b` is not read again afterwards.
            auto calls = CopyCalls(b->onPress, calls_);
            auto listeners = b->listeners;
            for (auto& c : calls) Call(c);
            for (auto& l : listeners) Guard(nullptr, "button listener", l);
          }
        } else {
          SendPointer(pressed, &Script::OnPointerUp);
          if (pressed && over == pressed && pressed->IsActiveInScene()) {
            TouchArea* ta = pressed->Find<TouchArea>();
            if (ta && ta->enabled && !ta->onTap.empty()) {
              for (auto& c : CopyCalls(ta->onTap, calls_)) Call(c);
            }
          }
          if (pressed && over == pressed) {
            TouchButton* tb = pressed->Find<TouchButton>();
            if (tb && tb->enabled && !tb->pressMessage.empty()) {
              // Copied, since the called operation may remove the component that holds the
              // message.
              std::string msg = tb->pressMessage;
              Guard(nullptr, "touch button", [&] { pressed->Call(msg); });
            }
          }
        }
        dragging_ = false;
        pressed_ = {};
        break;
      }
    }
  }
  // A held press on a world object drags it every frame, as the finger may rest.
  if (input_.held_ && !pressedUi_ && !input_.wentDown_) {
    // The frame of the press itself sends no drag, and a press already released in the queue has
    // cleared held_.
    Obj pressed(this, pressed_);
    if (pressed) SendPointer(pressed, &Script::OnPointerDrag);
  }
}

}  // namespace cp
