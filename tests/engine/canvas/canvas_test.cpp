/*
 * Checks the canvas from layout to input: anchors, layout groups, taps, drags, labels, text
 * fields, sliders, pages and popups. Show loads a canvas with the given children, runs one frame
 * and hooks up the buttons, so that each click adds the button's name to clicks. Tests then send
 * taps, drags or raw input at screen positions, run some frames, and compare clicks or the boxes
 * of objects found by name. Screen positions have their origin at the bottom left, with y going
 * up.
 */
#include <fmt/core.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/views/ui_popup.h"
#include "engine/views/ui_view.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

// Goes up to three bytes per character, which covers code points below 0x10000; the texts compared
// here stay within that.
std::string ToUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    if (code < 0x80) {
      bytes += char(code);
    } else if (code < 0x800) {
      bytes += {char(0xC0 | (code >> 6)), char(0x80 | (code & 0x3F))};
    } else {
      bytes += {char(0xE0 | (code >> 12)), char(0x80 | ((code >> 6) & 0x3F)), char(0x80 | (code & 0x3F))};
    }
  }
  return bytes;
}

/// On a screen of the reference size, where units are pixels.
class CanvasTest : public SceneTest {
 protected:
  void Show(const std::string& children) {
    Graphics::SetScreenSize({1080, 1920});
    Load("{Canvas: {}, children: [" + children + "]}");
    Step();
    // Buttons are hooked once, right after loading. One that is created later, such as a popup's,
    // does not add to clicks.
    for (Button* button : Scenes::FindAll<Button>()) {
      button->clicked.Add(button, [this, button] { clicks += button->Object().name; });
    }
  }

  static Vec2 At(std::string_view name) { return ScreenBounds(Find(name)).Center(); }
  // Rounded to whole pixels as "left bottom right top", so that small float errors don't matter.
  static std::string Box(std::string_view name) {
    const auto [min, max] = ScreenBounds(Find(name));
    return fmt::format("{} {} {} {}", std::lround(min.x), std::lround(min.y), std::lround(max.x),
                       std::lround(max.y));
  }

  std::string clicks;
};

TEST_F(CanvasTest, AnchorsHoldThroughResizingMovingAndCopying) {
  Show(R"({name: Corner, at: [-100, -50], Rect: {anchor: top_right, size: [200, 100]}},
          {name: Inset, Rect: {margin: [10, 20, 30, 40]}})");
  // The centre is 100 left of and 50 below the top right corner, at 980, 1870; half the size on
  // each side gives the box.
  EXPECT_EQ(Box("Corner"), "880 1820 1080 1920");
  // The margins run left, bottom, right, top: 1080 - 30 = 1050 and 1920 - 40 = 1880.
  EXPECT_EQ(Box("Inset"), "10 20 1050 1880");

  Find("Corner").SetPosition2D(At("Corner") - Vec2(100, 0));
  Instantiate(Find("Corner"), Find("Corner").Parent()).name = "Copy";
  // The new screen is 0.67 of the width and 0.5 of the height, and the smaller factor is the one
  // used. After the move the centre is 200 left of and 50 below the corner, which now makes 100
  // and 25 pixels: 620, 935.
  Graphics::SetScreenSize({720, 960});
  Step();
  EXPECT_EQ(Box("Corner"), "570 910 670 960");
  EXPECT_EQ(Box("Copy"), "570 910 670 960");
}

TEST_F(CanvasTest, LayoutGroupsPlaceActiveChildren) {
  Show(
      R"({name: Column, Rect: {anchor: top_edge, pivot: [0.5, 1]}, VerticalLayoutGroup: {spacing: 10, fit: true, align: left},
           children: [{Rect: {size: 100}}, {active: false, Rect: {size: 100}}, {name: B, Rect: {size: 50}}]},
          {Rect: {anchor: bottom_left, pivot: 0, size: 250}, GridLayoutGroup: {cellSize: 100, spacing: 10, align: top_left},
           children: [{Rect: {}}, {Rect: {}}, {name: C, Rect: {}}]})");
  // The height fits the active children: 100 + 10 + 50 = 160, measured down from 1920. The
  // inactive child takes neither room nor spacing.
  EXPECT_EQ(Box("Column"), "0 1760 1080 1920");
  EXPECT_EQ(Box("B"), "0 1760 50 1810");
  // Two cells and a gap take 210 of the 250, so the third starts a new row, whose top is at 250 -
  // 110 = 140.
  EXPECT_EQ(Box("C"), "0 40 100 140");
}

TEST_F(CanvasTest, ATapReachesTheFrontmostButtonThatTakesIt) {
  // Every tap lands in the middle, where A lies behind the added object. An empty result means
  // that the object in front took the tap without a click; "A" means that it let the tap through.
  // With an alpha threshold the sprite's own pixels decide, so the middle of the ring lets the tap
  // pass and the disc does not.
  const std::pair<std::string, std::string> cases[] = {
      {"{name: B, Button: {}}", "B"},
      {"{Image: {plain: true}}", "A"},
      {"{Image: {raycastTarget: true}}", ""},
      {"{name: B, Button: {}, CanvasGroup: {interactable: false}}", ""},
      {"{name: B, Button: {}, CanvasGroup: {blocksRaycasts: false}}", "A"},
      {"{name: B, Button: {}, scale: 0}", "A"},
      {"{name: B, Button: {}, Canvas: {overrideSorting: true, sortingOrder: -1}}", "A"},
      {"{at: [200, 0], Rect: {size: 10}, Mask: {}, children: [{name: B, Rect: {size: 900}, Button: {}}]}",
       "A"},
      {"{name: B, Button: {}, Rect: {size: 300}, Image: {sprite: ui/ring, alphaHitTestThreshold: 0.1}}", "A"},
      {"{name: B, Button: {}, Rect: {size: 300}, Image: {sprite: ui/disc, alphaHitTestThreshold: 0.1}}", "B"},
  };
  for (const auto& [inFront, expected] : cases) {
    Show("{name: A, Button: {}}, " + inFront);
    Tap({540, 960});
    // Empties clicks as it is read, so that the next row starts afresh.
    EXPECT_EQ(std::exchange(clicks, ""), expected) << inFront;
    // Removes the whole canvas, or the next row would find two objects named A.
    DestroyNow(Find("A").Root());
  }
}

TEST_F(CanvasTest, DraggingAListScrollsItInsteadOfClickingAndItGlidesToItsEnd) {
  Show(R"({name: List, Rect: {size: 400}, ScrollRect: {content: A},
           children: [{name: A, Button: {}, Rect: {anchor: top_edge, pivot: [0.5, 1], size: [0, 1000]}}]})");
  const auto& list = Find<ScrollRect>("List");
  // The content is 1000 high in a window of 400, so 600 can scroll; a drag of 300 is half of that.
  // The tolerance leaves room for where the glide stands.
  Drag({540, 800}, {560, 1100});
  EXPECT_NEAR(list.NormalizedPosition().y, 0.5f, 0.1f);
  RunFor(2);
  // At the end of the list the bottom of the content meets the bottom of the window, at 760.
  EXPECT_EQ(Box("A"), "340 760 740 1760");
  EXPECT_EQ(clicks, "");

  Tap({540, 960});
  EXPECT_EQ(clicks, "A");
  // Scrolls back to the top, where the normalized position is 1.
  Input::Feed(Input::WheelEvent{50});
  Step();
  EXPECT_NEAR(list.NormalizedPosition().y, 1, 1e-3f);
}

TEST_F(CanvasTest, ADropComesBeforeTheEndOfTheDrag) {
  struct Probe : Component, IDragHandler, IDropHandler {
    explicit Probe(std::string& log) : log(log) {}
    void OnBeginDrag(const PointerEvent&) override { log += "begin "; }
    void OnEndDrag(const PointerEvent&) override { log += "end"; }
    void OnDrop(const PointerEvent& event) override {
      log += event.dragged->name + ">" + Object().name + " ";
    }
    // Both probes refer to the fixture's clicks, so their calls end up in one string in the order
    // they came.
    std::string& log;
  };
  Show("{name: Box, Rect: {size: 100}}, {name: Slot, at: [300, 0], Rect: {size: 100}}");
  for (const char* name : {"Box", "Slot"}) Find(name).AddComponent<Probe>(clicks);
  Drag(At("Box"), At("Slot"));
  EXPECT_EQ(clicks, "begin Box>Slot end");
}

TEST_F(CanvasTest, LabelsWrapShrinkAndFindTheirLinks) {
  Show(R"({name: Text, Rect: {size: [300, 400]},
           Label: {size: 60, wrap: true, text: 'Read <link="policy"><u>everything</u></link> if 1 < 2'}})");
  auto& label = Find<Label>("Text");
  const auto& glyphs = label.Laid().glyphs;
  // Tags make no glyphs, while the lone < in "1 < 2" is kept as text.
  ASSERT_EQ(glyphs.size(), std::string("Read everything if 1 < 2").size());
  // Glyph 5 is the first letter after "Read ", so the word has wrapped onto a lower line.
  EXPECT_LT(glyphs[5].pen.y, glyphs[0].pen.y);
  EXPECT_EQ(label.LinkAt(label.Object().ToWorld({glyphs[7].Cell().Center(), 0})), "policy");
  EXPECT_FALSE(label.LinkAt(label.Object().ToWorld({glyphs[1].Cell().Center(), 0})));

  label.wrap = false;
  // Without wrapping the text has to shrink to the box's width of 300; the tolerance accepts 279
  // to 301.
  EXPECT_NEAR(label.Laid().size.x, 290, 11);
  // The cut-off UTF-8 sequence counts as one glyph and the unfinished tag as its six characters,
  // which makes 7.
  label.text = "\xE4\xB8<size=";
  EXPECT_EQ(label.Laid().glyphs.size(), 7u);
}

TEST_F(CanvasTest, ANoBreakSpaceKeepsASizeOnTheLineOfItsName) {
  // Each is a little too wide for one line, so that a break at the space would leave "x2" alone.
  Show(
      R"({name: Latin, Rect: {size: [260, 200]}, Label: {size: 40, wrap: true, text: "Burst Rocket Tokens\u00A0x2"}},
          {name: Chinese, Rect: {size: [260, 200]}, Label: {size: 40, wrap: true, text: "火箭筒升级券\u00A0x2"}})");
  for (const char* name : {"Latin", "Chinese"}) {
    const auto& glyphs = Find<Label>(name).Laid().glyphs;
    ASSERT_GT(glyphs.size(), 4u);
    // The last three glyphs are the space, the x and the 2, so the fourth from the end is the last
    // one of the name.
    EXPECT_EQ(glyphs.back().pen.y, glyphs[glyphs.size() - 4].pen.y) << name;
    EXPECT_LT(glyphs.back().pen.y, glyphs.front().pen.y) << name << " wraps";
  }
}

TEST_F(CanvasTest, LinesBreakOnlyWhereTheirTextAllows) {
  struct Row {
    const char* text;
    float width;
    const char* lines; ///< As laid out, one line after another with "|" between
  };
  // At 40 units to the em, an ideograph is 40 wide. U+200B marks where a name's words meet.
  const std::array rows{
      Row{"火箭筒\u200B升级券\u00A0x3", 260, "火箭筒|升级券 x3"},
      Row{"连发火箭\u200B升级券\u00A0x2", 300, "连发火箭|升级券 x2"},
      Row{"普通\u200B宝箱", 100, "普通|宝箱"},
      Row{"普通\u200B宝箱", 200, "普通宝箱"},
      Row{"连发火箭\u200B升级券", 130, "连发火|箭|升级券"}, // a word longer than the line breaks inside
      Row{"正在连接服务器", 180, "正在连接|服务器"},        // running text breaks between ideographs
      Row{"Burst Rocket Tokens\u00A0x2", 260, "Burst Rocket |Tokens x2"},
      Row{"Burst Rocket Tokens x2", 360, "Burst Rocket Tokens |x2"},
  };
  std::string labels;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Doubled braces come out of the formatter as single ones. Each row becomes its own label,
    // named after its index so that it can be found below.
    labels += fmt::format(
        R"({}{{name: Row{}, Rect: {{size: [{}, 400]}}, Label: {{size: 40, wrap: true, text: "{}"}}}})",
        i ? "," : "", i, rows[i].width, rows[i].text);
  }
  Show(labels);
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& glyphs = Find<Label>(fmt::format("Row{}", i)).Laid().glyphs;
    std::u32string lines;
    for (size_t g = 0; g < glyphs.size(); ++g) {
      // A change in height is what marks a new line. This is checked before break points are
      // skipped, so a line that starts with one is still counted.
      if (g > 0 && glyphs[g].pen.y != glyphs[g - 1].pen.y) lines += U'|';
      // Break points stay among the glyphs but must take no width.
      if (glyphs[g].code == TextLayout::kBreakPoint) {
        EXPECT_EQ(glyphs[g].advance, 0) << rows[i].text;
        continue;
      }
      // The expected lines are written with plain spaces.
      lines += glyphs[g].code == 0xA0 ? U' ' : glyphs[g].code;
    }
    EXPECT_EQ(ToUtf8(lines), rows[i].lines) << "at " << rows[i].width;
  }
}

TEST_F(CanvasTest, FieldsTakeTypingWhileFocusedAndSlidersFollowThePointer) {
  Show(R"({name: Field, Rect: {size: 100}, InputField: {characterLimit: 3}},
          {name: Volume, at: [0, 300], Rect: {size: [400, 100]}, Slider: {interactable: true, maxValue: 8}})");
  // Gives each event a frame of its own before the next is sent.
  const auto type = [&](Input::RawEvent event) {
    Input::Feed(std::move(event));
    Step();
  };
  Tap(At("Field"));
  // The limit counts characters, not bytes: "ab好" is kept, and Backspace then removes the whole
  // ideograph.
  type(Input::TextEvent{"ab好cd"});
  type(Input::KeyEvent{"Backspace", true});
  // From the middle of 400 units, 100 to the right is three quarters of the way, and 0.75 * 8 = 6.
  // Pressing the slider also takes the focus from the field, so the x below is not typed.
  Drag(At("Volume"), At("Volume") + Vec2(100, 0));
  type(Input::TextEvent{"x"});
  EXPECT_EQ(Find<InputField>("Field").text, "ab");
  EXPECT_FLOAT_EQ(Find<Slider>("Volume").GetValue(), 6);
}

TEST_F(CanvasTest, NavigationShowsOnePageAtATime) {
  Show(R"({name: Home, UIView: {}, UIButton: {navigate: ToShop}},
          {name: Shop, active: false, UIView: {showOn: [ToShop]}})");
  Tap({540, 960});
  // The second tap comes while Home is already leaving and must not count as another click.
  Tap({540, 960});
  RunFor(0.3);
  EXPECT_EQ(clicks, "Home");
  EXPECT_TRUE(Scenes::FindObject("Shop") && !Scenes::FindObject("Home"));
  // Home lists no signal in showOn; its own name is enough to bring it back.
  Navigation::Send("Home");
  RunFor(0.3);
  EXPECT_TRUE(Scenes::FindObject("Home") && !Scenes::FindObject("Shop"));
}

TEST_F(CanvasTest, APopupCoversTheScreenUntilItIsHiddenEvenWhileTimeStands) {
  Define("popups/Note", "{Rect: {}, UIPopup: {}, Button: {onClick: UIPopup.Hide}}");
  Show("{name: A, Button: {}}");
  Time::SetScale(0);
  const Ref<UIPopup> popup = UIPopup::GetPopup("Note");
  // Getting a popup creates it without showing it; it becomes the top one only with Show.
  EXPECT_FALSE(UIPopup::Top());
  popup->Show();
  EXPECT_EQ(popup, UIPopup::Top());
  Tap({540, 960});
  // Game time is stopped, so hiding has to finish in real time. The reference turning empty shows
  // that the popup was destroyed.
  RunFor(0.3);
  EXPECT_EQ(clicks, "");
  EXPECT_FALSE(popup);

  // Has to come before the call that logs the error.
  ExpectError("no popup named Other");
  EXPECT_FALSE(UIPopup::GetPopup("Other"));
}

} // namespace
} // namespace Engine
