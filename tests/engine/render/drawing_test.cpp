/*
 * Draws small scenes and compares single pixels, whole pictures and draw counts with what cameras,
 * canvases, overlays and materials should give. The tests on the drawing fixture load objects,
 * call Step to render a frame and then read the screen, the window or a render texture, so a
 * change shows only after another Step. Pixels count from the lower left corner, and the picture
 * is 576 by 1024, with its centre at (288, 512). The tests at the end use the plain scene fixture
 * and check measures, sharing and lifetimes of sprites, fonts, materials and particles without
 * reading a pixel.
 */
#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/canvas/ui_image.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/solid.h"
#include "engine/render/sprite_renderer.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class Drawing : public DrawingTest {
 protected:
  // The camera stands at z = -20 and looks towards larger z, so things with a larger z are further
  // away.
  static Camera& AddCamera(const std::string& fields = "") {
    return *Load("{at: [0, 0, -20], Camera: {" + fields + "}}").GetComponent<Camera>();
  }

  // Glowing solids show their plain colour whatever the light, which is why the tests can compare
  // pixels exactly.
  static SceneObject& AddBall(const std::string& color, const std::string& placement) {
    return Load("{" + placement + ", Figure: {solids: [{glow: true, color: '" + color + "'}]}}");
  }

  // Takes a new screenshot at every call and cuts the position down to whole pixels. A pixel
  // outside the picture is not guarded against here, so callers must stay within it.
  static Pixel Shown(Vec2 pixel) { return Graphics::Screenshot().At(int(pixel.x), int(pixel.y)); }
};

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysTheyDo) {
  Camera& camera = AddCamera();
  camera.Object().SetRotation(Euler(5, -4, 20));
  const Vec3 place = AddBall("#f00", "at: [1, 2, 3]").Position();
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    camera.orthographicSize = 12;
    Step();
    // The point keeps its depth in z, which is what lets ScreenToWorldPoint find the way back to
    // the same place.
    const Vec3 onScreen = camera.WorldToScreenPoint(place);
    EXPECT_EQ(Shown(onScreen), kRed);
    // The ball is less than 25 pixels in radius in both projections, so 40 pixels to the side lies
    // beside it.
    EXPECT_EQ(Shown(Vec2(onScreen) + Vec2(40, 0)), kBlack);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), place), 1e-3f);
  }
}

TEST_F(Drawing, NearHidesFarAndLaterCamerasPaintOverEarlierOnes) {
  // This camera is created first but has the greater depth, so it must draw second. It clears
  // depth and not colour, which leaves the first camera's picture standing behind what it draws.
  Camera& second = AddCamera("depth: 1, clearFlags: Depth, cullingMask: [UI]");
  AddCamera("cullingMask: [Default]");
  // The negative scale mirrors the ball, which must not turn it inside out.
  AddBall("#f00", "at: [0, 0, 0], scale: [-3, 3, 3]");
  AddBall("#0f0", "at: [0, 0, 9], scale: 8");
  AddBall("#00f", "at: [0, 0, 30], layer: UI");
  Step();
  // Blue is the furthest away and still wins at the centre, since its camera draws last on cleared
  // depth. Red covers about 67 pixels around the centre and green about 123, so 32 to the side is
  // red and 100 to the side is green.
  EXPECT_EQ(Shown({288, 512}), kBlue);
  EXPECT_EQ(Shown({320, 512}), kRed);
  EXPECT_EQ(Shown({388, 512}), kGreen);

  second.SetEnabled(false);
  Step();
  EXPECT_EQ(Shown({288, 512}), kRed);
}

TEST_F(Drawing, TheBarsCameraDrawsWhatLiesAroundThePictureAtItsScaleInAWiderOrTallerWindow) {
  Camera& main = AddCamera();
  Camera& bars = AddCamera("fillsBars: true");
  const Vec2i picture = Graphics::ScreenSize();
  const struct {
    Vec2i window;
    Vec3 ball; // beyond the picture's edge, at 6.5 across and 11.5 up
  } cases[] = {{{picture.y * 16 / 9, picture.y}, {12, 0, 0}}, {{picture.x, picture.x * 21 / 9}, {0, 13, 0}}};
  for (const auto& [window, place] : cases) {
    SCOPED_TRACE(window.x);
    SceneObject& ball = AddBall("#f00", fmt::format("at: [{}, {}, 0], scale: 3", place.x, place.y));
    // The window is twice as large as the size expected of the target: the target keeps the
    // picture's scale and not that of the window.
    Graphics::SetWindowSize(window * 2);
    Step();
    ASSERT_TRUE(bars.targetTexture);
    EXPECT_EQ(bars.targetTexture->Size(), window);
    // Where the picture would show it, had it room, in the bars around the picture.
    const Vec2 corner = glm::floor(Vec2(window - picture) / 2.f);
    const Vec3 shown = bars.WorldToScreenPoint(place);
    // The target has its origin at the window's corner, so the main camera's position has to be
    // shifted by the width of the bar. For the wide window that is (1820 - 576) / 2 = 622 pixels.
    EXPECT_LT(glm::distance(Vec2(shown), Vec2(main.WorldToScreenPoint(place)) + corner), 1);
    EXPECT_FALSE(Rect({corner, corner + Vec2(picture)}).Contains(shown));
    EXPECT_EQ(bars.targetTexture->ReadPixels().At(int(shown.x), int(shown.y)), kRed);
    // The next case must not find this ball in view.
    Destroy(ball);
  }

  // A window with the picture's own shape leaves no bars, so the target is given up.
  Graphics::SetWindowSize(picture);
  Step();
  EXPECT_FALSE(bars.targetTexture);
}

TEST_F(Drawing, AnImageThatFillsTheBarsGoesOnMirroredPastEachEdgeOfTheScreenThatItReaches) {
  Load(R"({Canvas: {}, children: [
      {name: Backdrop, Image: {fit: Stretch, fillsBars: true}},
      {name: Shade, Rect: {anchor: bottom_edge, size: [0, 200]}, Image: {color: '#00f', plain: true, fillsBars: true}},
      {name: Bar, Rect: {anchor: top_edge, size: [0, 200]}, Image: {color: '#fff', plain: true}}]})");
  const auto halves = std::make_shared<Texture>(Vec2i(2, 1));
  // One red and one green pixel stretched over the picture tell left from right. Point filtering
  // keeps the border between them sharp, with no mixed colours.
  halves->SetPixels(std::vector{Color::Red(), Color::Green()});
  halves->filterMode = FilterMode::Point;
  Find<UIImage>("Backdrop").sprite = Sprite::Create(halves);
  const Vec2i picture = Graphics::ScreenSize();
  constexpr Pixel kWhite{255, 255, 255, 255};

  // The window is 2048 by 1024, which puts the picture between x = 736 and 1312.
  Graphics::SetWindowSize({picture.y * 2, picture.y});
  Step();
  Image window = Graphics::WindowShot();
  ASSERT_EQ(window.size, Vec2i(picture.y * 2, picture.y));
  const int left = (window.size.x - picture.x) / 2, right = left + picture.x, middle = picture.y / 2;
  EXPECT_EQ(window.At(left - 1, middle), kRed) << "the picture's left edge, mirrored";
  // The mirrored copy is as wide as the picture. Its far end, 10 pixels in at x = 170, shows the
  // right half again.
  EXPECT_EQ(window.At(left - picture.x + 10, middle), kGreen) << "and its right edge further on";
  EXPECT_EQ(window.At(right, middle), kGreen);
  EXPECT_EQ(window.At(0, 20), kBlue) << "the shade along the bottom, to the window's edges";
  EXPECT_EQ(window.At(window.size.x - 1, 20), kBlue);
  EXPECT_NE(window.At(0, picture.y - 20), kWhite) << "the bar does not fill the bars";

  // Now the bars lie above and below: the picture stands between y = 352 and 1376 in a window 1728
  // high. The shade touches the lower edge and goes on below it, while above the picture there is
  // just the backdrop.
  Graphics::SetWindowSize({picture.x, picture.x * 3});
  Step();
  window = Graphics::WindowShot();
  ASSERT_EQ(window.size, Vec2i(picture.x, picture.x * 3));
  const int bottom = (window.size.y - picture.y) / 2, top = bottom + picture.y;
  EXPECT_EQ(window.At(10, bottom - 1), kBlue);
  EXPECT_EQ(window.At(10, top), kRed) << "the backdrop above the picture, not the bar";
  EXPECT_EQ(window.At(picture.x - 10, top), kGreen);
}

TEST_F(Drawing, BesideThePictureWhatIsDrawnPastTheScreensSideGoesOnToTheWindowsEdge) {
  Load(R"({Canvas: {}, children: [
      {name: Backdrop, Image: {fit: Stretch, fillsBars: true}},
      {name: Glow, Rect: {size: [4000, 4000]}, Image: {color: '#ff0', plain: true}}]})");
  // The same two-coloured backdrop as above, now with a picture of its own for the right side,
  // which takes the place of the mirrored one there.
  const auto halves = std::make_shared<Texture>(Vec2i(2, 1));
  halves->SetPixels(std::vector{Color::Red(), Color::Green()});
  halves->filterMode = FilterMode::Point;
  const auto scenery = std::make_shared<Texture>(Vec2i(1, 1));
  scenery->SetPixels(std::vector{Color::Blue()});
  auto& backdrop = Find<UIImage>("Backdrop");
  backdrop.sprite = Sprite::Create(halves);
  backdrop.rightOfIt = Sprite::Create(scenery);
  SceneObject& glow = Find("Glow");
  const Vec2i picture = Graphics::ScreenSize();
  constexpr Pixel kYellow{255, 255, 0, 255};

  Graphics::SetWindowSize({picture.y * 2, picture.y});
  Step();
  Image window = Graphics::WindowShot();
  const int left = (window.size.x - picture.x) / 2, right = left + picture.x, middle = picture.y / 2;
  // Glow does not ask to fill the bars. It shows there because it is larger than the screen and
  // what sticks out at the sides is not cut off.
  EXPECT_EQ(window.At(0, middle), kYellow) << "the glow, to the window's edge";
  EXPECT_EQ(window.At(window.size.x - 1, middle), kYellow);
  // With the glow out of the way, the backdrop beneath it can be seen in the bars.
  glow.SetActive(false);
  Step();
  window = Graphics::WindowShot();
  EXPECT_EQ(window.At(right, middle), kBlue) << "the scenery authored past its right edge";
  EXPECT_EQ(window.At(left - 1, middle), kRed) << "and the picture mirrored past its left";

  glow.SetActive(true);
  Graphics::SetWindowSize({picture.x, picture.x * 3});
  Step();
  window = Graphics::WindowShot();
  const int top = (window.size.y - picture.y) / 2 + picture.y;
  // Glow is active again and sticks out at the top as well, but above the picture it is cut off,
  // unlike at the sides.
  EXPECT_EQ(window.At(10, top), kRed) << "above the picture only what fills the bars";
}

// A target that is made late costs nothing for a camera that stays off. Once made it has to remain
// the same object, since others may hold on to it.
TEST_F(Drawing, ACameraMakesItsTargetOnlyOnceSwitchedOnAndKeepsIt) {
  AddCamera();
  Camera& offscreen = AddCamera("enabled: false, targetSize: [32, 16]");
  AddBall("#f00", "scale: 3");
  Step();
  EXPECT_FALSE(offscreen.targetTexture);

  offscreen.SetEnabled(true);
  Step();
  ASSERT_TRUE(offscreen.targetTexture);
  EXPECT_GT(offscreen.targetTexture->ReadPixels().At(16, 8).r, 150); // the ball, shaded
  const RenderTexture* made = offscreen.targetTexture.get();
  offscreen.SetEnabled(false);
  offscreen.SetEnabled(true);
  // No Step runs between switching off and on, so this compares the very object made before.
  EXPECT_EQ(offscreen.targetTexture.get(), made);
}

TEST_F(Drawing, LikeThingsShareADrawCallAndThoseOutOfViewCostNothing) {
  AddCamera();
  // Everything stays within 5.7 of the centre and so in view. The sprites alternate between two
  // pictures, and these, the balls and the explosion must still fit into two draw calls.
  for (int i = 0; i < 20; ++i) {
    AddBall("#f00", fmt::format("at: [0, {}]", i * 0.3));
    Load(fmt::format("{{at: [0, {}], SpriteRenderer: {{sprite: effects/{}}}}}", i * -0.3,
                     i % 2 ? "dot" : "star"));
  }
  Load("from: effects/explosion");
  Step();
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);

  // At x = 100 the camera has the whole scene far outside its view, and nothing may be sent to be
  // drawn.
  Scenes::FindFirst<Camera>()->Object().SetPosition({100, 0, -20});
  Step();
  EXPECT_EQ(Graphics::LastFrame().triangles, 0);
}

TEST_F(Drawing, BothReadBacksGiveWhatTheCameraDrewTheRightWayUp) {
  Camera& camera = AddCamera("orthographic: true, orthographicSize: 1, backgroundColor: '#ffffff00'");
  // Half the height is 1 unit and 10 pixels, so (1, 0.5) lands at (20 + 10, 10 + 5) = (30, 15). In
  // a picture upside down the ball would be at (30, 5).
  camera.targetTexture = std::make_shared<RenderTexture>(Vec2i(40, 20), false);
  AddBall("#f00", "at: [1, 0.5]");
  Step();
  const Image now = camera.targetTexture->ReadPixels();
  EXPECT_EQ(now.At(30, 15), kRed);
  // The background has no opacity and reads back as an empty pixel, although its colour was given
  // as white.
  EXPECT_EQ(now.At(30, 5), Pixel());

  std::optional<Image> later;
  camera.targetTexture->RequestReadBack(camera,
                                        [&](std::optional<Image> image) { later = std::move(image); });
  // The callback does not run inside the request; the picture arrives with a later frame.
  EXPECT_FALSE(later);
  Step();
  // If no picture has come, value() throws and the test fails here.
  EXPECT_EQ(later.value().pixels, now.pixels);
}

TEST_F(Drawing, AnOutlineMasksTheSpriteAndLeavesThePictureInPlace) {
  const Camera& camera = AddCamera("orthographic: true");
  Image halves({64, 64});
  // The first 32 rows are the lower half, so the sprite is red below and blue above.
  for (size_t i = 0; i < halves.pixels.size(); ++i) halves.pixels[i] = i < 32 * 64 ? kRed : kBlue;
  auto& renderer = SceneObject::Create().AddComponent<SpriteRenderer>();
  // 64 pixels at 16 to the unit make a sprite from -2 to 2 on both axes.
  renderer.sprite = Sprite::Create(std::make_shared<Texture>(halves), {0.5f, 0.5f}, 16);
  // The outline keeps the right half, x from 0 to 2, and the hole spans 0.5 to 1.5 on both axes.
  // The picture must neither move nor stretch to fit the new shape.
  renderer.SetOutline({Polygon::Box({1, 0}, {2, 4}).outline, {Polygon::Box({1, 1}, {1, 1}).outline}});
  Step();

  const auto at = [&](float x, float y) { return Shown(camera.WorldToScreenPoint({x, y, 0})); };
  EXPECT_EQ(at(1, -1), kRed);
  EXPECT_EQ(at(1, 1.75f), kBlue);
  EXPECT_EQ(at(1, 1), kBlack) << "the hole";
  EXPECT_EQ(at(-1, -1), kBlack) << "cut away";
  // The point lies on the cut at x = 0, where the outline is drawn.
  EXPECT_EQ(at(0, -1), Pixel::Of(Shader::Toon()->outlineColor));
}

TEST_F(Drawing, ConvexSolidsLeaveOutTheOutlineTheyHideAndLookTheSame) {
  using enum Solid::Shape;
  const Solid solids[] = {
      {.shape = Ball, .size = {3, 2.6f, 2.8f}, .color = Color::Red()},
      {.shape = Box, .size = {2, 1.5f, 1.8f}, .at = {3, 0, 0}, .color = Color::Green(), .round = 0.4f},
      {.shape = Capsule, .size = {1, 3, 1}, .at = {-3, 0, 0}, .turn = {0, 0, 30}, .color = Color::Blue()},
      {.shape = Cylinder,
       .size = Vec3(2),
       .at = {0, 3, 0},
       .color = Color::White(),
       .round = 0.3f,
       .taper = 0.6f},
      {.shape = Dome, .size = {2, 1.5f, 2}, .at = {0, -3, 0}, .color = Color::Red()},
  };
  // The baked points carry a core, which lets the renderer leave out outline triangles that the
  // solid hides. The copy with the cores cleared draws them all and serves as the measure.
  const auto baked = std::make_shared<Mesh>(BakeSolids(solids, 40));
  std::vector<Mesh::Point> coreless = baked->Points();
  for (Mesh::Point& point : coreless) point.core = {};
  const auto whole = std::make_shared<Mesh>(std::move(coreless), baked->Triangles());

  Camera& camera = AddCamera();
  SceneObject& figure = Load("{at: [0, 0, 0], rotation: [20, 35, 10], scale: 1.2}");
  auto& renderer = figure.AddComponent<MeshRenderer>();
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    camera.orthographicSize = 7;
    renderer.SetMesh(whole);
    Step();
    const Image before = Graphics::Screenshot();
    const int triangles = Graphics::LastFrame().triangles;
    renderer.SetMesh(baked);
    Step();
    // Leaving triangles out must not change a single pixel, from either kind of camera and with
    // the figure turned and scaled.
    EXPECT_TRUE(Graphics::Screenshot().pixels == before.pixels) << "orthographic " << orthographic;
    // At least 15 percent must be saved: with 1000 triangles before, fewer than 850 may remain.
    EXPECT_LT(Graphics::LastFrame().triangles, triangles * 17 / 20) << "orthographic " << orthographic;
  }
}

// The ball's near side is 50.5 + 20 - 0.5 = 70 from the camera. In fog from 20 to 120 that is
// halfway, so about 128 of 255 is blue.
TEST_F(Drawing, FogThickensWithDistanceOnMaterialsThatTakeIt) {
  AddCamera();
  Graphics::SceneFog() = {Color::Blue(), 20, 120};
  SceneObject& ball = AddBall("#f00", "at: [0, 0, 50.5]");
  Step();
  // The glowing material takes no fog and stays purely red at the same distance.
  EXPECT_EQ(Shown({288, 512}), kRed);

  auto shader = std::make_shared<Shader>();
  shader->fog = true;
  ball.GetComponent<Renderer>()->OwnMaterial().shader = shader;
  Step();
  EXPECT_NEAR(Shown({288, 512}).b, 128, 3);
}

TEST_F(Drawing, TheOverlayClipsAndDrawsOutlinedText) {
  // Added first but with order 1, the glyph is painted after the fill of order 0 and lies on top
  // of it.
  Graphics::AddPainter({}, 1, [](Overlay& overlay) {
    overlay.DrawGlyph(*Font::Default(), 'L', {100, 100}, {400, Color::Red(), Color::Green(), 0.05f});
  });
  Graphics::AddPainter({}, 0, [](Overlay& overlay) {
    overlay.SetClip(Rect{{0, 0}, {576, 600}});
    overlay.Fill({{}, overlay.Size()}, Color::Blue());
  });
  Step();
  EXPECT_EQ(Shown({230, 115}), kRed) << "the foot";
  // The outline is 0.05 of the size 400, so 20 pixels wide, and covers a point 10 below the line
  // the letter stands on.
  EXPECT_EQ(Shown({230, 90}), kGreen) << "the outline below it";
  EXPECT_EQ(Shown({260, 340}), kBlue);
  // The clip ends at 600, so the blue fill does not reach this point.
  EXPECT_EQ(Shown({260, 610}), kBlack);
}

TEST_F(Drawing, APortraitFillsItsSprite) {
  // The icon stands away from the origin, so it can only fill its sprite if the portrait is framed
  // around the figure itself.
  Define("portraits",
         "children: [{name: red_icon, at: [7, 3], Figure: {solids: [{glow: true, color: '#f00'}]}}]");
  const auto sprite = Sprite::Load("red_icon");
  // The painter refers to the local sprite, which has to live until Step has drawn it.
  Graphics::AddPainter({}, 0, [&](Overlay& overlay) { overlay.DrawSprite(*sprite, {{}, Vec2(100)}, {}); });
  Step();
  for (const Vec2& inside : {Vec2(12, 50), Vec2(88, 50), Vec2(50, 88)}) EXPECT_EQ(Shown(inside), kRed);
  // The corner is more than 63 from the middle of the square, outside a ball of radius 50.
  EXPECT_EQ(Shown({5, 5}), kBlack);
}

using Undrawn = SceneTest;

TEST_F(Undrawn, PicturesAndFontsStillHaveTheirMeasures) {
  // The bounds put the pivot at the middle of the rope's upper end, from where it hangs down 1
  // unit.
  EXPECT_EQ(Sprite::Load("elements/rope")->Bounds(), (Rect{{-0.125f, -1}, {0.125f, 0}}));
  EXPECT_ANY_THROW(Load("SpriteRenderer: {sprite: no/such_picture}"));

  Font& font = *Font::Default();
  EXPECT_GT(font.Advance('W'), 2 * font.Advance('i'));
  EXPECT_TRUE(font.Has(U'胜'));
  EXPECT_NEAR(font.Advance(U'胜'), 1, 0.01f);
}

TEST_F(Undrawn, TheChineseFaceIsReadOnlyOnceACharacterNeedsIt) {
  // Linux lists a process's mapped files here. The list covers the whole process, so a mapping of
  // this face held anywhere else in it would count too.
  const auto mapped = [] {
    return Files::Read("/proc/self/maps")->find("wqy-microhei") != std::string::npos;
  };
  Font& font = *Font::Load("Bold");
  // Neither a line break nor a Latin letter may bring in the large face.
  font.Advance('\n');
  font.PictureOf('A');
  EXPECT_FALSE(mapped());
  EXPECT_TRUE(font.Has(U'胜'));
  EXPECT_TRUE(mapped());
}

TEST_F(Undrawn, TheWeightsOfTheTypefaceShareOnePageOfGlyphs) {
  const Font::Picture bold = Font::Load("Bold")->PictureOf('A');
  const Font::Picture heavy = Font::Load("ExtraBold")->PictureOf('A');
  // One texture for both weights, with different places in it, lets text in either be drawn
  // without changing textures.
  EXPECT_EQ(bold.texture, heavy.texture);
  EXPECT_NE(bold.uv, heavy.uv);
}

TEST_F(Undrawn, APictureOfItsOwnGoesWhenNothingShowsItWhileTheAtlasKeepsWhatItHolds) {
  std::shared_ptr<Sprite> shown = Sprite::Load("ui/backdrop");
  EXPECT_EQ(Sprite::Load("ui/backdrop"), shown) << "loaded once while it is shown";
  // A weak pointer watches the texture without keeping it alive, so resetting the one sprite is
  // enough to release it.
  const std::weak_ptr<Texture> texture = shown->texture;
  shown.reset();
  EXPECT_TRUE(texture.expired());
  EXPECT_EQ(Sprite::Load("ui/backdrop")->Size(), Vec2(720, 1200)) << "and again when it is wanted";

  // The temporary sprite is gone after this line. That the weak pointer still holds shows that
  // something else owns a packed sprite.
  const std::weak_ptr<Sprite> packed = Sprite::Load("ui/ring");
  ASSERT_FALSE(packed.expired());
  EXPECT_EQ(Sprite::Load("ui/ring"), packed.lock());
}

TEST_F(Undrawn, TintingOneRendererLeavesItsCopyAlone) {
  SceneObject& original = Load("MeshRenderer: {material: {color: '#f00'}}");
  // A copy shares its original's material until OwnMaterial gives it one of its own. Colouring the
  // shared material would turn both blue.
  Instantiate(original).GetComponent<Renderer>()->OwnMaterial().color = Color::Blue();
  EXPECT_EQ(original.GetComponent<Renderer>()->material->color, Color::Red());
}

TEST_F(Undrawn, ParticlesFollowTheWayAndOutliveTheirObject) {
  SceneObject& shell = Load("ParticleSystem: {emitters: [{burst: 3, perUnit: 2, lifetime: 1}]}");
  const auto& system = *shell.GetComponent<ParticleSystem>();
  Step();
  shell.SetPosition({5, 0, 0});
  Step();
  // The burst gives 3, and 5 units of way at 2 for each give 10 more. After 1.1 seconds they have
  // outlived their lifetime of 1.
  EXPECT_EQ(system.ParticleCount(), 13);
  RunFor(1.1);
  EXPECT_EQ(system.ParticleCount(), 0);

  // The last move leaves new particles on the way just before the object goes. They must still be
  // drawn, so one drawable remains; the reference to the system is not used after this.
  shell.SetPosition({6, 0, 0});
  Destroy(shell);
  Step(2);
  EXPECT_EQ(Drawable::Shown().size(), 1);
}

} // namespace
} // namespace Engine
