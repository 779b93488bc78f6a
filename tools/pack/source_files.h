#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"

namespace Pack {

/// Reads YAML, and remembers the file and line of every value.
class SourceFiles {
 public:
  /// Throws `ContentError` for text that is not YAML.
  Engine::Value Parse(const std::string& text, const std::string& fileName);

  /// "file:line: message"; `fallback` says where when the error itself doesn't.
  std::string Describe(const Engine::ContentError& error, const Engine::Value& fallback) const;

 private:
  class Converter;

  std::vector<std::string> files{"?"};
};

} // namespace Pack
