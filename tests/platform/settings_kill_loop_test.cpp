// Stored settings killed mid-write, again and again: a child process writes settings as fast as it
// can and reports each write once it is committed (SetInt, then Commit); it is killed with SIGKILL at a
// random moment and the store is reopened. Every reported write must be there and the file must always open.
// CHEFPOP_KILL_ROUNDS sets the number of rounds (scripts/soak runs many); the figures are printed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/settings.h"

namespace {

namespace fs = std::filesystem;

int Rounds() {
  const char* env = std::getenv("CHEFPOP_KILL_ROUNDS");
  int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 8;
}

// Runs a writer until it is killed after `killAfter`; returns the count of acknowledged writes,
// which were keys PREFIX0..PREFIX(n-1) with values 0..n-1.
int WriteUntilKilled(const fs::path& dir, const std::string& prefix, std::chrono::microseconds killAfter) {
  int acks[2];
  if (pipe(acks) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(acks[0]);
    cp::Settings settings(dir, [](const std::string&) {});
    for (int i = 0;; ++i) {
      settings.SetInt(prefix + std::to_string(i), i);
      settings.Commit();
      if (write(acks[1], &i, sizeof i) != sizeof i) _exit(2);
    }
  }
  close(acks[1]);
  std::this_thread::sleep_for(killAfter);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  int count = 0, got = 0;
  while (read(acks[0], &got, sizeof got) == sizeof got) count = got + 1;
  close(acks[0]);
  return count;
}

TEST(SettingsKillLoop, every_acknowledged_write_survives_kill_9_and_the_file_always_opens) {
  std::string tmpl = (fs::temp_directory_path() / "chefpop-kill-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  const fs::path dir = tmpl;
  std::mt19937 rng(20270101);
  const int rounds = Rounds();
  long checked = 0, lost = 0, unopened = 0;
  for (int r = 0; r < rounds; ++r) {
    std::string prefix = "r" + std::to_string(r) + "_";
    int acknowledged = WriteUntilKilled(
        dir, prefix, std::chrono::microseconds(std::uniform_int_distribution<int>(500, 30000)(rng)));
    ASSERT_GE(acknowledged, 0);
    std::vector<std::string> log;
    cp::Settings settings(dir, [&](const std::string& line) { log.push_back(line); });
    if (!settings.IsPersistent() || !log.empty()) ++unopened;
    for (int i = 0; i < acknowledged; ++i, ++checked)
      if (settings.GetInt(prefix + std::to_string(i), -1) != i) ++lost;
  }
  std::printf(
      "kill -9 loop: %d kills, %ld acknowledged writes checked, %ld lost, %ld times the file did not open\n",
      rounds, checked, lost, unopened);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(unopened, 0);
  EXPECT_GT(checked, 0);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
