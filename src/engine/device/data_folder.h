#pragma once

#include <string>
#include <string_view>

#include "engine/prelude.h"

/// The folder for all that the game stores.
namespace Engine::DataFolder {

/// `name` in the user's XDG data folder.
std::string Default(std::string_view name);
/// Makes the folder if need be. Throws `FatalError` when it can't be written.
void Use(const std::string& path);

const std::string& Path();
std::string PathOf(std::string_view file);

/// Holds the folder for one process: two copies of the game on one folder would each write over what the
/// other saved. The system lets go of it when the process ends, however it ends.
class Lock {
 public:
  /// Throws `FatalError` when another process holds the folder.
  explicit Lock(const std::string& path);
  Lock(const Lock&) = delete;
  ~Lock();

 private:
  int descriptor;
};

/// For the run: `path` is to stay the file that it is now. One that goes, or is put in its place by another,
/// no longer gets what the game writes to the file it has open.
void Keep(const std::string& path);
/// The first kept file that is gone or replaced, or null.
const std::string* Vanished();

/// Makes sure that what was just written to the folder, such as a rename, stays there after a power cut.
void Sync(const std::string& folder);

/// A fresh folder that is removed again, with all in it.
class Temporary {
 public:
  Temporary();
  Temporary(const Temporary&) = delete;
  ~Temporary();

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

} // namespace Engine::DataFolder
