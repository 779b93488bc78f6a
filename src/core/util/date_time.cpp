/*
 * Keeps dates as 100 ns ticks since 0001-01-01 and converts them between Unix time, UTC, local
 * time and text. The local conversions ask the system for its offset at an instant, so they follow
 * changes of the clock over the year. Parsing runs a scanner over the text from front to back,
 * gathers failures in one flag and judges them once at the end.
 */
#include "core/util/date_time.h"

#include <fmt/core.h>

#include <ctime>

#include "engine/timing/time.h"

namespace Ferrowin {
namespace {

using namespace std::chrono;

constexpr sys_days kZeroDate = year(1) / January / 1;
// The distance from the zero date forward to 1970-01-01, 719162 days. Adding it turns Unix time
// into ticks, subtracting it does the reverse.
constexpr TimeSpan kUnixEpoch = sys_days() - kZeroDate;

/// How far the local clock is ahead of UTC at an instant.
minutes LocalOffsetAt(TimeSpan utcTicks) {
  // Floor, not truncation, so that a fraction of a second before 1970 belongs to the second it
  // falls in.
  const std::time_t time = floor<seconds>(utcTicks - kUnixEpoch).count();
  std::tm local{};
  localtime_r(&time, &local);
  return minutes(local.tm_gmtoff / 60);
}

/// Takes the fields of a date off the front of a text, and remembers whether any was missing.
struct Scanner {
  std::string_view rest;
  // Once set it stays set. Reading carries on after a failure, so results mean nothing until the
  // caller has checked this flag.
  bool failed = false;

  bool Take(char c) {
    if (!rest.starts_with(c)) return false;
    rest.remove_prefix(1);
    return true;
  }
  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
  // Needs exactly `digits` digits and a value up to `max`. It stops after that many, so further
  // digits are left for the next read.
  int Number(int digits, int max) {
    int number = 0;
    for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) number = number * 10 + (rest[0] - '0');
    failed |= digits > 0 || number > max;
    return number;
  }
  int PairAfter(char separator, int max) {
    failed |= !Take(separator);
    return Number(2, max);
  }
  TimeSpan Fraction() {
    TimeSpan sum{};
    failed |= !AtDigit();
    // Reads one digit at a time: "25" gives 200 ms + 50 ms. The place is one tick at the seventh
    // digit and zero after it, so longer fractions are consumed but cut off there.
    for (TimeSpan place = 100ms; AtDigit(); place /= 10) sum += place * Number(1, 9);
    return sum;
  }
};

} // namespace

std::string ShortGeneralText(TimeSpan span) {
  const bool negative = span < TimeSpan::zero();
  // Through unsigned, so that the most negative span has a magnitude too.
  uint64_t ticks = negative ? uint64_t(0) - uint64_t(span.count()) : uint64_t(span.count());
  constexpr uint64_t kSecond = TimeSpan::period::den, kMinute = 60 * kSecond, kHour = 60 * kMinute,
                     kDay = 24 * kHour;
  // Each remainder strips the larger units before the division counts the next one.
  const uint64_t days = ticks / kDay, hours = ticks % kDay / kHour, minutes = ticks % kHour / kMinute,
                 seconds = ticks % kMinute / kSecond;
  ticks %= kSecond;
  std::string text = negative ? "-" : "";
  if (days > 0) text += fmt::format("{}:", days);
  text += fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
  if (ticks > 0) {
    // Padding to seven digits keeps the leading zeros that give the fraction its value: 500 ticks
    // become "0000500", then "00005".
    std::string fraction = fmt::format("{:07}", ticks);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += "." + fraction;
  }
  return text;
}

DateTime DateTime::UtcNow() { return {kUnixEpoch + microseconds(Time::UnixMicroseconds()), Kind::Utc}; }

DateTime DateTime::FromUnixSeconds(int64_t count) { return {kUnixEpoch + seconds(count), Kind::Utc}; }

int64_t DateTime::ToUnixSeconds() const {
  // Rounds down, so half a second before 1970 gives -1, not 0.
  return floor<seconds>(ToUniversalTime().ticks - kUnixEpoch).count();
}

DateTime DateTime::ToLocalTime() const {
  return kind == Kind::Local ? *this : DateTime{ticks + LocalOffsetAt(ticks), Kind::Local};
}

DateTime DateTime::ToUniversalTime() const {
  if (kind != Kind::Local) return {ticks, Kind::Utc};
  // The offset depends on the instant being sought; a first guess at it lands on the right side of a change.
  return {ticks - LocalOffsetAt(ticks - LocalOffsetAt(ticks)), Kind::Utc};
}

std::string DateTime::ToString() const {
  // Floor keeps the time of day from being negative, even for ticks before the zero date.
  const days day = floor<days>(ticks);
  const year_month_day date(kZeroDate + day);
  const hh_mm_ss time(ticks - day);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", int(date.year()),
                                 unsigned(date.month()), unsigned(date.day()), time.hours().count(),
                                 time.minutes().count(), time.seconds().count(), time.subseconds().count());
  // The point stops the trimming, so the zeros of a whole second such as "10:00:00" survive. A
  // point left bare is then dropped.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  if (kind != Kind::Local) return kind == Kind::Utc ? text + "Z" : text;
  // Subtraction compares bare readings, so local minus UTC is the offset itself. The sign is
  // printed apart from the magnitude: -90 minutes becomes "-01:30".
  const int64_t offset = duration_cast<minutes>(*this - ToUniversalTime()).count();
  return fmt::format("{}{}{:02}:{:02}", text, offset < 0 ? '-' : '+', std::abs(offset) / 60,
                     std::abs(offset) % 60);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner in{text};
  // The braces matter: they guarantee evaluation from left to right, and each argument moves the
  // scanner on.
  const year_month_day date{year(in.Number(4, 9999)), month(in.PairAfter('-', 12)),
                            day(in.PairAfter('-', 31))};
  DateTime result{sys_days(date) - kZeroDate};
  result.ticks += hours(in.PairAfter('T', 23));
  result.ticks += minutes(in.PairAfter(':', 59));
  result.ticks += seconds(in.PairAfter(':', 59));
  if (in.Take('.')) result.ticks += in.Fraction();
  if (in.Take('Z')) {
    result.kind = Kind::Utc;
  } else if (const bool ahead = in.Take('+'); ahead || in.Take('-')) {
    minutes offset = hours(in.Number(2, 14));
    offset += minutes(in.PairAfter(':', 59));
    // The reading less an offset ahead of UTC is the UTC reading: 12:00+02:00 becomes 10:00. Its
    // kind is still unspecified here, which ToLocalTime counts as UTC.
    result = (ahead ? result - offset : result + offset).ToLocalTime();
  }
  // Catches what the scanner can't: text left over, days a month lacks such as 30 February, and
  // the year 0.
  if (in.failed || !in.rest.empty() || !date.ok() || date.year() < year(1)) return std::nullopt;
  return result;
}

} // namespace Ferrowin
