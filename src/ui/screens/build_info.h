#pragma once

#include "backend/data/build_number_container.h"
#include "engine/canvas/label.h"

namespace Ferrowin {

/// Shows the game's version over its build number.
class BuildInfo : public Component {
 private:
  void OnStart() override;

  Ref<Label> buildInfoText;
  std::shared_ptr<BuildNumberContainer> buildNumberContainer;
  AUTHORED(BuildInfo, buildInfoText, buildNumberContainer)
};

} // namespace Ferrowin
