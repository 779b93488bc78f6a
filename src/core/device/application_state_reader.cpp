/*
 * Turns the component's pause and quit callbacks into bus events; notices that come before `Init`
 * are dropped, not queued.
 */
#include "core/device/application_state_reader.h"

#include "core/events/event_manager.h"
#include "core/events/game_events.h"

namespace Ferrowin {

void ApplicationStateReader::OnApplicationPause(bool paused) {
  if (bus) bus->Send(OnAppPause{paused});
}

void ApplicationStateReader::OnApplicationQuit() {
  if (bus) bus->Send(OnAppQuit{});
}

} // namespace Ferrowin
