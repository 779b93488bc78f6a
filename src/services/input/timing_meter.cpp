#include "services/input/timing_meter.h"

#include "core/services/service_locator.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"

namespace Engine {
BOOST_DESCRIBE_ENUM(Loop, Restart, Yoyo)
} // namespace Engine

namespace Ferrowin {

REGISTER_TYPE(TimingMeter, StartMeter, StopMeter);

void TimingMeter::OnCreate() { RegisterService<TimingMeter>(Ref(this)); }

void TimingMeter::OnFrame() {
  if (Input::KeyPressed("Y")) StartMeter();
  if (Input::KeyPressed("T")) StopMeter();
  if (!sweeping || _loopDuration <= 0) return;

  sweeps = Wrap(sweeps + Time::Delta() / _loopDuration, _loopType == Loop::Yoyo ? 2 : 1);
  _currentOnMeter = Eased(_easing, sweeps > 1 ? 2 - sweeps : sweeps);
  UpdateRectTransform(_currentOnMeter);
}

float TimingMeter::GetCurrentAccuracyDecimal() const {
  const float farthest = std::max(_perfectSpotDecimal, 1 - _perfectSpotDecimal);
  return 1 - std::abs(_currentOnMeter - _perfectSpotDecimal) / farthest;
}

void TimingMeter::UpdateRectTransform(float currentPosition) {
  Vec2 position = _meterMarkerRect->AnchoredPosition();
  (_meterDirection == MeterDirection::Horizontal ? position.x : position.y) =
      LerpUnclamped(_meterStart, _meterEnd, currentPosition);
  _meterMarkerRect->SetAnchoredPosition(position);
}

} // namespace Ferrowin
