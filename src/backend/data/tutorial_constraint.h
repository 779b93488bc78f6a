#pragma once

#include "core/events/game_events.h"
#include "engine/scene/actions.h"
#include "engine/scene/component.h"

namespace Ferrowin {

/// Shows or hides its object by whether a tutorial step has been seen. It does nothing until it is first
/// checked.
class TutorialConstraint : public Component {
 public:
  void Init() { CheckTutorialSeen(); }
  void CheckTutorialSeen();

 private:
  void OnTutorialMarkedSeen(const Ferrowin::OnTutorialMarkedSeen& event);

  std::string tutorialId;
  bool enableOnCompletion = true; ///< False shows the object until the step is seen.
  bool enableOnCallback = true;   ///< Switch as soon as the step is marked, not only at the next check.
  Actions tutorialSeenCallback;
  bool _initialized = false;
  AUTHORED(TutorialConstraint, tutorialId, enableOnCompletion, enableOnCallback, tutorialSeenCallback)
};

} // namespace Ferrowin
