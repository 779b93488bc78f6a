/*
 * Checks that the renderer draws, paints and shows again only what changed, and that the result
 * equals a whole redraw. The first tests try the parts alone: the boxes of changed area, the lists
 * of a pass and the partial copy to the window. The others step frames through a fixture that puts
 * a counting device in front of the real one; they note or clear its counts, make one change,
 * step, and look at what was drawn. Many then force a whole redraw of the same state and compare
 * pixels, so the screenshot to compare with must be taken before that redraw.
 */
#include <GLES3/gl3.h>

#include <algorithm>
#include <unordered_map>

#include "engine/assets/bundle.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/damage.h"
#include "engine/render/graphics.h"
#include "engine/render/overlay.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/target_memory.h"
#include "engine/scene/scenes.h"
#include "engine/views/ui_view.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

float AreaOf(const Rect& rect) { return rect.Width() * rect.Height(); }

/// The colours, since the window may have no alpha.
std::vector<Pixel> Colors(Image image) {
  for (Pixel& pixel : image.pixels) pixel.a = 255;
  return image.pixels;
}

/// What the window shows, which a frame that changed in parts has only partly copied there.
std::vector<Pixel> WindowColors() {
  Image image(Graphics::ScreenSize());
  // Framebuffer 0 is the window itself, not the picture that the engine draws into, so a part that
  // was drawn but not copied shows up here as a difference.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return Colors(image);
}

TEST(Damage, KeepsAFewBoxesThatCoverWhatWasAddedAndNoMore) {
  struct Case {
    const char* what;
    std::vector<Rect> added;
    std::vector<Rect> expected;
  };
  // Boxes grow by two pixels on every side, then are rounded outwards and cut to the target: 190.5
  // - 2 = 188.5 gives 188, 10.2 + 2 = 12.2 gives 13, and -7 gives 0. In the third case the last
  // box grows to 13..47 across and so touches both 8..22 and 38..52, which leaves one box. In the
  // last case the joined box would be 152 of 200 pixels wide, and the whole target is expected
  // instead.
  const Case cases[] = {
      {"far apart",
       {{{10, 10}, {20, 20}}, {{100, 100}, {110, 110}}},
       {{{8, 8}, {22, 22}}, {{98, 98}, {112, 112}}}},
      {"overlapping", {{{10, 10}, {20, 20}}, {{15, 15}, {30, 30}}}, {{{8, 8}, {32, 32}}}},
      {"a join that meets a third",
       {{{10, 10}, {20, 20}}, {{40, 10}, {50, 20}}, {{15, 12}, {45, 14}}},
       {{{8, 8}, {52, 22}}}},
      {"past the edge, in parts of pixels", {{{-5, 190.5f}, {10.2f, 230}}}, {{{0, 188}, {13, 200}}}},
      {"inside out", {{{50, 50}, {50, 30}}}, {}},
      {"most of the target", {{{0, 0}, {100, 200}}, {{100, 0}, {150, 150}}}, {{{0, 0}, {200, 200}}}},
  };
  for (const auto& [what, added, expected] : cases) {
    Damage damage;
    damage.Reset({200, 200});
    for (const Rect& rect : added) damage.Add(rect);
    EXPECT_EQ(std::vector(damage.Areas().begin(), damage.Areas().end()), expected) << what;
  }

  Damage scattered;
  scattered.Reset({1000, 1000});
  // Nine boxes that lie apart are more than the four that may remain, so some have to be joined.
  // Joining may cover too much, but must not lose a box, hence the check of every centre below.
  for (int i = 0; i < 9; ++i) scattered.Add(Rect::Around(Vec2(100 * i + 50, 100 * (i % 3) + 50), Vec2(10)));
  EXPECT_LE(scattered.Areas().size(), 4u);
  for (int i = 0; i < 9; ++i) {
    const Vec2 center(100 * i + 50, 100 * (i % 3) + 50);
    EXPECT_TRUE(
        std::ranges::any_of(scattered.Areas(), [&](const Rect& area) { return area.Contains(center); }));
  }
}

// A scene's list may hold a megabyte, and a frame that adds a pass is one that needs the memory most.
TEST(PassDrawing, PassesMakingRoomForMoreKeepTheirListsAndDoNotCopyThem) {
  // Growing from 1 to 64 makes the vector move its elements to new storage several times.
  // std::vector copies them instead if their move constructor may throw, and the vertices would
  // then lie at another address.
  std::vector<PassDrawing> passes(1);
  passes[0].list.vertices.resize(4096);
  const Vertex* list = passes[0].list.vertices.data();
  while (passes.size() < 64) passes.emplace_back();
  EXPECT_EQ(passes[0].list.vertices.data(), list);
}

/// What the window of `size` pixels shows.
Image WindowPixels(Vec2i size) {
  Image image(size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

TEST(Present, APictureShownLargerIsCopiedToTheWindowOnlyWhereItChangedAsAWholeCopyWouldBe) {
  const Vec2i windowSize(120, 200);
  // A height of 100 for a window of 200 halves the picture to 60 by 100, so one pixel of the
  // picture covers two by two in the window.
  Window window({.size = windowSize, .offscreen = true, .maxPictureHeight = 100});
  ASSERT_EQ(window.PictureSize(), Vec2i(60, 100));
  const std::unique_ptr<RenderDevice> device = CreateGlDevice(window);
  const RenderDevice::TextureId picture =
      device->CreateTexture(window.PictureSize(), TextureFormat::FlatTarget);
  const auto paint = [&](Vec2i origin, Vec2i size, int seed) {
    // The values differ from texel to texel and with the seed, so that a part copied to the wrong
    // place, or not copied, does not match by chance.
    std::vector<Pixel> texels(size_t(size.x * size.y));
    for (size_t i = 0; i < texels.size(); ++i)
      texels[i] = {uint8_t(i * 7 + seed), uint8_t(i * 13), uint8_t(i * 3 + seed), 255};
    device->Write(picture, origin, size, texels.data());
  };
  paint({}, window.PictureSize(), 0);
  // An unchanged picture shown again and again, as in a menu at rest, until the window has settled.
  for (int frame = 0; frame < 60; ++frame) device->Present(picture, std::nullopt, std::span<const Rect>());

  // Fills the window with magenta behind the device's back. Whatever the partial copy leaves alone
  // keeps that colour, which tells untouched pixels from those copied again with the same content.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  paint({20, 30}, {10, 10}, 100);
  const Rect changed[] = {{{20, 30}, {30, 40}}};
  device->Present(picture, std::nullopt, changed);
  const Image partly = WindowPixels(windowSize);
  // No list at all means that everything is to be copied, while an empty list, as in the loop
  // above, means that nothing changed.
  device->Present(picture, std::nullopt, std::nullopt);
  const Image whole = WindowPixels(windowSize);

  // Filtered, each pixel of the picture reaches a little into its neighbours' place in the window.
  const Rect reached{{38, 58}, {62, 82}}, beyond{{36, 56}, {64, 84}};
  // The changed box 20..30 by 30..40 lies at 40..60 by 60..80 in the window. Filtering widens it
  // by one pixel of the picture, two of the window, to the inner box. The ring of two more pixels
  // up to the outer box is left unchecked, so the copy may be a little larger than needed.
  for (int y = 0; y < windowSize.y; ++y) {
    for (int x = 0; x < windowSize.x; ++x) {
      const Pixel is = partly.pixels[size_t(y * windowSize.x + x)];
      // Taken at the pixel's centre, so that no pixel lies on the edge of a box.
      const Vec2 at(x + 0.5f, y + 0.5f);
      if (reached.Contains(at)) {
        ASSERT_EQ(is, whole.pixels[size_t(y * windowSize.x + x)]) << x << ", " << y;
      } else if (!beyond.Contains(at)) {
        ASSERT_EQ(is, (Pixel{255, 0, 255, 255})) << x << ", " << y;
      }
    }
  }
  device->DestroyTexture(picture);
}

/// Passes everything on to the window's device, and notes what it is asked to draw and show.
class Probe : public RenderDevice {
 public:
  // Shares ownership of the inner device, which therefore lives at least as long as the probe.
  explicit Probe(std::shared_ptr<RenderDevice> inner) : inner(std::move(inner)) {}

  GraphicsApi Api() const override { return inner->Api(); }
  TextureId CreateTexture(Vec2i size, TextureFormat format, bool cleared) override {
    ++made;
    return inner->CreateTexture(size, format, cleared);
  }
  void DestroyTexture(TextureId texture) override {
    ++destroyed;
    inner->DestroyTexture(texture);
  }
  void Write(TextureId texture, Vec2i origin, Vec2i size, const void* texels) override {
    inner->Write(texture, origin, size, texels);
  }
  void Read(TextureId target, Vec2i origin, Image& into) override { inner->Read(target, origin, into); }
  void Draw(const RenderPass& pass, const DrawList& list) override {
    const Vec2 size = pass.target->Size();
    if (pass.isScene) {
      // A scene pass without regions draws the whole target, so its full size counts. Otherwise
      // the regions are summed, and any that overlapped would count twice.
      float area = pass.regions.empty() ? size.x * size.y : 0;
      for (const Rect& region : pass.regions) area += AreaOf(region);
      (pass.target->Size() == Graphics::ScreenSize() ? drawnArea : pictureArea) += area;
      drawnInto[pass.target->DeviceId()] += area;
    }
    if (!pass.isScene) paintedTriangles += int(list.indices.size() / 3);
    // Compares with the target of the last Present, since this frame's has not come yet. The count
    // is therefore meaningful only while the same target is shown from frame to frame.
    if (!pass.isScene && pass.target->DeviceId() == shown) paintedOnShown += int(list.indices.size() / 3);
    ++draws;
    inner->Draw(pass, list);
  }
  void Resolve(TextureId target, std::span<const Rect> regions) override { inner->Resolve(target, regions); }
  void Copy(TextureId from, TextureId to, std::span<const Rect> regions) override {
    inner->Copy(from, to, regions);
  }
  void ReleaseSamples(TextureId target) override {
    ++releases;
    inner->ReleaseSamples(target);
  }
  void Present(TextureId target, std::optional<TextureId> bars,
               std::optional<std::span<const Rect>> changed) override {
    ++presents;
    shown = target;
    shownArea = 0;
    // With no list, for a whole copy, the sum stays 0. A test that finds more than 0 here thus
    // also knows that the frame was shown in parts.
    for (const Rect& region : changed.value_or(std::span<const Rect>())) shownArea += AreaOf(region);
    inner->Present(target, bars, changed);
  }

  // The probe only adds to its areas and counts, except that each Present sets the shown target
  // and its area anew. A test has to clear a value or note it before the step that it measures.
  float drawnArea = 0;   ///< By the cameras that draw on the screen.
  float pictureArea = 0; ///< By those that draw into textures of other sizes
  float shownArea = 0;   ///< Of the screen, by the last frame that changed it in parts
  std::unordered_map<TextureId, float> drawnInto; ///< By scenes, into each target
  int paintedTriangles = 0;                       ///< Over the scenes, or where there are none
  int paintedOnShown = 0;                         ///< Of those, into the picture shown last
  int draws = 0;
  int presents = 0;
  int releases = 0;
  int made = 0;
  int destroyed = 0;
  TextureId shown = 0;

 private:
  std::shared_ptr<RenderDevice> inner;
};

class Redraw : public DrawingTest {
 protected:
  // The probe takes the device in use at this moment and is then put in its place, so whatever is
  // drawn from here on passes through it.
  Redraw() : probe(std::make_shared<Probe>(Graphics::Device())) { Graphics::SetDevice(probe); }

  // The placement is pasted into the object's text as it is, so it may hold several fields, such
  // as a position, a scale and a layer.
  static SceneObject& AddBall(const std::string& color, const std::string& placement) {
    return Load("{" + placement + ", Figure: {solids: [{color: '" + color + "'}]}}");
  }

  /// Steps a frame, and gives the share of the screen that its camera drew.
  float StepAndMeasure() {
    probe->drawnArea = 0;
    Step();
    const Vec2 screen = Graphics::ScreenSize();
    // Counts scene passes into targets of the screen's size: 0 when only painting was done, 1 when
    // one camera drew everything. Pictures of other sizes do not count.
    return probe->drawnArea / (screen.x * screen.y);
  }

  /// The window shows what the screen holds, and a whole redraw would draw the same.
  void ExpectShownAsByAWholeRedraw(const char* when) {
    // Taken before the refresh, which would hide a stale part by drawing it again. The refresh
    // costs one more frame, so anything the caller moves by hand stands still for that frame.
    const Image shown = Graphics::Screenshot();
    EXPECT_EQ(WindowColors(), Colors(shown)) << when;
    Graphics::Refresh();
    Step();
    EXPECT_EQ(Graphics::Screenshot().pixels, shown.pixels) << when;
  }

  /// Rays turn over a backdrop and many layers, under a panel, while a button among the layers bounces now
  /// and then; then the rays and the panel go.
  void TurnOverStillLayers() {
    const std::shared_ptr<Sprite> rays = Sprite::Load("ui/rays"), backdrop = Sprite::Load("ui/backdrop");
    const Vec2 screen = Graphics::ScreenSize();
    float degrees = 0, bounce = 0;
    bool popup = true;
    // The painter holds the locals by reference: changing the angle, the bounce or the popup here
    // changes what the next Step paints. They end with this method, so a caller must not step
    // further frames with this painter still added.
    Graphics::AddPainter({}, 0, [&](Overlay& overlay) {
      overlay.DrawSprite(*backdrop, {{}, screen}, Color::White());
      overlay.Fill(Rect::Around({40, 40 + bounce}, {30, 20}), {0.1f, 0.8f, 0.3f, 1});
      // The layers shrink around the middle from 0.5 to 0.12 of the screen's size, and so stay
      // clear of the button near the corner. That matters for the counts further down.
      for (int layer = 0; layer < 20; ++layer)
        overlay.Fill(Rect::Around(screen / 2.f, screen * (0.5f - 0.02f * float(layer))),
                     {0.2f, 0.1f, 0.6f, 0.2f});
      if (!popup) return;
      overlay.SetTransform(Compose(Vec3(screen / 2.f, 0), AngleAxis(degrees, {0, 0, 1}), Vec3(1)));
      overlay.DrawSprite(*rays, Rect::Around({}, Vec2(screen.x)), Color::White());
      // Without this the panel would turn with the rays.
      overlay.SetTransform(Mat4(1));
      overlay.Fill(Rect::Around(screen / 2.f, Vec2(80, 40)), {1, 0.3f, 0.1f, 0.8f});
    });
    Step();
    // Noted after the first frame, in which the textures of the backdrop and the rays are made, so
    // that what is added later is the picture of the still layers.
    const int made = probe->made;
    const auto turn = [&](int frames) {
      for (int frame = 0; frame < frames; ++frame) {
        degrees += 1;
        Step();
      }
    };
    // Half a second, as a curtain that fades away takes, is too short a motion to be worth a picture.
    turn(30);
    EXPECT_EQ(probe->made, made) << "no picture of the still layers yet";
    // With the 30 frames before, this makes 62, just past the 60 frames of a second.
    turn(32);
    EXPECT_EQ(probe->made, made + 1) << "one picture of the still layers, once the rays have turned a second";

    probe->paintedTriangles = 0;
    turn(1);
    // Two quads of two triangles each. The backdrop, the button and the twenty layers come from
    // the picture and add nothing.
    EXPECT_EQ(probe->paintedTriangles, 4) << "the rays and the panel above them";
    ExpectShownAsByAWholeRedraw("the rays turning");

    // Painting everything above the button again while it moves would cost more than drawing it into the
    // picture where it moves.
    turn(3);
    // Counts the shown target alone here, because the button may well be painted into the picture
    // of the still layers, which is another target.
    probe->paintedOnShown = 0;
    for (int frame = 0; frame < 5; ++frame) {
      bounce += 3;
      turn(1);
    }
    EXPECT_EQ(probe->paintedOnShown, 5 * 4) << "only the rays and the panel are painted on the screen";
    ExpectShownAsByAWholeRedraw("the button bounced");

    turn(5);
    // The rays' own texture is kept for a while after its last use, so the one texture destroyed
    // in the next frame is the picture.
    const int destroyed = probe->destroyed;
    popup = false;
    Step();
    EXPECT_EQ(probe->destroyed, destroyed + 1) << "the picture goes once nothing lies above the still layers";
    ExpectShownAsByAWholeRedraw("the popup gone");

    // With the rays at rest, the button's bounce alone changes little of the screen: it is drawn there with
    // all that reaches it, and not into the picture, which catches up when the rays turn again.
    popup = true;
    const int before = probe->made;
    // The rays have to turn for more than a second again before a new picture is made. Their
    // texture was not given up in the few frames between, so the picture is all that gets made.
    turn(62);
    ASSERT_EQ(probe->made, before + 1) << "a picture of the still layers again";
    probe->paintedOnShown = probe->paintedTriangles = 0;
    // Steps without turning, so that the button is all that moves. It goes back by the 15 it had
    // gone before.
    for (int frame = 0; frame < 5; ++frame) {
      bounce -= 3;
      Step();
    }
    EXPECT_EQ(probe->paintedOnShown, 5 * 4) << "the backdrop and the button, all that reaches where it moves";
    // Equal counts mean that every painted triangle went to the shown target, and none into the
    // picture.
    EXPECT_EQ(probe->paintedTriangles, probe->paintedOnShown) << "nothing is painted into the picture";
    EXPECT_EQ(probe->made, before + 1) << "the picture is kept";
    // The picture missed five moves of the button. If it were used now without catching up, the
    // button would show in its old place.
    turn(1);
    ExpectShownAsByAWholeRedraw("the rays turned again after the button moved alone");
  }

  std::shared_ptr<Probe> probe;
};

TEST_F(Redraw, OnlyWhatMovesIsDrawnAgainAndAStillFrameIsNotShown) {
  Load("{at: [0, 0, -20], Camera: {backgroundColor: '#336'}}");
  AddBall("#f00", "at: [-3, 4], scale: 3");
  SceneObject& mover = AddBall("#0f0", "at: [2, -3]");
  Step();

  // The first frame has drawn everything, so from here on any further draw or present needs a
  // change.
  const int presents = probe->presents, draws = probe->draws;
  EXPECT_EQ(StepAndMeasure(), 0);
  EXPECT_EQ(probe->presents, presents);
  EXPECT_EQ(probe->draws, draws);

  mover.SetPosition({2.2f, -3, 0});
  const float share = StepAndMeasure();
  EXPECT_GT(share, 0);
  EXPECT_LT(share, 0.05f);
  EXPECT_EQ(probe->presents, presents + 1);

  // Even a move of 0.01 has to give a share of exactly 1, one draw of the whole screen, since no
  // part can be kept from another point of view.
  Scenes::FindFirst<Camera>()->Object().SetPosition({0, 0.01f, -20});
  EXPECT_EQ(StepAndMeasure(), 1) << "a camera that moves sees everything move";
}

TEST_F(Redraw, AnItemThatDrawsAsBeforeFurtherOnInTheListIsNotDrawnAgain) {
  Texture target(Vec2i(64));
  TargetMemory memory(target);
  // Two items, in the lower left and the upper right; a triangle more in the first moves where the second's
  // vertices and corners lie in the list.
  const auto frame = [&](int firstTriangles) {
    std::vector<PassDrawing> passes(1);
    PassDrawing& drawing = passes[0];
    // With an identity matrix the positions below are already clip coordinates, from -1 to 1
    // across the target.
    drawing.pass = {&target, Mat4(1), Color::Black(), true};
    drawing.hasItems = true;
    DrawList& list = drawing.list;
    list.Use({});
    const auto add = [&](uint64_t serial, Vec2 corner, int triangles) {
      // The item's range in the list starts at what the list holds now. The two zeros are its
      // ends, filled in once its triangles are added, and they point one past the last.
      DrawnItem item{serial, list.NextVertex(), 0, uint32_t(list.indices.size()), 0};
      for (int i = 0; i < triangles; ++i) {
        const uint32_t first = list.NextVertex();
        for (const Vec2& offset : {Vec2(0), Vec2(0.2f, 0), Vec2(0, 0.2f)})
          list.vertices.push_back(
              {Vec3(corner + offset + 0.01f * float(i), 0), Vec4(0), Pixel::Of(Color::White())});
        list.Triangle(first, first + 1, first + 2);
      }
      item.endVertex = list.NextVertex();
      item.endIndex = uint32_t(list.indices.size());
      drawing.items.push_back(item);
    };
    // A clip coordinate x lies at pixel (x + 1) * 32. The first item reaches -0.9 + 0.2 + 0.01 =
    // -0.69 at most, about pixel 10, and the second starts at 0.6, about pixel 51. The middle at
    // 32 therefore tells them apart.
    add(1, {-0.9f, -0.9f}, firstTriangles);
    add(2, {0.6f, 0.6f}, 1);
    return passes;
  };
  Damage scenes, all;
  for (const int firstTriangles : {1, 2}) {
    std::vector<PassDrawing> passes = frame(firstTriangles);
    // Compares with the frame kept last, so keeping has to come after: the other way round, a
    // frame would be compared with itself. The second round is the one with an earlier frame to
    // compare with.
    memory.Compare(passes, scenes, all);
    memory.Keep(passes);
  }
  // Without this, the loop over the areas would pass when no change was found at all.
  ASSERT_FALSE(scenes.Empty());
  for (const Rect& area : scenes.Areas()) EXPECT_LT(area.max.x, 32) << "only the first item is drawn again";
}

TEST_F(Redraw, WhatIsKeptLooksAsAWholeRedrawWould) {
  Load("{at: [0, 0, -20], Camera: {backgroundColor: '#336', cullingMask: {except: [UI]}}}");
  SceneObject& red = AddBall("#f00", "at: [-3, 4], scale: 3");
  SceneObject& green = AddBall("#0f0", "at: [-2, 3, -1]");
  // The main camera leaves out the UI layer and this one draws nothing else, so a ball on that
  // layer changes this picture but not the scene on the screen.
  Camera& picture =
      *Load("{at: [0, 0, -20], Camera: {backgroundColor: '#000', cullingMask: [UI]}}").GetComponent<Camera>();
  picture.targetTexture = std::make_shared<RenderTexture>(Vec2i(64), true);
  SceneObject& pictured = AddBall("#ff0", "at: [0, 0], scale: 6, layer: UI");
  Vec2 panel{300, 600};
  Graphics::AddPainter({}, 0, [&](Overlay& overlay) {
    overlay.DrawTexture(*picture.targetTexture, Rect::Around(Vec2(150, 150), Vec2(128)), {{0, 0}, {1, 1}},
                        Color::White());
    // Half transparent, so the scene has to be put back under the panel before it is painted
    // again. Otherwise the old panel would show through or grow denser.
    overlay.Fill(Rect::Around(panel, Vec2(60, 30)), Color{1, 1, 1, 0.5f});
  });
  Step();

  struct Change {
    const char* what;
    std::function<void()> make;
    bool drawsScene = true; ///< or only resolves it again, under what is painted over it
  };
  // The changes run in this order and stay made: each one starts from the state that the one
  // before has left, so a new entry affects those after it.
  const Change changes[] = {
      {"a move in front of another",
       [&] {
         green.SetPosition({-2.5f, 3.5f, -1});
       }},
      {"a new colour", [&] { red.GetComponent<Renderer>()->color = Color::Blue(); }},
      {"one that comes", [&] { AddBall("#fff", "at: [4, -4]"); }},
      {"one that goes", [&] { green.SetActive(false); }},
      {"a panel that moves over the scene",
       [&] {
         panel = {320, 500};
       },
       false},
      {"what a picture shows",
       [&] {
         pictured.SetPosition({1, 1, 0});
       },
       false},
  };
  for (const auto& [what, make, drawsScene] : changes) {
    make();
    const float share = StepAndMeasure();
    // Below 1 proves that parts were kept. Whether anything of the scene was drawn at all is
    // checked next, as a moved panel needs no figure drawn again.
    EXPECT_LT(share, 1) << what;
    EXPECT_EQ(share > 0, drawsScene) << what;
    const Image kept = Graphics::Screenshot();
    EXPECT_EQ(WindowColors(), Colors(kept)) << what;
    Graphics::Refresh();
    // The refresh has to draw the whole screen; if it did not, the pixels compared next would
    // prove nothing.
    EXPECT_EQ(StepAndMeasure(), 1) << what;
    EXPECT_EQ(Graphics::Screenshot().pixels, kept.pixels) << what;
  }
}

TEST_F(Redraw, APictureWhoseCamerasWouldDrawWhatItShowsIsNotBuiltAndAnyChangeDrawsItAgain) {
  Camera& picture =
      *Load("{at: [0, 0, -20], Camera: {backgroundColor: '#000', cullingMask: [UI]}}").GetComponent<Camera>();
  picture.targetTexture = std::make_shared<RenderTexture>(Vec2i(64), true);
  SceneObject& ball = AddBall("#ff0", "at: [2, 2], scale: 3, layer: UI");
  Image plain({8, 8});
  std::ranges::fill(plain.pixels, Pixel{0, 0, 255, 255});
  const auto texture = std::make_shared<Texture>(plain);
  SceneObject& card = Load("{at: [-3, -3], layer: UI}");
  card.AddComponent<SpriteRenderer>().sprite = Sprite::Create(texture, {0.5f, 0.5f}, 2);
  Graphics::AddPainter({}, 0, [&](Overlay& overlay) {
    overlay.DrawTexture(*picture.targetTexture, Rect::Around(Vec2(150, 150), Vec2(128)), {{0, 0}, {1, 1}},
                        Color::White());
  });
  // The first frame draws the picture and the second finds it unchanged. Only the second is
  // counted below, where two triangles leave no room for the ball or the card.
  Step();
  Step();
  EXPECT_EQ(Graphics::LastFrame().triangles, 2) << "only the quad that shows the picture";

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a figure that moves",
       [&] {
         ball.SetPosition({2.5f, 2, 0});
       }},
      {"a figure's colour", [&] { ball.GetComponent<Renderer>()->color = Color::Red(); }},
      {"a sprite that moves",
       [&] {
         card.SetPosition({-2, -3, 0});
       }},
      {"what a sprite's texture holds",
       [&] {
         // The sprite and its texture object stay the same and only the texels change, so
         // comparing objects or positions would miss this change.
         std::ranges::fill(plain.pixels, Pixel{0, 255, 0, 255});
         texture->Write(plain);
       }},
      {"the camera",
       [&] {
         picture.Object().SetPosition({0.5f, 0, -20});
       }},
      {"a figure that goes", [&] { ball.SetActive(false); }},
  };
  for (const auto& [what, make] : changes) {
    make();
    probe->pictureArea = 0;
    Step();
    // The picture is 64 by 64, not of the screen's size, so its area is counted apart from that of
    // the screen's cameras.
    EXPECT_GT(probe->pictureArea, 0) << what;
    const Image kept = Graphics::Screenshot();
    Graphics::Refresh();
    Step();
    EXPECT_EQ(Graphics::Screenshot().pixels, kept.pixels) << what;
  }
}

TEST_F(Redraw, WhatTurnsOverStillLayersIsDrawnOverAPictureOfThemWithWhatLiesAbove) { TurnOverStillLayers(); }

TEST_F(Redraw, WhatTurnsOverStillLayersAndAStillSceneIsDrawnOverAPictureOfBoth) {
  // Scene passes do not count as painted triangles, so the same figures must hold with a scene
  // beneath as without one.
  Load("{at: [0, 0, -20], Camera: {backgroundColor: '#336'}}");
  AddBall("#f00", "at: [-3, 4], scale: 3");
  TurnOverStillLayers();
}

TEST_F(Redraw, APictureThatChangesInPartIsShownAgainInThatPart) {
  Camera& picture =
      *Load("{at: [0, 0, -20], Camera: {backgroundColor: '#000', cullingMask: [UI]}}").GetComponent<Camera>();
  picture.targetTexture = std::make_shared<RenderTexture>(Vec2i(64), true);
  SceneObject& pictured = AddBall("#ff0", "at: [3, 3], layer: UI");
  // The picture of 64 pixels is shown at 256, four times as large, so a changed box in it has to
  // be scaled and moved to its place on the screen.
  const Rect shown = Rect::Around(Vec2(200, 300), Vec2(256));
  Graphics::AddPainter({}, 0, [&](Overlay& overlay) {
    // A frame behind it, so that the picture is not in the first batch painted.
    overlay.Fill(Rect::Around(shown.Center(), shown.Size() + 8.f), {0.1f, 0.1f, 0.2f, 1});
    overlay.DrawTexture(*picture.targetTexture, shown, {{0, 0}, {1, 1}}, Color::White());
  });
  Step();

  pictured.SetPosition({3.2f, 3, 0});
  Step();
  EXPECT_GT(probe->shownArea, 0);
  // A quarter of the shown picture is 16384 pixels. A ball that moves by 0.2 must stay below that,
  // and the area above 0 tells that the frame was not copied whole.
  EXPECT_LT(probe->shownArea, AreaOf(shown) / 4);
  const Image kept = Graphics::Screenshot();
  Graphics::Refresh();
  Step();
  EXPECT_EQ(Graphics::Screenshot().pixels, kept.pixels);
}

TEST_F(Redraw, WhatAnOpaqueSpriteHidesOfAPictureIsDrawnOnlyOnceSomethingShowsIt) {
  // Two cameras film the same ball; only the first one's picture is shown, under a card.
  const auto film = [&] {
    Camera& camera = *Load("{at: [0, 0, -20], Camera: {backgroundColor: '#000', cullingMask: [UI]}}")
                          .GetComponent<Camera>();
    camera.targetTexture = std::make_shared<RenderTexture>(Vec2i(64), true);
    return &camera;
  };
  // Nothing paints the second camera's picture, so no card can hide any of it. It serves as the
  // measure of what the first one should hold when fully drawn.
  Camera &shown = *film(), &alone = *film();
  SceneObject& pictured = AddBall("#ff0", "at: [0, 0], layer: UI");
  SceneObject& throughRim = AddBall("#0ff", "at: [7.6, 0], layer: UI");
  // Opaque but for a clear rim, as the library finds its pictures.
  Image card({32, 32});
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // The distance to the nearest edge is below 4 for texels 0 to 3 and 28 to 31. Texels 4 to 27
      // are opaque, which gives the box from 4 to 28.
      const bool rim = std::min({x, y, 31 - x, 31 - y}) < 4;
      card.At(x, y) = rim ? Pixel{} : Pixel{200, 40, 40, 255};
    }
  }
  Sprite cover{std::make_shared<Texture>(card), {{0, 0}, {32, 32}}};
  // The sprite is put together by hand here, so its opaque box has to be set by hand too.
  cover.opaqueCore = Sprite::OpaqueBoxOf(card);
  ASSERT_EQ(cover.opaqueCore, Rect({4, 4}, {28, 28}));
  const Rect picture = Rect::Around(Vec2(200, 300), Vec2(256));
  bool covered = true;
  // At a size of 200, a texel of the card takes 6.25 pixels and the rim 25. The card then hides
  // 125 to 275 across, while the picture reaches from 72 to 328.
  Vec2 coverAt = picture.Center();
  Graphics::AddPainter({}, 0, [&](Overlay& overlay) {
    overlay.DrawTexture(*shown.targetTexture, picture, {{0, 0}, {1, 1}}, Color::White());
    if (covered) overlay.DrawSprite(cover, Rect::Around(coverAt, Vec2(200)), Color::White());
  });
  Step(2);
  // Reading is not neutral: it first makes the picture draw whatever it has put off. After this
  // call nothing is pending, so a check of putting off needs another move first.
  const auto drawnAsAlone = [&] {
    return shown.targetTexture->ReadPixels().pixels == alone.targetTexture->ReadPixels().pixels;
  };
  const auto move = [&](SceneObject& ball, float x) {
    // A target that is not drawn in the step has no entry, and looking it up afterwards gives 0.
    probe->drawnInto.clear();
    ball.SetPosition({x, 0, 0});
    Step();
  };
  const auto moveUnderIt = [&](float x) { move(pictured, x); };

  moveUnderIt(0.4f);
  EXPECT_GT(probe->drawnInto[alone.targetTexture->DeviceId()], 0);
  EXPECT_EQ(probe->drawnInto[shown.targetTexture->DeviceId()], 0) << "the ball moved under the card";
  // Reading the picture draws what it left undrawn first; and nothing that the screen showed was.
  const Image screen = Graphics::Screenshot();
  EXPECT_TRUE(drawnAsAlone());
  Step();
  EXPECT_EQ(Graphics::Screenshot().pixels, screen.pixels);
  move(throughRim, 7.9f);
  EXPECT_GT(probe->drawnInto[shown.targetTexture->DeviceId()], 0) << "it shows through the card's rim";
  const Image rim = Graphics::Screenshot();
  EXPECT_TRUE(drawnAsAlone());
  Step();
  EXPECT_EQ(Graphics::Screenshot().pixels, rim.pixels);

  // It shows again in the frame that the card moves aside, or goes.
  moveUnderIt(-0.4f);
  // The ball's last move is still undrawn in the picture. Shifted by 120, the card's opaque part
  // begins at 245 and uncovers the middle at 200, so the picture has to be drawn in the same frame
  // as the card's move.
  coverAt.x += 120;
  Step();
  ExpectShownAsByAWholeRedraw("the card moved aside");
  coverAt = picture.Center();
  Step();
  // Leaves a hidden change undrawn again, this time for the frame in which the card is no longer
  // painted.
  moveUnderIt(0.4f);
  covered = false;
  Step();
  EXPECT_TRUE(drawnAsAlone()) << "the card gone";
  ExpectShownAsByAWholeRedraw("the card gone");

  // A camera switched off keeps a whole picture.
  covered = true;
  Step();
  moveUnderIt(0.2f);
  // Switched off while a hidden change is pending. The camera draws no further frames, so the
  // change has to reach the picture regardless, or the old ball would show once the card is gone.
  shown.SetEnabled(false);
  covered = false;
  Step();
  EXPECT_TRUE(drawnAsAlone()) << "the camera switched off";
}

TEST_F(Redraw, ACameraSwitchedOffPartsWithItsSamplesAndDrawsAllOfItsTargetWhenSwitchedOn) {
  Camera& picture =
      *Load("{at: [0, 0, -20], Camera: {backgroundColor: '#000', cullingMask: [UI]}}").GetComponent<Camera>();
  picture.targetTexture = std::make_shared<RenderTexture>(Vec2i(64), true);
  SceneObject& pictured = AddBall("#ff0", "at: [3, 3], layer: UI");
  Graphics::AddPainter({}, 0, [&](Overlay& overlay) {
    overlay.DrawTexture(*picture.targetTexture, Rect::Around(Vec2(150, 150), Vec2(128)), {{0, 0}, {1, 1}},
                        Color::White());
  });
  Step();
  const int releases = probe->releases;
  picture.SetEnabled(false);
  // No step lies between, so the samples go in the call itself and not in the next frame.
  EXPECT_EQ(probe->releases, releases + 1);
  // Moved while the camera is off, so that a picture merely kept from before would be wrong once
  // it is switched on.
  pictured.SetPosition({-3, -3, 0});
  Step();

  picture.SetEnabled(true);
  probe->pictureArea = 0;
  Step();
  // The ball's move alone would need a small part. With new samples there is nothing to keep, so
  // the full 64 by 64 has to be drawn, and only once.
  EXPECT_EQ(probe->pictureArea, 64 * 64) << "its samples are new";
  const Image kept = Graphics::Screenshot();
  Graphics::Refresh();
  Step();
  EXPECT_EQ(Graphics::Screenshot().pixels, kept.pixels);
}

TEST_F(Redraw, TheScreenPartsWithItsSamplesOnceNoCameraDrawsOnIt) {
  SceneObject& camera = Load("{at: [0, 0, -20], Camera: {backgroundColor: '#336'}}");
  AddBall("#f00", "at: [0, 0], scale: 3");
  Step();
  const int releases = probe->releases;
  Step();
  EXPECT_EQ(probe->releases, releases) << "not while a camera draws";

  Destroy(camera); // at the end of the frame
  // The camera still exists as this frame begins, so the next one is the first that is sure to
  // have no camera.
  Step();
  Step();
  EXPECT_EQ(probe->releases, releases + 1);
  Step();
  EXPECT_EQ(probe->releases, releases + 1) << "once";
}

TEST_F(Redraw, AViewThatCoversTheScreenLeavesTheScenesUnderItUndrawnUntilItGoes) {
  Load("{at: [0, 0, -20], Camera: {backgroundColor: '#336'}}");
  AddBall("#f00", "at: [0, 0], scale: 3");
  // The view starts inactive, so the first step draws the scene as usual and gives the count of
  // releases to compare with.
  auto& view =
      *Load(
           "{Canvas: {}, active: false, UIView: {coversScreen: true, showSeconds: 0.2, hideSeconds: 0.2},"
           " children: [{Image: {color: '#0f0'}}]}")
           .GetComponent<UIView>();
  Step();
  const int releases = probe->releases;

  view.Show();
  Step();
  EXPECT_EQ(probe->releases, releases) << "coming in, it lets the scene through";
  // Thirty frames are half a second, well past the 0.2 seconds that the view takes to come in.
  for (int frame = 0; frame < 30; ++frame) Step();
  EXPECT_EQ(StepAndMeasure(), 0);
  EXPECT_EQ(probe->releases, releases + 1);

  view.Hide();
  // The samples were given up while the view covered the screen, so the scene has to be drawn
  // whole in the first frame of the hiding, not just where the view lets it through.
  EXPECT_EQ(StepAndMeasure(), 1) << "going, it shows all of the scene again";
}

TEST_F(Redraw, APictureOfItsOwnIsOnTheDeviceOnlyWhileSomethingDrawsIt) {
  const std::shared_ptr<Sprite> backdrop = Sprite::Load("ui/backdrop");
  const Texture& texture = *backdrop->texture;
  bool shown = false;
  Graphics::AddPainter({}, 0, [&](Overlay& overlay) {
    if (shown) overlay.DrawSprite(*backdrop, {{0, 0}, {300, 500}}, Color::White());
  });
  // The sprite is loaded but not painted in this frame; loading alone must not put its texture on
  // the device.
  Step();
  EXPECT_FALSE(texture.OnDevice()) << "a picture that nothing has drawn yet is not read";

  int made = probe->made;
  shown = true;
  Step();
  EXPECT_TRUE(texture.OnDevice());
  EXPECT_EQ(probe->made, made + 1);
  const Image drawn = Graphics::Screenshot();
  RunFor(5);
  EXPECT_EQ(probe->made, made + 1) << "made once while it is drawn";

  shown = false;
  // The wait counts from the last frame that drew the picture: it is still there after RunFor(1)
  // and gone after RunFor(3) more.
  const int destroyed = probe->destroyed;
  RunFor(1);
  EXPECT_TRUE(texture.OnDevice()) << "kept for a while, in case it is shown again soon";
  RunFor(3);
  EXPECT_FALSE(texture.OnDevice());
  EXPECT_EQ(probe->destroyed, destroyed + 1);

  made = probe->made;
  shown = true;
  Step();
  // Loaded from its source a second time through the same sprite, which stays valid while its
  // texture is off the device.
  EXPECT_EQ(probe->made, made + 1);
  EXPECT_EQ(Graphics::Screenshot().pixels, drawn.pixels) << "read again as it was";
}

TEST_F(Redraw, APictureOfItsOwnGoesAtOnceWhenTheFirstFrameOfAnotherSceneDoesNotDrawIt) {
  Bundle::Mount("elsewhere", {{{EntryKind::Scene, "Elsewhere"}, "{}"}});
  const std::shared_ptr<Sprite> lasting = Sprite::Load("ui/backdrop"), left = Sprite::Load("ui/rays");
  Graphics::AddPainter({}, 0, [&](Overlay& overlay) {
    overlay.DrawSprite(*lasting, {{0, 0}, {300, 500}}, Color::White());
    // One painter serves both scenes, and the scene's name decides whether the second sprite is
    // drawn. The first is drawn in both and must outlast the change.
    if (Scenes::ActiveName() != "Elsewhere") overlay.DrawSprite(*left, {{0, 0}, {100, 100}}, Color::White());
  });
  Step();
  ASSERT_TRUE(lasting->texture->OnDevice() && left->texture->OnDevice());
  const int made = probe->made;

  Scenes::Load("Elsewhere");
  // Two steps are far fewer than the wait that a picture gets within one scene, so the one left
  // behind can be gone only because of the change of scene.
  Step(2);
  EXPECT_FALSE(left->texture->OnDevice()) << "not kept for seconds into the new scene";
  EXPECT_TRUE(lasting->texture->OnDevice());
  // An unchanged count rules out that the lasting picture was dropped with the old scene and made
  // again for the new one, which the check above alone would not show.
  EXPECT_EQ(probe->made, made) << "what the new scene draws is kept, not read again";
}

} // namespace
} // namespace Engine
