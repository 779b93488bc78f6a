#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

/// A bouncy surface, on which shells don't blow up.
class Trampoline : public Component {
  void OnStart() override;
};

} // namespace Ferrowin
