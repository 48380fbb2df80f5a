// Scene files: each kind of mistake is an error naming file, object and field, and
// the scene that was loaded before stays loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.h"

namespace {

// Has a field of each kind the scenes below fill: a number, an object, a sprite, a reference to a
// script and a list. Errors name these fields as class and field, as in 'LoadProbe.speed'.
class LoadProbe : public cp::Script {
 public:
  float speed = 0;
  cp::Obj target;
  cp::SpriteId picture;
  cp::Ref<LoadProbe> partner;
  std::vector<cp::Obj> items;
  // Does nothing; it exists so that a call or animation event naming Go has something to find.
  void Go() {}
  template <class B>
  static void Bind(B& b) {
    b.field("speed", &LoadProbe::speed).field("target", &LoadProbe::target);
    b.field("picture", &LoadProbe::picture).field("partner", &LoadProbe::partner);
    b.field("items", &LoadProbe::items);
    b.op("Go", &LoadProbe::Go);
  }
};
CP_SCRIPT(LoadProbe);

// Notes whether anything of the next scene can be found while this one goes.
class Leaver : public cp::Script {
 public:
  // Static because the Leaver goes away with its scene, while the test reads the result after the
  // next one has loaded.
  static inline bool sawNext = false;
  void OnDeactivated() override {
    // A sighting sticks, because the old value is part of the condition. The searches cover name,
    // script type and path; the scene that is leaving holds no LoadProbe, so finding one would
    // mean the next scene is already there.
    sawNext =
        sawNext || world().FindAny("Next") || world().FindScript<LoadProbe>(true) || world().FindPath("Next");
  }
};
CP_SCRIPT(Leaver);

// One broken scene and the pieces its error must contain. Only the pieces are compared, so the
// wording around them is free to change.
struct BadScene {
  const char* what;
  std::string json;
  std::vector<std::string> mentions;  // all must appear in the error
};

// An object "A" carrying a LoadProbe with the given fields, plus extra keys on A and more objects.
std::string Scene(const std::string& fields, const std::string& extraOnA = "", const std::string& more = "",
                  const std::string& clips = "{}") {
  // A is always a child of Room, hence 'Room/A' in the expected errors, and an object passed in
  // `more` becomes its sibling, as in Room/B. The comma is added only before a non-empty part,
  // since a stray one would make the JSON itself invalid and hide the mistake under test.
  return R"({"clips":)" + clips + R"(,"objects":[{"name":"Room","children":[{"name":"A")" +
         (extraOnA.empty() ? "" : "," + extraOnA) + R"(,"scripts":[{"type":"LoadProbe","fields":{)" + fields +
         "}}]}" + (more.empty() ? "" : "," + more) + "]}]}";
}

// Objects nested `depth` deep, each named "n".
std::string Nested(int depth) {
  // The closing pieces are all alike, so they can be gathered in the same pass as the opening
  // ones. Nested(2) gives two openings and then ]}]} inside the objects list.
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += R"({"name":"n","children":[)";
    close += "]}";
  }
  return R"({"objects":[)" + open + close + "]}";
}

// Runs a table of broken scenes. For a row to pass, the load must fail, the error must start with
// the file name and contain the row's pieces, and the world must still hold what it held before.
TEST(SceneLoad, every_kind_of_mistake_names_file_object_and_field) {
  // Hop calls Go, which LoadProbe offers, so a row that uses it fails for its own mistake. In
  // jumpy the same event calls Jump, which A has no operation for, and that is the mistake.
  const std::string hop = R"({"Hop":{"length":1,"events":[{"t":0.5,"call":"Go"}]}})";
  const std::string jumpy = R"({"Hop":{"length":1,"events":[{"t":0.5,"call":"Jump"}]}})";
  // Paths in errors join object names with slashes, and a template is named with a leading #. List
  // entries count from zero, so the 3 in the items list is entry 1. From Room/A, ../../../X climbs
  // to Room, then to the top level, then past it. The large numbers go by type: 1e400 does not fit
  // a double, 1e300 fits a double but not a float, whose limit is about 3.4e38, and 1e12 and
  // 99999999999 exceed an int's 2147483647.
  const BadScene cases[] = {
      {"bad JSON", R"({"objects":[{"name":"A"})", {"not valid JSON"}},
      {"bad JSON after a name given twice",
       R"({"objects":[{"name":"A","name":[1],"pos":[)",
       {"not valid JSON", "object 'A'", "field 'pos'"}},
      {"unknown top-level key", R"({"objets":[]})", {"unknown key 'objets'"}},
      {"unknown object key", Scene("", R"("colour":[1,0,0])"), {"object 'Room/A'", "unknown key 'colour'"}},
      {"unknown component key",
       Scene("", R"("sprite":{"idd":"x"})"),
       {"object 'Room/A'", "field 'sprite'", "unknown key 'idd'"}},
      {"unknown script",
       R"({"objects":[{"name":"A","scripts":[{"type":"NoSuchScript"}]}]})",
       {"object 'A'", "field 'scripts'", "unknown script 'NoSuchScript'"}},
      {"unknown field", Scene(R"("sped":1)"), {"object 'Room/A'", "field 'LoadProbe.sped'", "unknown field"}},
      {"wrong field type",
       Scene(R"("speed":"fast")"),
       {"object 'Room/A'", "field 'LoadProbe.speed'", "number"}},
      {"wrong list entry", Scene(R"("items":["Room/A",3])"), {"field 'LoadProbe.items'", "entry 1"}},
      {"unknown object path",
       Scene(R"("target":"Room/Nowhere")"),
       {"object 'Room/A'", "field 'LoadProbe.target'", "unknown object path 'Room/Nowhere'"}},
      {"relative path above the root",
       Scene(R"("target":"../../../X")"),
       {"field 'LoadProbe.target'", "above"}},
      {"reference to an object without the script",
       Scene(R"("partner":"Room/B")", "", R"({"name":"B"})"),
       {"field 'LoadProbe.partner'", "Room/B"}},
      {"unknown sprite",
       Scene("", R"("sprite":{"id":"no/such/sprite"})"),
       {"object 'Room/A'", "field 'sprite'", "unknown sprite 'no/such/sprite'"}},
      {"unknown sprite in a field",
       Scene(R"("picture":"no/such/sprite")"),
       {"field 'LoadProbe.picture'", "unknown sprite 'no/such/sprite'"}},
      {"unknown sound clip",
       Scene("", R"("audio":{"clip":"no_such_clip"})"),
       {"object 'Room/A'", "field 'audio'", "no_such_clip"}},
      {"unknown animation clip",
       Scene("", R"("animator":{"states":{"Run":"NoClip"}})"),
       {"object 'Room/A'", "field 'animator'", "unknown clip 'NoClip'"}},
      {"unknown next state",
       Scene("", R"("animator":{"states":{"Run":{"clip":"Hop","next":"Fly"}}})", "", hop),
       {"object 'Room/A'", "field 'animator'", "unknown state 'Fly'"}},
      {"unknown default state",
       Scene("", R"("animator":{"default":"Fly","states":{"Run":"Hop"}})", "", hop),
       {"object 'Room/A'", "field 'animator'", "'Fly'"}},
      {"unknown operation in an animation event",
       Scene("", R"("animator":{"states":{"Run":"Hop"}})", "", jumpy),
       {"object 'Room/A'", "animator", "'Jump'"}},
      {"unknown sprite in an animation key",
       Scene("", R"("animator":{"states":{"Run":"Face"}})", "",
             R"({"Face":{"tracks":[{"prop":"sprite","keys":[[0,"no/such/face"]]}]}})"),
       {"Face", "unknown sprite 'no/such/face'"}},
      {"unknown track path",
       Scene("", R"("animator":{"states":{"Run":"Wave"}})", "",
             R"({"Wave":{"tracks":[{"path":"Arm","prop":"rot","keys":[[0,0]]}]}})"),
       {"object 'Room/A'", "field 'animator: clip 'Wave' track'", "unknown object path './Arm'"}},
      {"unknown tween id in a call",
       Scene(
           "",
           R"("tweens":[{"id":"Grow","kind":"scale","to":2,"onComplete":[{"target":"Room/B","restart":"Nope"}]}])",
           R"({"name":"B"})"),
       {"object 'Room/A'", "field 'tweens.Grow'", "no tween 'Nope'"}},
      {"unknown operation in a call",
       Scene("", R"("tweens":[{"id":"Grow","kind":"scale","to":2,"onComplete":[{"call":"Vanish"}]}])"),
       {"object 'Room/A'", "field 'tweens.Grow'", "operation named 'Vanish'"}},
      {"unknown touch button message",
       Scene("", R"("touchButton":{"message":"Vanish"})"),
       {"object 'Room/A'", "field 'touchButton'", "'Vanish'"}},
      {"unknown tween kind",
       Scene("", R"("tweens":[{"id":"Grow","kind":"grow","to":2}])"),
       {"field 'tweens.Grow'", "unknown tween kind 'grow'"}},
      {"two children with one name",
       R"({"objects":[{"name":"R","children":[{"name":"C"},{"name":"C"}]}]})",
       {"object 'R'", "'C'"}},
      {"an image outside a canvas",
       Scene("", R"("image":{})"),
       {"object 'Room/A'", "field 'image'", "user-interface element"}},
      {"a button outside a canvas",
       Scene("", R"("button":{})"),
       {"object 'Room/A'", "field 'button'", "user-interface element"}},
      // Values the JSON reader holds but the game cannot: wrong types and numbers out of range.
      {"a number beyond any double",
       Scene("", R"("pos":[1e400,0])"),
       {"object 'Room/A'", "field 'pos'", "1e400"}},
      {"a number beyond a float",
       Scene("", R"("pos":[1e300,0])"),
       {"object 'Room/A'", "field 'pos'", "out of range"}},
      {"a turn beyond a float",
       Scene("", R"("rot":-1e39)"),
       {"object 'Room/A'", "field 'rot'", "out of range"}},
      {"ui that is not a boolean",
       Scene("", R"("ui":"yes")"),
       {"object 'Room/A'", "field 'ui'", "true or false"}},
      {"keep that is not a boolean",
       Scene("", R"("keep":1)"),
       {"object 'Room/A'", "field 'keep'", "true or false"}},
      {"a button's interactable that is not a boolean",
       Scene("", R"("ui":true,"button":{"interactable":"no"})"),
       {"object 'Room/A'", "field 'button'", "true or false"}},
      {"a sorting order beyond an int",
       Scene("", R"("sprite":{"order":1e12})"),
       {"object 'Room/A'", "field 'sprite'", "out of range"}},
      {"a canvas order that is not a number",
       Scene("", R"("canvas":{"order":"top"})"),
       {"object 'Room/A'", "field 'canvas'", "number"}},
      {"a texture that is not a string",
       Scene("", R"("ui":true,"rawImage":{"texture":5})"),
       {"object 'Room/A'", "field 'rawImage'", "string"}},
      {"scratch layers that are not a list",
       Scene("", R"("scratch":{"layers":"x"})"),
       {"object 'Room/A'", "field 'scratch'", "list"}},
      {"tween loops beyond an int",
       Scene("", R"("tweens":[{"id":"Grow","kind":"scale","to":2,"loops":10000000000}])"),
       {"field 'tweens.Grow'", "out of range"}},
      {"a tween's autoPlay that is not a boolean",
       Scene("", R"("tweens":[{"id":"Grow","kind":"scale","to":2,"autoPlay":1}])"),
       {"field 'tweens.Grow'", "true or false"}},
      {"a script's enabled that is not a boolean",
       R"({"objects":[{"name":"A","scripts":[{"type":"LoadProbe","enabled":"no"}]}]})",
       {"object 'A'", "field 'scripts'", "true or false"}},
      {"a script field beyond a float",
       Scene(R"("speed":1e300)"),
       {"field 'LoadProbe.speed'", "out of range"}},
      {"an event argument beyond an int",
       Scene("", R"("animator":{"states":{"Run":"Hop"}})", "",
             R"({"Hop":{"events":[{"t":0,"call":"Go","arg":99999999999}]}})"),
       {"field 'clips.Hop'", "out of range"}},
      // Nesting deep enough to exhaust the stack of a recursive reader is refused before reading.
      {"objects nested 20,000 deep", Nested(20000), {"object 'n/n/n/n", "nested deeper than 100 levels"}},
      // Found only when the last object is built, after every other object and script was made.
      {"a mistake in a template's field",
       R"({"objects":[{"name":"A","scripts":[{"type":"LoadProbe","fields":{"target":"#T"}}]}],
           "templates":[{"name":"T","scripts":[{"type":"LoadProbe","fields":{"speed":"fast"}}]}]})",
       {"object '#T'", "field 'LoadProbe.speed'", "number"}},
      {"lists nested 100,000 deep in a comment",
       R"({"comment":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
       {"field 'comment'", "nested deeper than 100 levels"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    cp::test::TestWorld w;
    // Stays carries a LoadProbe so that the FindScript check below has a known right answer, which
    // a probe left over from the broken scene could upset.
    w.Load(R"({"scene":"Before","objects":[{"name":"Stays","scripts":[{"type":"LoadProbe"}]}]})");
    auto stays = w->Find("Stays");
    // Taken before the load, as the count catches leftovers whatever their names; looking for A
    // alone would miss Room or n.
    const size_t objects = w->ObjectCount();
    EXPECT_FALSE(w->LoadSceneText(c.json, "broken.json"));
    std::string error = w.LastFault();
    EXPECT_EQ(error.rfind("broken.json:", 0), 0u) << error;
    for (auto& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << "'" << m << "' in: " << error;
    // Nothing of the bad scene was built and the scene before is untouched.
    EXPECT_EQ(w->SceneName(), "Before");
    // Tests the handle taken before the load, so a new object built under the same name would not
    // do.
    EXPECT_TRUE(stays);
    EXPECT_TRUE(stays->IsActiveInScene());
    EXPECT_FALSE(w->FindAny("A"));
    EXPECT_EQ(w->ObjectCount(), objects);
    EXPECT_EQ(w->FindScript<LoadProbe>(), stays->FindScript<LoadProbe>());
    // Runs a frame in case the failed load left something to be done at frame end, such as
    // removing the old scene.
    w.Frame();
    EXPECT_TRUE(stays);
  }
}

// Kept stands between Old and Old2 in the first scene and must end up ahead of Next, so the roots
// are exactly Kept and Next.
TEST(SceneLoad, the_scene_before_goes_without_seeing_the_next_and_kept_objects_stay_first) {
  cp::test::TestWorld w;
  // The flag outlives a world, so an earlier run in the same process could have left it set.
  Leaver::sawNext = false;
  w.Load(R"({"objects":[{"name":"Old","scripts":[{"type":"Leaver"}]},{"name":"Kept","keep":true},
                         {"name":"Old2","children":[{"name":"Child"}]}]})");
  w.Load(R"({"scene":"After","objects":[{"name":"Next","scripts":[{"type":"LoadProbe"}]}]})");
  EXPECT_FALSE(Leaver::sawNext);
  EXPECT_FALSE(w->FindAny("Old"));
  EXPECT_FALSE(w->FindAny("Old2"));
  ASSERT_EQ(w->Roots().size(), 2u);
  EXPECT_EQ(w->Roots()[0], w->FindPath("Kept").Id());
  EXPECT_EQ(w->Roots()[1], w->FindPath("Next").Id());
  EXPECT_EQ(w->FindScript<LoadProbe>(), w->FindPath("Next")->FindScript<LoadProbe>());
}

// LoadSceneNow fails at once and returns false, while LoadScene only puts in a request and the
// failure comes in the next Frame. Either way Before stays loaded.
TEST(SceneLoad, a_missing_scene_file_is_an_error_and_a_load_at_frame_end_keeps_the_old_scene) {
  cp::test::TestWorld w;
  w.Load(R"({"scene":"Before","objects":[{"name":"Stays"}]})");
  EXPECT_FALSE(w->LoadSceneNow("NoSuchScene"));
  EXPECT_NE(w.LastFault().find("no such scene file"), std::string::npos);
  // A name the file system cuts short at a NUL names the scenes folder itself: a folder opens as a
  // stream, and its size was read whole.
  int faults = w.Faults();
  // The length has to be given: built from the literal alone, the string would end at the first
  // NUL and be empty.
  EXPECT_FALSE(w->LoadSceneNow(std::string("\0\0x", 3)));
  EXPECT_EQ(w.Faults(), faults + 1);
  w->LoadScene("NoSuchScene");
  w.Frame();
  EXPECT_EQ(w->SceneName(), "Before");
  EXPECT_TRUE(w->Find("Stays"));
}

// Paths may be written from the top, as Room/B, or relative to the object that holds the field:
// for A, ../B is Room/B and a lone dot is A itself. partner takes the LoadProbe found on Room/B,
// not the object.
TEST(SceneLoad, a_valid_scene_fills_fields_lists_and_references) {
  cp::test::TestWorld w;
  w.Load(R"({"scene":"Good","objects":[{"name":"Room","children":[
    {"name":"A","scripts":[{"type":"LoadProbe","fields":{"speed":1.5,"target":"../B","partner":"Room/B",
      "items":["Room/B","."]}}]},
    {"name":"B","scripts":[{"type":"LoadProbe","fields":{"target":null}}]}]}]})");
  auto& a = w->FindPath("Room/A")->NeedScript<LoadProbe>();
  auto b = w->FindPath("Room/B");
  EXPECT_FLOAT_EQ(a.speed, 1.5f);
  EXPECT_EQ(a.target, b);
  EXPECT_EQ(a.partner.Get(), b->FindScript<LoadProbe>());
  ASSERT_EQ(a.items.size(), 2u);
  EXPECT_EQ(a.items[1], w->FindPath("Room/A"));
  // null in the scene leaves the reference empty and is not an error.
  EXPECT_FALSE(b->NeedScript<LoadProbe>().target);
  EXPECT_EQ(w->SceneName(), "Good");
}

}  // namespace
