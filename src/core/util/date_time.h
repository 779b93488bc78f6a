#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ferrowin {

/// A length of time in ticks of 100 ns. `std::chrono` durations convert to it.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
/// "[-][d:]h:mm:ss[.FFFFFFF]": days only when there are any, and the fraction of a second only as far as it
/// goes ("1:2:03:04.5", "0:00:09").
std::string ShortGeneralText(TimeSpan span);
inline TimeSpan FromSeconds(double seconds) {
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

/// A date and time as a clock shows it. Comparison and subtraction look at the reading alone, not at the
/// kind. The default is the zero date, 0001-01-01.
struct DateTime {
  enum class Kind { Unspecified, Utc, Local };

  TimeSpan ticks{}; ///< Since the zero date.
  Kind kind = Kind::Unspecified;

  /// Both read the engine's calendar.
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocalTime(); }

  static DateTime FromUnixSeconds(int64_t seconds);
  int64_t ToUnixSeconds() const;

  /// A date of unspecified kind counts as UTC.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  /// ISO 8601 with up to seven fraction digits, then "Z", the local offset, or nothing, by kind.
  std::string ToString() const;
  /// Reads that form. A text with an offset gives the same instant in local time.
  static std::optional<DateTime> Parse(std::string_view text);

  DateTime operator+(TimeSpan span) const { return {ticks + span, kind}; }
  DateTime operator-(TimeSpan span) const { return {ticks - span, kind}; }
  TimeSpan operator-(DateTime other) const { return ticks - other.ticks; }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

} // namespace Ferrowin
