#pragma once

#include "services/input/gesture_input.h"
#include "services/input/timing_meter.h"

namespace Ferrowin {

/// Reports the start, the course and the end of a drag.
class DragInput : public LongPressInput {
 public:
  DragInput(IEventManager* eventManager, bool enableLog, int maximumNumberOfTouchesToTrack,
            float thresholdUnits, float minimumInputDurationSeconds);

 private:
  void LongPressStateUpdated(const GestureRecognizer& gesture) override;

  Vec2 _startingPoint;
};

/// A floating joystick: its centre is where the finger came down, and is pulled along once the finger is
/// beyond its radius. The radius and the threshold, within which nothing is reported, are pixels.
class MovingJoystick : public LongPressInput {
 public:
  MovingJoystick(IEventManager* eventManager, bool enableLog, float joystickRadius, float joystickThreshold,
                 float thresholdUnits);

 private:
  void LongPressStateUpdated(const GestureRecognizer& gesture) override;
  void Steer(Vec2 finger);

  float _joysticRadius;
  float _joysticThreshold;
  Vec2 _joysticOrigin;
};

/// Reports the way from where the finger was `prevSwervePointTime` seconds of game time ago.
class SwerveInput : public LongPressInput {
 public:
  SwerveInput(IEventManager* eventManager, bool enableLog, float prevSwervePointTime,
              int maximumNumberOfTouchesToTrack, float thresholdUnits, float minimumInputDurationSeconds);

 private:
  struct TimedInput {
    Vec2 InpuPoint;
    double Time;
  };

  void LongPressStateUpdated(const GestureRecognizer& gesture) override;
  void Swerve(Vec2 finger);

  float _prevSwervePointTime;
  std::vector<TimedInput> _timedInputs;
};

/// Reports only when a hold starts and ends.
class TapAndHoldInput : public LongPressInput {
 public:
  TapAndHoldInput(IEventManager* eventManager, bool enableLog, int maximumNumberOfTouchesToTrack,
                  float thresholdUnits, float minimumInputDurationSeconds);

 private:
  void LongPressStateUpdated(const GestureRecognizer& gesture) override;
};

/// Reports finished swipes, and no phases.
class SwipeInput : public GestureInput {
 public:
  SwipeInput(IEventManager* eventManager, SwipeDirection swipeDirection, SwipeEndMode swipeMode,
             float minimumDistance, float minimumSpeed, float swipeDirectionThreshold,
             int minimumNumberOfTouchesToTrack, int maximumNumberOfTouchesToTrack);

 private:
  void SwipeStateUpdated(const GestureRecognizer& gesture);

  SwipeRecognizer _swipe;
};

/// Reports a tap with the checker's accuracy at its release, or 0 without a checker.
class TapAndTimeInput : public GestureInput {
 public:
  TapAndTimeInput(IEventManager* eventManager, Ref<IAccuracyChecker> accuracyChecker, bool enableLog,
                  int maximumNumberOfTouchesToTrack, float thresholdUnits, float thresholdSeconds);

 private:
  void TapStateUpdated(const GestureRecognizer& gesture);

  Ref<IAccuracyChecker> _accuracyChecker;
  TapRecognizer _tap;
};

} // namespace Ferrowin
