#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/base/files.h"
#include "engine/device/data_folder.h"

namespace Engine {
namespace {

// As a user who is not root, before a stand-in for sudo that asks for the password and is refused or obeyed.
// It only says what it would run.
TEST(Prepare, TheMissingPackagesAreNamedBeforeSudoAsksForThePassword) {
  const std::string script = "source '" SOURCE_FOLDER
                             "/tools/prepare.sh'\n"
                             "id() { echo 1000; }\n"
                             "sudo() {\n"
                             "  if [ \"$1\" = -v ]; then echo '[sudo] password:'; return $refused; fi\n"
                             "  echo \"sudo $*\"\n"
                             "}\n"
                             "install_missing_packages\n";
  const std::string named =
      "Missing packages, to be installed: ferrowin-absent-a ferrowin-absent-b\n"
      "[sudo] password:\n";
  const std::tuple<int, int, std::string> cases[] = {
      {1, 1,
       named + "Installing them needs root; as root, run: apt-get update && apt-get install "
               "--no-install-recommends ferrowin-absent-a ferrowin-absent-b\n"},
      {0, 0,
       named + "sudo apt-get update\n"
               "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "
               "ferrowin-absent-a ferrowin-absent-b\n"},
  };
  for (const auto& [refused, status, output] : cases) {
    const DataFolder::Temporary folder;
    ASSERT_TRUE(Files::Replace(folder.Path() + "/packages.txt",
                               "# Tools\nferrowin-absent-a\nferrowin-absent-b # one of them\n") &&
                Files::Replace(folder.Path() + "/run.sh", script));
    const std::string line =
        "cd " + folder.Path() + " && refused=" + std::to_string(refused) + " bash run.sh >output 2>&1";
    const int result = std::system(line.c_str());
    EXPECT_EQ(WIFEXITED(result) ? WEXITSTATUS(result) : -1, status) << refused;
    EXPECT_EQ(Files::Read(folder.Path() + "/output"), output) << refused;
  }
}

} // namespace
} // namespace Engine
