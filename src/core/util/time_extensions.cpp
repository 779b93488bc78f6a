/*
 * Converts between hours, time spans and file times, and measures dates against the present
 * moment. The functions that compare with or add to the present read the clock on each call. Both
 * file time functions count from kFileTimeEpoch, so a string written by one reads back as the same
 * moment through the other.
 */
#include "core/util/time_extensions.h"

#include <sstream>
#include <stdexcept>

namespace Ferrowin::TimeExtensions {
namespace {

using namespace std::chrono;

constexpr TimeSpan NewYear(int number) { return sys_days(year(number) / 1 / 1) - sys_days(year(1) / 1 / 1); }

constexpr TimeSpan kFileTimeEpoch = NewYear(1601);
constexpr TimeSpan kFileTimeRange = NewYear(10000) - kFileTimeEpoch;

} // namespace

int HoursToSeconds(float hours) { return static_cast<int>(hours * secondsInAnHour); }

TimeSpan HoursToTimeSpan(float triggerInHours) {
  const int wholeHours = static_cast<int>(triggerInHours);
  // The fraction passes down from unit to unit: 1.53125 hours leave 31.875 minutes, whose 0.875
  // gives 52.5 seconds, so the result is 1:31:52. The max keeps a negative fraction out of the
  // minutes.
  const float minutesLeft = std::max(triggerInHours - float(wholeHours), 0.0f) * 60;
  const int wholeMinutes = static_cast<int>(minutesLeft);
  const int wholeSeconds = static_cast<int>((minutesLeft - float(wholeMinutes)) * 60);
  return hours(wholeHours) + minutes(wholeMinutes) + seconds(wholeSeconds);
}

float HoursUntilUtcDateFromNow(DateTime utcDateTime) {
  return static_cast<float>(TotalSeconds(utcDateTime - CurrentUtcTime()) / secondsInAnHour);
}

float DifferenceInMinutesFrom(DateTime time, DateTime fromTime) {
  return static_cast<float>(TotalSeconds(time - fromTime) / 60);
}

DateTime UtcDateTimeAfterThisHours(float hours) {
  // Widened to double before multiplying, so the product isn't rounded to float precision.
  return CurrentUtcTime() + FromSeconds(double(hours) * secondsInAnHour);
}

DateTime LocalDateTimeAfterThisHours(float hours) {
  return CurrentLocalTime() + FromSeconds(double(hours) * secondsInAnHour);
}

bool IsUtcDateInThePast(DateTime utcDateTime) { return utcDateTime < CurrentUtcTime(); }

std::string UtcToFileTimeString(DateTime dateTime) {
  // Converted to UTC first, or a local time would be off by its zone's offset.
  const TimeSpan fileTime = dateTime.ToUniversalTime().ticks - kFileTimeEpoch;
  if (fileTime < TimeSpan::zero()) throw std::out_of_range("Not a valid file time");
  return std::to_string(fileTime.count());
}

DateTime UtcDateTimeFromFileTimeString(std::string_view stringContainingALong, DateTime defaultDateTime) {
  std::istringstream text{std::string(stringContainingALong)};
  int64_t ticks = 0;
  char trailing = 0;
  // The second read succeeds only if something other than white space follows the number, so "12x"
  // and "1.5" give the default while "12 " is accepted. A number too large for int64_t fails the
  // first read.
  if (!(text >> ticks) || text >> trailing || ticks < 0 || ticks >= kFileTimeRange.count())
    return defaultDateTime;
  return {kFileTimeEpoch + TimeSpan(ticks), DateTime::Kind::Utc};
}

} // namespace Ferrowin::TimeExtensions
