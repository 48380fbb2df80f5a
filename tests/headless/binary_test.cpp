// The chefpop executable run headless with an action script: its exit status, the failed line on
// standard error, and stored settings carried from one run to the next through --data-dir.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string err;
};

class ChefpopBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "chefpop-binary-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Runs the game headless on the engine check scene with `script`, storing settings in `data`.
  Outcome Run(const std::string& script, const std::string& data = "data") {
    fs::path file = dir_ / ("script" + std::to_string(++runs_) + ".txt");
    std::ofstream(file) << script;
    fs::path err = dir_ / "stderr.txt";
    std::string cmd = std::string("'") + CHEFPOP_BIN_DIR + "/chefpop' --headless --content '" +
                      CHEFPOP_TEST_DIR + "/data/content' --scene EngineCheck --script '" + file.string() +
                      "' --data-dir '" + (dir_ / data).string() + "' --max-seconds 30 >/dev/null 2>'" +
                      err.string() + "'";
    int rc = std::system(cmd.c_str());
    Outcome o;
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

  Outcome fail = Run("expect active Lamp\nshow Switch\nexpect inactive Switch\nwait 1\n");
  EXPECT_EQ(fail.status, 1);
  EXPECT_NE(fail.err.find(":3: expect inactive Switch"), std::string::npos) << fail.err;
}

TEST_F(ChefpopBinary, settings_written_by_one_run_are_read_by_the_next_with_the_same_data_dir) {
  EXPECT_EQ(Run("setting Stars 3\nexpect setting Stars 3\n").status, 0);
  Outcome again = Run("expect setting Stars 3\nsetting Stars 4\n");
  EXPECT_EQ(again.status, 0) << again.err;
  Outcome wrong = Run("expect setting Stars 3\n");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.err.find("Stars is 4"), std::string::npos) << wrong.err;
  EXPECT_EQ(Run("expect setting Stars 0\n", "other-data").status, 0);
}

}  // namespace
