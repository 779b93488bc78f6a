#include "core/events/event_manager.h"
#include "engine/scene/registry.h"
#include "gameplay/progression/progression_events.h"
#include "ui/framework/button_extension.h"

namespace Ferrowin {
namespace {

/// Sends a request to the generic game flow.
class GameButton : public PressableButton {
  void OnReleased() override { Bus().SendEnum(gameCommand); }

  GenericGameFlowEvents gameCommand = GenericGameFlowEvents::PlayGameRequest;
  AUTHORED(GameButton, gameCommand)
};

} // namespace

REGISTER_TYPE(GameButton);

} // namespace Ferrowin
