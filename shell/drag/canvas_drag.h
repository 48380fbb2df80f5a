// Drags on the user-interface layer: the element follows the finger in canvas pixels (the pointer's
// movement divided by the canvas scale factor) by moving its anchored position.
// `DragDropScript_MakingDough_PMM` and `DragDropScript_SauceTopping_PMM` (the pizza dough and
// sauce tools, one body) may clamp the element to a box, swap a picture while held, and, with
// `UseVibrate`, hum and vibrate for as long as the finger is down anywhere. `GuiDrag` returns its
// element to the destination's position when let go and may tilt it towards the screen's sides.
#pragma once

#include <vector>

#include "platform/script.h"

class CanvasToolDrag : public cp::Script {
 public:
  cp::Obj canvas;         // the canvas whose scale factor applies; the object named "Canvas" when unset
  cp::Obj canvasgroup;    // this element's canvas group (added when missing)
  cp::Obj rectTransform;  // this element
  bool Bounds = false;    // clamp the anchored position to [minBounds, maxBounds]
  cp::Vec2 minBounds, maxBounds;
  bool obj = false;  // a one-time hint: child `num` is hidden at the first press
  int num = 0;
  bool SpriteChange = false;  // `ImgObj` shows `Sprite`[0] while held and `Sprite`[1] after
  cp::Obj ImgObj;
  std::vector<cp::SpriteId> Sprite;
  bool UseVibrate = false;  // hum and vibrate while the pointer is down anywhere
  bool vibrateobj = false;

  void OnCreated() override;
  void OnFrame() override;
  void OnUiPointerDown(const cp::PointerEvent&) override;
  void OnUiDrag(const cp::PointerEvent& e) override;
  void OnUiEndDrag(const cp::PointerEvent&) override;
  void OnUiPointerUp(const cp::PointerEvent&) override;

  template <class B>
  static void Bind(B& b) {
    using T = CanvasToolDrag;
    b.field("canvas", &T::canvas)
        .field("canvasgroup", &T::canvasgroup)
        .field("rectTransform", &T::rectTransform);
    b.field("Bounds", &T::Bounds).field("minBounds", &T::minBounds).field("maxBounds", &T::maxBounds);
    b.field("obj", &T::obj).field("num", &T::num).field("SpriteChange", &T::SpriteChange);
    b.field("ImgObj", &T::ImgObj).field("Sprite", &T::Sprite).field("UseVibrate", &T::UseVibrate);
    b.field("vibrateobj", &T::vibrateobj);
  }

 private:
  void ShowSprite(int i);
  bool humBurger_ = false, humBlender_ = false;  // which hums the current press started
};
class DragDropScript_MakingDough_PMM : public CanvasToolDrag {};
class DragDropScript_SauceTopping_PMM : public CanvasToolDrag {};

class GuiDrag : public cp::Script {
 public:
  cp::Obj rectTransform, Canvas;
  cp::Vec2 initialPosition;  // where the element returns when let go
  bool isGragalb = true;     // draggable
  cp::Obj Indicator;         // hint hidden while dragging
  cp::Obj Destination;
  float LeftAngle = 0, rightAngle = 0;  // tilt towards the left and right side of the screen
  bool isRotateToScreen = false;
  float angleOffset = 0;
  cp::Vec2 screenPos;  // not used

  void OnFirstRun() override;    // initialPosition from the destination's local x, y
  void ResetInditialPosition();  // initialPosition from the destination's world x, y
  void OnUiBeginDrag(const cp::PointerEvent&) override;
  void OnUiDrag(const cp::PointerEvent& e) override;
  void OnUiEndDrag(const cp::PointerEvent&) override;
  void moveToolFun() {}
  void moveToolFun2() {}
  void afterReacedFun() {}

  template <class B>
  static void Bind(B& b) {
    b.field("rectTransform", &GuiDrag::rectTransform).field("Canvas", &GuiDrag::Canvas);
    b.field("initialPosition", &GuiDrag::initialPosition).field("isGragalb", &GuiDrag::isGragalb);
    b.field("Indicator", &GuiDrag::Indicator).field("Destination", &GuiDrag::Destination);
    b.field("LeftAngle", &GuiDrag::LeftAngle).field("rightAngle", &GuiDrag::rightAngle);
    b.field("isRotateToScreen", &GuiDrag::isRotateToScreen).field("angleOffset", &GuiDrag::angleOffset);
    b.field("screenPos", &GuiDrag::screenPos);
    b.op("ResetInditialPosition", &GuiDrag::ResetInditialPosition).op("moveToolFun", &GuiDrag::moveToolFun);
    b.op("moveToolFun2", &GuiDrag::moveToolFun2).op("afterReacedFun", &GuiDrag::afterReacedFun);
  }

 private:
  float ScaleFactor() const;
};
