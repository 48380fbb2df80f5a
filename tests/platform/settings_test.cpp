/*
 * Writes values through a settings store, ends that store by closing it or by killing its process,
 * and checks what another store opened on the same directory reads back. A fixture gives each test
 * its own temporary directory and gathers the store's log lines, so a quiet open can be told from
 * one that reported trouble. Work that must die or change process limits runs in a forked child,
 * which the parent judges from outside by pipe, wait status and what is left on disk. The last
 * test uses a store without a directory.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/test_world.h"

namespace cp {
namespace {

namespace fs = std::filesystem;

// Returns the whole file unchanged. A file that cannot be opened reads as an empty string, so a
// missing file fails a comparison with non-empty bytes.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the content. The temporary stream closes at the end of the statement, so the bytes are
// in the file on return; the parent directory must already exist.
void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs body in a forked child and returns its exit status; the child never returns into the test.
int RunInChild(const std::function<int()>& body) {
  const pid_t pid = fork();
  // _exit skips destructors, exit handlers and the test runner's own shutdown, which belong to the
  // parent. The child works on a copy of memory, so changes to captured variables never reach the
  // parent.
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  // A death by signal becomes 128 plus the signal number, so SIGKILL (9) reads as 137 and cannot
  // be taken for the small codes a body returns.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A child process opens the store, writes, commits, reports back and is then killed with SIGKILL,
// so no destructor or close ever runs.
void WriteThenKill(const fs::path& dir, const std::string& key, int value) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(ready[0]);
    Settings settings(dir);
    settings.SetInt(key, value);
    settings.Commit();
    const char done = 1;
    // The byte goes out only after Commit has returned, so the parent cannot kill the child before
    // the write is committed.
    if (write(ready[1], &done, 1) != 1) _exit(2);
    // Staying in this loop keeps the store alive and open until the kill.
    for (;;) pause();
  }
  // The parent must drop its copy of the write end, or the read below would block forever if the
  // child died without writing.
  close(ready[1]);
  char got = 0;
  const bool wrote = read(ready[0], &got, 1) == 1;
  close(ready[0]);
  kill(pid, SIGKILL);
  int status = 0;
  // Waiting also makes sure the child is gone, with its file locks, before the caller touches the
  // files.
  waitpid(pid, &status, 0);
  ASSERT_TRUE(wrote) << "child did not finish its write";
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

class SettingsTest : public ::testing::Test {
 public:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "chefpop-settings-XXXXXX").string();
    // mkdtemp replaces the X characters in place, which is why it gets a mutable buffer and why
    // tmpl holds the real path afterwards.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    // This subdirectory is left uncreated on purpose: the store has to make it when it opens.
    dir_ = root_ / "data";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // The log callback holds a pointer to the fixture. Lines from successive stores pile up in log_
  // until a test clears it.
  Settings Open() {
    return Settings(dir_, [this](const std::string& line) { log_.push_back(line); });
  }
  fs::path Db() const { return dir_ / "settings.db"; }

  fs::path root_;
  fs::path dir_;
  std::vector<std::string> log_;
};

TEST_F(SettingsTest, FreshDirectoryReadsFallbacks) {
  Settings settings = Open();
  EXPECT_TRUE(fs::exists(Db()));
  EXPECT_EQ(settings.Path(), Db());
  EXPECT_TRUE(settings.IsPersistent());
  EXPECT_EQ(settings.GetInt("volume"), 0);
  EXPECT_EQ(settings.GetInt("volume", 7), 7);
  EXPECT_FALSE(settings.HasKey("volume"));
  EXPECT_TRUE(log_.empty());
}

TEST_F(SettingsTest, ValuesSurviveReopen) {
  {
    // The enclosing block ends this store before the next one opens, so the values below can only
    // come from the file.
    Settings settings = Open();
    settings.SetInt("volume", 3);
    settings.SetInt("volume", 8);  // the last write wins
    settings.SetInt("min", INT_MIN);
    settings.SetInt("max", INT_MAX);
    settings.SetInt("zero", 0);
    EXPECT_EQ(settings.GetInt("volume"), 8);  // readable at once
    // A moved store keeps writing to the same file.
    Settings moved = std::move(settings);
    moved.SetInt("after.move", 5);
  }
  // The second round follows an open and close without any write, showing that reading alone
  // leaves the values intact.
  for (int round = 0; round < 2; ++round) {
    Settings settings = Open();
    EXPECT_EQ(settings.GetInt("volume"), 8);
    EXPECT_EQ(settings.GetInt("min"), INT_MIN);
    EXPECT_EQ(settings.GetInt("max"), INT_MAX);
    // The fallback differs from the stored value, so a stored zero cannot be mistaken for a
    // missing key.
    EXPECT_EQ(settings.GetInt("zero", 99), 0);
    EXPECT_TRUE(settings.HasKey("zero"));
    EXPECT_EQ(settings.GetInt("after.move"), 5);
  }
  EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(SettingsTest, KeysWithQuotesAndSqlRoundTrip) {
  const std::vector<std::string> keys = {
      "it's",
      "say \"hi\"",
      "x'); DROP TABLE settings; --",
      "\" OR 1=1 --",
      "%_*?[]\\",
      "",
      "cr\xC3\xA8"
      "me br\xC3\xBB"
      "l\xC3\xA9"
      "e",
      std::string("nul\0inside", 10),
      std::string(2000, 'k'),
  };
  {
    Settings settings = Open();
    // Each key gets its own value, from 100 up. Two keys that ended up as one would show a wrong
    // number, and the fallback of -1 matches none of them.
    for (std::size_t i = 0; i < keys.size(); ++i) settings.SetInt(keys[i], static_cast<int>(i) + 100);
  }
  Settings settings = Open();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(settings.GetInt(keys[i], -1), static_cast<int>(i) + 100) << "key #" << i;
  }
  // The key with an embedded NUL was built with an explicit length of 10. If it were cut at the
  // NUL, it would be found under this shorter name.
  EXPECT_FALSE(settings.HasKey("nul"));
  EXPECT_TRUE(log_.empty());
}

TEST_F(SettingsTest, WriteSurvivesKillRightAfterSetInt) {
  WriteThenKill(dir_, "stars", 42);
  // The write is only in the log file: the killed process never checkpointed or closed.
  ASSERT_TRUE(fs::exists(fs::path(Db()) += "-wal"));
  Settings settings = Open();
  EXPECT_EQ(settings.GetInt("stars"), 42);
}

// Each case leaves a different kind of unusable settings.db. The loop then expects the same
// outcome: the file moved aside unchanged, an empty working store in its place and a log line
// naming both paths.
TEST_F(SettingsTest, DamagedFileIsSetAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    std::function<void(SettingsTest&)> damage;
  };
  const Case cases[] = {
      {"random bytes",
       [](SettingsTest& t) {
         std::mt19937 rng(1234);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(rng());
         // The loop has just removed the directory, and writing a file does not create it.
         fs::create_directories(t.dir_);
         WriteFile(t.Db(), bytes);
       }},
      {"truncated store",
       [](SettingsTest& t) {
         {
           Settings settings = t.Open();
           for (int i = 0; i < 2000; ++i) settings.SetInt("key." + std::to_string(i), i + 1);
         }
         fs::resize_file(t.Db(), fs::file_size(t.Db()) / 2);
       }},
      {"truncated inside the header",
       [](SettingsTest& t) {
         { Settings settings = t.Open(); }
         // The SQLite header is 100 bytes long, so 60 bytes end inside it.
         fs::resize_file(t.Db(), 60);
       }},
      {"another program's database",
       [](SettingsTest& t) {
         // A real SQLite file, made by a store and then relabelled so it no longer carries our stamp.
         {
           Settings settings = t.Open();
           settings.SetInt("key.1", 2);
         }
         std::string bytes = ReadFile(t.Db());
         ASSERT_GT(bytes.size(), 72u);
         // Only one byte of the id changes and the rest stays a well-formed database, so the id
         // alone can give it away.
         bytes[68] = 'X';  // application id, big-endian at offset 68
         WriteFile(t.Db(), bytes);
       }},
      {"truncated store with a leftover log file",
       [](SettingsTest& t) {
         {
           Settings settings = t.Open();
           for (int i = 0; i < 2000; ++i) settings.SetInt("key." + std::to_string(i), i + 1);
         }
         // The killed writer leaves pages in the log file; replaying them into the fresh store would
         // graft old pages onto it.
         WriteThenKill(t.dir_, "key.1", 2);
         // Only the main file is cut; the log file beside it keeps its pages.
         fs::resize_file(t.Db(), fs::file_size(t.Db()) / 2);
       }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    log_.clear();
    c.damage(*this);
    // The bytes and the log file's state must be taken before Open, which moves both away.
    const std::string damaged_bytes = ReadFile(Db());
    const fs::path wal = fs::path(Db()) += "-wal";
    const bool had_log_file = fs::exists(wal) && fs::file_size(wal) > 0;
    {
      Settings settings = Open();
      EXPECT_TRUE(settings.IsPersistent());
      // The cases that wrote key.1 gave it the value 2, so any old data carried into the fresh
      // store would show here.
      EXPECT_FALSE(settings.HasKey("key.1"));
      EXPECT_EQ(settings.GetInt("key.1", -5), -5);
      settings.SetInt("new", 11);
    }
    // The directory was emptied at the start of the case, so the first free number is 1.
    const fs::path aside = dir_ / "settings.db.damaged-1";
    EXPECT_TRUE(ReadFile(aside) == damaged_bytes) << "the damaged file must be kept as it was";
    // The log file has to follow its database under the matching name, where it can no longer be
    // applied to the fresh store.
    EXPECT_EQ(fs::exists(fs::path(aside) += "-wal"), had_log_file);
    ASSERT_FALSE(log_.empty());
    const std::string& line = log_.back();
    EXPECT_NE(line.find(Db().string()), std::string::npos) << line;
    EXPECT_NE(line.find(aside.string()), std::string::npos) << line;

    // With the log cleared, the second open must be silent: the replacement is a valid file and
    // the damage is reported once.
    log_.clear();
    Settings reopened = Open();
    EXPECT_EQ(reopened.GetInt("new"), 11);
    EXPECT_TRUE(log_.empty()) << log_.front();
  }
}

TEST_F(SettingsTest, RepeatedDamageUsesTheFirstFreeName) {
  fs::create_directories(dir_);
  WriteFile(dir_ / "settings.db.damaged-1", "older");
  WriteFile(Db(), "not a database at all, just some text that is long enough to be read");
  { Settings settings = Open(); }
  // The earlier damaged copy must not be overwritten, so the new one takes number 2.
  EXPECT_EQ(ReadFile(dir_ / "settings.db.damaged-1"), "older");
  EXPECT_TRUE(fs::exists(dir_ / "settings.db.damaged-2"));
}

TEST_F(SettingsTest, UnusableDirectoryFallsBackToMemory) {
  fs::create_directories(root_);
  WriteFile(root_ / "blocker", "a file where the directory should be");
  // A directory cannot be created below a regular file, so opening on disk must fail whatever the
  // user's permissions.
  dir_ = root_ / "blocker" / "data";
  Settings settings = Open();
  EXPECT_FALSE(settings.IsPersistent());
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("memory"), std::string::npos) << log_[0];
  settings.SetInt("volume", 4);
  EXPECT_EQ(settings.GetInt("volume"), 4);
}

TEST_F(SettingsTest, FailedWriteIsLoggedAndKeptInMemory) {
  // In a child process, cap the file size so the next commit cannot be appended to the log file.
  const int status = RunInChild([this] {
    // The default action of SIGXFSZ ends the process. Ignored, the oversized write fails with an
    // error the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    // The store opens before the cap is set, so its files can still be created.
    Settings settings = Open();
    int notified = 0;
    settings.OnChange([&](const std::string&, int) { ++notified; });
    // One byte as the soft limit. It applies to this child alone, so the parent can write normally
    // afterwards.
    const rlimit cap{1, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &cap) != 0) return 10;
    settings.SetInt("volume", 6);
    settings.Commit();
    if (settings.GetInt("volume") != 6) return 11;
    if (notified != 1) return 12;
    if (log_.size() != 1 || log_[0].find("could not save") == std::string::npos) return 13;
    return 0;
  });
  ASSERT_EQ(status, 0);
  Settings settings = Open();
  EXPECT_FALSE(settings.HasKey("volume"));  // it never reached the disk...
  settings.SetInt("volume", 6);             // ...and the store still works afterwards
  settings.Commit();
  EXPECT_EQ(Open().GetInt("volume"), 6);
}

// A write is committed off the caller's thread soon after SetInt, and at once when the world changes
// scene or the app is paused: a game killed right after either moment has it on disk.
TEST_F(SettingsTest, WritesReachTheFileSoonAndAtOnceOnASceneChangeOrPause) {
  {
    Settings settings = Open();
    settings.SetInt("soon", 1);
    bool seen = false;
    // Each poll opens a new store, so it sees the file and not the first store's memory. The ten
    // seconds only bound a failing run.
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !seen && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(std::chrono::milliseconds(2)))
      seen = Open().GetInt("soon") == 1;
    EXPECT_TRUE(seen) << "the writer thread never committed the write";
  }
  const std::pair<const char*, std::function<void(World&)>> moments[] = {
      {"scene change", [](World& w) { ASSERT_TRUE(w.LoadSceneText(R"({"objects": []})", "next")); }},
      {"app paused", [](World& w) { w.SetAppPaused(true); }},
  };
  int value = 10;
  for (const auto& [what, moment] : moments) {
    SCOPED_TRACE(what);
    ++value;
    // The explicit capture is needed because a structured binding cannot portably be captured by a
    // lambda's default capture.
    const int status = RunInChild([&, &moment = moment] {
      test::TestWorld w(dir_);
      w->settings().SetInt("at.once", value);
      w->LogEvent("Moment");
      moment(*w);
      raise(SIGKILL);  // before the writer threads would have had their turn
      return 0;
    });
    EXPECT_EQ(status, 128 + SIGKILL);
    // The value is 11 in the first case and 12 in the second, so what the first child left cannot
    // satisfy the second.
    EXPECT_EQ(Open().GetInt("at.once"), value);
    // Both children log one event into the same directory, so 1 is pending after the first case
    // and 2 after the second.
    EXPECT_EQ(Analytics(dir_, {}).Pending(), static_cast<size_t>(value - 10));
  }
}

TEST_F(SettingsTest, ChangeListenerSeesEveryWrite) {
  Settings settings;  // memory only
  EXPECT_TRUE(settings.Path().empty());
  EXPECT_FALSE(settings.IsPersistent());
  std::vector<std::pair<std::string, int>> seen;
  settings.OnChange([&](const std::string& key, int value) { seen.emplace_back(key, value); });
  settings.SetInt("a", 1);
  settings.SetInt("a", 1);  // unchanged values are still reported
  settings.SetInt("b", -2);
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"a", 1}, {"b", -2}}));
  EXPECT_EQ(settings.GetInt("b"), -2);

  // An empty function removes the listener, so the count stays at three after another write.
  settings.OnChange({});
  settings.SetInt("c", 3);
  EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace cp
