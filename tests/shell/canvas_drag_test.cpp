/*
 * Drives two pizza tool scripts and GuiDrag with a simulated finger in small scenes written as
 * JSON. Each test loads its scene, runs a frame, then follows each input call with another frame,
 * because the checks read what the scripts did during that frame. Positions are compared in canvas
 * units, sprites and active flags on the objects themselves, and vibrations through the world's
 * trace.
 */
#include "shell/drag/canvas_drag.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/object.h"
#include "support/test_world.h"

namespace {

// The trace keeps growing while the world lives, so this is a running total and a caller has to
// compare two readings.
int Vibrations(cp::test::TestWorld& w) {
  int n = 0;
  for (auto& l : w->trace().Lines()) n += l.value("type", "") == "vibrate";
  return n;
}

TEST(PizzaToolDrag, follows_the_finger_inside_its_box_and_swaps_its_picture) {
  for (const char* script : {"DragDropScript_MakingDough_PMM", "DragDropScript_SauceTopping_PMM"}) {
    SCOPED_TRACE(script);
    cp::test::TestWorld w;
    w.Load(R"({"objects":[{"name":"Canvas","canvas":{"scaleFactor":2},"children":[)"
           R"({"name":"Belaan","image":{"sprite":"ui/star"},"children":[{"name":"Hint"}]},)"
           R"({"name":"Tool","size":[100,100],"image":{"sprite":"ui/star"},"children":[{"name":"Arrow"}],)"
           R"("scripts":[{"type":")" +
           std::string(script) +
           R"(","fields":{"Bounds":true,"minBounds":[-50,-50],"maxBounds":[50,50],"obj":true,"num":0,)"
           R"("SpriteChange":true,"ImgObj":"Canvas/Belaan","Sprite":["ui/tick","ui/lock"]}}]}]}]})");
    w.Frame();
    cp::Vec2 centre{960, 540};
    w->input().Press(centre);
    w.Frame();
    EXPECT_FALSE(w->FindPath("Canvas/Tool/Arrow")->IsActive()) << "the one-time hint goes";
    EXPECT_EQ(w->FindPath("Canvas/Belaan")->Need<cp::Image>().sprite, "ui/tick");
    w->input().MoveTo(centre + cp::Vec2{60, 0});  // 60 screen pixels are 30 canvas pixels
    w.Frame();
    EXPECT_EQ(w->FindPath("Canvas/Tool")->AnchoredPosition(), (cp::Vec2{30, 0}));
    // 400 screen pixels upwards are 200 canvas pixels at scale 2, which maxBounds cuts to 50,
    // while x stays 60 / 2 = 30. Screen y grows downwards and canvas y upwards, hence the minus
    // sign.
    w->input().MoveTo(centre + cp::Vec2{60, -400});
    w.Frame();
    EXPECT_EQ(w->FindPath("Canvas/Tool")->AnchoredPosition(), (cp::Vec2{30, 50})) << "clamped, y up";
    EXPECT_FALSE(w->FindPath("Canvas/Belaan/Hint")->IsActive());
    w->input().Release(centre);
    w.Frame();
    EXPECT_EQ(w->FindPath("Canvas/Belaan")->Need<cp::Image>().sprite, "ui/lock");
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

TEST(PizzaToolDrag, a_vibrating_tool_buzzes_while_the_finger_is_down_anywhere) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[{"name":"Canvas","canvas":{},"children":[{"name":"Tool","size":[100,100],)"
         R"("image":{"sprite":"ui/star"},"scripts":[{"type":"DragDropScript_SauceTopping_PMM",)"
         R"("fields":{"UseVibrate":true}}]}]}]})");
  w.Frame();
  w->input().Press({100, 100});  // away from the tool
  w.Frame();
  w.Run(0.5);
  int held = Vibrations(w);
  // Half a second at 60 frames a second gives 30 buzzes; the margin of 2 takes in the single frame
  // run before it.
  EXPECT_NEAR(held, 30, 2) << "once a frame while held";
  w->input().Release({100, 100});
  w.Frame();
  w.Run(0.5);
  EXPECT_EQ(Vibrations(w), held);
}

TEST(GuiDragTest, returns_to_the_destination_and_tilts_towards_the_side) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[{"name":"Canvas","canvas":{},"children":[{"name":"Home","pos":[10,20]},)"
         R"({"name":"Hint"},{"name":"Tool","size":[100,100],"image":{"sprite":"ui/star"},)"
         R"("scripts":[{"type":"GuiDrag","fields":{"Indicator":"Canvas/Hint","Destination":"Canvas/Home",)"
         R"("isRotateToScreen":true,"LeftAngle":30,"rightAngle":-30}}]}]}]})");
  w.Frame();
  cp::Vec2 centre{960, 540};
  w->input().Press(centre);
  w.Frame();
  // The finger goes 300 pixels left in steps of 10, one per frame, which gives the tilt 30 frames
  // to build up towards LeftAngle.
  for (int i = 1; i <= 30; ++i) {
    w->input().MoveTo(centre + cp::Vec2{-10.0f * i, 0});
    w.Frame();
  }
  EXPECT_FALSE(w->FindPath("Canvas/Hint")->IsActive());
  float z = w->FindPath("Canvas/Tool")->LocalEuler().z;
  EXPECT_GT(z, 5);
  EXPECT_LT(z, 30);
  w->input().Release(centre + cp::Vec2{-300, 0});
  w.Frame();
  // This is Home's position and not the (0, 0) where the drag began: Destination decides where the
  // tool returns to.
  EXPECT_EQ(w->FindPath("Canvas/Tool")->AnchoredPosition(), (cp::Vec2{10, 20}));
  EXPECT_TRUE(w->FindPath("Canvas/Hint")->IsActive());
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

}  // namespace
