// The shapes step of the cake kitchen: the bowl of batter in the chosen fruit's colour and an
// empty baking tin. The tin's shape is chosen on the shape selection screen shown over the step;
// the player then drags the bowl onto the tin, the bowl tips and pours, the batter of the chosen
// shape grows in the tin, the bowl rights itself and Next hands over to baking through the
// loading bar.
#pragma once

#include <string>
#include <vector>

#include "platform/easing.h"
#include "platform/math.h"
#include "platform/script.h"

class ShapesMode_CakeMaking : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<ShapesMode_CakeMaking>> instance;  // the live step

  cp::Obj MainBowl;                            // the drag item; its animator (disabled at first) pours
  std::vector<std::string> DragItems_Name;     // 0 the bowl's name
  std::vector<cp::Obj> DragItem_TargetOjects;  // 0 the tin
  cp::Obj CurrentDragItem_Pivot;
  std::vector<cp::Obj> ItemsFaded_Indications;  // 0 the drop hint
  // 1 the batter in the bowl, 4 the pouring burst, 5 the pouring overlay; 0 to 3 drag sorting.
  std::vector<cp::Obj> MainBowl_Objects;
  std::vector<cp::Obj> ShapeBowl_Objects;        // 0 tin, 1 rim, 2/3/4 batter of circular/heart/star
  std::vector<cp::SpriteId> Fruits_MixingAnims;  // by fruit
  std::vector<cp::Color> MixtureAnim_Colors;     // by fruit
  std::vector<cp::SpriteId> BowlShapes, BowlShapes_Fronts;  // tin and rim by shape
  std::vector<cp::SpriteId> RoundShapes_Mixtures, HeartShapes_Mixtures, StarShapes_Mixtures;  // by fruit
  cp::Obj NextButton, LoadingObj;

  void OnCreated() override { instance = this; }
  void OnFirstRun() override;  // back to shape 1; paints bowl, tin and circular batter

  void Item_1_Dragged();                 // the bowl landed on the tin
  void PlayAnimations_Item1();           // the bowl has tipped: pour
  void MixingAnimCompleted_ShapeMode();  // the pouring animation ended
  void MoveOutsideScreen_Item1();        // the bowl is upright again
  void NextButtonClicked();

  // Tweens of `MyObject` as the controller's; the completion is called on this step's object.
  void RotateObject_At_ZAxis(const cp::Obj& MyObject, float rotation_At_ZAxis, float Time, float DelayTime,
                             cp::Ease easetype, const std::string& Next_Function_Calling);
  void ScaleObject(const cp::Obj& MyObject, float Scale_At_XAxis, float Scale_At_YAxis, float Time,
                   float DelayTime, cp::Ease easetype, const std::string& Next_Function_Calling);

  template <class B>
  static void Bind(B& b) {
    using T = ShapesMode_CakeMaking;
    b.field("MainBowl", &T::MainBowl);
    b.field("DragItems_Name", &T::DragItems_Name);
    b.field("DragItem_TargetOjects", &T::DragItem_TargetOjects);
    b.field("CurrentDragItem_Pivot", &T::CurrentDragItem_Pivot);
    b.field("ItemsFaded_Indications", &T::ItemsFaded_Indications);
    b.field("MainBowl_Objects", &T::MainBowl_Objects);
    b.field("ShapeBowl_Objects", &T::ShapeBowl_Objects);
    b.field("Fruits_MixingAnims", &T::Fruits_MixingAnims);
    b.field("MixtureAnim_Colors", &T::MixtureAnim_Colors);
    b.field("BowlShapes", &T::BowlShapes);
    b.field("BowlShapes_Fronts", &T::BowlShapes_Fronts);
    b.field("RoundShapes_Mixtures", &T::RoundShapes_Mixtures);
    b.field("HeartShapes_Mixtures", &T::HeartShapes_Mixtures);
    b.field("StarShapes_Mixtures", &T::StarShapes_Mixtures);
    b.field("NextButton", &T::NextButton);
    b.field("LoadingObj", &T::LoadingObj);
    b.op("Item_1_Dragged", &T::Item_1_Dragged);
    b.op("PlayAnimations_Item1", &T::PlayAnimations_Item1);
    b.op("MixingAnimCompleted_ShapeMode", &T::MixingAnimCompleted_ShapeMode);
    b.op("MoveOutsideScreen_Item1", &T::MoveOutsideScreen_Item1);
    b.op("NextButtonClicked", &T::NextButtonClicked);
  }
};
