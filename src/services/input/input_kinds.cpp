#include "services/input/input_kinds.h"

#include <algorithm>

namespace Ferrowin {
namespace {

using enum GestureState;
using Phase = GenericInputEvents;

constexpr char kDragFailure[] =
    "Gesture failed: Input movement bigger than set threshold or input time too short or two little/many "
    "fingers swiping";
constexpr char kSteeringFailure[] =
    "Gesture failed: Input movement bigger than set threshold or input time too short or two many fingers "
    "giving input";
constexpr char kHoldFailure[] =
    "Gesture failed: Input movement bigger than set threshold or tap too short or too many tappers";
constexpr char kTapFailure[] =
    "Gesture failed: Input movement bigger than set threshold or too long or too many tappers";

} // namespace

DragInput::DragInput(IEventManager* eventManager, bool enableLog, int maximumNumberOfTouchesToTrack,
                     float thresholdUnits, float minimumInputDurationSeconds)
    : LongPressInput(eventManager, enableLog, maximumNumberOfTouchesToTrack, thresholdUnits,
                     minimumInputDurationSeconds) {}

void DragInput::LongPressStateUpdated(const GestureRecognizer& gesture) {
  const GestureState state = gesture.State();
  if (state == Began) {
    Send(Phase::InputStarted);
    _startingPoint = gesture.Focus();
    Send(OnDragInputStart{_startingPoint});
  } else if (state == Executing) {
    Send(OnDragInputUpdate{gesture.Focus()});
  } else if (state == Ended) {
    Send(Phase::InputEnded);
    Send(OnDragInputEnd{_startingPoint, gesture.Focus()});
  } else if (state == Failed) {
    Fail(kDragFailure);
  }
}

MovingJoystick::MovingJoystick(IEventManager* eventManager, bool enableLog, float joystickRadius,
                               float joystickThreshold, float thresholdUnits)
    : LongPressInput(eventManager, enableLog, 1, thresholdUnits, 0),
      _joysticRadius(joystickRadius),
      _joysticThreshold(joystickThreshold) {}

void MovingJoystick::LongPressStateUpdated(const GestureRecognizer& gesture) {
  const GestureState state = gesture.State();
  if (state == Began) {
    Send(Phase::InputStarted);
    _joysticOrigin = gesture.Focus();
  } else if (state == Executing) {
    Steer(gesture.Focus());
  } else if (state == Ended) {
    Send(Phase::InputEnded);
  } else if (state == Failed) {
    Fail(kSteeringFailure);
  }
}

void MovingJoystick::Steer(Vec2 finger) {
  const float length = glm::distance(finger, _joysticOrigin);
  if (length < _joysticThreshold) return;
  const Vec2 direction = Normalized(finger - _joysticOrigin);
  if (length > _joysticRadius) _joysticOrigin = finger - direction * _joysticRadius;
  Send(OnInputDirection{_joysticOrigin, direction, std::min(length, _joysticRadius)});
}

SwerveInput::SwerveInput(IEventManager* eventManager, bool enableLog, float prevSwervePointTime,
                         int maximumNumberOfTouchesToTrack, float thresholdUnits,
                         float minimumInputDurationSeconds)
    : LongPressInput(eventManager, enableLog, maximumNumberOfTouchesToTrack, thresholdUnits,
                     minimumInputDurationSeconds),
      _prevSwervePointTime(prevSwervePointTime) {}

void SwerveInput::LongPressStateUpdated(const GestureRecognizer& gesture) {
  const GestureState state = gesture.State();
  if (state == Began) {
    Send(Phase::InputStarted);
    _timedInputs = {{gesture.Focus(), Time::Now()}};
  } else if (state == Executing) {
    Swerve(gesture.Focus());
  } else if (state == Ended) {
    Send(Phase::InputEnded);
    _timedInputs.clear();
  } else if (state == Failed) {
    Fail(kSteeringFailure);
  }
}

void SwerveInput::Swerve(Vec2 finger) {
  const double now = Time::Now();
  std::erase_if(_timedInputs,
                [&](const TimedInput& sample) { return float(now - sample.Time) > _prevSwervePointTime; });
  _timedInputs.push_back({finger, now});
  const Vec2 origin = _timedInputs.front().InpuPoint;
  Send(OnInputDirection{origin, Normalized(finger - origin), glm::distance(finger, origin)});
}

TapAndHoldInput::TapAndHoldInput(IEventManager* eventManager, bool enableLog,
                                 int maximumNumberOfTouchesToTrack, float thresholdUnits,
                                 float minimumInputDurationSeconds)
    : LongPressInput(eventManager, enableLog, maximumNumberOfTouchesToTrack, thresholdUnits,
                     minimumInputDurationSeconds) {}

void TapAndHoldInput::LongPressStateUpdated(const GestureRecognizer& gesture) {
  const GestureState state = gesture.State();
  if (state == Began) Send(Phase::InputStarted);
  if (state == Ended) Send(Phase::InputEnded);
  if (state == Failed) Fail(kHoldFailure);
}

SwipeInput::SwipeInput(IEventManager* eventManager, SwipeDirection swipeDirection, SwipeEndMode swipeMode,
                       float minimumDistance, float minimumSpeed, float swipeDirectionThreshold,
                       int minimumNumberOfTouchesToTrack, int maximumNumberOfTouchesToTrack)
    : GestureInput(eventManager, false) {
  _swipe.direction = swipeDirection;
  _swipe.endMode = swipeMode;
  _swipe.minimumDistanceUnits = minimumDistance;
  _swipe.minimumSpeedUnits = minimumSpeed;
  _swipe.directionThreshold = swipeDirectionThreshold;
  _swipe.minimumNumberOfTouchesToTrack = minimumNumberOfTouchesToTrack;
  _swipe.maximumNumberOfTouchesToTrack = maximumNumberOfTouchesToTrack;
  Listen(_swipe, &SwipeInput::SwipeStateUpdated);
}

void SwipeInput::SwipeStateUpdated(const GestureRecognizer& gesture) {
  if (gesture.State() != Ended) return;
  Send(OnSwipeEnd{gesture.StartFocus(), gesture.Focus(), Normalized(gesture.Velocity()), gesture.Speed(),
                  _swipe.EndDirection()});
}

TapAndTimeInput::TapAndTimeInput(IEventManager* eventManager, Ref<IAccuracyChecker> accuracyChecker,
                                 bool enableLog, int maximumNumberOfTouchesToTrack, float thresholdUnits,
                                 float thresholdSeconds)
    : GestureInput(eventManager, enableLog), _accuracyChecker(accuracyChecker) {
  _tap.maximumNumberOfTouchesToTrack = maximumNumberOfTouchesToTrack;
  _tap.thresholdUnits = thresholdUnits;
  _tap.thresholdSeconds = thresholdSeconds;
  Listen(_tap, &TapAndTimeInput::TapStateUpdated);
}

void TapAndTimeInput::TapStateUpdated(const GestureRecognizer& gesture) {
  const GestureState state = gesture.State();
  if (state == Began) {
    Send(Phase::InputStarted);
  } else if (state == Ended) {
    Send(OnTapAndTimeInput{_accuracyChecker ? _accuracyChecker->GetCurrentAccuracyDecimal() : 0});
    Send(Phase::InputEnded);
  } else if (state == Failed) {
    Fail(kTapFailure);
  }
}

} // namespace Ferrowin
