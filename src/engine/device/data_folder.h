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
