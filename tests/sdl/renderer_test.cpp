// Drawing through the software renderer into memory: what lands on which pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "platform/sdl/offscreen.h"
#include "platform/world.h"
#include "tests/sdl/picture.h"

namespace cp::test {
namespace {

constexpr int kCx = 960, kCy = 540;
constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

class Drawing : public ::testing::Test {
 protected:
  void Load(const std::string& objects) {
    WorldOptions o;
    o.contentDir = swatches_.Root();
    world_ = std::make_unique<World>(o);
    world_->trace().KeepLines(true);
    ASSERT_TRUE(world_->LoadSceneText(R"({"scene":"Test","objects":)" + objects + "}", "test")) << Faults();
    world_->Step(1.f / 60);
    if (!off_) {
      sdl::Renderer::Options ro;
      ro.log = [this](const std::string& line) { world_->Log(line); };  // debug lines reach the trace
      off_ = std::make_unique<sdl::Offscreen>(world_->content(), 1920, 1080, ro);
    }
    ASSERT_TRUE(off_->Ok()) << off_->Error();
    off_->Draw(*world_);
  }
  std::string Faults() const {
    std::string all;
    for (auto& l : world_->trace().Lines()) all += l.dump() + "\n";
    return all;
  }
  SDL_Color At(int x, int y) { return off_->PixelAt(x, y); }
  Object& Get(const std::string& name) { return *world_->FindAny(name).Get(); }

  SwatchContent swatches_;
  std::unique_ptr<World> world_;
  std::unique_ptr<sdl::Offscreen> off_;
};

TEST_F(Drawing, higher_sorting_order_covers_lower_whatever_the_hierarchy_order) {
  // 200 px sprites are 2 units wide, 216 screen pixels; they overlap between x = -0.5 and 0.5.
  Load(R"([{"name":"High","pos":[0.5,0],"sprite":{"id":"blue","order":2}},
           {"name":"Low","pos":[-0.5,0],"sprite":{"id":"red","order":1}}])");
  EXPECT_GT(SampledColours(off_->surface()), 2);
  EXPECT_TRUE(Near(At(kCx, kCy), kBlue)) << Show(At(kCx, kCy));
  EXPECT_TRUE(Near(At(kCx - 100, kCy), kRed)) << Show(At(kCx - 100, kCy));
  EXPECT_TRUE(Near(At(kCx + 100, kCy), kBlue));
  EXPECT_TRUE(Near(At(kCx - 200, kCy), kBlack));
}

TEST_F(Drawing, filled_image_covers_its_fill_share_of_the_width_from_the_left) {
  for (float fill : {0.25f, 0.5f, 1.f}) {
    SCOPED_TRACE(fill);
    Load(R"([{"name":"Canvas","canvas":{},"children":[
               {"name":"Bar","size":[400,100],"image":{"sprite":"green","filled":true,"fill":)" +
         std::to_string(fill) + "}}]}]");
    int left = kCx - 200, edge = left + static_cast<int>(400 * fill);
    EXPECT_TRUE(Near(At(left + 6, kCy), kGreen));
    EXPECT_TRUE(Near(At(edge - 6, kCy), kGreen)) << Show(At(edge - 6, kCy));
    EXPECT_TRUE(Near(At(edge + 6, kCy), kBlack)) << Show(At(edge + 6, kCy));
  }
}

TEST_F(Drawing, canvas_group_alpha_fades_its_children) {
  struct Case {
    float alpha;
    int green;
  };
  for (Case c : {Case{0, 0}, Case{0.5f, 128}, Case{1, 255}}) {
    SCOPED_TRACE(c.alpha);
    Load(R"([{"name":"Canvas","canvas":{},"children":[
               {"name":"Group","canvasGroup":{"alpha":)" +
         std::to_string(c.alpha) + R"(},"children":[
                 {"name":"Inner","children":[{"name":"Pic","pos":[0,0],"image":{"sprite":"green"}}]}]},
               {"name":"Other","pos":[0,300],"image":{"sprite":"green"}}]}])");
    EXPECT_NEAR(At(kCx, kCy).g, c.green, 3);
    EXPECT_TRUE(Near(At(kCx, kCy - 300), kGreen));  // outside the group: untouched
  }
}

TEST_F(Drawing, rotation_is_counter_clockwise_and_flips_mirror) {
  // "halves" is red on its left half and blue on its right; on screen it is 216 x 108 pixels.
  struct Case {
    const char* placement;
    Rgb left, right, top, bottom;
  };
  const Case cases[] = {
      {R"("sprite":{"id":"halves"})", kRed, kBlue, kBlack, kBlack},
      {R"("sprite":{"id":"halves","flipX":true})", kBlue, kRed, kBlack, kBlack},
      {R"("scale":[-1,1],"sprite":{"id":"halves"})", kBlue, kRed, kBlack, kBlack},
      {R"("rot":90,"sprite":{"id":"halves"})", kBlack, kBlack, kBlue, kRed},
      {R"("rot":-90,"sprite":{"id":"halves"})", kBlack, kBlack, kRed, kBlue},
      {R"("rot":90,"sprite":{"id":"halves","flipX":true})", kBlack, kBlack, kRed, kBlue},
      {R"("rot":45,"sprite":{"id":"halves"})", kRed, kBlue, kBlack, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    Load(std::string(R"([{"name":"H",)") + c.placement + "}]");
    // First drawn from a bucket picture turned as it is copied; once it has kept still a few
    // frames, from a picture with the turn and mirroring baked in: both must land alike.
    for (const char* phase : {"turned as copied", "turn baked in"}) {
      SCOPED_TRACE(phase);
      EXPECT_TRUE(Near(At(kCx - 60, kCy), c.left)) << Show(At(kCx - 60, kCy));
      EXPECT_TRUE(Near(At(kCx + 60, kCy), c.right)) << Show(At(kCx + 60, kCy));
      EXPECT_TRUE(Near(At(kCx, kCy - 80), c.top)) << Show(At(kCx, kCy - 80));
      EXPECT_TRUE(Near(At(kCx, kCy + 80), c.bottom)) << Show(At(kCx, kCy + 80));
      for (int i = 0; i < 10; ++i) off_->Draw(*world_);
    }
  }
}

TEST_F(Drawing, a_sprite_that_keeps_still_is_made_once_at_its_exact_size_and_copied_pixel_for_pixel) {
  // 200 natural pixels drawn 216 wide: a bucket picture (238 px) would be scaled down; the exact
  // one is 216 px and fills whole pixels from x - 108 to x + 107.
  Load(R"([{"name":"Still","sprite":{"id":"red"}}])");
  sdl::Renderer::Options ro;
  ro.textureBudget = 1;  // nothing kept beyond what is on screen: a superseded picture must not return
  off_ = std::make_unique<sdl::Offscreen>(world_->content(), 1920, 1080, ro);
  for (int i = 0; i < 10; ++i) off_->Draw(*world_);
  uint64_t made = off_->renderer().stats().rasterised;
  EXPECT_EQ(made, 1u);
  for (int i = 0; i < 100; ++i) off_->Draw(*world_);
  EXPECT_EQ(off_->renderer().stats().rasterised, made);
  SDL_Color in = At(kCx + 107, kCy), out = At(kCx + 108, kCy);
  EXPECT_TRUE(in.r == 255 && in.g == 0 && in.b == 0) << Show(in);
  EXPECT_TRUE(out.r == 0 && out.g == 0 && out.b == 0) << Show(out);
  EXPECT_EQ(At(kCx - 108, kCy).r, 255);
  EXPECT_EQ(At(kCx - 109, kCy).r, 0);
}

// A sprite drawn small and then shown far larger (a panel that becomes a full-screen shade) is
// not grown through a bucket picture: its one new picture is made at its exact size at once, and
// nothing is rasterised again while it stays so.
TEST_F(Drawing, a_sprite_shown_far_larger_than_before_gets_its_exact_picture_at_once) {
  Load(R"([{"name":"Panel","scale":[0.25,0.25],"sprite":{"id":"red"}}])");
  uint64_t before = off_->renderer().stats().rasterised;
  Get("Panel").SetLocalScale({2.5f, 2.5f, 1});  // 216 px at scale 1: 540 px, from x - 270
  off_->Draw(*world_);
  EXPECT_EQ(off_->renderer().stats().rasterised, before + 1);
  EXPECT_EQ(At(kCx + 269, kCy).r, 255);
  EXPECT_EQ(At(kCx + 270, kCy).r, 0);
  EXPECT_EQ(At(kCx - 270, kCy).r, 255);
  EXPECT_EQ(At(kCx - 271, kCy).r, 0);
  for (int i = 0; i < 30; ++i) off_->Draw(*world_);
  EXPECT_EQ(off_->renderer().stats().rasterised, before + 1);
}

// In a window pictures are made while frames go on; a renderer closed meanwhile waits for them
// before it lets go of the textures they are being made into.
TEST_F(Drawing, a_renderer_closed_while_pictures_are_being_made_lets_them_finish_first) {
  Load(R"([{"name":"Panel","scale":[0.25,0.25],"sprite":{"id":"red"}}])");
  sdl::Renderer::Options ro;
  ro.waitForPictures = false;
  off_ = std::make_unique<sdl::Offscreen>(world_->content(), 1920, 1080, ro);
  off_->Draw(*world_);  // a first picture is always awaited
  Get("Panel").SetLocalScale({8, 8, 1});
  off_->Draw(*world_);  // drawn from the small picture while the large one is made
  off_.reset();
}

TEST_F(Drawing, bites_cut_holes_where_they_are_and_nowhere_else) {
  Load(R"([{"name":"Cake","sprite":{"id":"red"}}])");
  auto& bites = Get("Cake").Find<SpriteRenderer>()->bites;
  bites.push_back({0, 0, 40});    // the middle, radius 40 natural pixels (43 on screen)
  bites.push_back({100, 60, 0});  // the right edge above the middle, default radius
  off_->Draw(*world_);
  EXPECT_TRUE(Near(At(kCx, kCy), kBlack)) << Show(At(kCx, kCy));
  EXPECT_TRUE(Near(At(kCx + 30, kCy), kBlack));
  EXPECT_TRUE(Near(At(kCx + 105, kCy - 65), kBlack)) << Show(At(kCx + 105, kCy - 65));
  EXPECT_TRUE(Near(At(kCx + 80, kCy + 60), kRed));
  EXPECT_TRUE(Near(At(kCx - 80, kCy), kRed));
  bites.clear();  // eating again makes the cake whole
  off_->Draw(*world_);
  EXPECT_TRUE(Near(At(kCx, kCy), kRed));
}

TEST_F(Drawing, copies_of_a_mask_bite_every_layer_of_the_food_they_are_placed_on) {
  // On screen the turned food is 108 px wide and 216 px tall (108 px a unit), the topping a 108 px
  // square in its middle; a bite of radius 0.3 units is 32 px.
  std::string scene = R"({"scene":"Test","templates":[{"name":"Mask","mask":{"radius":0.3}}],"objects":[
      {"name":"Food","rot":90,"scale":[1,0.5,1],"sprite":{"id":"red"},"children":[
        {"name":"Topping","scale":[0.5,1,1],"sprite":{"id":"blue","order":1}}]},
      {"name":"Plate","pos":[0,-3],"sprite":{"id":"green"}}]})";
  WorldOptions o;
  o.contentDir = swatches_.Root();
  world_ = std::make_unique<World>(o);
  ASSERT_TRUE(world_->LoadSceneText(scene, "test"));
  off_ = std::make_unique<sdl::Offscreen>(world_->content());
  Obj food = world_->FindAny("Food");
  std::vector<Obj> bites;
  for (Vec3 at : {Vec3{0, 0, 0}, Vec3{0, 0.75f, 0}, Vec3{0, -3, 0}}) {
    bites.push_back(world_->CopyTemplate("Mask", food));
    bites.back().Get()->SetPosition(at);
  }
  world_->Step(1.f / 60);
  off_->Draw(*world_);
  EXPECT_TRUE(Near(At(kCx, kCy), kBlack)) << Show(At(kCx, kCy));  // through the topping and the food
  EXPECT_TRUE(Near(At(kCx, kCy - 81), kBlack)) << Show(At(kCx, kCy - 81));  // the food alone
  EXPECT_TRUE(Near(At(kCx + 45, kCy - 45), kBlue)) << Show(At(kCx + 45, kCy - 45));
  EXPECT_TRUE(Near(At(kCx - 30, kCy + 80), kRed)) << Show(At(kCx - 30, kCy + 80));
  EXPECT_TRUE(Near(At(kCx, kCy + 324), kGreen));  // the plate is no part of the food
  for (Obj& b : bites) world_->Destroy(b);
  world_->Step(1.f / 60);
  off_->Draw(*world_);
  EXPECT_TRUE(Near(At(kCx, kCy), kBlue));
  EXPECT_TRUE(Near(At(kCx, kCy - 81), kRed)) << Show(At(kCx, kCy - 81));
}

TEST_F(Drawing, a_mask_that_names_its_food_bites_it_from_anywhere_in_the_hierarchy) {
  std::string scene = R"({"scene":"Test","templates":[{"name":"Bite","mask":{"radius":0.3,"cuts":"Pizza"}}],
      "objects":[{"name":"Pizza","sprite":{"id":"red"}},{"name":"Other","pos":[4,0],"sprite":{"id":"blue"}}]})";
  WorldOptions o;
  o.contentDir = swatches_.Root();
  world_ = std::make_unique<World>(o);
  ASSERT_TRUE(world_->LoadSceneText(scene, "test"));
  off_ = std::make_unique<sdl::Offscreen>(world_->content());
  world_->CopyTemplate("Bite").Get()->SetPosition({0.5f, 0, 0});  // a root object, after the pizza
  world_->CopyTemplate("Bite").Get()->SetPosition({4, 0, 0});     // over the other sprite: no bite
  world_->Step(1.f / 60);
  off_->Draw(*world_);
  EXPECT_TRUE(Near(At(kCx + 54, kCy), kBlack)) << Show(At(kCx + 54, kCy));
  EXPECT_TRUE(Near(At(kCx - 54, kCy), kRed));
  EXPECT_TRUE(Near(At(kCx + 432, kCy), kBlue));
  EXPECT_FALSE(world_->LoadSceneText(
      R"({"scene":"Bad","objects":[{"name":"Bite","mask":{"cuts":"Nowhere"}}]})", "bad"));
}

TEST_F(Drawing, rubbing_a_scratch_surface_shows_the_next_layer_where_the_finger_went) {
  Load(R"([{"name":"Dough","scratch":{"layers":["red","blue"],"brush":0.3}}])");
  auto& scratch = *Get("Dough").Find<ScratchReveal>();
  Input& in = world_->input();
  in.Press({kCx - 200, kCy});  // outside the surface (216 px wide): rubs nothing
  world_->Step(1.f / 60);
  EXPECT_TRUE(scratch.marks.empty());
  in.MoveTo({kCx - 40, kCy});
  world_->Step(1.f / 60);
  uint64_t rasterised = off_->renderer().stats().rasterised;
  for (int i = 0; i <= 16; ++i) {  // rub to the right across the middle, drawing every frame
    in.MoveTo({kCx - 40 + 5.f * i, kCy});
    world_->Step(1.f / 60);
    off_->Draw(*world_);
  }
  in.Release({kCx + 40, kCy});
  world_->Step(1.f / 60);
  in.MoveTo({kCx, kCy + 90});  // moving without holding rubs nothing
  world_->Step(1.f / 60);
  off_->Draw(*world_);
  // The surface's own copy of its layer is made once; later marks are cut into it.
  EXPECT_EQ(off_->renderer().stats().rasterised, rasterised + 1);
  EXPECT_TRUE(Near(At(kCx, kCy), kBlue)) << Show(At(kCx, kCy));
  EXPECT_TRUE(Near(At(kCx + 40, kCy + 10), kBlue));
  EXPECT_TRUE(Near(At(kCx, kCy + 90), kRed)) << Show(At(kCx, kCy + 90));
  EXPECT_TRUE(Near(At(kCx - 90, kCy - 90), kRed));
  EXPECT_GT(scratch.revealed, 0.1f);
  EXPECT_LT(scratch.revealed, 0.5f);

  scratch.NextLayer();  // the last layer: whole again, nothing underneath
  world_->Step(1.f / 60);
  off_->Draw(*world_);
  EXPECT_EQ(scratch.revealed, 0);
  EXPECT_TRUE(Near(At(kCx, kCy), kBlue));
  EXPECT_TRUE(Near(At(kCx, kCy + 90), kBlue));
  EXPECT_TRUE(Near(At(kCx, kCy + 130), kBlack));
}

TEST_F(Drawing, bursts_are_spinning_sparkles_and_streams_are_drops_stretched_along_their_way) {
  Load(R"([{"name":"Burst","particles":{"burst":12,"spread":360,"speed":3,"color":[1,1,1,1]}},
           {"name":"Pour","pos":[3,0],"particles":{"burst":12,"spread":20,"speed":4,"direction":[0,-1,0]}}])");
  Get("Burst").Find<Particles>()->Play();
  Get("Pour").Find<Particles>()->Play();
  world_->Step(0.1f);
  std::set<int> angles;
  int sparks = 0, drops = 0;
  for (const DrawItem& d : BuildDrawList(*world_)) {
    if (d.kind != DrawItem::Kind::Particle) continue;
    if (d.object == &Get("Burst")) {
      ++sparks;
      EXPECT_TRUE(d.spark);
      angles.insert(static_cast<int>(std::lround(d.angle)));
    } else {
      ++drops;
      EXPECT_FALSE(d.spark);
      EXPECT_GT(d.size.x, 1.5f * d.size.y);  // long along the way down
      EXPECT_NEAR(d.angle, -90, 20);
    }
  }
  EXPECT_GE(sparks, 12);
  EXPECT_GE(drops, 12);
  EXPECT_GT(angles.size(), 6u);  // each sparkle turned its own way

  // A sparkle lights its four rays and its core, not the space between the rays.
  DrawItem spark;
  spark.kind = DrawItem::Kind::Particle;
  spark.spark = true;
  spark.centre = {kCx, kCy};
  spark.size = {200, 200};
  off_->renderer().Draw(std::vector<DrawItem>{spark});
  for (auto [dx, dy] : {std::pair{0, 0}, {60, 0}, {-60, 0}, {0, 60}, {0, -60}})
    EXPECT_GT(At(kCx + dx, kCy + dy).r, 120) << dx << "," << dy;
  EXPECT_LT(At(kCx + 45, kCy + 45).r, 30);
}

TEST_F(Drawing, a_picture_that_cannot_be_read_is_reported_once_and_the_rest_is_drawn) {
  swatches_.File("sprites/broken.svg", "<svg width=\"200\" height=\"200\"><rect width=");
  swatches_.File("sprites/garbage.png", "not a png at all");
  Load(R"([{"name":"Broken","pos":[-2,0],"sprite":{"id":"broken","order":5}},
           {"name":"Garbage","pos":[2,0],"sprite":{"id":"garbage","order":5}},
           {"name":"Fine","sprite":{"id":"red"}}])");
  off_->Draw(*world_);
  EXPECT_TRUE(Near(At(kCx, kCy), kRed));
  int reports = 0;
  for (auto& l : world_->trace().Lines()) {
    std::string text = l.value("text", "");
    reports += text.find("broken.svg") != std::string::npos || text.find("garbage.png") != std::string::npos;
  }
  EXPECT_GE(reports, 1);
  EXPECT_LE(reports, 2);  // once each, not once a frame
}

TEST_F(Drawing, text_is_drawn_in_its_colour) {
  Load(R"([{"name":"Canvas","canvas":{},"children":[
             {"name":"Label","size":[600,200],"text":{"text":"Yummy!","size":96,"color":[1,1,0]}}]}])");
  int yellow = 0;
  for (int y = kCy - 80; y < kCy + 80; y += 2)
    for (int x = kCx - 300; x < kCx + 300; x += 2) yellow += Near(At(x, y), {255, 255, 0}, 30);
  EXPECT_GT(yellow, 300);
  EXPECT_TRUE(Near(At(kCx, kCy - 150), kBlack));
}

TEST_F(Drawing, raw_images_show_the_texture_registered_under_their_key) {
  Load(R"([{"name":"Canvas","canvas":{},"children":[
             {"name":"Promo","size":[300,300],"rawImage":{"texture":"promo/1"}}]}])");
  EXPECT_TRUE(Near(At(kCx, kCy), kBlack));  // nothing downloaded yet
  SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(pic, nullptr, SDL_MapRGBA(pic->format, 255, 0, 255, 255));
  ASSERT_TRUE(off_->renderer().SetTexture("promo/1", pic));
  SDL_FreeSurface(pic);
  off_->Draw(*world_);
  EXPECT_TRUE(Near(At(kCx + 140, kCy - 140), {255, 0, 255}));
  EXPECT_TRUE(Near(At(kCx + 160, kCy), kBlack));
}

TEST_F(Drawing, a_growing_sprite_is_rasterised_once_a_bucket_not_once_a_frame) {
  Load(R"([{"name":"Pop","sprite":{"id":"red"}}])");
  uint64_t before = off_->renderer().stats().rasterised;
  for (int i = 0; i < 60; ++i) {  // grows from 1x to 1.8x
    Get("Pop").SetLocalScale({1 + 0.8f * i / 59.f, 1 + 0.8f * i / 59.f, 1});
    off_->Draw(*world_);
  }
  EXPECT_LE(off_->renderer().stats().rasterised - before, 5u);
  EXPECT_TRUE(Near(At(kCx + 190, kCy), kRed));  // 1.8 x 216 px wide: reaches x + 194
}

// A sprite first drawn squashed on one axis and then grown on it (a cake rising in the oven) is not
// drawn from the squashed first picture, which has a row for every ten of the full one: its
// stripes stay red and blue instead of blurring into purple.
TEST_F(Drawing, a_sprite_grown_on_one_axis_is_not_stretched_from_its_squashed_first_picture) {
  std::string stripes;
  for (int i = 0; i < 20; ++i)
    stripes += "<rect y=\"" + std::to_string(10 * i) + "\" width=\"200\" height=\"10\" fill=\"" +
               (i % 2 ? "#0000ff" : "#ff0000") + "\"/>";
  swatches_.Sprite("stripes", 200, 200, stripes);
  Load(R"([{"name":"Cake","scale":[1,0.1],"sprite":{"id":"stripes"}}])");
  for (int i = 1; i <= 30; ++i) {  // rises to its full height, a little every frame
    Get("Cake").SetLocalScale({1, 0.1f + 0.9f * static_cast<float>(i) / 30, 1});
    off_->Draw(*world_);
  }
  // Drawn 216 px high, from y - 108: stripe k's middle is 10.8 (k + 0.5) px below that.
  for (int k : {2, 3, 10, 11, 16, 17}) {
    int y = kCy - 108 + static_cast<int>(10.8 * (k + 0.5));
    EXPECT_TRUE(Near(At(kCx, y), k % 2 ? kBlue : kRed)) << "stripe " << k << ": " << Show(At(kCx, y));
  }
}

// A popup's shade: a sprite tinted black over the screen. Once its picture is known to be opaque it
// is drawn as a darkened rectangle, so growing it makes no pictures; a translucent picture tinted
// black (a disc) keeps its outline.
TEST_F(Drawing, a_black_tinted_opaque_sprite_darkens_its_rectangle_without_pictures_of_its_size) {
  swatches_.Sprite("disc", 200, 200, R"(<circle cx="100" cy="100" r="100" fill="#ff0000"/>)");
  Load(R"([{"name":"Back","scale":[9,5],"sprite":{"id":"blue","order":0}},
           {"name":"Shade","pos":[-3,0],"sprite":{"id":"red","order":1,"color":[0,0,0,0.5]}},
           {"name":"Disc","pos":[3,0],"sprite":{"id":"disc","order":1,"color":[0,0,0,0.5]}}])");
  for (int i = 0; i < 10; ++i) off_->Draw(*world_);
  uint64_t before = off_->renderer().stats().rasterised;
  for (int i = 1; i <= 30; ++i) {  // grows to 2.5 times its size: 540 px, 270 px each way
    Get("Shade").SetLocalScale({1 + 1.5f * i / 30.f, 1 + 1.5f * i / 30.f, 1});
    off_->Draw(*world_);
  }
  EXPECT_EQ(off_->renderer().stats().rasterised, before);
  const Rgb halfBlue{0, 0, 128};
  int shadeX = kCx - 324;  // 3 units of 108 px left of the centre
  for (auto [x, y] : {std::pair{shadeX, kCy}, {shadeX - 265, kCy - 265}, {shadeX + 265, kCy + 265}})
    EXPECT_TRUE(Near(At(x, y), halfBlue)) << x << "," << y << ": " << Show(At(x, y));
  EXPECT_TRUE(Near(At(shadeX - 276, kCy), kBlue)) << Show(At(shadeX - 276, kCy));
  int discX = kCx + 324;
  EXPECT_TRUE(Near(At(discX, kCy), halfBlue)) << Show(At(discX, kCy));
  EXPECT_TRUE(Near(At(discX - 100, kCy - 100), kBlue))
      << Show(At(discX - 100, kCy - 100));  // outside the disc
}

TEST_F(Drawing, cached_textures_stay_within_the_budget) {
  WorldOptions o;
  o.contentDir = swatches_.Root();
  world_ = std::make_unique<World>(o);
  sdl::Renderer::Options ro;
  ro.textureBudget = 1 << 20;
  off_ = std::make_unique<sdl::Offscreen>(world_->content(), 1920, 1080, ro);
  for (int i = 0; i < 12; ++i) {
    DrawItem d;
    d.sprite = "red";
    d.centre = {kCx, kCy};
    d.size = {200.f + 60.f * i, 200.f + 60.f * i};
    off_->renderer().Draw(std::vector<DrawItem>{d});
    size_t current = static_cast<size_t>(d.size.x * 1.2f) * static_cast<size_t>(d.size.y * 1.2f) * 4;
    EXPECT_LE(off_->renderer().stats().textureBytes, (1u << 20) + current) << i;
  }
}

TEST(Raster, svg_views_are_read_from_the_root_element) {
  struct Case {
    const char* svg;
    bool ok;
    sdl::SvgView view;
  };
  const Case cases[] = {
      {R"(<svg viewBox="0 0 10 20" width="5" height="10">)", true, {0, 0, 10, 20}},
      {R"(<?xml version="1.0"?><svg xmlns="x" viewBox='1,2,30,40'>)", true, {1, 2, 30, 40}},
      {R"(<svg width="64px" height="32">)", true, {0, 0, 64, 32}},
      {R"(<svg width="10mm" height="10mm">)", false, {}},
      {R"(<html>)", false, {}},
  };
  for (const Case& c : cases) {
    sdl::SvgView v;
    EXPECT_EQ(sdl::ReadSvgView(c.svg, v), c.ok) << c.svg;
    if (c.ok) {
      EXPECT_TRUE(v.x == c.view.x && v.y == c.view.y && v.w == c.view.w && v.h == c.view.h) << c.svg;
    }
  }
}

TEST(Raster, banded_rasterisation_matches_the_whole_picture) {
  // Shapes that cross every band boundary: a gradient, a circle and a long thin diagonal.
  std::string svg =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">
    <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff8800"/>
    <stop offset="1" stop-color="#0088ff"/></linearGradient></defs>
    <rect width="300" height="200" fill="url(#g)"/><circle cx="150" cy="100" r="90" fill="#22cc44"/>
    <path d="M0,0 L300,200 L280,200 L0,20 Z" fill="#ffffff"/></svg>)svg";
  const int w = 1500, h = 1000;
  const int bands = sdl::RasterBands(w, h);
  ASSERT_GT(bands, 2);
  sdl::JobPool pool(3);
  auto task = std::make_shared<sdl::RasterTask>();
  task->w = w;
  task->h = h;
  sdl::PostRaster(pool, task, svg);
  pool.WaitUntil([&] { return task->Done(); });
  ASSERT_FALSE(task->failed);
  SDL_Surface* whole = sdl::RasterizeSvg(svg, w, h);
  ASSERT_NE(whole, nullptr);
  ASSERT_EQ(whole->w, w);
  ASSERT_EQ(whole->h, h);
  EXPECT_GT(SampledColours(task->surface), 20);
  // The first band starts where the whole picture starts, so it must match it pixel for pixel.
  EXPECT_EQ(DifferingShare(task->surface, whole, 0, h / bands, 0), 0);
  // Further down, the whole picture's long edges drift by up to a pixel (see raster.h), while each
  // band starts its edges afresh: the pictures agree wherever an edge is not within a pixel.
  EXPECT_EQ(DifferingShare(task->surface, whole, 0, h, 1), 0);
  SDL_FreeSurface(whole);
}

TEST(Raster, bands_place_long_edges_where_they_belong) {
  // A triangle below the diagonal from the top left to the bottom right corner: row y is covered
  // up to x = 1.5 (y + 0.5). Long edges drift in one whole rasterisation; bands keep them in place.
  std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200">
    <path d="M0,0 L300,200 L0,200 Z" fill="#ffffff"/></svg>)svg";
  sdl::JobPool pool(2);
  auto task = std::make_shared<sdl::RasterTask>();
  task->w = 1500;
  task->h = 1000;
  sdl::PostRaster(pool, task, svg);
  pool.WaitUntil([&] { return task->Done(); });
  ASSERT_FALSE(task->failed);
  for (int y = 0; y < 1000; y += 37) {
    float covered = 0;
    for (int x = 0; x < 1500; ++x) covered += static_cast<float>(PixelOf(task->surface, x, y).a) / 255.f;
    EXPECT_NEAR(covered, 1.5f * (static_cast<float>(y) + 0.5f), 0.25f) << "row " << y;
  }
}

}  // namespace
}  // namespace cp::test
