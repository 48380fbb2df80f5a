// `HeaderSelection`: a row of tab buttons (the children of `ParentObj`) of which one is selected.
// The selected tab grows towards 1.05, shows `SelectedImage` and cannot be pressed; the tab
// selected before it shrinks back to 1, shows `PreviousImage` and can be pressed again. Each
// time the header becomes active the selection goes back to `CurrentCharacter`.
#pragma once

#include <vector>

#include "platform/script.h"

class HeaderSelection : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<HeaderSelection>> instance;  // set when created
  cp::Obj ParentObj;                                               // its children are the tab buttons
  std::vector<cp::Obj> AllButtons;                                 // the tabs, filled when it first runs
  cp::SpriteId SelectedImage;                                      // picture of the selected tab
  cp::SpriteId PreviousImage;                                      // picture of the tab selected before
  cp::Obj CurrentCharacter;                                        // the tab selected at first
  cp::Obj SelectedObject, PreviousObject;

  void OnCreated() override;    // becomes `instance`
  void OnFirstRun() override;   // collects the tabs and wires their buttons
  void OnActivated() override;  // back to CurrentCharacter
  void OnFrame() override;      // eases the scales, sets pictures and buttons
  // Makes `tab` the selected tab; the one selected before becomes the previous tab.
  void Item_ButtonClicked(cp::Obj tab);

  template <class B>
  static void Bind(B& b) {
    using T = HeaderSelection;
    b.field("ParentObj", &T::ParentObj).field("AllButtons", &T::AllButtons);
    b.field("SelectedImage", &T::SelectedImage).field("PreviousImage", &T::PreviousImage);
    b.field("CurrentCharacter", &T::CurrentCharacter).field("SelectedObject", &T::SelectedObject);
    b.field("PreviousObject", &T::PreviousObject);
    b.op("Item_ButtonClicked", &T::Item_ButtonClicked);
  }
};
