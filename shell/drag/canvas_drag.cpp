/*
 * Moves canvas elements by pointer deltas, with both drag classes taking their scale from
 * `CanvasScale`. In `CanvasToolDrag`, pointer events set position and picture while `OnFrame`
 * polls the input for sound and vibration; the two paths share `vibrateobj`. `GuiDrag` needs
 * `initialPosition` filled before a drag ends, because the release writes it back as the anchored
 * position.
 */
#include "shell/drag/canvas_drag.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/world.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr int kBurgerHum = 9;
constexpr int kBlenderHum = 38;

// The scale factor of the canvas on `o` or, failing that, of the nearest canvas above `from`.
float CanvasScale(const cp::Obj& o, const cp::Object& from) {
  if (o) return o->Need<cp::Canvas>().scaleFactor;
  // The walk starts at `from` itself; with no canvas on the way up, the scale of 1 leaves deltas
  // unchanged.
  for (const cp::Object* a = &from; a; a = a->Parent().Get())
    if (const auto* c = a->Find<cp::Canvas>()) return c->scaleFactor;
  return 1;
}

}  // namespace

// --- pizza tool drags ---

void CanvasToolDrag::OnCreated() {
  object().Add<cp::CanvasGroup>();  // keeps an existing group
  if (!canvas) canvas = world().FindAny("Canvas");
  rectTransform = Self();
  canvasgroup = Self();
}

void CanvasToolDrag::ShowSprite(int i) {
  // With `SpriteChange` on, the list needs two entries: one alone passes the press and faults at
  // the release.
  if (i >= static_cast<int>(Sprite.size())) throw cp::ScriptFault("Sprite has no entry " + std::to_string(i));
  ImgObj->Need<cp::Image>().sprite = Sprite[i].id;
}

void CanvasToolDrag::OnUiPointerDown(const cp::PointerEvent&) {
  if (obj) {
    object().Child(num)->SetActive(false);
    obj = false;
  }
  vibrateobj = true;
  if (SpriteChange) ShowSprite(0);
}

void CanvasToolDrag::OnUiDrag(const cp::PointerEvent& e) {
  float scale = CanvasScale(canvas, object());
  // At scale 2, a delta of (10, 6) moves the element by (5, -3): y changes sign between pointer
  // and canvas.
  cp::Vec2 p = object().AnchoredPosition() + cp::Vec2{e.delta.x / scale, -e.delta.y / scale};
  if (Bounds) {
    p = {std::clamp(p.x, minBounds.x, maxBounds.x), std::clamp(p.y, minBounds.y, maxBounds.y)};
    if (ImgObj && ImgObj->Name() == "Belaan") ImgObj->Child(0)->SetActive(false);
  }
  object().SetAnchoredPosition(p);
}

void CanvasToolDrag::OnUiEndDrag(const cp::PointerEvent&) {
  object().Need<cp::CanvasGroup>().alpha = 1;
}

void CanvasToolDrag::OnUiPointerUp(const cp::PointerEvent&) {
  vibrateobj = false;
  if (SpriteChange) ShowSprite(1);
}

void CanvasToolDrag::OnFrame() {
  if (!UseVibrate) return;
  const cp::Input& in = world().input();
  if (in.WentDown()) {
    // The flags record what this press started, so the release stops the same loops even if the
    // scene or tag has changed by then.
    humBurger_ = world().SceneName() == "Burger";
    humBlender_ = object().Tag() == "blender";
    if (humBurger_) SoundManager_PizzaMakingMode::EffectLoop(kBurgerHum);
    if (humBlender_) SoundManager_PizzaMakingMode::EffectLoop(kBlenderHum);
    vibrateobj = true;
  } else if (in.WentUp()) {
    if (humBurger_) SoundManager_PizzaMakingMode::EffectStop(kBurgerHum);
    if (humBlender_) SoundManager_PizzaMakingMode::EffectStop(kBlenderHum);
    humBurger_ = humBlender_ = false;
    vibrateobj = false;
  } else if (vibrateobj) {
    world().device().Vibrate();
  }
}

// --- GuiDrag ---

float GuiDrag::ScaleFactor() const {
  return CanvasScale(Canvas, object());
}

void GuiDrag::OnFirstRun() {
  rectTransform = Self();
  cp::Vec3 d = Destination->LocalPosition();
  initialPosition = {d.x, d.y};
}

void GuiDrag::ResetInditialPosition() {
  cp::Vec3 d = Destination->Position();
  initialPosition = {d.x, d.y};
}

void GuiDrag::OnUiBeginDrag(const cp::PointerEvent&) {
  if (isGragalb && Indicator) Indicator->SetActive(false);
}

void GuiDrag::OnUiDrag(const cp::PointerEvent& e) {
  if (!isGragalb) return;
  float scale = ScaleFactor();
  object().SetAnchoredPosition(object().AnchoredPosition() + cp::Vec2{e.delta.x / scale, -e.delta.y / scale});
  if (!isRotateToScreen) return;
  float x = object().LocalPosition().x;
  if (x >= -100 && x <= 100) return;
  float target = x < -100 ? LeftAngle : rightAngle;
  cp::Vec3 euler = object().LocalEuler();
  // Each call closes part of the gap: a frame time of 0.02 gives 0.1, so a tilt of 0 heading for
  // 20 goes to 2, then 3.8. The cap at 1 keeps a long frame from overshooting.
  float step = std::min(FrameTime() * 5, 1.0f);
  euler.z += (target - euler.z) * step;
  object().SetLocalEuler(euler);
}

void GuiDrag::OnUiEndDrag(const cp::PointerEvent&) {
  // Turning `isGragalb` off during a drag leaves the element where it is and the hint hidden.
  if (!isGragalb) return;
  object().SetAnchoredPosition(initialPosition);
  if (Indicator) Indicator->SetActive(true);
}

CP_SCRIPT(DragDropScript_MakingDough_PMM);
CP_SCRIPT(DragDropScript_SauceTopping_PMM);
CP_SCRIPT(GuiDrag);
