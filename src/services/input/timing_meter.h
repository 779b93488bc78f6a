#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/rect_transform.h"

namespace Ferrowin {

class IAccuracyChecker {
 public:
  virtual ~IAccuracyChecker() = default;
  /// From 0 to 1, which is perfect.
  virtual float GetCurrentAccuracyDecimal() const = 0;
};

class ITimingMeter {
 public:
  virtual ~ITimingMeter() = default;
  /// Goes on from where it was stopped.
  virtual void StartMeter() = 0;
  virtual void StopMeter() = 0;
};

/// Sweeps a marker along a bar, and tells how near it is to the perfect spot. Y starts it and T stops it.
class TimingMeter : public Component, public ITimingMeter, public IAccuracyChecker {
 public:
  enum class MeterDirection { Horizontal, Vertical };
  BOOST_DESCRIBE_NESTED_ENUM(MeterDirection, Horizontal, Vertical)

  void StartMeter() override { sweeping = true; }
  void StopMeter() override { sweeping = false; }
  float GetCurrentAccuracyDecimal() const override;
  void UpdateRectTransform(float currentPosition);

 private:
  void OnCreate() override;
  void OnEnable() override { StartMeter(); }
  void OnDisable() override { StopMeter(); }
  void OnFrame() override;

  Ref<RectTransform> _meterMarkerRect;
  float _meterStart = 0; // the marker's anchored coordinate at each end
  float _meterEnd = 100;
  float _loopDuration = 1; // seconds from end to end
  float _perfectSpotDecimal = 0.5f;
  MeterDirection _meterDirection = MeterDirection::Horizontal;
  Ease _easing = Ease::InOutSine;
  Loop _loopType = Loop::Yoyo;
  AUTHORED(TimingMeter, _meterMarkerRect, _meterStart, _meterEnd, _loopDuration, _perfectSpotDecimal,
           _meterDirection, _easing, _loopType)

  float _currentOnMeter = 0;
  float sweeps = 0; // made so far, within one period
  bool sweeping = false;
};

} // namespace Ferrowin
