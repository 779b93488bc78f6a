#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/value.h"

namespace Pack {

/// Resolves `from:`, `params:` and `override:`, and runs the authoring hooks, leaving a description that the
/// engine can build as it stands. `docs/content.md` explains the notation.
class Expander {
 public:
  /// `find` gives the file of that name as it was written, or null.
  explicit Expander(std::function<const Engine::Value*(const std::string&)> find) : find(std::move(find)) {}

  /// Throws `ContentError`.
  Engine::Value ExpandFile(const Engine::Value& file);

 private:
  Engine::Value Expand(Engine::Value description);
  Engine::Value Inherit(const Engine::Value& from, Engine::Value& description);
  void Overlay(Engine::Value& object, const Engine::Value& changes);
  void Override(Engine::Value& object, const Engine::Value& changesByPath);

  std::function<const Engine::Value*(const std::string&)> find;
  int depth = 0;
};

} // namespace Pack
