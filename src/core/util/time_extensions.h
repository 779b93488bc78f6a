#pragma once

#include "core/util/date_time.h"

namespace Ferrowin::TimeExtensions {

inline constexpr int secondsInAnHour = 3600;

inline DateTime CurrentUtcTime() { return DateTime::UtcNow(); }
inline DateTime CurrentLocalTime() { return DateTime::Now(); }

/// Truncated toward zero.
int HoursToSeconds(float hours);
/// Whole hours, minutes and seconds, each truncated. A negative length keeps only its hours.
TimeSpan HoursToTimeSpan(float triggerInHours);

/// Negative once the date has passed.
float HoursUntilUtcDateFromNow(DateTime utcDateTime);
float DifferenceInMinutesFrom(DateTime time, DateTime fromTime);
DateTime UtcDateTimeAfterThisHours(float hours);
DateTime LocalDateTimeAfterThisHours(float hours);
bool IsUtcDateInThePast(DateTime utcDateTime);

/// The file time (ticks since 1601-01-01 UTC) in decimal. Throws for an earlier date.
std::string UtcToFileTimeString(DateTime dateTime);
/// The default for a text that is no whole number, or no file time up to the year 9999.
DateTime UtcDateTimeFromFileTimeString(std::string_view stringContainingALong, DateTime defaultDateTime);

} // namespace Ferrowin::TimeExtensions
