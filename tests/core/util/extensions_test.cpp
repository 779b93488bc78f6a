/*
 * Checks free helper functions that need no scene: time span text, curves and number helpers,
 * colours, untyped values, hashing and file times. Most tests run a table of inputs against
 * expected results, so a new case is usually one more row.
 */
#include <gtest/gtest.h>

#include "core/timing/lerp_curves.h"
#include "core/util/color_extensions.h"
#include "core/util/date_time.h"
#include "core/util/math_extensions.h"
#include "core/util/object_extensions.h"
#include "core/util/string_utils.h"
#include "core/util/time_extensions.h"
#include "core/util/utility_extensions.h"

namespace Ferrowin {
namespace {

using namespace std::chrono_literals;
using namespace UtilityExtensions;

TEST(Extensions, TheShortGeneralTimeSpanShowsDaysAndFractionsOnlyWhenThereAreAny) {
  using namespace std::chrono;
  // One TimeSpan tick is the seventh decimal of a second, as the row with one minute and one tick
  // shows. The smallest span is there because its positive counterpart does not fit the type, so
  // it can't be formatted by negating it first.
  const std::pair<TimeSpan, const char*> rows[] = {
      {seconds(9), "0:00:09"},
      {hours(2) + minutes(5) + seconds(9), "2:05:09"},
      {days(1) + hours(2) + minutes(3) + seconds(4) + milliseconds(500), "1:2:03:04.5"},
      {days(12), "12:0:00:00"},
      {-(minutes(1) + TimeSpan(1)), "-0:01:00.0000001"},
      {TimeSpan::min(), "-10675199:2:48:05.4775808"},
  };
  for (const auto& [span, text] : rows) EXPECT_EQ(ShortGeneralText(span), text);
}

TEST(Extensions, CurvesAndNumbers) {
  using namespace LerpCurves;
  const Curve line = [](float x) { return x; };
  // Some rows worked out: EaseInOut(2) at 0.25 is 2 * 0.25 * 0.25 = 0.125. PingPong turns 0.25
  // into 0.5, and the ease fed with it gives 1 + 2 * 0.75 = 2.5. Szudzk(2, 3) is 3 * 3 + 2, while
  // (3, 2) is 3 * 3 + 3 + 2, so order matters. Index 7 wraps to 1 in a list of three, and Match
  // takes the first of two equal keys.
  const std::pair<float, float> cases[] = {
      {EaseInOut(2)(0.25f), 0.125f},
      {EaseInOut(2)(0.75f), 0.875f},
      {DelayedEaseOut(0.5f, 1, 1)(0.4f), 1},
      {DelayedEaseOut(0.5f, 1, 1)(0.5f), 0.25f},
      {Scale(0.5f, line)(0.25f), 0.5f},
      {Scale(0.5f, line, 3)(0.8f), 3},
      {InputRange(line, 2, 4)(1.5f), 4},
      {Feed(PingPong(), EaseOut(1, 2, 2))(0.25f), 2.5f},
      {RotationLerp::Lerp(350, 10, 0.5f), 180},
      {RotationLerp::Lerp(10, 350, 0.5f), 0},
      {RotationLerp::Lerp(-30, 0, 0), 330},
      {PowKeepSign(-2, 2), -4},
      {Szudzk(2, 3), 11},
      {Szudzk(3, 2), 14},
      {Wrapped(std::vector{1, 2, 3}, -1), 3},
      {Wrapped(std::vector{1, 2, 3}, 7), 2},
      {Match<int, float>(2, {{1, 10}, {2, 20}, {2, 30}}), 20},
      {In<int>(5, {{0, 5}, {6, 9}}), 0},
      {OffsettedGrid(4, 3)[1].x, -1.5f},
      {OffsettedNormalGrid(4, 3)[3].x, -1 / 3.0f},
  };
  for (int row = 0; const auto& [actual, expected] : cases) EXPECT_NEAR(actual, expected, 1e-4) << row++;
}

TEST(Extensions, Colours) {
  using namespace ColorExtensions;
  // Six or eight leading hex digits are read and text after them is ignored; a leading # or a
  // three-digit form gives Clear. The alpha 80 is 128 of 255.
  const std::pair<const char*, Color> cases[] = {
      {"FF000080", {1, 0, 0, 128 / 255.0f}}, {"ff0000", Color::Red()}, {"ff0000 etc", Color::Red()},
      {"#ff0000", Color::Clear()},           {"f00", Color::Clear()},
  };
  for (const auto& [text, color] : cases) EXPECT_EQ(ParseHTML(text), color) << text;

  // The hue is a fraction of a full turn: orange at 1/12 moves to 7/12, a blue, and alpha stays.
  const Color turned = ToHSV({1, 0.5f, 0, 0.3f}).H([](float hue) { return hue + 0.5f; });
  EXPECT_LT(glm::distance(Vec4(turned.r, turned.g, turned.b, turned.a), Vec4(0, 0.5f, 1, 0.3f)), 1e-5f);
  EXPECT_EQ(A(Color32{}, 7).a, 7);
  EXPECT_EQ(VectorExtensions::Y(Vec3(1, 2, 3), std::negate<float>()), Vec3(1, -2, 3));
}

TEST(Extensions, UntypedValuesAreReadByExactType) {
  using namespace ObjectExtensions;
  // The wide value keeps just its low 32 bits, which leaves 1.
  EXPECT_EQ(TryGetIntValue((int64_t(1) << 32) + 1), 1);
  EXPECT_FALSE(TryGetIntValue(int16_t(5)));
  EXPECT_FALSE(TryGetFloatValue(5));
}

TEST(Extensions, DigestMatchesTheStandardsExample) {
  EXPECT_EQ(StringUtils::sha256_hash("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Extensions, FileTimesRoundTripAndBadOnesGiveTheDefault) {
  using namespace TimeExtensions;
  EXPECT_EQ(HoursToTimeSpan(0.01f), 35s);
  EXPECT_EQ(HoursToTimeSpan(-1.5f), -1h);
  EXPECT_EQ(UtcToFileTimeString(DateTime::FromUnixSeconds(0)), "116444736000000000");
  // Spaces around the number and a plus sign are accepted. The 10000000 added to the epoch's value
  // is one second in ticks of 100 ns.
  EXPECT_EQ(UtcDateTimeFromFileTimeString(" +116444736010000000 ", {}), DateTime::FromUnixSeconds(1));
  // The last two fail for different reasons: the first fits 64 bits but lies beyond the dates
  // DateTime can hold, the second does not fit at all.
  for (const char* text : {"abc", "", "12x", "-1", "9223372036854775807", "99999999999999999999"}) {
    EXPECT_EQ(UtcDateTimeFromFileTimeString(text, {}), DateTime()) << text;
  }
}

} // namespace
} // namespace Ferrowin
