// The world's lists of stepped and touchable objects are kept up to date as objects change; they
// must always read as a walk over the scene would find them (the trace of every playthrough rests
// on their order: the particles' random draws, the animators' events, the trigger pairs, picking).
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "support/test_world.h"

namespace {

bool Stepped(const cp::Object& o) {
  return o.Find<cp::Animator>() || o.Find<cp::Particles>() || o.Find<cp::ScratchReveal>();
}
bool Touchable(const cp::Object& o) {
  return o.Find<cp::TouchArea>() || o.Find<cp::Image>() || o.Find<cp::RawImage>() || o.Find<cp::UiButton>();
}

// The list as readers see it (what is gone or no longer qualifies skipped), against the walk.
void ExpectListsAsWalked(cp::World& w, const std::string& when) {
  std::vector<cp::ObjectId> stepped, touchable;
  w.ForEachObject([&](cp::Object& o) {
    if (Stepped(o)) stepped.push_back(o.Id());
    if (Touchable(o)) touchable.push_back(o.Id());
  });
  auto seen = [&](const std::vector<cp::ObjectId>& list, bool (*qualifies)(const cp::Object&)) {
    std::vector<cp::ObjectId> out;
    for (cp::ObjectId id : list)
      if (const cp::Object* o = w.Get(id); o && qualifies(*o)) out.push_back(id);
    return out;
  };
  const auto& lists = w.Lists();
  ASSERT_EQ(seen(lists.stepped, Stepped), stepped) << when;
  ASSERT_EQ(seen(lists.touchable, Touchable), touchable) << when;
}

// On activation, makes a touchable child and moves itself first among its siblings; when it is
// deactivated, destroys its first child and moves under the first root.
class Restless : public cp::Script {
 public:
  void OnActivated() override {
    cp::Obj child = world().Create("made on activation", object().Self());
    child->Add<cp::TouchArea>();
    object().SetAsFirstSibling();
  }
  void OnDeactivated() override {
    if (object().ChildCount() > 0) object().Child(0)->Destroy();
    cp::Obj root = world().Handle(world().Roots().front());
    if (root.Get() != &object()) object().SetParent(root);
  }
};
CP_SCRIPT(Restless);

TEST(WorldLists, ReadAsTheWalkThroughEveryKindOfChange) {
  cp::test::TestWorld w;
  std::mt19937 rng(20);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<cp::Obj> made;
  auto live = [&] {
    std::erase_if(made, [](const cp::Obj& o) { return !o; });
    return made;
  };
  for (int i = 0; i < 3; ++i) made.push_back(w->Create("root " + std::to_string(i)));
  for (int step = 0; step < 1500; ++step) {
    auto objects = live();
    cp::Obj some =
        objects.empty() ? cp::Obj() : objects[static_cast<size_t>(pick(static_cast<int>(objects.size())))];
    cp::Obj other =
        objects.empty() ? cp::Obj() : objects[static_cast<size_t>(pick(static_cast<int>(objects.size())))];
    int op = objects.empty() ? 0 : pick(12);
    std::string what = "step " + std::to_string(step) + " op " + std::to_string(op);
    switch (op) {
      case 0:
      case 1:
        made.push_back(w->Create("made", pick(5) == 0 ? cp::Obj() : some));
        break;
      case 2:
        some->Add<cp::TouchArea>();
        break;
      case 3:
        some->Add<cp::Animator>();
        break;
      case 4:
        (pick(2) ? static_cast<void>(some->Add<cp::Particles>()) : static_cast<void>(some->Add<cp::Image>()));
        break;
      case 5:
        try {
          some->SetParent(pick(6) == 0 ? cp::Obj() : other);
        } catch (const cp::ScriptFault&) {  // under its own descendant
        }
        break;
      case 6:
        some->SetAsFirstSibling();
        break;
      case 7:
        some->Destroy();
        break;
      case 8:
        some->SetActive(!some->IsActive());
        break;
      case 9:
        if (pick(4) == 0) some->AddScript<Restless>();
        break;
      case 10:
        w.Frame();
        break;
      case 11:
        if (pick(3) == 0) some->Remove<cp::TouchArea>();
        break;
    }
    ExpectListsAsWalked(*w, what);
    if (::testing::Test::HasFatalFailure()) return;
  }
  w.Frame();
  ExpectListsAsWalked(*w, "at the end");
}

// A copy made in a frame (a topping, a bite mark), then the scene swapped for another.
TEST(WorldLists, ReadAsTheWalkAfterCopiesAndSceneLoads) {
  cp::test::TestWorld w;
  w.Load(R"({"objects": [
    {"name": "Shelf", "children": [
      {"name": "Jar", "touch": {"size": [1, 1]}, "children": [{"name": "Lid", "particles": {}}]},
      {"name": "Tin", "touch": {"size": [1, 1]}}]},
    {"name": "Tray"}]})");
  ExpectListsAsWalked(*w, "loaded");
  cp::Obj jar = w->FindPath("Shelf/Jar");
  w->Copy(jar, w->FindPath("Tray"));
  w->Copy(jar, w->FindPath("Shelf"));
  jar->SetParent(w->FindPath("Tray"));
  ExpectListsAsWalked(*w, "copied and moved");
  w->FindPath("Shelf/Tin")->Destroy();
  w.Frame();
  ExpectListsAsWalked(*w, "destroyed");
  w.Load(R"({"objects": [{"name": "Button", "touch": {"size": [1, 1]}}]})");
  ExpectListsAsWalked(*w, "another scene");
  EXPECT_EQ(w->Lists().touchable.size(), 1u);
}

}  // namespace
