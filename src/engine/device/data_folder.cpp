#include "engine/device/data_folder.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/fatal_error.h"

namespace Engine::DataFolder {
namespace {

namespace fs = std::filesystem;

std::string folder;

} // namespace

std::string Default(std::string_view name) {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / name;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / name;
  throw FatalError("there is no home folder to keep data in; name one with --data-dir");
}

void Use(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (!error && access(path.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw FatalError(fmt::format("the data folder {} can't be written: {}", path, error.message()));
  folder = fs::absolute(path);
}

const std::string& Path() { return folder; }

std::string PathOf(std::string_view file) { return fs::path(folder) / file; }

Temporary::Temporary() : path(fs::temp_directory_path() / "ferrowin-XXXXXX") {
  if (!mkdtemp(path.data())) throw FatalError("a temporary data folder can't be made at " + path);
}

Temporary::~Temporary() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

} // namespace Engine::DataFolder
