#pragma once

#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/authored.h"

namespace Engine {

/// Authored data that is shared rather than copied: a YAML file with a `type:`, or a map written in place.
class Asset : public Entity {
 public:
  /// Runs once the fields are read. It may throw `ContentError` to refuse them.
  virtual void OnLoad() {}

  /// The name that it was loaded by; empty for one written in place.
  std::string assetName;
};

} // namespace Engine
