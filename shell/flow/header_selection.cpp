/*
 * Keeps a row of tabs on two handles, the selected and the previous one: a click or an activation
 * only moves the handles, and the frame update turns them into scale, picture and pressability.
 */
#include "shell/flow/header_selection.h"

#include <algorithm>

#include "platform/object.h"

namespace {

// Moves `tab`'s scale the fraction `t` of the way to `target`, and sets its picture and button.
void Ease(cp::Obj tab, cp::Vec3 target, float t, const cp::SpriteId& picture, bool pressable) {
  if (!tab) return;
  cp::Vec3 s = tab->LocalScale();
  tab->SetLocalScale(s + (target - s) * t);
  if (auto* image = tab->Find<cp::Image>()) image->sprite = picture.id;
  if (auto* button = tab->Find<cp::UiButton>()) button->interactable = pressable;
}

}  // namespace

void HeaderSelection::OnCreated() {
  instance = this;
}

void HeaderSelection::OnFirstRun() {
  for (int i = 0; i < ParentObj->ChildCount(); ++i) {
    cp::Obj tab = ParentObj->Child(i);
    AllButtons.push_back(tab);
    // The listener keeps a Ref and tests it, so a click after this script is gone does nothing.
    tab->Need<cp::UiButton>().listeners.push_back([self = cp::Ref<HeaderSelection>(this), tab] {
      if (self) self->Item_ButtonClicked(tab);
    });
  }
  SelectedObject = CurrentCharacter;
}

void HeaderSelection::OnActivated() {
  SelectedObject = CurrentCharacter;
}

void HeaderSelection::OnFrame() {
  // The cap stops overshoot on slow frames: 0.05 s covers half the remaining distance, 0.1 s or
  // more all of it.
  float t = std::min(1.0f, FrameTime() * 10);
  Ease(SelectedObject, {1.05f, 1.05f, 1}, t, SelectedImage, false);
  Ease(PreviousObject, {1, 1, 1}, t, PreviousImage, true);
}

void HeaderSelection::Item_ButtonClicked(cp::Obj tab) {
  if (SelectedObject) PreviousObject = SelectedObject;
  SelectedObject = tab;
}

CP_SCRIPT(HeaderSelection);
