// The chefpop executable run headless with an action script: its exit status, the failed line on
// standard error, stored settings carried from one run to the next through --data-dir, and bad
// command lines.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The result of one launch: the exit status and what was written to standard error. Status stays
// -1 unless the process exits by itself, so a launch that ends on a signal cannot match the 0, 1
// or 2 the tests expect.
struct Outcome {
  int status = -1;
  std::string err;
};

// A test gets a fresh temporary directory for its scripts, settings and content, so stored
// settings pass between the runs inside a test but not from one test to another.
class ChefpopBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "chefpop-binary-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer;
    // afterwards pattern holds the name of the created directory.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // With an error_code, a failed removal is ignored instead of throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Runs the game headless on the engine check scene with `script`, storing settings in `data`.
  Outcome Run(const std::string& script, const std::string& data = "data") {
    // The counter gives each run in a test its own script file: script1.txt, script2.txt and so
    // on.
    fs::path file = dir_ / ("script" + std::to_string(++runs_) + ".txt");
    // The unnamed stream closes at the end of this statement, so the script is on disk before the
    // game starts.
    std::ofstream(file) << script;
    return Raw("--scene EngineCheck --script '" + file.string() + "' --data-dir '" + (dir_ / data).string() +
               "' --max-seconds 30");
  }

  // Runs the game headless on the test content with further command-line words `args`.
  Outcome Raw(const std::string& args) {
    fs::path err = dir_ / "stderr.txt";
    // The paths are single-quoted for the shell, while args goes in as it is so that it can hold
    // several words. A later --content in args follows this one; the broken-scene test relies on
    // that to load its own directory.
    std::string cmd = std::string("'") + CHEFPOP_BIN_DIR + "/chefpop' --headless --content '" +
                      CHEFPOP_TEST_DIR + "/data/content' " + args + " >/dev/null 2>'" + err.string() + "'";
    int rc = std::system(cmd.c_str());
    Outcome o;
    // std::system returns a wait status, not the exit code, so it has to be unpacked first.
    o.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::ifstream in(err);
    std::stringstream ss;
    ss << in.rdbuf();
    o.err = ss.str();
    return o;
  }

  fs::path dir_;
  int runs_ = 0;
};

TEST_F(ChefpopBinary, exits_0_when_every_line_holds_and_1_with_the_failed_line_on_stderr) {
  Outcome pass = Run("expect scene EngineCheck\nwait 1\nexpect active Lamp\nexpect inactive Switch\n");
  EXPECT_EQ(pass.status, 0) << pass.err;
  EXPECT_EQ(pass.err, "");

  // The first expectation holds, show then activates Switch, and so the third line fails; the
  // error must carry that line's number, 3.
  Outcome fail = Run("expect active Lamp\nshow Switch\nexpect inactive Switch\nwait 1\n");
  EXPECT_EQ(fail.status, 1);
  EXPECT_NE(fail.err.find(":3: expect inactive Switch"), std::string::npos) << fail.err;
}

TEST_F(ChefpopBinary, settings_written_by_one_run_are_read_by_the_next_with_the_same_data_dir) {
  // The value goes 3, then 4 across the runs. The second run reads 3 before it writes 4, the third
  // finds the 4, and the last one, with a different data directory, still sees the default 0.
  EXPECT_EQ(Run("setting Stars 3\nexpect setting Stars 3\n").status, 0);
  Outcome again = Run("expect setting Stars 3\nsetting Stars 4\n");
  EXPECT_EQ(again.status, 0) << again.err;
  Outcome wrong = Run("expect setting Stars 3\n");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.err.find("Stars is 4"), std::string::npos) << wrong.err;
  EXPECT_EQ(Run("expect setting Stars 0\n", "other-data").status, 0);
}

TEST_F(ChefpopBinary, a_bad_command_line_exits_2_and_says_what_is_wrong) {
  struct Case {
    const char* args;
    const char* says;
  };
  // The number cases cover text with a valid start (7x) and words that C++ number parsing can
  // accept (inf, nan). NoSuchScene is listed twice to look for two parts of the same message.
  const Case cases[] = {
      {"--seed abc --scene EngineCheck", "--seed needs a whole number, not 'abc'"},
      {"--seed 7x --scene EngineCheck", "--seed needs a whole number, not '7x'"},
      {"--max-seconds -1 --scene EngineCheck", "--max-seconds needs a number of seconds above 0"},
      {"--max-seconds soon --scene EngineCheck", "--max-seconds needs a number of seconds above 0"},
      {"--max-seconds inf --scene EngineCheck", "--max-seconds needs a number of seconds above 0"},
      {"--max-seconds nan --scene EngineCheck", "--max-seconds needs a number of seconds above 0"},
      {"--frobnicate", "unknown option --frobnicate"},
      {"--scene", "usage:"},
      {"--scene NoSuchScene", "the scene 'NoSuchScene' could not be loaded"},
      {"--scene NoSuchScene", "NoSuchScene.json"},
  };
  for (const Case& c : cases) {
    Outcome o = Raw(std::string(c.args) + " --data-dir '" + (dir_ / "data").string() + "'");
    EXPECT_EQ(o.status, 2) << c.args << ": " << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << c.args << ": " << o.err;
  }
}

TEST_F(ChefpopBinary, a_broken_scene_file_exits_2_naming_file_object_and_field) {
  std::string deep;
  // Builds 20000 lamps nested in one another, with matching closings, so the text is well-formed
  // JSON and its depth is what the loader has to refuse with exit status 2.
  for (int i = 0; i < 20000; ++i) deep += R"({"name":"Lamp","children":[)";
  for (int i = 0; i < 20000; ++i) deep += "]}";
  const struct {
    std::string lamp;  // the lamp object under Room
    // Parts that must each appear in the error. The deep case leaves the quote after
    // Room/Lamp/Lamp open because the reported path may go on.
    std::vector<std::string> says;
  } cases[] = {
      {R"({"name":"Lamp","sprite":{"idd":"x"}})",
       {"object 'Room/Lamp'", "field 'sprite'", "unknown key 'idd'"}},
      {R"({"name":"Lamp","pos":[1e400,0]})", {"object 'Room/Lamp'", "field 'pos'", "1e400"}},
      {R"({"name":"Lamp","ui":"yes"})", {"object 'Room/Lamp'", "field 'ui'"}},
      {R"({"name":"Lamp","keep":1})", {"object 'Room/Lamp'", "field 'keep'"}},
      {R"({"name":"Lamp","ui":true,"button":{"interactable":"no"}})",
       {"object 'Room/Lamp'", "field 'button'"}},
      {deep, {"object 'Room/Lamp/Lamp", "field 'children'", "nested deeper"}},
  };
  fs::create_directories(dir_ / "content" / "scenes");
  for (const auto& c : cases) {
    // Overwrites the same scene file for each case, closing it before the game reads it.
    std::ofstream(dir_ / "content" / "scenes" / "Broken.json")
        << R"({"scene":"Broken","objects":[{"name":"Room","children":[)" + c.lamp + "]}]}";
    Outcome o = Raw("--content '" + (dir_ / "content").string() + "' --scene Broken --data-dir '" +
                    (dir_ / "data").string() + "'");
    // Cuts the output short, since the nested case alone is over half a million characters.
    EXPECT_EQ(o.status, 2) << c.lamp.substr(0, 80) << ": " << o.err;
    EXPECT_NE(o.err.find("Broken.json"), std::string::npos) << o.err.substr(0, 400);
    for (const std::string& part : c.says)
      EXPECT_NE(o.err.find(part), std::string::npos) << part << " in: " << o.err.substr(0, 400);
  }
}

TEST_F(ChefpopBinary, a_damaged_settings_file_is_set_aside_and_the_game_runs_from_defaults) {
  // The directory must exist first, because an ofstream does not create missing directories.
  fs::create_directories(dir_ / "data");
  std::ofstream(dir_ / "data" / "settings.db") << std::string(4096, 'x');
  // This run needs --trace, which Run does not pass, so it writes its own script and calls Raw.
  fs::path script = dir_ / "damaged.txt", trace = dir_ / "trace.jsonl";
  std::ofstream(script) << "expect setting Stars 0\nsetting Stars 2\nwait 1\n";
  Outcome o = Raw("--scene EngineCheck --script '" + script.string() + "' --data-dir '" +
                  (dir_ / "data").string() + "' --trace '" + trace.string() + "'");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_TRUE(fs::exists(dir_ / "data" / "settings.db.damaged-1"));
  std::ifstream in(trace);
  std::stringstream lines;
  lines << in.rdbuf();
  EXPECT_NE(lines.str().find("renamed it to"), std::string::npos) << "the notice reaches the trace";
  // Run uses the same data directory by default, so finding 2 shows that the settings stored after
  // the damaged file was moved aside can be read back.
  EXPECT_EQ(Run("expect setting Stars 2\n").status, 0);
}

}  // namespace
