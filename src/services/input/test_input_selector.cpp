#include "services/input/test_input_selector.h"

#include "core/services/service_locator.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"

namespace Ferrowin {
namespace {

constexpr bool kLog = true;
constexpr int kFingers = 1;
constexpr float kFreeUnits = 20; // well beyond the screen
constexpr float kStillUnits = 0.3f;
constexpr float kPressSeconds = 0.01f;

std::string Text(Vec2 vector) { return fmt::format("({:.2f}, {:.2f})", vector.x, vector.y); }

} // namespace

REGISTER_TYPE(TestInputSelector, ResetInput);

void TestInputSelector::OnStart() {
  if (!_timingMeter) _timingMeter = TryGetService<TimingMeter>();
  Bus().Connect(this, HANDLER(TestInputSelector::LogTapAndTime));
  Bus().Connect(this, HANDLER(TestInputSelector::LogSwipeEnd));
  ResetInput();
}

void TestInputSelector::OnFrame() {
  if (_inputSelection != _curInputSelection) ResetInput();
}

void TestInputSelector::ResetInput() {
  if (_input) _input->Dispose();
  _input = MakeInput();
  _curInputSelection = _inputSelection;
}

std::unique_ptr<IInput> TestInputSelector::MakeInput() const {
  IEventManager* bus = TryGetService<IEventManager>();
  switch (_inputSelection) {
    case Input::Swerve:
      return std::make_unique<SwerveInput>(bus, kLog, 0.3f, kFingers, kFreeUnits, kPressSeconds);
    case Input::TapAndTime:
      return std::make_unique<TapAndTimeInput>(bus, _timingMeter, kLog, kFingers, kStillUnits, 0.2f);
    case Input::TapAndHold:
      return std::make_unique<TapAndHoldInput>(bus, kLog, kFingers, kStillUnits, kPressSeconds);
    case Input::Drag:
      return std::make_unique<DragInput>(bus, kLog, kFingers, kFreeUnits, kPressSeconds);
    case Input::Swipe:
      return std::make_unique<SwipeInput>(bus, SwipeDirection::Any, SwipeEndMode::EndImmediately, 1.f, 3.f,
                                          1.5f, kFingers, kFingers);
    case Input::MovingJoystick:
      return std::make_unique<MovingJoystick>(bus, kLog, 50.f, 5.f, kFreeUnits);
  }
  return nullptr;
}

void TestInputSelector::LogTapAndTime(const OnTapAndTimeInput& data) { Log::Info("{}", data.Accuracy); }

void TestInputSelector::LogSwipeEnd(const OnSwipeEnd& data) {
  Log::Info("{} {} {} {} {}", Text(data.StartPoint), Text(data.EndPoint), Text(data.Direction),
            data.AverageSpeed, boost::describe::enum_to_string(data.EndDirection, "?"));
}

} // namespace Ferrowin
