#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

class ILanguageDetector {
 public:
  virtual ~ILanguageDetector() = default;
  /// A tag such as "en-US", or empty when the device doesn't say.
  virtual std::string GetSystemLanguage() const = 0;
};

class LanguageDetector final : public Component, public ILanguageDetector {
 public:
  std::string GetSystemLanguage() const override;
};

} // namespace Ferrowin
