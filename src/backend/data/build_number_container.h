#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/authored.h"

namespace Ferrowin {

/// The number of this build, which the title may declare too old.
class BuildNumberContainer : public Asset {
 public:
  static constexpr const char* kResource = "Data/BuildNumber";

  std::string buildNumber; ///< Decimal.
  AUTHORED(BuildNumberContainer, buildNumber)
};

} // namespace Ferrowin
