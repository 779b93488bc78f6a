/*
 * Keeps one completion flag per challenge, driven by events on the bus. A successful login looks
 * up the save system and loads the flags; a completed level sets its flag and writes the whole
 * list back.
 */
#include "backend/economy/challenge_controller.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/save/save_system.h"
#include "core/services/service_locator.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(ChallengeBundle);
REGISTER_TYPE(ChallengeController, ResetChallengeProgress);

Ref<ChallengeController>& ChallengeController::instance() {
  struct Instance {
    Ref<ChallengeController> controller;
  };
  return RunState<Instance>().controller;
}

void ChallengeController::OnStart() {
  Bus().Connect(this, HANDLER(ChallengeController::OnChallengeCompleted));
  Bus().Connect(this, HANDLER(ChallengeController::OnLogin));
}

void ChallengeController::OnLogin(const OnAuthentication& event) {
  if (!event.Success) return;
  saveSystem = TryGetService<ISaveSystem>();
  // The current flags are passed along as the fallback value.
  if (saveSystem)
    challengeCompleted = saveSystem->GetValue<std::vector<bool>>(progressKey, challengeCompleted);
}

void ChallengeController::OnChallengeCompleted(const OnChallengeLevelCompleted& event) {
  // A level out of range is logged and ignored, so nothing is saved for it.
  if (!HasChallenge(event.Level)) return;
  challengeCompleted[event.Level] = true;
  Store();
}

void ChallengeController::ResetChallengeProgress() {
  // Clears the flags but keeps the length of the list.
  challengeCompleted.assign(challengeCompleted.size(), false);
  Store();
}

int ChallengeController::ChallengesCompleted() const {
  return int(std::ranges::count(challengeCompleted, true));
}

bool ChallengeController::HasChallenge(int index) const {
  // With five challenges, index 4 exists, while 5 and -1 are refused.
  const bool exists = index >= 0 && index < ChallengeCount();
  if (!exists) Log::Warn("[ChallengeController] There is no challenge {}", index);
  return exists;
}

void ChallengeController::Store() const {
  // Until a login has found a save system, changes stay in memory only.
  if (saveSystem) saveSystem->SetValue(progressKey, challengeCompleted);
}

} // namespace Ferrowin
