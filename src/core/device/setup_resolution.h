#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

/// Caps the height of what is rendered. A taller window shows the picture enlarged.
class SetupResolution : public Component {
 private:
  void OnStart() override;
};

} // namespace Ferrowin
