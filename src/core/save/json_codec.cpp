/*
 * Holds the parts of the JSON codec that need no template: the type check that throws, the text
 * forms of non-finite numbers, and the parsing of dates and whole texts.
 */
#include "core/save/json_codec.h"

#include <cmath>
#include <limits>

namespace Ferrowin::Json {

void Detail::Require(bool holds, const char* kind) {
  if (!holds) throw JsonError(std::string("The JSON value is not ") + kind);
}

Value Detail::NotFinite(double number) {
  // NaN is tested first, because `NaN > 0` is false and would yield "-Infinity".
  return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
}

double Detail::ReadNumber(const Value& json) {
  using Limits = std::numeric_limits<double>;
  for (const double special : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}) {
    // Compares the text forms, since NaN never equals itself.
    if (json.IsString() && json == NotFinite(special)) return special;
  }
  Require(json.IsNumber(), "a number");
  return json.AsNumber();
}

DateTime Detail::ReadDate(const Value& json) {
  const std::optional<DateTime> date = json.IsString() ? DateTime::Parse(json.AsString()) : std::nullopt;
  // Must precede the dereference; a non-string and an unparsable date both fail here.
  Require(date.has_value(), "a date");
  return *date;
}

Value Parse(std::string_view text) {
  std::optional<Value> json = ParseJson(text);
  if (!json) throw JsonError("The text is not valid JSON");
  return std::move(*json);
}

} // namespace Ferrowin::Json
