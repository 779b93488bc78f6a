#pragma once

#include "core/timing/utility_routine_builder.h"
#include "engine/canvas/label.h"
#include "gameplay/match/callout_generator.h"
#include "ui/framework/rect_animator.h"

namespace Ferrowin {

/// The banner of kill callouts. One that may yet be outdone is held back until the last enemy dies or time is
/// up; once a held one has shown, nothing more does until the next reset.
class CalloutUI : public Component, public ICalloutBanner {
 public:
  void ShowText(const std::string& text, float seconds, bool waitForMore) override;
  void Reset() override;
  /// Shows a held callout now.
  void PlayCurrentCallout();
  void Hide();
  void SetIsVisible(bool visible) { calloutAnimatedRoot->SetActive(visible); }

 private:
  void OnStart() override;
  void OnDisable() override;
  void Display();

  Ref<SceneObject> calloutAnimatedRoot;
  Ref<Label> calloutText;
  Ref<RectAnimator> animator;
  AUTHORED(CalloutUI, calloutAnimatedRoot, calloutText, animator)

  UtilityRoutineHandle waitForAnnihilationTimer;
  bool calloutPlayed = false;
  bool doubleKillImpending = false;
  std::string currentCalloutText;
  float currentCalloutFadeTimer = 0;
};

} // namespace Ferrowin
