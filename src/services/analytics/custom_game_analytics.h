#pragma once

#include <deque>
#include <string>

#include "engine/base/ref.h"

namespace Ferrowin {

class IEventManager;

/// Turns the game's own bus records into design events. They go straight to the service's client: no common
/// parameters, no queue.
class CustomGameAnalytics : public Entity {
 public:
  explicit CustomGameAnalytics(IEventManager& eventManager);

  void OnButtonClick(const std::string& screenId, const std::string& buttonId) const;
  /// "Stage:0003_07_00:Start".
  static std::string StageEvent(int episode, int mission, int stage, const std::string& stageEvent);
  /// Reports the last screens seen, and whether the run is in its first or second minute.
  void OnApplicationStateChanged(const std::string& trackingName) const;
  std::string CurrentScreenName() const { return _screenNames.empty() ? "none" : _screenNames.back(); }

 private:
  static constexpr size_t _maxScreens = 3;

  /// Sends the id that `describe` gives for each such record, unless that is empty.
  template <class Record, class Describe>
  void Report(Describe describe);
  void ReportItems();
  void ReportPlay();
  void ReportNavigation();

  IEventManager& _eventManager;
  std::deque<std::string> _screenNames; ///< Oldest first.
};

} // namespace Ferrowin
