#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/device/data_folder.h"
#include "support/shell.h"

extern char** environ;

namespace Engine {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

/// The game's programs on the data folder `data`, each run from a shell in the folder around it: `$game`
/// undrawn and without sound, `$drive` the driver.
class DataFolderTest : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string output;
  };

  Outcome Shell(const std::string& commands) const {
    const std::string line = fmt::format(
        // The programs are found on the path, so that `$game` and `$drive` stay single words wherever the
        // build is.
        "cd {} && export PATH={}:\"$PATH\" game='env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none "
        "ferrowin' "
        "drive=ferrowin-drive && printf 'until scene Game\\nbegin\\n' >plays && ({}) >.output 2>&1",
        ShellQuoted(folder.Path()), ShellQuoted(build), commands);
    // They start with the signals as a shell gives them, whatever this process ignores by now.
    const auto earlier = std::signal(SIGPIPE, SIG_DFL);
    const int status = std::system(line.c_str());
    std::signal(SIGPIPE, earlier);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(folder.Path() + "/.output").value()};
  }

  /// The file in the data folder, or "absent".
  std::string Stored(const std::string& name) const {
    return Files::Read(folder.Path() + "/data/" + name).value_or("absent");
  }

  const std::string build = Resources::PathOf("..");
  DataFolder::Temporary folder;
};

/// A start that gets as far as aiming in the first mission.
constexpr const char* kPlays = "$drive --data-dir data plays";

int Lines(const std::string& output) { return int(std::ranges::count(output, '\n')); }

/// What a start killed at a moment left in a data folder that began empty.
std::string Leftovers(const std::string& folder) {
  std::string found;
  for (const char* name : {"preferences.db", "preferences.db.new", "title.db", "title.db.new"}) {
    if (fs::exists(fs::path(folder) / name)) found += std::string(found.empty() ? "" : " ") + name;
  }
  return found.empty() ? "nothing" : found;
}

TEST_F(DataFolderTest, AFirstStartKilledAtAnyMomentLeavesAFolderThatTheNextStartPlaysFrom) {
  constexpr int kKills = 100;
  constexpr std::chrono::microseconds kWindow(150'000);
  const std::string drive = build + "/ferrowin-drive", data = folder.Path() + "/data";
  const std::string script = folder.Path() + "/long";
  ASSERT_TRUE(Files::Replace(script, "wait 6000\n"));
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  std::mt19937 random(28);
  std::map<std::string, int> left;
  int stranded = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    fs::remove_all(data);
    // Spread evenly over the window, each at a random moment of its own share.
    const auto delay = kWindow * (kill + std::uniform_real_distribution<>(0, 1)(random)) / kKills;
    const char* arguments[] = {drive.c_str(), "--data-dir", data.c_str(), script.c_str(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, drive.c_str(), &quiet, nullptr, const_cast<char**>(arguments), environ), 0);
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the start ended by itself within " << delay.count() << " us";
    ++left[Leftovers(data)];
    const Outcome next = Shell(kPlays);
    if (next.status != 0 && ++stranded <= 3)
      ADD_FAILURE() << "after a kill at " << delay.count() << " us: " << next.output;
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::string kinds;
  for (const auto& [what, times] : left) kinds += fmt::format("{}: {}; ", what, times);
  RecordProperty("left", kinds);
  std::cout << "The kills left " << kinds << stranded << " next starts failed\n";
  EXPECT_EQ(stranded, 0);
}

/// A small disk of its own, in namespaces where this user may mount one.
TEST_F(DataFolderTest, AFullDiskAtAFirstStartIsSaidInOneLineAndTheGameStartsOnceThereIsRoom) {
  if (Shell("mkdir data && unshare -rm sh -c 'mount -t tmpfs -o size=8k tmpfs data'").status != 0)
    GTEST_SKIP() << "this kernel lets no user mount a small disk of their own: "
                 << Shell("unshare -rm true").output;
  // From too little for the preferences, through too little for the title, to too little for the account.
  for (const int kilobytes : {4, 8, 12, 20, 32, 48, 64, 80, 96}) {
    // Made afresh, so that nothing of the last size is left on it. What the full start left is then played on
    // a disk with room: a user may not grow the small disk again. The log's lines, which name the calls that
    // failed on the way, are left out. In the namespace the user is root to the graphics driver, whose cache
    // would go to root's home without XDG_CACHE_HOME.
    const Outcome outcome = Shell(fmt::format(
        "rm -rf data && mkdir data && unshare -rm sh -c 'mount -t tmpfs -o size={}k tmpfs data && "
        "XDG_CACHE_HOME=$PWD/cache timeout 60 $game --data-dir data 2>full; echo $? >status; "
        "cp -a data left' && rm -rf data && mv left data && {} >played; echo plays: $? >>played; "
        "grep -v '^[0-9:.]* ' full; echo full: $(cat status); cat played",
        kilobytes, kPlays));
    EXPECT_THAT(outcome.output, HasSubstr("full: 1")) << kilobytes << " kB";
    EXPECT_THAT(outcome.output, HasSubstr("the disk is full")) << kilobytes << " kB";
    EXPECT_THAT(outcome.output, HasSubstr("plays: 0")) << kilobytes << " kB: " << outcome.output;
    EXPECT_EQ(Lines(outcome.output), 3) << kilobytes << " kB: " << outcome.output;
  }
}

/// A start on what the table leaves of a folder in which a mission was won.
TEST_F(DataFolderTest, HalfOfAPlayedFolderGoneIsSaidInOneLineAndChangesNothingButNeitherIsAFirstStart) {
  // Preferences as an earlier build made them, which don't say whether the account was in the title, nor
  // that its save was seen.
  const auto earlier = [this] {
    SQLite::Database(folder.Path() + "/data/preferences.db", SQLite::OPEN_READWRITE)
        .exec("DELETE FROM preference WHERE key = 'accountInTitleDb' OR key LIKE 'savedOn %'");
  };
  struct Case {
    const char* name;
    const char* prepare;
    const char* gone; ///< named in the one line; null when this is a first start, which plays
    bool fromAnEarlierBuild = false;
  };
  const Case cases[] = {
      {"no preferences.db", "rm data/preferences.db", "preferences.db"},
      {"an empty preferences.db", ": >data/preferences.db", "preferences.db"},
      {"no title.db", "rm data/title.db", "title.db"},
      {"an empty title.db", ": >data/title.db", "title.db"},
      {"neither", "rm data/*.db", nullptr},
      {"an empty preferences.db alone, as an earlier first start cut short left it",
       "rm data/*.db && : >data/preferences.db", nullptr},
      {"an empty title.db beside an earlier build's preferences, as its first start cut short left them",
       ": >data/title.db", nullptr, true},
  };
  for (const Case& row : cases) {
    ASSERT_EQ(
        Shell("printf 'until scene Game\\nsolve\\nclaim\\nwait 2\\n' | $drive --data-dir data -").status, 0);
    if (row.fromAnEarlierBuild) earlier();
    ASSERT_EQ(Shell(row.prepare).status, 0) << row.name;
    const std::string title = Stored("title.db"), preferences = Stored("preferences.db");
    if (!row.gone) {
      EXPECT_EQ(Shell(kPlays).status, 0) << row.name;
    } else {
      const Outcome outcome =
          Shell("timeout 60 $game --data-dir data 2>.log; status=$?; grep -v ' info ' .log; exit $status");
      EXPECT_EQ(outcome.status, 1) << row.name;
      EXPECT_THAT(outcome.output, HasSubstr(row.gone)) << row.name;
      EXPECT_EQ(Lines(outcome.output), 1) << row.name << ": " << outcome.output;
      EXPECT_TRUE(Stored("title.db") == title && Stored("preferences.db") == preferences) << row.name;
    }
    Shell("rm -rf data");
  }
}

TEST_F(DataFolderTest, AFileTakenWhileTheGameRunsEndsItAndTheNextStartSaysSo) {
  // The files are taken once the drive shows a scene. What it showed in the row before is removed first,
  // since the drive may empty its file only after the other side of the pipe has looked in it.
  for (const std::string taken : {"preferences.db", "title.db"}) {
    const std::string other = taken == "title.db" ? "preferences.db" : "title.db";
    const Outcome run = Shell(fmt::format(
        "rm -rf data shown; (printf 'until scene Game\\nsolve\\nclaim\\nstate\\n'; "
        "until grep -qs scene shown; do sleep 0.1; done; cp data/{1} kept; rm data/{0}; echo 'wait 1') | "
        "$drive --data-dir data - >shown",
        taken, other));
    EXPECT_EQ(run.status, 1) << taken;
    EXPECT_THAT(run.output, HasSubstr(taken + " was removed")) << run.output;
    EXPECT_EQ(Stored(other), Files::Read(folder.Path() + "/kept").value()) << taken;
    const Outcome next =
        Shell("timeout 60 $game --data-dir data 2>.log; status=$?; grep -v ' info ' .log; exit $status");
    EXPECT_EQ(next.status, 1) << taken;
    EXPECT_THAT(next.output, HasSubstr(taken)) << taken;
    EXPECT_EQ(Lines(next.output), 1) << taken << ": " << next.output;
  }
}

TEST_F(DataFolderTest, ASecondCopyOnTheFolderSaysItIsInUseAndAKilledOneLeavesItFree) {
  // Each first copy holds the folder until it is killed.
  const std::pair<const char*, const char*> firsts[] = {
      {"(printf 'until scene Game\\nstate\\n'; while sleep 0.2; do echo; done) | $drive --data-dir data - "
       ">shown &",
       "until grep -qs scene shown"},
      {"$game --data-dir data &", "until grep -qs 'Fetch inventory' data/log.txt"},
  };
  for (const auto& [first, started] : firsts) {
    for (const char* second :
         {"timeout 60 $game --data-dir data", "echo 'wait 1' | $drive --data-dir data -"}) {
      const Outcome outcome = Shell(fmt::format(
          "rm -rf data shown; {} {}; do sleep 0.1; done; {}; echo second: $?; kill -KILL $!; wait; {}", first,
          started, second, kPlays));
      EXPECT_EQ(outcome.status, 0) << first << " then " << second << ": " << outcome.output;
      EXPECT_THAT(outcome.output, HasSubstr("is in use by another copy")) << first << " then " << second;
      EXPECT_THAT(outcome.output, HasSubstr("second: 1")) << first << " then " << second;
    }
  }
}

} // namespace
} // namespace Engine
