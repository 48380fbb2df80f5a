// The action-script runner in process: every expectation fails when it should, waits time out, bad
// lines are reported with their number, the path forms resolve and drags move world objects.
#include "platform/headless/runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_world.h"

namespace {

// Gives the runner something of each kind to work on: plain fields, an object reference, a list of
// objects, a class-wide value, and operations that log, throw or act after a delay.
class RunnerProbe : public cp::Script {
 public:
  // Belongs to the class and not to an instance, so it is bound with classField; expect value
  // reads it with the same Class.field form as the others.
  static inline cp::ClassWide<int> Total{7};
  int count = 0;
  std::string label;
  cp::Obj partner;
  std::vector<cp::Obj> items;
  void Bump() {
    ++count;
    LogEvent("bumped");
  }
  void Fail() { throw std::runtime_error("broken on purpose"); }
  // Here the exception comes from a timer, after the call line has already succeeded, so it takes
  // a later expect nofaults to notice it. Calling Fail directly makes the call line itself fail.
  void FaultLater() { CallAfter("Fail", 0.05f); }
  void ShowLater() { CallAfter("ShowSecret", 0.3f); }
  void ShowSecret() { partner->SetActive(true); }
  template <class B>
  static void Bind(B& b) {
    b.field("count", &RunnerProbe::count).field("label", &RunnerProbe::label);
    b.field("partner", &RunnerProbe::partner).field("items", &RunnerProbe::items);
    b.classField("Total", &RunnerProbe::Total);
    b.op("Bump", &RunnerProbe::Bump)
        .op("Fail", &RunnerProbe::Fail)
        .op("FaultLater", &RunnerProbe::FaultLater);
    b.op("ShowLater", &RunnerProbe::ShowLater).op("ShowSecret", &RunnerProbe::ShowSecret);
  }
};
CP_SCRIPT(RunnerProbe);

// Follows the pointer while held, keeping the grip point; lands when its pivot is strictly inside
// the zone's sprite, else snaps back on release (when asked to).
class FollowDrag : public cp::Script {
 public:
  cp::Obj zone;
  bool snapBack = false;
  void OnPointerDown() override {
    start_ = object().Position();
    // Keeps the distance from the pointer to the pivot, so the object does not jump to the finger.
    // Gripped 0.2 to the right of its pivot, it has an x offset of -0.2 and stays 0.2 to the left
    // of the pointer.
    offset_ = start_ - Pointer();
  }
  void OnPointerDrag() override {
    cp::Vec3 p = Pointer() + offset_;
    object().SetPosition({p.x, p.y, 0});
    // Landing is decided while dragging, not on release. Taking away the touch area and this
    // script means OnPointerUp no longer snaps the object back, and it cannot be picked up again.
    // RemoveScript comes last, as no member is used after it.
    if (zone && zone->SpriteBounds().StrictlyContains2D(p)) {
      LogEvent("landed");
      object().Remove<cp::TouchArea>();
      object().RemoveScript(this);
    }
  }
  void OnPointerUp() override {
    if (snapBack) object().SetPosition(start_);
  }
  template <class B>
  static void Bind(B& b) {
    b.field("zone", &FollowDrag::zone).field("snapBack", &FollowDrag::snapBack);
  }

 private:
  cp::Vec3 Pointer() const { return world().camera().ScreenToWorld(world().input().Position()); }
  cp::Vec3 start_, offset_;
};
CP_SCRIPT(FollowDrag);

// Secret starts inactive so that show and until have something to change. Cup has a zone and snaps
// back, while Spoon has neither and stays where it is dropped.
constexpr const char* kRunnerScene = R"({"scene":"RunnerScene","objects":[
  {"name":"Room","children":[
    {"name":"Door","scripts":[{"type":"RunnerProbe","fields":{"label":"hello","partner":"Room/Secret",
      "items":["Room/Door","Room/Secret"]}}]},
    {"name":"Secret","active":false}]},
  {"name":"Plate","pos":[4,2],"sprite":{"id":"test/plate"}},
  {"name":"Cup","pos":[-4,-2],"touch":{"size":[1,1]},
   "scripts":[{"type":"FollowDrag","fields":{"zone":"Plate","snapBack":true}}]},
  {"name":"Spoon","pos":[-4,2],"touch":{"size":[1,1]},"scripts":[{"type":"FollowDrag"}]}]})";

// A loaded scene with a runner on it. The world is declared before the runner because members are
// built in that order and the runner is constructed from it.
struct RunnerFixture {
  cp::test::TestWorld w;
  cp::ActionRunner runner;
  explicit RunnerFixture(double maxSeconds = 3600) : runner(w.get(), Options(maxSeconds)) {
    // Added before the scene loads, since Plate refers to it and its bounds decide where Cup
    // lands.
    w->content().AddSprite("test/plate", {200, 200});
    w.Load(kRunnerScene);
  }
  static cp::ActionRunner::Options Options(double maxSeconds) {
    cp::ActionRunner::Options o;
    o.maxSeconds = maxSeconds;
    return o;
  }
  // The name "case" is what errors start with, as in "case:5:".
  bool Run(const std::string& text) { return runner.Run(text, "case"); }
};

TEST(ActionRunner, each_expectation_holds_or_fails_with_a_reason) {
  struct Case {
    const char* script;
    bool ok;
    const char* reason;  // in the error when it fails
  };
  // A script may hold several lines, where the earlier ones set up the state for the last. An
  // until without a limit gives up after 60 s. In the monkey lines the words after the count are
  // the seed, a scene to load and an object to leave out, which is expected to be inactive
  // afterwards.
  const Case cases[] = {
      {"expect active Door", true, ""},
      {"expect active Secret", false, "Secret is inactive"},
      {"expect inactive Secret", true, ""},
      {"expect inactive Room/Door", false, "Room/Door is active"},
      {"hide Door\nexpect inactive Room/Door", true, ""},
      {"expect scene RunnerScene", true, ""},
      {"expect scene Kitchen", false, "the scene is RunnerScene"},
      {"expect event bumped", false, "bumped was not logged"},
      {"call Door Bump\nexpect event bumped", true, ""},
      {"call Door Bump\nexpect event bumped 2", false, "logged 1 times"},
      {"call Door Bump\nexpect noevent bumped", false, "bumped was logged"},
      {"expect noevent bumped", true, ""},
      {"setting Coins 5\nexpect setting Coins 5", true, ""},
      {"expect setting Coins 4", false, "Coins is 0"},
      {"call Door Bump\nexpect value RunnerProbe.count 1", true, ""},
      {"expect value RunnerProbe.count 2", false, "RunnerProbe.count is 0, not 2"},
      {"expect value RunnerProbe.Total 7", true, ""},
      {"expect value RunnerProbe.Total 8", false, "is 7"},
      {"expect value RunnerProbe.label hello", true, ""},
      {"expect value RunnerProbe.label bye", false, "is hello"},
      {"expect value RunnerProbe.missing 1", false, "no field 'missing'"},
      {"expect value NoSuchClass.count 1", false, "no script class"},
      {"expect nofaults", true, ""},
      {"call Door FaultLater\nwait 0.1\nexpect nofaults", false, "1 faults"},
      {"call Door Fail", false,
       "raised a fault: Script fault in RunnerProbe on 'Room/Door' during Fail: broken"},
      {"call Door NoSuchOperation", false, "raised a fault"},
      {"expect colour Door", false, "unknown expectation"},
      {"expect setting Coins", false, "expect setting needs more words"},
      {"until active Secret 0.5", false, "did not become active within 0.5 s"},
      {"until active Secret", false, "did not become active within 60 s"},
      {"call Door ShowLater\nuntil active Secret 1\nexpect active Secret", true, ""},
      {"until scene Kitchen 0.2", false, "was not reached"},
      {"tap Secret", false, "not active"},
      {"tap Nowhere", false, "no object 'Nowhere'"},
      {"wait soon", false, "seconds"},
      {"setting Coins many", false, "number"},
      {"monkey lots", false, "monkey needs a whole count from 0 to 2147483647, not 'lots'"},
      {"monkey 3 x", false, "not 'x'"},
      {"monkey 3 7", true, ""},
      {"monkey 3 7 shared_timer\nexpect scene shared_timer", true, ""},
      {"monkey 3 7 NoSuchScene", false, "monkey cannot load scene 'NoSuchScene': "},
      {"monkey 3 7 shared_timer Canvas/Timer75\nexpect inactive Canvas/Timer75", true, ""},
      {"monkey 3 7 shared_timer NoSuchButton", false, "monkey cannot find 'NoSuchButton' to leave out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // A new world per case keeps logged events, faults and settings from one case out of the next.
    RunnerFixture f;
    bool ok = f.Run(c.script);
    EXPECT_EQ(ok, c.ok) << f.runner.Error();
    if (!c.ok) {
      EXPECT_NE(f.runner.Error().find(c.reason), std::string::npos) << f.runner.Error();
    }
  }
}

TEST(ActionRunner, until_gives_up_after_its_limit_of_game_time) {
  RunnerFixture f;
  double before = f.w->Time();
  EXPECT_FALSE(f.Run("until active Secret 2"));
  // Measures game time, not real time; the tolerance leaves room for the limit falling between two
  // frames.
  EXPECT_NEAR(f.w->Time() - before, 2, 0.05);
}

TEST(ActionRunner, a_failure_names_the_file_the_line_number_and_the_line) {
  RunnerFixture f;
  EXPECT_FALSE(
      f.Run("wait 0.1\n\n# a comment\nexpect active Door  # still fine\nfrobnicate the bowl\nwait 1"));
  EXPECT_EQ(f.runner.Error(), "case:5: frobnicate the bowl: unknown command 'frobnicate'");
  EXPECT_NEAR(f.w->Time(), 0.1, 0.02);  // nothing after the failed line ran
}

TEST(ActionRunner, the_simulated_time_limit_fails_the_run) {
  RunnerFixture f(1);
  EXPECT_FALSE(f.Run("wait 0.5\nwait 2\nwait 5"));
  EXPECT_NE(f.runner.Error().find("case:2:"), std::string::npos) << f.runner.Error();
}

TEST(ActionRunner, numbers_out_of_range_are_refused_and_the_time_limit_ends_a_line) {
  struct Case {
    const char* script;
    bool ok;
    const char* reason;
    // A negative value leaves the time unchecked, as for the monkey line that succeeds and whose
    // duration is not fixed here.
    double seconds;  // game time when the run ended
  };
  // A time of 0 means the line was refused before the game advanced; 5 means it was accepted and
  // then cut off by the fixture's limit. The two seeds lie on either side of the 32-bit maximum:
  // 4294967295 is taken, 4294967296 is not.
  const Case cases[] = {
      {"wait nan", false, "wait needs a number of seconds, not 'nan'", 0},
      {"wait inf", false, "not 'inf'", 0},
      {"wait -1", false, "0 or more", 0},
      {"wait 1e400", false, "not '1e400'", 0},
      {"wait 1e30", false, "time limit", 5},
      {"wait 3000", false, "time limit", 5},
      {"hold Door 3000", false, "time limit", 5},
      {"hold Door nan", false, "not 'nan'", 0},
      {"until active Secret inf", false, "not 'inf'", 0},
      {"until active Secret 1e30", false, "did not become active", 5},
      {"monkey 1e30", false, "whole count", 0},
      {"monkey -1", false, "whole count", 0},
      {"monkey 99999999999", false, "whole count", 0},
      {"monkey 2 4294967296", false, "whole seed", 0},
      {"monkey 2 4294967295", true, "", -1},
      {"drag Spoon by 1e300 0", false, "offsets within", 0},
      {"drag Spoon by 0 nan", false, "not 'nan'", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    RunnerFixture f(5);
    EXPECT_EQ(f.Run(c.script), c.ok) << f.runner.Error();
    if (!c.ok) {
      EXPECT_NE(f.runner.Error().find(c.reason), std::string::npos) << f.runner.Error();
    }
    if (c.seconds >= 0) {
      EXPECT_NEAR(f.w->Time(), c.seconds, 0.1);
    }
    // Matters most for hold, which the time limit interrupts while the finger is down.
    EXPECT_FALSE(f.w->input().Held()) << "no finger is left on the screen";
  }
}

TEST(ActionRunner, path_forms_resolve_to_objects) {
  RunnerFixture f;
  struct Case {
    const char* path;
    const char* expected;  // path of the object, or "" when the path must not resolve
  };
  // RunnerProbe.items has two entries, so index 2 is the first one out of range.
  const Case cases[] = {
      {"Door", "Room/Door"},
      {"Room/Secret", "Room/Secret"},
      {"Secret", "Room/Secret"},  // inactive objects are found by name too
      {"@RunnerProbe", "Room/Door"},
      {"@RunnerProbe.partner", "Room/Secret"},
      {"@RunnerProbe.items[0]", "Room/Door"},
      {"@RunnerProbe.items[1]", "Room/Secret"},
      {"@FollowDrag.zone", "Plate"},
      {"@RunnerProbe.items[2]", ""},
      {"@RunnerProbe.items[x]", ""},
      {"@RunnerProbe.nothing", ""},
      {"@NoSuchScript", ""},
      {"Room/Nothing", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    cp::Obj o = f.runner.Resolve(c.path, error);
    // Tests the first character, which is the terminating zero for "", the mark of a path that
    // must not resolve.
    if (*c.expected) {
      ASSERT_TRUE(o) << error;
      EXPECT_EQ(o->Path(), c.expected);
      // The two outcomes exclude each other: an object comes with an empty error, and no object
      // comes with a message.
      EXPECT_TRUE(error.empty());
    } else {
      EXPECT_FALSE(o);
      EXPECT_FALSE(error.empty());
    }
  }
  // Script lines accept the same path forms as a direct Resolve.
  EXPECT_TRUE(f.Run("show @RunnerProbe.items[1]\nexpect active Room/Secret"));
}

TEST(ActionRunner, drag_to_moves_a_world_object_that_follows_the_pointer) {
  RunnerFixture f;
  ASSERT_TRUE(f.Run("drag Spoon to Plate")) << f.runner.Error();
  // Spoon has no zone and does not snap back, so it ends at Plate's position (4, 2), within a
  // small tolerance for the conversion between screen and world.
  auto spoon = f.w->Find("Spoon")->Position();
  EXPECT_NEAR(spoon.x, 4, 0.01);
  EXPECT_NEAR(spoon.y, 2, 0.01);
}

TEST(ActionRunner, dropping_inside_the_zone_lands_and_dropping_outside_snaps_back) {
  RunnerFixture f;
  // This drag ends short of Plate, so the release puts Cup back at x = -4.
  ASSERT_TRUE(f.Run("drag Cup by 3 0\nexpect noevent landed")) << f.runner.Error();
  EXPECT_NEAR(f.w->Find("Cup")->Position().x, -4, 1e-4);
  ASSERT_TRUE(f.Run("drag Cup to Plate\nexpect event landed 1")) << f.runner.Error();
  auto cup = f.w->Find("Cup");
  // Checks the bounds and not the centre, because Cup stops following as soon as its pivot is
  // inside Plate, before the drag has reached its target.
  EXPECT_TRUE(f.w->Find("Plate")->SpriteBounds().StrictlyContains2D(cup->Position()));
  EXPECT_EQ(cup->Find<cp::TouchArea>(), nullptr);
  // Landed: it can no longer be picked up, so a second drag moves nothing.
  auto at = cup->Position();
  // The count is still 1 although this is a separate Run, so events logged by earlier runs on the
  // same world are counted as well.
  EXPECT_TRUE(f.Run("drag Cup by -3 0\nexpect event landed 1"));
  EXPECT_EQ(cup->Position(), at);
}

TEST(ActionRunner, split_line_honours_quotes_and_comments) {
  // Quotes keep words with spaces together, and an unquoted # ends the line. An empty pair of
  // quotes still counts as a word; dropping it would shift the words after it.
  EXPECT_EQ(cp::SplitActionLine(R"(call "Main Menu" Say "hello there" # greet)"),
            (std::vector<std::string>{"call", "Main Menu", "Say", "hello there"}));
  EXPECT_EQ(cp::SplitActionLine(R"(setting "" 1)"), (std::vector<std::string>{"setting", "", "1"}));
  EXPECT_TRUE(cp::SplitActionLine("   # only a comment").empty());
}

// The commands named in the first column of the README's action-script tables: the first word of
// each code span there, with the kind for `until` and `expect`.
std::set<std::string> DocumentedCommands() {
  std::ifstream in(std::string(CHEFPOP_TEST_DIR) + "/../README.md");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string readme = ss.str();
  auto begin = readme.find("### Action scripts");
  // Stops at the next second-level heading. The space in the pattern keeps it from matching "###",
  // so further subsections would still belong to this section.
  auto end = readme.find("\n## ", begin);
  std::istringstream section(readme.substr(begin, end - begin));
  std::set<std::string> names;
  // The first group is the command and the second an optional lower-case word with its leading
  // space; the rest of the span, up to the closing backquote, is skipped.
  const std::regex span("`([a-z]+)( [a-z]+)?[^`]*`");
  for (std::string line; std::getline(section, line);) {
    // Takes table rows whose first cell opens with a code span, which leaves out prose, header
    // rows and separator rows.
    if (line.rfind("| `", 0) != 0) continue;
    // Cuts out the first cell, so code spans in the description column are not taken for commands.
    // From "| `wait S` | text" it keeps " `wait S`".
    std::string cell = line.substr(1, line.find(" |", 1) - 1);
    for (std::sregex_iterator m(cell.begin(), cell.end(), span), none; m != none; ++m) {
      std::string name = (*m)[1];
      // For these two the kind is part of the name: a span starting "until active" gives "until
      // active", while other commands keep just their first word.
      if (name == "until" || name == "expect") name += (*m)[2];
      names.insert(name);
    }
  }
  return names;
}

TEST(ActionRunner, the_readme_documents_exactly_the_commands_the_runner_accepts) {
  std::set<std::string> documented = DocumentedCommands();
  auto accepted = cp::ActionRunner::CommandNames();
  // Comparing whole sets catches both a command missing from the README and a documented one the
  // runner does not accept.
  EXPECT_EQ(documented, std::set<std::string>(accepted.begin(), accepted.end()));
  // Each of the runner's own commands is one it knows, even given no further words.
  for (const std::string& name : accepted) {
    SCOPED_TRACE(name);
    RunnerFixture f;
    // The result is ignored, because a command without its further words may well fail; what
    // counts is that the error does not call it unknown.
    f.Run(name);
    for (const char* refusal : {"unknown command", "unknown expectation"})
      EXPECT_EQ(f.runner.Error().find(refusal), std::string::npos) << f.runner.Error();
  }
}

}  // namespace
