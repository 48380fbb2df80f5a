// Script lifecycle: first run versus activation, creation on first activation, class-wide state,
// faults from destroyed objects, destruction at the end of the frame, copies and scene loads that
// keep marked objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/test_world.h"

namespace {

// Counts its lifecycle calls; an "effect" is started both on first run and on activation.
class LifeProbe : public cp::Script {
 public:
  // Shared by all instances. The tests compare it with small absolute counts, so it has to stand
  // at zero when each of them begins.
  static inline cp::ClassWide<int> Created{0};
  std::vector<std::string> calls;
  int effects = 0;
  void OnCreated() override {
    Created += 1;
    calls.push_back("created");
  }
  void OnFirstRun() override {
    calls.push_back("first");
    ++effects;
  }
  void OnActivated() override {
    calls.push_back("activated");
    ++effects;
  }
  void OnDeactivated() override { calls.push_back("deactivated"); }
  template <class B>
  static void Bind(B& b) {
    b.classField("Created", &LifeProbe::Created);
  }
};
CP_SCRIPT(LifeProbe);

using Calls = std::vector<std::string>;

// Creation and activation come before the first run, and the last two each start the effect, hence
// two effects after a single frame.
TEST(Lifecycle, an_effect_started_on_first_run_and_on_activation_runs_twice_on_the_first_activation) {
  cp::test::TestWorld w;
  auto o = w->Create("Thing");
  auto& p = o->AddScript<LifeProbe>();
  w.Frame();
  EXPECT_EQ(p.effects, 2);
  EXPECT_EQ(p.calls, (Calls{"created", "activated", "first"}));
}

// Switching the object off and on repeats the activation pair of calls but neither creation nor
// the first run, so work that must be redone on return belongs in OnActivated.
TEST(Lifecycle, first_run_happens_once_across_deactivation_and_activation) {
  cp::test::TestWorld w;
  auto o = w->Create("Thing");
  auto& p = o->AddScript<LifeProbe>();
  w.Frame();
  o->SetActive(false);
  w.Frame();
  o->SetActive(true);
  w.Frame();
  EXPECT_EQ(p.calls, (Calls{"created", "activated", "first", "deactivated", "activated"}));
  EXPECT_EQ(LifeProbe::Created, 1);
}

// The script instance exists and can be found while its object is inactive, but OnCreated has not
// been called yet. Kid is active by its own flag and held back by its parent alone.
TEST(Lifecycle, scripts_on_inactive_objects_are_created_on_their_first_activation) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[
    {"name":"Hidden","active":false,"scripts":[{"type":"LifeProbe"}]},
    {"name":"Parent","active":false,"children":[{"name":"Kid","scripts":[{"type":"LifeProbe"}]}]}]})");
  w.Run(0.5);
  EXPECT_EQ(LifeProbe::Created, 0);
  auto* hidden = w->FindAny("Hidden")->FindScript<LifeProbe>();
  auto* kid = w->FindPath("Parent/Kid")->FindScript<LifeProbe>();
  EXPECT_TRUE(hidden->calls.empty());
  w->FindAny("Parent")->SetActive(true);
  // No frame has run since SetActive, so creation and activation happen inside that call, while
  // the first run waits for the next frame.
  EXPECT_EQ(kid->calls, (Calls{"created", "activated"}));
  w.Frame();
  EXPECT_EQ(kid->calls, (Calls{"created", "activated", "first"}));
  EXPECT_TRUE(hidden->calls.empty());
  EXPECT_EQ(LifeProbe::Created, 1);
}

TEST(Lifecycle, reset_all_returns_every_class_wide_field_to_its_initial_value) {
  cp::test::TestWorld w;
  auto o = w->Create("Thing");
  o->AddScript<LifeProbe>();
  o->AddScript<LifeProbe>();
  // No frame is needed: adding a script to an active object calls OnCreated at once.
  EXPECT_EQ(LifeProbe::Created, 2);
  cp::ClassWideState::ResetAll();
  EXPECT_EQ(LifeProbe::Created, 0);
}

// Holds references to another object and to a script on it, and uses them when asked.
class Holder : public cp::Script {
 public:
  cp::Obj target;
  cp::Ref<LifeProbe> probe;
  int frames = 0;
  void OnFrame() override { ++frames; }
  void HideTarget() { target->SetActive(false); }
  void AskProbe() { probe->calls.push_back("asked"); }
  template <class B>
  static void Bind(B& b) {
    b.field("target", &Holder::target).field("probe", &Holder::probe);
    // The names given here are the ones the test passes to Call, and they must also appear as the
    // operation in the fault line.
    b.op("HideTarget", &Holder::HideTarget).op("AskProbe", &Holder::AskProbe);
  }
};
CP_SCRIPT(Holder);

TEST(Faults, using_a_destroyed_object_is_one_fault_line_naming_script_object_and_operation) {
  for (const char* op : {"HideTarget", "AskProbe"}) {
    SCOPED_TRACE(op);
    // A new world for each operation keeps the fault count and the trace lines of one from mixing
    // with the other's.
    cp::test::TestWorld w;
    // Keeper refers to Gone, which comes later in the text, so references cannot be resolved until
    // the whole scene has been built. The same path fills an object field and a script field.
    w.Load(R"({"objects":[{"name":"Room","children":[
      {"name":"Keeper","scripts":[{"type":"Holder","fields":{"target":"Room/Gone","probe":"Room/Gone"}}]},
      {"name":"Gone","scripts":[{"type":"LifeProbe"}]}]}]})");
    auto keeper = w->FindPath("Room/Keeper");
    auto& holder = keeper->NeedScript<Holder>();
    EXPECT_TRUE(holder.probe);
    w->FindPath("Room/Gone")->Destroy();
    w.Frame();
    EXPECT_FALSE(holder.target);
    EXPECT_FALSE(holder.probe);
    // The exception from the empty reference does not escape Call; it ends the operation and
    // becomes one fault in the trace.
    keeper->Call(op);
    EXPECT_EQ(w.Faults(), 1);
    auto lines = w->trace().Lines();
    int faultLines = 0;
    for (auto& l : lines) {
      if (l.value("type", "") != "fault") continue;
      ++faultLines;
      EXPECT_EQ(l.value("script", ""), "Holder");
      EXPECT_EQ(l.value("object", ""), "Room/Keeper");
      EXPECT_EQ(l.value("operation", ""), op);
      EXPECT_NE(l.value("text", "").find("destroyed"), std::string::npos) << l.dump();
    }
    EXPECT_EQ(faultLines, 1);
    int before = holder.frames;
    w.Run(0.5);
    // Half a second is 30 frames at 60 per second. A script that has faulted must go on receiving
    // each of them.
    EXPECT_EQ(holder.frames, before + 30);
  }
}

// Destroys objects from its frame and records what it sees afterwards in the same frame.
class Destroyer : public cp::Script {
 public:
  cp::Obj victim;
  bool destroyNow = false;
  std::string seenName;
  bool seenAlive = false;
  void OnFrame() override {
    if (!destroyNow) return;
    // Cleared first, so the request is carried out in one frame and not repeated in the next.
    destroyNow = false;
    victim->Destroy();
    // Destroy merely marks the object, so later code in the same frame can still test the
    // reference and read the name.
    seenAlive = static_cast<bool>(victim);
    seenName = victim->Name();
  }
};
CP_SCRIPT(Destroyer);

class DestroyWatch : public cp::Script {
 public:
  static inline cp::ClassWide<int> Destroyed{0};
  void OnDestroyed() override { Destroyed += 1; }
};
CP_SCRIPT(DestroyWatch);

// Whether an object is in the scene is kept on the object; after each change it must match its
// own flag and its ancestors' (and a hidden template is never in the scene).
TEST(Activity, in_the_scene_follows_the_ancestors_through_activation_moves_and_hiding) {
  cp::test::TestWorld w;
  auto a = w->Create("A");
  auto b = w->Create("B", a);
  auto c = w->Create("C", b);
  auto d = w->Create("D");
  auto check = [&](const char* after) {
    for (cp::Obj o : {a, b, c, d}) {
      bool expected = true;
      // Works out the answer from scratch by walking up to the root, so a stored value that was
      // not refreshed after a change shows up as a mismatch.
      for (cp::Object* x = o.Get(); x; x = x->Parent().Get()) expected = expected && x->IsActive();
      EXPECT_EQ(o->IsActiveInScene(), expected) << o->Name() << " after " << after;
    }
  };
  struct Step {
    const char* what;
    std::function<void()> run;
  };
  // The steps build on each other, so their order matters. When C moves under D it must turn
  // active although its former parent B is still off, and when B comes on while D goes off, C must
  // follow D.
  const std::vector<Step> steps = {
      {"A off", [&] { a->SetActive(false); }},
      {"D made under the inactive C", [&] { d->SetParent(c); }},
      {"A on", [&] { a->SetActive(true); }},
      {"B off", [&] { b->SetActive(false); }},
      {"D moved to the root", [&] { d->SetParent({}); }},
      {"C moved under D", [&] { c->SetParent(d); }},
      {"B on, D off",
       [&] {
         b->SetActive(true);
         d->SetActive(false);
       }},
      {"D on again", [&] { d->SetActive(true); }},
  };
  for (const Step& s : steps) {
    s.run();
    check(s.what);
  }
  auto late = w->Create("Late", c);  // made under an active parent
  EXPECT_TRUE(late->IsActiveInScene());
  // Hiding D has to reach its whole subtree: C directly below it, and Late below C.
  w->HideTemplate(d.Id());
  EXPECT_FALSE(c->IsActiveInScene());
  EXPECT_FALSE(late->IsActiveInScene());
}

TEST(Destroy, happens_at_the_end_of_the_frame_and_takes_the_children_along) {
  cp::test::TestWorld w;
  auto parent = w->Create("Parent");
  auto child = w->Create("Child", parent);
  auto grandchild = w->Create("Grandchild", child);
  parent->AddScript<DestroyWatch>();
  grandchild->AddScript<DestroyWatch>();
  auto& d = w->Create("Destroyer")->AddScript<Destroyer>();
  d.victim = parent;
  // Lets the new scripts settle before the object count is taken and the destruction asked for.
  w.Frame();
  d.destroyNow = true;
  size_t before = w->ObjectCount();
  w.Frame();
  EXPECT_TRUE(d.seenAlive);
  EXPECT_EQ(d.seenName, "Parent");
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EXPECT_FALSE(grandchild);
  EXPECT_EQ(w->ObjectCount(), before - 3);
  // Parent and Grandchild carry a watch and Child has none, so three objects go but two calls are
  // counted. It also shows that scripts two levels down are told.
  EXPECT_EQ(DestroyWatch::Destroyed, 2);
  EXPECT_EQ(w.Faults(), 0);
}

// Fresh may be given the storage Old had. An old reference therefore has to recognise its own
// object and not merely find the slot occupied.
TEST(Destroy, a_reused_slot_does_not_revive_an_old_reference) {
  cp::test::TestWorld w;
  auto old = w->Create("Old");
  old->Destroy();
  w.Frame();
  auto fresh = w->Create("Fresh");
  EXPECT_FALSE(old);
  EXPECT_TRUE(fresh);
  EXPECT_EQ(old.Get(), nullptr);
}

// The reference must not touch the memory of the world that is gone. It reads as empty, reports no
// world, and using it raises a ScriptFault instead of reaching the object now in that place.
TEST(Destroy, a_reference_that_outlives_its_world_reads_as_empty_even_in_a_new_world) {
  cp::Obj kept;
  {
    cp::test::TestWorld first;
    kept = first->Create("Kept");
    ASSERT_TRUE(kept);
  }
  cp::test::TestWorld second;  // may well reuse the first world's memory and slot
  cp::Obj other = second->Create("Other");
  EXPECT_FALSE(kept);
  EXPECT_EQ(kept.GetWorld(), nullptr);
  EXPECT_THROW(kept->Name(), cp::ScriptFault);
  EXPECT_EQ(other.GetWorld(), &second.get());
}

// Points at parts of its own tree and at something outside it.
class Wiring : public cp::Script {
 public:
  cp::Obj part, outside;
  cp::Ref<LifeProbe> partProbe;
  template <class B>
  static void Bind(B& b) {
    b.field("part", &Wiring::part).field("outside", &Wiring::outside).field("partProbe", &Wiring::partProbe);
  }
};
CP_SCRIPT(Wiring);

// Three ways to name a target: "./Lid" starts at the script's own object, "Shelf" is looked up in
// the scene, and "#Cookie/Chip" starts at a template. The last must also be redirected when the
// template is copied.
constexpr const char* kCopyScene = R"({"objects":[
  {"name":"Shelf"},
  {"name":"Jar","pos":[1,2],"scripts":[{"type":"Wiring","fields":{"part":"./Lid","outside":"Shelf","partProbe":"./Lid"}}],
   "children":[{"name":"Lid","scripts":[{"type":"LifeProbe"}]}]}],
  "templates":[
  {"name":"Cookie","scripts":[{"type":"Wiring","fields":{"part":"#Cookie/Chip","partProbe":"./Chip"}}],
   "children":[{"name":"Chip","scripts":[{"type":"LifeProbe"}]}]}]})";

TEST(Copies, references_inside_a_copy_point_into_the_copy) {
  cp::test::TestWorld w;
  w.Load(kCopyScene);
  auto jar = w->Find("Jar");
  // Moved away from the position in the scene text, so the copy shows whether it takes the current
  // place or the loaded one.
  jar->SetPosition({5, 5, 0});
  auto copy = w->Copy(jar);
  auto& orig = jar->NeedScript<Wiring>();
  auto& wired = copy->NeedScript<Wiring>();
  EXPECT_EQ(wired.part, copy->FindChild("Lid"));
  EXPECT_NE(wired.part, orig.part);
  EXPECT_EQ(wired.partProbe.object(), copy->FindChild("Lid"));
  // Shelf lies outside the copied tree, so this reference stays as it was while the two to Lid are
  // redirected.
  EXPECT_EQ(wired.outside, w->Find("Shelf"));
  EXPECT_FLOAT_EQ(copy->Position().x, 5);  // placed like the original is now
  // One probe on the original Lid and one on the copied one.
  EXPECT_EQ(LifeProbe::Created, 2);        // the copy's scripts were created
}

TEST(Copies, each_template_copy_is_active_and_wired_to_itself) {
  cp::test::TestWorld w;
  w.Load(kCopyScene);
  EXPECT_FALSE(w->Find("Cookie"));  // a template is not part of the scene
  auto shelf = w->Find("Shelf");
  auto a = w->CopyTemplate("Cookie", shelf);
  auto b = w->CopyTemplate("Cookie", shelf);
  EXPECT_TRUE(a->IsActiveInScene());
  EXPECT_EQ(a->Parent(), shelf);
  EXPECT_EQ(a->NeedScript<Wiring>().part, a->FindChild("Chip"));
  EXPECT_EQ(b->NeedScript<Wiring>().part, b->FindChild("Chip"));
  EXPECT_EQ(b->NeedScript<Wiring>().partProbe.object(), b->FindChild("Chip"));
  EXPECT_EQ(shelf->ChildCount(), 2);
  // The guard turns the exception into a counted fault, so the unknown name does not end the test.
  w->Guard(nullptr, "test", [&] { w->CopyTemplate("NoSuchTemplate"); });
  EXPECT_EQ(w.Faults(), 1);
}

// A survivor of scene loads whose first instance wins: later copies destroy themselves.
class FirstWins : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<FirstWins>> instance;
  void OnCreated() override {
    // The reference reads as empty once its object is destroyed, so a new instance can take over
    // after the old one is gone. The early return keeps a later copy from replacing the survivor
    // or marking itself to be kept.
    if (instance) {
      object().Destroy();
      return;
    }
    instance = this;
    object().KeepAcrossScenes();
  }
};
CP_SCRIPT(FirstWins);

TEST(SceneLoad, keeps_marked_objects_and_a_later_copy_of_a_first_wins_survivor_destroys_itself) {
  cp::test::TestWorld w;
  const char* scene = R"({"scene":"Menu","objects":[
    {"name":"Music","scripts":[{"type":"FirstWins"}]},
    {"name":"Marked","keep":true},
    {"name":"Plain"}]})";
  w.Load(scene);
  auto music = w->Find("Music");
  auto marked = w->Find("Marked");
  auto plain = w->Find("Plain");
  w.Load(scene);
  // The second Music asked for its own destruction while the scene loaded, and that takes effect
  // at the end of a frame. Counting earlier would find two.
  w.Frame();
  EXPECT_TRUE(music);
  EXPECT_TRUE(marked);
  EXPECT_FALSE(plain);
  EXPECT_EQ(FirstWins::instance->Self(), music);
  int musics = 0, markeds = 0;
  // Counts by walking the objects, because a lookup by name yields a single object and would hide
  // a duplicate.
  w->ForEachObject([&](cp::Object& o) {
    musics += o.Name() == "Music";
    markeds += o.Name() == "Marked";
  });
  EXPECT_EQ(musics, 1);
  EXPECT_EQ(markeds, 2);  // a plain keep mark does not deduplicate
  EXPECT_EQ(w->SceneName(), "Menu");
}

TEST(SceneLoad, an_instance_reference_reads_as_empty_after_its_scene_is_replaced) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[{"name":"A","scripts":[{"type":"LifeProbe"}]}]})");
  cp::Ref<LifeProbe> ref = w->FindScript<LifeProbe>();
  EXPECT_TRUE(ref);
  w.Load(R"({"objects":[{"name":"B"}]})");
  EXPECT_FALSE(ref);
  w->Guard(nullptr, "test", [&] { ref->calls.push_back("x"); });
  EXPECT_EQ(w.Faults(), 1);
}

}  // namespace

// Removes another object's script while its own object is being destroyed.
class RemovesOnDestroy : public cp::Script {
 public:
  cp::Obj other;
  // Asks for the removal in the middle of destruction, when the other object may itself be waiting
  // to be destroyed.
  void OnDestroyed() override { other->RemoveScript(other->FindScript<DestroyWatch>()); }
};
CP_SCRIPT(RemovesOnDestroy);

// A script whose removal was asked for can lose its object before the removal is carried out (both
// destroyed in one frame, or by a scene change): the removal then has nothing left to do.
TEST(Destroy, a_script_removed_from_an_object_destroyed_in_the_same_pass_is_let_go_once) {
  cp::test::TestWorld w;
  auto first = w->Create("First");
  auto second = w->Create("Second");
  second->AddScript<DestroyWatch>();
  first->AddScript<RemovesOnDestroy>().other = second;
  // The order matters: First goes before Second, so its OnDestroyed still finds the watch there,
  // and Second is then destroyed before that removal is carried out.
  first->Destroy();
  second->Destroy();
  w.Frame();
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(w.Faults(), 0);

  // The same overlap again, this time brought about by a scene change instead of two Destroy
  // calls.
  auto remover = w->Create("Remover");
  auto kept = w->Create("Kept");
  kept->AddScript<DestroyWatch>();
  remover->AddScript<RemovesOnDestroy>().other = kept;
  w.Load(R"({"objects":[]})");  // the scene change destroys the remover first, then the other
  w.Frame();
  EXPECT_FALSE(kept);
  EXPECT_EQ(w.Faults(), 0);
}
