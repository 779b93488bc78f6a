/*
 * Loads the install time and session count from the save once, at construction, and writes the
 * raised count back.
 */
#include "core/device/session_tracker.h"

#include "core/save/save_system.h"
#include "engine/timing/time.h"

namespace Ferrowin {
namespace {

constexpr char sessionNumberKey[] = "sessionNumber";
constexpr char installTimeKey[] = "installDate";

} // namespace

SessionTracker::SessionTracker(ISaveSystem& saveSystem) : sessionId(Time::UnixMicroseconds()) {
  if (!saveSystem.HasKey(installTimeKey)) saveSystem.SetValue(installTimeKey, DateTime::Now());
  installTime = saveSystem.GetValue<DateTime>(installTimeKey);
  // Capping before adding avoids overflow: a stored 2147483647 becomes 2147483646, then 2147483647
  // again, so the count stays there.
  sessionNumber = std::min(saveSystem.GetValue<int>(sessionNumberKey, 0), INT32_MAX - 1) + 1;
  saveSystem.SetValue(sessionNumberKey, sessionNumber);
}

float SessionTracker::SessionTime() const { return float(Time::RealNow() * 1000); }

} // namespace Ferrowin
