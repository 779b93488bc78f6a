#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/base/files.h"
#include "engine/device/data_folder.h"
#include "support/shell.h"

namespace Engine {
namespace {

/// Runs install_missing_packages with `arguments` as a user who is not root, before a stand-in for sudo that
/// lets the user in without a password (`sudo` = "free"), asks for one and is obeyed ("asks") or refused
/// ("refuses"). It only says what it would run.
std::string Install(const std::string& sudo, const std::string& arguments) {
  const std::string script =
      "source " + ShellQuoted(SOURCE_FOLDER "/tools/prepare.sh") +
      "\n"
      "id() { echo 1000; }\n"
      "sudo() {\n"
      "  if [ \"$1\" = -n ]; then [ $sudo = free ]; return; fi\n"
      "  if [ \"$1\" = -v ]; then echo '[sudo] password:'; [ $sudo = asks ]; return; fi\n"
      "  echo \"sudo $*\"\n"
      "}\n"
      "install_missing_packages " +
      arguments + "\necho \"status $?\"\n";
  const DataFolder::Temporary folder;
  const bool written = Files::Replace(folder.Path() + "/packages.txt",
                                      "# Tools\nferrowin-absent-a\nferrowin-absent-b # one of them\n"
                                      "# For ./check alone: the tests\nferrowin-absent-c\n") &&
                       Files::Replace(folder.Path() + "/run.sh", script);
  if (!written) return "not written";
  const std::string line =
      "cd " + ShellQuoted(folder.Path()) + " && sudo=" + sudo + " bash run.sh >output 2>&1";
  const int result = std::system(line.c_str());
  return Files::Read(folder.Path() + "/output").value_or("") + "exit " +
         std::to_string(WIFEXITED(result) ? WEXITSTATUS(result) : -1) + "\n";
}

// The packages are named before sudo may ask for the password, so that the user knows what it is for.
TEST(Prepare, TheMissingPackagesAreNamedAndInstalledThroughSudoOnlyAsAsked) {
  const std::string named = "Missing packages, to be installed: ferrowin-absent-a ferrowin-absent-b\n";
  const std::string installed =
      "sudo apt-get update\n"
      "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "
      "ferrowin-absent-a ferrowin-absent-b\n"
      "status 0\nexit 0\n";
  const std::tuple<std::string, std::string> cases[] = {
      {"free", named + installed},
      {"asks", named + "[sudo] password:\n" + installed},
      {"refuses", named + "[sudo] password:\n"
                          "Installing them needs root; as root, run: apt-get update && apt-get install "
                          "--no-install-recommends ferrowin-absent-a ferrowin-absent-b\n"
                          "exit 1\n"},
  };
  for (const auto& [sudo, output] : cases) EXPECT_EQ(Install(sudo, ""), output) << sudo;
}

TEST(Prepare, OnlyTheChecksInstallWhatTheChecksAloneNeed) {
  EXPECT_THAT(Install("free", ""), testing::Not(testing::HasSubstr("ferrowin-absent-c")));
  EXPECT_THAT(Install("free", "all"),
              testing::HasSubstr("install -y --no-install-recommends ferrowin-absent-a ferrowin-absent-b "
                                 "ferrowin-absent-c\n"));
}

} // namespace
} // namespace Engine
