#include "services/input/gesture_manager.h"

#include <limits>

namespace Ferrowin::GestureManager {
namespace {

constexpr float kHoldSeconds = 0.25f;

Ref<SceneObject> view;

void SetUp(GestureRecognizer& recognizer) { recognizer.view = view; }

void SetUp(LongPressRecognizer& hold) {
  hold.thresholdUnits = std::numeric_limits<float>::max();
  hold.minimumDurationSeconds = kHoldSeconds;
}

template <class Recognizer>
Recognizer& Shared() {
  static Recognizer* recognizer = nullptr; // never destroyed, so that it outlives every subscriber
  if (!recognizer) SetUp(*(recognizer = new Recognizer));
  GestureDispatcher::Add(*recognizer);
  return *recognizer;
}

} // namespace

void SetView(SceneObject& object) { view = object; }

TapRecognizer& tapGR() { return Shared<TapRecognizer>(); }
LongPressRecognizer& holdGR() { return Shared<LongPressRecognizer>(); }
PanRecognizer& dragGR() { return Shared<PanRecognizer>(); }
SwipeRecognizer& swipeGR() { return Shared<SwipeRecognizer>(); }

} // namespace Ferrowin::GestureManager
