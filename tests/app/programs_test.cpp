/*
 * Starts the built programs through a shell, as a user would, and judges them by exit status,
 * printed text and the files they leave. Every test goes through Run, which prepares the temporary
 * folder, runs one command line there and returns an Outcome. Run empties the folder first unless
 * told otherwise, so a test that builds on earlier files must pass false for fresh. The programs
 * are looked up through the shell variable build, which a command may point at a copy.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/device/data_folder.h"
#include "support/shell.h"

namespace Engine {
namespace {

using testing::HasSubstr;

/// Runs shell commands in an empty folder, with `$build` set.
class Programs : public testing::Test {
 protected:
  // The status is the shell's own exit code, or -1 if the shell itself did not exit normally. The
  // output holds stdout and stderr together, in the order written, less whatever the command
  // redirects elsewhere.
  struct Outcome {
    int status;
    std::string output;
  };

  /// Runs in what the last run left when not `fresh`.
  Outcome Run(const std::string& command, bool fresh = true) const {
    const std::string line = "cd " + ShellQuoted(folder.Path()) + (fresh ? " && rm -rf ./*" : "") +
                             " && build=" + ShellQuoted(Resources::PathOf("..")) +
                             " && export XDG_DATA_HOME=\"$PWD\" && (" + command + ") >.output 2>&1";
    // They start with the signals as a shell gives them, whatever this process ignores by now.
    const auto earlier = std::signal(SIGPIPE, SIG_DFL);
    // Blocks until the shell is done, so a command that might hang needs its own timeout.
    const int status = std::system(line.c_str());
    std::signal(SIGPIPE, earlier);
    // A program killed by a signal normally shows up as 128 plus the signal number, since the
    // shell around it still exits normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(folder.Path() + "/.output").value()};
  }

  DataFolder::Temporary folder;
};

TEST_F(Programs, BadInputGivesOnePlainLineAndAFailingStatus) {
  // Cases that damage content work on a copy beside a copied program, so the build folder stays
  // intact for other tests.
  const std::string copy =
      "cp \"$build\"/ferrowin-drive . && mkdir content && cp \"$build\"/content/*.bundle content && ";
  const std::tuple<std::string, int, std::string> cases[] = {
      {"\"$build\"/ferrowin --colour", 1, "--colour"},
      {"\"$build\"/ferrowin --settings none.json", 1, "none.json can't be read"},
      {"echo '{' >s.json; \"$build\"/ferrowin --settings s.json", 1, "s.json is not a JSON object"},
      {R"(echo '{"mail":{"port":"x"}}' >s.json; "$build"/ferrowin --settings s.json)", 1,
       "mail: port: expected a whole number from 1 to 65535"},
      {"touch file; \"$build\"/ferrowin --data-dir file/data", 1, "file/data can't be written"},
      {R"(echo '{"titleId":""}' >s.json; "$build"/ferrowin --settings s.json)", 1, "titleId"},
      {R"(echo '{"titleId":7}' >s.json; "$build"/ferrowin --settings s.json)", 1, "titleId"},
      {"\"$build\"/ferrowin --settings /dev/zero", 1, "/dev/zero is not a regular file"},
      {"mkfifo pipe; timeout 10 \"$build\"/ferrowin --settings pipe", 1, "pipe is not a regular file"},
      {"head -c 2000000 /dev/zero >big.json; \"$build\"/ferrowin --settings big.json", 1, "larger than 1 MB"},
      {R"(echo '{"backend":{"url":5}}' >s.json; "$build"/ferrowin --settings s.json)", 1, "backend: url"},
      {R"(echo '{"backend":{"url":"file:///etc/passwd"}}' >s.json; "$build"/ferrowin --settings s.json)", 1,
       "backend: url: expected an http or https address"},
      {R"(echo '{"backend":{"url":"http://title.example.com"}}' >s.json; "$build"/ferrowin --settings s.json)",
       1, "backend: url: expected an https address, or http on this machine"},
      {R"(echo '{"backend":{"url":"http://"}}' >s.json; "$build"/ferrowin --settings s.json)", 1,
       "backend: url: expected an address with a host"},
      {R"(echo '{"backend":{"url":"https://:443/x"}}' >s.json; "$build"/ferrowin --settings s.json)", 1,
       "backend: url: expected an address with a host"},
      {R"(printf %s '{"backend":{"url":"https://title.example.com/\r\nX: 1"}}' >s.json; "$build"/ferrowin --settings s.json)",
       1, "backend: url: expected an address without control characters"},
      {R"(echo '{"mail":{"port":25.5}}' >s.json; "$build"/ferrowin --settings s.json)", 1,
       "mail: port: expected a whole number from 1 to 65535"},
      {R"(echo '{"addresses":{"store":"javascript:x"}}' >s.json; "$build"/ferrowin --settings s.json)", 1,
       "addresses: store"},
      {R"(echo '{"addresses":{"privacyPolicy":"file:///"}}' >s.json; "$build"/ferrowin --settings s.json)", 1,
       "addresses: privacyPolicy"},
      {R"(echo '{"addresses":{"termsOfService":12}}' >s.json; "$build"/ferrowin --settings s.json)", 1,
       "addresses: termsOfService"},
      {R"(echo '{"mail":{"port":-1}}' >s.json; "$build"/ferrowin --settings s.json)", 1, "mail: port"},
      {R"(echo '{"mail":{"port":70000}}' >s.json; "$build"/ferrowin --settings s.json)", 1, "mail: port"},
      {R"(echo '{"mail":{"timeoutSeconds":-1}}' >s.json; "$build"/ferrowin --settings s.json)", 1,
       "mail: timeoutSeconds"},
      {"yes | head -999 >preferences.db; \"$build\"/ferrowin --data-dir .", 1,
       "preferences.db can't be used"},
      {"SDL_VIDEODRIVER=dummy \"$build\"/ferrowin", 1, "GL"},
      {copy + "rm content/meadow.bundle && ./ferrowin-drive - </dev/null", 1, "meadow.bundle is missing"},
      {copy + "truncate -s 999 content/resources.bundle && ./ferrowin-drive - </dev/null", 1,
       "resources.bundle is damaged"},
      {"echo 'dance' >s; \"$build\"/ferrowin-drive s", 2, "line 1: dance"},
      {"printf 'wait 1\\nwait soon' >s; \"$build\"/ferrowin-drive s", 2, "line 2: wait soon"},
      {"echo 'expect mood good' >s; \"$build\"/ferrowin-drive s", 2, "line 1"},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after a failure. Each command starts in
  // an emptied folder, so no s.json carries over.
  for (const auto& [command, status, complaint] : cases) {
    const Outcome outcome = Run(command);
    EXPECT_EQ(outcome.status, status) << command;
    EXPECT_THAT(outcome.output, HasSubstr(complaint)) << command;
    // Exactly one newline: a second message fails the case, and so does a line left unended.
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

// One short run makes a healthy pair of databases. Each case then puts a spoilt or mismatched pair
// in place, starts the game and expects a refusal that leaves both files byte for byte as they
// were.
TEST_F(Programs, ADamagedOrMisplacedFileIsNamedAndKeptAndNeverTakenForANewPlayer) {
  // A pipeline's status is that of its last command, here the driver's.
  ASSERT_EQ(Run("echo 'wait 10' | \"$build\"/ferrowin-drive --data-dir . - 2>/dev/null").status, 0);
  const std::string title = folder.Path() + "/title.db", preferences = folder.Path() + "/preferences.db";
  const std::string played[] = {Files::Read(title).value(), Files::Read(preferences).value()};
  ASSERT_FALSE(played[0].empty() || played[1].empty()) << "a first start makes both";
  std::string flipped = played[1];
  // Finds the first run of 32 hexadecimal digits. The pattern serves only for its length, since
  // the predicate ignores the pattern's characters.
  const auto id = std::ranges::search(flipped, std::string(32, '\0'), [](char found, char) {
                    return std::isxdigit(static_cast<unsigned char>(found)) != 0;
                  }).begin();
  ASSERT_NE(id, flipped.end());
  // The sixth digit changes to another valid one, 0 to 1 and anything else to 0, so length and
  // format stay right and only the value is wrong.
  id[5] = id[5] == '0' ? '1' : '0';

  // The game as a nobody, since nothing is write-protected from the superuser. It runs from a copy here,
  // since a nobody may not reach the build folder.
  const std::string nobody =
      "rm -rf game && mkdir game && cp -r \"$build/ferrowin\" \"$build/content\" game && build=$PWD/game && "
      "$(test $(id -u) = 0 && echo setpriv --reuid=65534 --regid=65534 --keep-groups) ";
  // Another device's pair, and a title database that holds nothing, not even its tables.
  ASSERT_EQ(
      Run("mkdir other && cd other && echo 'wait 10' | \"$build\"/ferrowin-drive --data-dir . - 2>/dev/null "
          "&& python3 -c \"import sqlite3; d = sqlite3.connect('../bare.db'); d.execute('CREATE TABLE t "
          "(a)'); "
          "d.execute('DROP TABLE t'); d.commit()\"",
          false)
          .status,
      0);
  const std::string others[] = {Files::Read(folder.Path() + "/other/title.db").value(),
                                Files::Read(folder.Path() + "/other/preferences.db").value()};
  const std::string bare = Files::Read(folder.Path() + "/bare.db").value();
  // Each row holds a name, the bytes of both files, words the complaint must contain, and a shell
  // prefix. The prefixes for write protection end in the launcher built above, so the game's
  // command line becomes its arguments; when not run as root the launcher expands to nothing and
  // the game starts directly.
  const std::tuple<const char*, std::string, std::string, std::string, std::string> cases[] = {
      {"an empty title.db", "", played[1], "title.db", ""},
      {"a title.db that is a database without tables", bare, played[1],
       "title.db holds no title database move it and preferences.db away", ""},
      {"another device's title.db", others[0], played[1], "title.db preferences.db another device", ""},
      {"another device's preferences.db", played[0], others[1], "title.db preferences.db another device", ""},
      {"a write-protected preferences.db", played[0], played[1], "preferences.db read-only",
       "chmod 444 preferences.db && chmod 777 . title.db && " + nobody},
      {"a damaged preferences.db", played[0], "x", "preferences.db move it and title.db away", ""},
      {"a title.db of one byte", "S", played[1], "title.db", ""},
      {"an empty preferences.db", played[0], "", "preferences.db", ""},
      {"a truncated preferences.db", played[0], played[1].substr(0, 4096), "preferences.db", ""},
      {"a flipped byte in the device id", played[0], flipped, "preferences.db", ""},
      {"a title.db for preferences.db", played[0], played[0], "preferences.db", ""},
      {"a preferences.db for title.db", played[1], played[1], "title.db", ""},
      {"a write-protected title.db", played[0], played[1], "title.db read-only",
       "chmod 444 title.db && chmod 777 . preferences.db && " + nobody},
  };
  for (const auto& [name, titleBytes, preferencesBytes, complaint, prepare] : cases) {
    // The pair is written before a run with fresh set to false, as a fresh run would delete it.
    ASSERT_TRUE(Files::Replace(title, titleBytes) && Files::Replace(preferences, preferencesBytes));
    // The log goes to its own file so that info lines can be filtered out before counting. The
    // status is saved first because grep would overwrite it. A game that wrongly accepts the files
    // and keeps running is stopped after 30 seconds with status 124, which fails the case.
    const Outcome outcome =
        Run(prepare +
                "timeout 30 env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none \"$build\"/ferrowin "
                "--data-dir . 2>.log; status=$?; grep -v '^[0-9:.]* info ' .log; exit $status",
            false);
    EXPECT_EQ(outcome.status, 1) << name;
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << name << ": " << outcome.output;
    // The words are looked for one by one, so "title.db read-only" needs both somewhere in the
    // line, in any order.
    std::istringstream words(complaint);
    for (std::string word; words >> word;) EXPECT_THAT(outcome.output, HasSubstr(word)) << name;
    EXPECT_TRUE(Files::Read(title) == titleBytes && Files::Read(preferences) == preferencesBytes) << name;
    // Where a player who started the game from a desktop, with no terminal, finds it as well (a nobody
    // may not write to this log).
    std::string line = outcome.output.substr(outcome.output.find(' ') + 1);
    // What is left, without first word and newline, is looked up in the log. If there were no
    // space, npos + 1 would wrap to 0 and keep the whole line.
    if (line.ends_with('\n')) line.pop_back();
    if (prepare.empty()) {
      EXPECT_THAT(Files::Read(folder.Path() + "/log.txt").value_or(""), HasSubstr(line)) << name;
    }
    // Undoes the chmod of the write-protected cases, so that no case inherits another's file mode.
    std::filesystem::permissions(title, std::filesystem::perms::owner_all);
    std::filesystem::permissions(preferences, std::filesystem::perms::owner_all);
  }
}

// The script parses, so the status is 1 and not 2. Its last line has no newline and must still be
// run. The full ammo of 3 shows that the state after begin is printed.
TEST_F(Programs, AFailedLineIsReportedWithTheState) {
  const Outcome outcome = Run("printf 'begin\\ntap Nothing' | \"$build\"/ferrowin-drive -");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output, testing::AllOf(HasSubstr("line 2: tap Nothing"), HasSubstr(R"("ammo":3)")));
}

TEST_F(Programs, ARunRepeatsExactlyWhetherOrNotItIsDrawn) {
  // Only stdout is compared; log lines on stderr are discarded.
  const auto states = [this](const std::string& options) {
    return Run("printf 'begin\\nshoot 12\\nwait 1\\nstate\\nmonkey 4\\nstate\\nmonkey 4\\nstate' | "
               "\"$build\"/ferrowin-drive " +
               options + " - 2>/dev/null")
        .output;
  };
  const std::string first = states("--seed 7");
  // Guards the comparisons below: two runs that both printed nothing would also be equal.
  EXPECT_THAT(first, HasSubstr("hash"));
  EXPECT_EQ(states("--seed 7 --draw"), first);
  // A different seed has to change the states, or the equality above would prove little.
  EXPECT_NE(states("--seed 8"), first);
}

TEST_F(Programs, ASignalEndsTheGameCleanlyEvenWithoutSound) {
  for (const char* signal : {"INT", "TERM"}) {
    const Outcome outcome =
        Run(std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none \"$build\"/ferrowin & ") +
            "until grep -qs 'Fetch inventory' ferrowin/log.txt || ! kill -0 $!; do sleep 0.1; done; kill -" +
            signal + " $!; wait $!");
    EXPECT_EQ(outcome.status, 0) << signal;
  }
}

TEST_F(Programs, TheTerminalShowsInfoLinesOnlyWhenAskedAndTheLogFileKeepsEveryLinePlain) {
  const std::string drive = "echo 'wait 30' | \"$build\"/ferrowin-drive --data-dir . ";
  const std::string quiet = Run(drive + "-").output;
  const std::string verbose = Run(drive + "--verbose -").output;
  // Drops the terminal output and prints the log file instead, so the text checked here comes from
  // the file alone.
  const std::string file = Run(drive + "- 2>/dev/null && cat log.txt").output;
  EXPECT_THAT(quiet, testing::Not(HasSubstr("LoginResult")));
  for (const std::string& output : {verbose, file}) {
    EXPECT_THAT(output, testing::AllOf(HasSubstr("[BACKEND] LoginResult succeed"),
                                       HasSubstr("[BACKEND] Autosave success: False")));
    // No markup from the messages may reach the terminal or the file.
    EXPECT_EQ(output.find('<'), output.npos) << output;
  }
  // Debug lines are a level below info: the file keeps them, and even --verbose leaves them off
  // the terminal.
  EXPECT_THAT(file, HasSubstr("debug   systemLanguage:"));
  EXPECT_THAT(verbose, testing::Not(HasSubstr("systemLanguage:")));
}

} // namespace
} // namespace Engine
