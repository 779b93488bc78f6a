#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

/// On start, puts the parts of some characters into the skin shop and marks their tabs as having news.
class UnlockSkins : public Component {
 private:
  void OnStart() override;

  std::vector<std::string> skinsToUnlock; ///< Character ids.
  AUTHORED(UnlockSkins, skinsToUnlock)
};

} // namespace Ferrowin
