#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

/// Lets content open a popup by name.
class PopupController : public Component {
 public:
  /// At once, without its animation.
  void ShowPopup(const std::string& popupName);
};

} // namespace Ferrowin
