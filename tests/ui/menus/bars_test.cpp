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

/// At 2560 x 1080, wider than 21:9, where the picture has 875 px of bars on each side.
class WideBars : public GameTest {
 protected:
  WideBars() {
    screenSize = {2560, 1080};
    draw = true;
  }

  /// Brightness along a row counted from the window's top, at the window's left edge, just left of the
  /// picture and at its left edge.
  struct Row {
    int window, outside, inside;
  };
  Row RowNow(int fromTop) {
    const Image shown = driver->Picture(true);
    const int corner = (shown.size.x - Graphics::ScreenSize().x) / 2, y = shown.size.y - 1 - fromTop;
    return {Brightness(shown.At(0, y)), Brightness(shown.At(corner - 1, y)), Brightness(shown.At(corner, y))};
  }
};

TEST_F(WideBars, TheMenusWorldItsStripsAndABoxsGlowGoOnPastThePicturesSideWithoutASeam) {
  Do(std::string(kTwoWinsAndTheDailyReward) + "wait 2");
  const Row sky = RowNow(300), strip = RowNow(20), plate = RowNow(1060);
  EXPECT_LE(sky.window, sky.inside + 12)
      << "the sky fades outwards from the sun, with no crease to brighten it again";
  EXPECT_EQ(strip.window, strip.inside) << "the top bar's strip, to the window's edge";
  EXPECT_EQ(plate.window, plate.inside) << "and the tab bar's plate";

  Do("tap BoxesTab; wait 0.5; drag CommonPool Slot1; wait 1; tap Slot1/Open; wait 1.6");
  const Row glow = RowNow(700);
  EXPECT_LT(std::abs(glow.outside - glow.inside), 8) << "the glow goes on across the picture's edge";
}

} // namespace
} // namespace Ferrowin
