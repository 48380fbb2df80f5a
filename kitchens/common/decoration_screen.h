// What the decoration screens of the cake and the ice cream kitchens share: the surface their
// scenes use. Category buttons (each with a marker or faded cover) open the item panels; Next
// goes to the eating stage, and Next again ends the kitchen. Each kitchen's screen derives from
// `DecorationScreen<itself, its kitchen's controller>`, defines the other operations and calls
// `BindScreen` from its `Bind`, so the shared field and operation names are written once.
#pragma once

#include <vector>

#include "kitchens/common/kitchen.h"
#include "platform/script.h"

template <class Self, class Controller>
class DecorationScreen : public cp::Script {
 public:
  cp::Obj MainCategory_Obj, SubCategory_Obj;            // the category and item menus
  std::vector<cp::Obj> MainCategoryButtons;             // category n at entry n - 1
  std::vector<cp::Obj> FadeImages_MainCategoryButtons;  // the marker or cover of each category button
  std::vector<cp::Obj> SubCategoryPopups;               // the item panel of each category
  cp::Obj NextButton, TapToEat;                         // Next, and the eating stage it shows

  void ShowAd() {}  // does nothing
  // The controller's step-completion bursts 5 and 6, when an item goes on.
  void PlayDecorationParticles() {
    if (Controller* c = Controller::instance.get().Get()) {
      kitchen::PlayParticles(kitchen::At(c->TaskParticles, 5, "TaskParticles"));
      kitchen::PlayParticles(kitchen::At(c->TaskParticles, 6, "TaskParticles"));
    }
  }

 protected:
  template <class B>
  static void BindScreen(B& b) {
    b.field("MainCategory_Obj", &Self::MainCategory_Obj).field("SubCategory_Obj", &Self::SubCategory_Obj);
    b.field("MainCategoryButtons", &Self::MainCategoryButtons);
    b.field("FadeImages_MainCategoryButtons", &Self::FadeImages_MainCategoryButtons);
    b.field("SubCategoryPopups", &Self::SubCategoryPopups);
    b.field("NextButton", &Self::NextButton).field("TapToEat", &Self::TapToEat);
    b.op("MainCategorySelection", &Self::MainCategorySelection);
    b.op("SetButtonsTrue_MainCategory", &Self::SetButtonsTrue_MainCategory);
    b.op("ShowNextButton", &Self::ShowNextButton)
        .op("PlayDecorationParticles", &Self::PlayDecorationParticles);
    b.op("NextButtonClicked_DecorationMode", &Self::NextButtonClicked_DecorationMode);
    b.op("NextButtonClicked_2_DecorationMode", &Self::NextButtonClicked_2_DecorationMode);
    b.op("ShowAd", &Self::ShowAd);
  }
};
