#include "services/input/gesture_manager.h"

#include <limits>
#include <utility>

#include "engine/base/run.h"

namespace Ferrowin::GestureManager {
namespace {

constexpr float kHoldSeconds = 0.25f;

Ref<SceneObject>& View() {
  struct Shown {
    Ref<SceneObject> view;
  };
  return RunState<Shown>().view;
}

void SetUp(GestureRecognizer& recognizer) { recognizer.view = View(); }

void SetUp(LongPressRecognizer& hold) {
  hold.thresholdUnits = std::numeric_limits<float>::max();
  hold.minimumDurationSeconds = kHoldSeconds;
}

// The run's, so that it outlives every subscriber.
template <class Recognizer>
Recognizer& Shared() {
  struct Kept {
    Recognizer recognizer;
    bool setUp = false;
  };
  Kept& kept = RunState<Kept>();
  if (!std::exchange(kept.setUp, true)) SetUp(kept.recognizer);
  GestureDispatcher::Add(kept.recognizer);
  return kept.recognizer;
}

} // namespace

void SetView(SceneObject& object) { View() = object; }

TapRecognizer& tapGR() { return Shared<TapRecognizer>(); }
LongPressRecognizer& holdGR() { return Shared<LongPressRecognizer>(); }
PanRecognizer& dragGR() { return Shared<PanRecognizer>(); }
SwipeRecognizer& swipeGR() { return Shared<SwipeRecognizer>(); }

} // namespace Ferrowin::GestureManager
