#pragma once

#include "services/input/input_kinds.h"

namespace Ferrowin {

/// A bench for trying the input kinds: it keeps the selected one alive, and logs swipes and timed taps.
class TestInputSelector : public Component {
 public:
  enum class Input { Swerve, TapAndTime, TapAndHold, Drag, Swipe, MovingJoystick };
  BOOST_DESCRIBE_NESTED_ENUM(Input, Swerve, TapAndTime, TapAndHold, Drag, Swipe, MovingJoystick)

  void ResetInput();

  Input _inputSelection = Input::Swerve;

 private:
  void OnStart() override;
  void OnFrame() override;

  std::unique_ptr<IInput> MakeInput() const;
  void LogTapAndTime(const OnTapAndTimeInput& data);
  void LogSwipeEnd(const OnSwipeEnd& data);

  Ref<TimingMeter> _timingMeter; // the registered one, if unset
  AUTHORED(TestInputSelector, _inputSelection, _timingMeter)

  Input _curInputSelection = Input::Swerve;
  std::unique_ptr<IInput> _input;
};

} // namespace Ferrowin
