/*
 * Shows a banner at once, or holds its text back until a timer runs out or all enemies are dead.
 * Once a held text has been shown, `calloutPlayed` turns further texts away until Reset.
 */
#include "ui/hud/callout_ui.h"

#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "gameplay/levels/fw_game.h"

namespace Ferrowin {

namespace {

constexpr float kHoldSeconds = 2;

} // namespace

REGISTER_TYPE(CalloutUI, Hide);

void CalloutUI::OnStart() {
  Bus().Connect(FerrowinEvents::ON_ALL_ENEMIES_DIED, this, HANDLER(CalloutUI::PlayCurrentCallout));
  // A new mission opens paused, which would freeze a banner halfway out.
  Bus().Connect<OnLevelPlayRequest>(this, [this] { SetIsVisible(false); });
}

void CalloutUI::OnDisable() { Bus().DisconnectAll(this); }

void CalloutUI::ShowText(const std::string& text, float seconds, bool waitForMore) {
  if (calloutPlayed) return;
  Log::Info("{}", text);
  // A new text replaces one that is still held. If it is shown at once, clearing this flag also
  // keeps the enemies' death from playing it again.
  doubleKillImpending = waitForMore;
  currentCalloutText = text;
  currentCalloutFadeTimer = seconds;
  if (FWGame::current()) ++FWGame::current()->mayhemLevel;
  if (!waitForMore) {
    waitForAnnihilationTimer.Stop();
    return Display();
  }
  waitForAnnihilationTimer = UtilityRoutineBuilder::Duration(this, kHoldSeconds)
                                 .AddOnComplete([this] { PlayCurrentCallout(); })
                                 .Run();
}

void CalloutUI::PlayCurrentCallout() {
  Log::Info("{}", calloutPlayed);
  // The timer and the event both lead here. The first to come sets `calloutPlayed`, and the other
  // then does nothing.
  if (calloutPlayed || !doubleKillImpending) return;
  waitForAnnihilationTimer.Stop();
  calloutPlayed = true;
  Display();
}

void CalloutUI::Display() {
  animator->Enter();
  SetIsVisible(true);
  calloutText->text = currentCalloutText;
  // Drops the pending hide of an earlier banner, which would cut this one short.
  CancelCalls();
  CallLater(currentCalloutFadeTimer, [this] { Hide(); });
}

void CalloutUI::Hide() {
  animator->Exit([this] { SetIsVisible(false); });
  CancelCalls();
}

void CalloutUI::Reset() {
  Hide();
  waitForAnnihilationTimer.Stop();
  calloutPlayed = false;
  doubleKillImpending = false;
}

} // namespace Ferrowin
