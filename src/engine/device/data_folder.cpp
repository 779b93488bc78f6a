/*
 * Finds, prepares and guards the folder for saved data. `Use` stores the path that `Path` and
 * `PathOf` read, so it has to run before them. That path lasts for the process, while the files
 * noted by `Keep` belong to the run; `Vanished` compares them with what is on disk now.
 */
#include "engine/device/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/base/fatal_error.h"
#include "engine/base/log.h"
#include "engine/base/run.h"

namespace Engine::DataFolder {
namespace {

namespace fs = std::filesystem;

std::string folder;

// Device and inode together tell one file from another, even when both have had the same path.
struct KeptFile {
  std::string path;
  dev_t device;
  ino_t inode;
};

std::vector<KeptFile>& Kept() {
  struct Files {
    std::vector<KeptFile> files;
  };
  return RunState<Files>().files;
}

} // namespace

std::string Default(std::string_view name) {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / name;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / name;
  throw FatalError("there is no home folder to keep data in; name one with --data-dir");
}

void Use(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // Making a file in a folder takes both the right to write and the right to search it.
  if (!error && access(path.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw FatalError(fmt::format("the data folder {} can't be written: {}", path, error.message()));
  // Made absolute, so that a later change of working directory does not move it.
  folder = fs::absolute(path);
}

const std::string& Path() { return folder; }

std::string PathOf(std::string_view file) { return fs::path(folder) / file; }

// On the folder itself, which nobody can delete from under the lock, as they could a lock file.
Lock::Lock(const std::string& path) : descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  // `LOCK_NB` makes a held lock fail at once with `EWOULDBLOCK` rather than wait for the other
  // process.
  if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  // Copied before `close`, which may overwrite it.
  const int error = errno;
  if (descriptor >= 0) close(descriptor);
  descriptor = -1;
  if (error == EWOULDBLOCK)
    throw FatalError(fmt::format("the data folder {} is in use by another copy of the game", path));
  // Some network file systems lock no folders; the game is better run unguarded there than not at all.
  Log::Warn("The data folder {} can't be locked: {}", path, std::strerror(error));
}

Lock::~Lock() {
  if (descriptor >= 0) close(descriptor);
}

void Keep(const std::string& path) {
  struct stat found {};
  // A path with no file behind it is not noted, so `Vanished` won't report it.
  if (stat(path.c_str(), &found) == 0) Kept().push_back({path, found.st_dev, found.st_ino});
}

const std::string* Vanished() {
  for (const KeptFile& file : Kept()) {
    struct stat found {};
    if (stat(file.path.c_str(), &found) != 0 || found.st_dev != file.device || found.st_ino != file.inode)
      return &file.path;
  }
  return nullptr;
}

void Sync(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

Temporary::Temporary() : path(fs::temp_directory_path() / "ferrowin-XXXXXX") {
  // `mkdtemp` writes the chosen name over the six X's in place, so `path` then names the real
  // folder.
  if (!mkdtemp(path.data())) throw FatalError("a temporary data folder can't be made at " + path);
}

Temporary::~Temporary() {
  // With an error code `remove_all` reports failure there instead of throwing out of a destructor.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

} // namespace Engine::DataFolder
