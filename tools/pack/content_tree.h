#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/bundle.h"
#include "pack/source_files.h"

namespace Pack {

/// A folder of authored content.
class ContentTree {
 public:
  using Bundles = std::map<std::string, Engine::Bundle::Entries>;

  explicit ContentTree(const std::filesystem::path& folder);

  /// Checks every file by building it, and gives the bundles by name. They are good only if `Errors` is
  /// empty.
  Bundles Pack();
  /// Each as "file:line: key: what is wrong".
  const std::set<std::string>& Errors() const { return errors; }

  /// Expands YAML that may use the folder's templates. Throws `ContentError`.
  Engine::Value Expand(const std::string& yaml);
  /// Makes YAML available to `from:` under `name`, and gives it expanded.
  Engine::Value Define(const std::string& name, const std::string& yaml);

 private:
  struct File {
    std::filesystem::path path;
    std::string bundle;
    bool isScene = false;
    std::optional<Engine::Value> written; // parsed on first use
  };

  void AddFile(const std::filesystem::path& folder, const std::filesystem::path& path);
  const Engine::Value& Written(const std::string& name, File& file);
  Engine::Value ExpandWritten(const Engine::Value& written);
  void Checked(const File& file, const std::function<void()>& action);

  SourceFiles sources;
  std::map<std::string, File> files;
  std::map<std::string, std::filesystem::path> texts;
  std::set<std::string> errors;
};

} // namespace Pack
