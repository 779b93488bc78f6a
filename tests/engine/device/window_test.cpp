/*
 * Checks how a picture is scaled down to a height limit with its proportions kept.
 */
#include "engine/device/window.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Window, ATallPictureIsRenderedAtMost1024RowsHighWithItsSidesCut) {
  // 2340 * 1024 / 1080 is 2218.67, cut to 2218. A width that would come to 0.75 is kept at 1.
  const std::pair<Vec2i, Vec2i> cases[] = {
      {{2340, 1080}, {2218, 1024}}, // 2218.67
      {{1920, 1080}, {1820, 1024}}, // 1820.44
      {{1080, 1920}, {576, 1024}},  {{1280, 720}, {1280, 720}},
      {{576, 1024}, {576, 1024}},   {{3, 4096}, {1, 1024}},
  };
  for (const auto& [area, rendered] : cases) EXPECT_EQ(CapPictureHeight(area, 1024), rendered) << area.x;
}

} // namespace
} // namespace Engine
