#include <fmt/core.h>

#include "engine/render/graphics.h"
#include "support/game_test.h"

namespace Ferrowin {
namespace {

int Brightness(Pixel pixel) { return pixel.r + pixel.g + pixel.b; }
/// In the channel that differs most.
int Apart(Pixel a, Pixel b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// In windows wider and taller than the picture, whose bars show pixels at the window's edges.
class Bars : public GameTest, public testing::WithParamInterface<Vec2i> {
 protected:
  Bars() {
    screenSize = GetParam();
    draw = true;
  }

  /// At the window's top left corner, or the middle of its top in a tall window; and at the same height, or
  /// across, just inside the picture, where the sky is deepest.
  struct Edge {
    Pixel window, picture;
  };
  Edge EdgeNow() {
    Do("wait 0.1");
    const Image shown = driver->Picture(true);
    const Vec2i picture = Graphics::ScreenSize(), corner = (shown.size - picture) / 2;
    EXPECT_TRUE(corner.x > 0 || corner.y > 0) << "a window with bars";
    if (corner.x > 0) return {shown.At(0, shown.size.y - 1), shown.At(corner.x, shown.size.y - 1)};
    return {shown.At(shown.size.x / 2, shown.size.y - 1),
            shown.At(shown.size.x / 2, corner.y + picture.y - 1)};
  }
};

TEST_P(Bars, MenusPopupsAndStagesReachTheWindowsEdgesAndADimDimsThemAll) {
  Do("until popup AimTutorialPopup; wait 0.5");
  const Edge dimmed = EdgeNow();
  Do("tap Hint; wait 1");
  const Edge stage = EdgeNow();
  EXPECT_GT(Brightness(stage.window), 300) << "the sky at the window's edge";
  EXPECT_LT(Apart(stage.window, stage.picture), 24) << "and as it is at the picture's edge";
  EXPECT_LT(Brightness(dimmed.window) * 2, Brightness(stage.window)) << "under HOW TO PLAY";

  Do("menu; wait 2");
  const Edge menu = EdgeNow();
  EXPECT_GT(Brightness(menu.window), 300) << "the menu's sky, not black";
  Do("tap MenuSettings; wait 1");
  EXPECT_LT(Brightness(EdgeNow().window) * 2, Brightness(menu.window)) << "under the settings";
}

INSTANTIATE_TEST_SUITE_P(Shapes, Bars, testing::Values(Vec2i(1680, 720), Vec2i(480, 1120)),
                         [](const auto& shape) {
                           return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

} // namespace
} // namespace Ferrowin
