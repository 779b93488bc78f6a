#pragma once

#include "ui/framework/ui_screen.h"

namespace Ferrowin {

class IEventManager;

/// Stands over a mission until the player starts it, and leads to the other routed screens.
class MainScreen : public UIScreen {
 public:
  void Show() override;
  void OnClick(const std::string& id) override;

  IEventManager* EventMgr = nullptr;

 private:
  /// Asks for the stage to start, at the end of the frame.
  Routine ShowTutorialWithDelay();
};

} // namespace Ferrowin
