#pragma once

#include "core/util/date_time.h"

namespace Ferrowin {

class ISaveSystem;

/// The run that the game is in. Every launch is one session; coming back from the background is not.
class ISessionTracker {
 public:
  virtual ~ISessionTracker() = default;

  /// Milliseconds since the launch.
  virtual float SessionTime() const = 0;
  virtual int64_t SessionId() const = 0;
  /// From 1.
  virtual int SessionNumber() const = 0;
  virtual DateTime InstallTime() const = 0;
};

class SessionTracker final : public ISessionTracker {
 public:
  /// Counts this session, and on the first one notes the time.
  explicit SessionTracker(ISaveSystem& saveSystem);

  float SessionTime() const override;
  int64_t SessionId() const override { return sessionId; }
  int SessionNumber() const override { return sessionNumber; }
  DateTime InstallTime() const override { return installTime; }

 private:
  int64_t sessionId;
  int sessionNumber;
  DateTime installTime;
};

} // namespace Ferrowin
