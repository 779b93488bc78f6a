#pragma once

#include "ui/framework/ui_screen.h"

namespace Ferrowin {

/// A screen that shows itself, with a sound, as soon as its object is first active.
class Popup : public UIScreen {
 protected:
  virtual void OnAwake();

 private:
  void OnCreate() final { OnAwake(); }

  AUTHORED(Popup)
};

} // namespace Ferrowin
