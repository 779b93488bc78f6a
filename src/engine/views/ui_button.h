#pragma once

#include "engine/canvas/button.h"

namespace Engine {

/// A button of a menu: its click can also play a sound and send a navigation event, and it can be selected.
class UIButton : public Button {
 public:
  /// Switches the sound and the navigation; the button's own calls and listeners go on.
  bool clickBehaviourEnabled = true;

  void Click() override;
  /// Makes this the selected button, and runs what content has bound to that.
  void Select();
  static UIButton* Selected();

 private:
  std::string sound; ///< Of the interface sounds' database "General".
  std::string navigate;
  Actions onSelected;
  AUTHORED(UIButton, sound, navigate, onSelected)
};

} // namespace Engine
