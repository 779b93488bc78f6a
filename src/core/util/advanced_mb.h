#pragma once

#include "core/timing/utility_routine_builder.h"

namespace Ferrowin {

/// A component base that fills marked fields with components from its own object and below, and has shortcuts
/// to routines hosted on itself.
class AdvancedMB : public Component {
 public:
  UtilityRoutineBuilder BuildDurationCR(float duration) {
    return UtilityRoutineBuilder::Duration(this, duration);
  }
  UtilityRoutineBuilder BuildInfiniteCR() { return UtilityRoutineBuilder::Infinite(this); }
  UtilityRoutineBuilder BuildFrameCR(int frames) { return UtilityRoutineBuilder::Frames(this, frames); }

  void Populate() {
    for (const auto& fill : fillers) fill();
  }

 protected:
  void OnCreate() override { Populate(); }

  /// Marks a field, from the constructor. It gets the first match unless content has set it.
  template <class T>
  void AutoFill(Ref<T>& field) {
    fillers.push_back([this, &field] {
      if (!field) field = GetComponentInChildren<T>(Search::All);
    });
  }

  /// A marked list always gets every match.
  template <class T>
  void AutoFill(std::vector<Ref<T>>& field) {
    fillers.push_back([this, &field] {
      const std::vector<T*> found = GetComponentsInChildren<T>(Search::All);
      field.assign(found.begin(), found.end());
    });
  }

 private:
  std::vector<std::function<void()>> fillers;
};

} // namespace Ferrowin
