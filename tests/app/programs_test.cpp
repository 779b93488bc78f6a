#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/device/data_folder.h"

namespace Engine {
namespace {

using testing::HasSubstr;

/// Runs shell commands in an empty folder, with `$build` set.
class Programs : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string output;
  };

  Outcome Run(const std::string& command) const {
    const std::string line = "cd " + folder.Path() + " && rm -rf ./* && build=" + Resources::PathOf("..") +
                             " && export XDG_DATA_HOME=$PWD && (" + command + ") >.output 2>&1";
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(folder.Path() + "/.output").value()};
  }

  DataFolder::Temporary folder;
};

TEST_F(Programs, BadInputGivesOnePlainLineAndAFailingStatus) {
  const std::string copy =
      "cp $build/ferrowin-drive . && mkdir content && cp $build/content/*.bundle content && ";
  const std::tuple<std::string, int, std::string> cases[] = {
      {"$build/ferrowin --colour", 1, "--colour"},
      {"$build/ferrowin --settings none.json", 1, "none.json can't be read"},
      {"echo '{' >s.json; $build/ferrowin --settings s.json", 1, "s.json is not a JSON object"},
      {R"(echo '{"mail":{"port":"x"}}' >s.json; $build/ferrowin --settings s.json)", 1,
       "mail: port: expected a whole number"},
      {"touch file; $build/ferrowin --data-dir file/data", 1, "file/data can't be written"},
      {"yes | head -999 >preferences.db; $build/ferrowin --data-dir .", 1, "preferences.db can't be used"},
      {"SDL_VIDEODRIVER=dummy $build/ferrowin", 1, "GL"},
      {copy + "rm content/meadow.bundle && ./ferrowin-drive - </dev/null", 1, "meadow.bundle is missing"},
      {copy + "truncate -s 999 content/resources.bundle && ./ferrowin-drive - </dev/null", 1,
       "resources.bundle is damaged"},
      {"echo 'dance' >s; $build/ferrowin-drive s", 2, "line 1: dance"},
      {"printf 'wait 1\\nwait soon' >s; $build/ferrowin-drive s", 2, "line 2: wait soon"},
      {"echo 'expect mood good' >s; $build/ferrowin-drive s", 2, "line 1"},
  };
  for (const auto& [command, status, complaint] : cases) {
    const Outcome outcome = Run(command);
    EXPECT_EQ(outcome.status, status) << command;
    EXPECT_THAT(outcome.output, HasSubstr(complaint)) << command;
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

TEST_F(Programs, AFailedLineIsReportedWithTheState) {
  const Outcome outcome = Run("printf 'begin\\ntap Nothing' | $build/ferrowin-drive -");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output, testing::AllOf(HasSubstr("line 2: tap Nothing"), HasSubstr(R"("ammo":3)")));
}

TEST_F(Programs, ARunRepeatsExactlyWhetherOrNotItIsDrawn) {
  const auto states = [this](const std::string& options) {
    return Run("printf 'begin\\nshoot 12\\nwait 1\\nstate\\nmonkey 4\\nstate\\nmonkey 4\\nstate' | "
               "$build/ferrowin-drive " +
               options + " - 2>/dev/null")
        .output;
  };
  const std::string first = states("--seed 7");
  EXPECT_THAT(first, HasSubstr("hash"));
  EXPECT_EQ(states("--seed 7 --draw"), first);
  EXPECT_NE(states("--seed 8"), first);
}

TEST_F(Programs, ASignalEndsTheGameCleanlyEvenWithoutSound) {
  for (const char* signal : {"INT", "TERM"}) {
    const Outcome outcome =
        Run(std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none $build/ferrowin 2>log & ") +
            "until grep -qs 'Fetch inventory' log || ! kill -0 $!; do sleep 0.1; done; kill -" + signal +
            " $!; wait $!");
    EXPECT_EQ(outcome.status, 0) << signal;
  }
}

} // namespace
} // namespace Engine
