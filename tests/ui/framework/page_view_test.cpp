/*
 * Drags and steps through a paged scroll view and checks where it comes to rest. Show builds the
 * canvas with its pages and stops game time; a test then drags or calls NextPage and PrevPage, and
 * ExpectRestOn waits and compares the reported page, the page's place on screen and the lit dot.
 */
#include "services/input/gesture_manager.h"
#include "support/scene_test.h"
#include "ui/framework/ui_page_view.h"

namespace Ferrowin {
namespace {

/// Pages of 500 pixels in the middle of the screen, while the game is paused.
class PageView : public SceneTest {
 protected:
  void Show(int pages) {
    Define("dot", "{Rect: {size: [9, 9]}, PageIndicator: {activeImage: Lit}, children: [{name: Lit}]}");
    SceneObject& canvas = Load(R"({Canvas: {referenceSize: [576, 1024]}, children: [
      {name: Dots, Rect: {size: [9, 9]}},
      {name: Pages, active: false, Rect: {size: [500, 500]}, ScrollRect: {content: Content, vertical: false},
       UIPageView: {scrollRect: ., pageIndicatorObject: dot, pageIndicatorHolder: Dots},
       children: [{name: Content, Rect: {anchor: left_edge, pivot: [0, 0.5]}, HorizontalLayoutGroup: {fit: true},
                   children: [{active: false, Rect: {size: [500, 500]}}]}]}]})");
    GestureManager::SetView(canvas);
    content = canvas.FindBelow("Content");
    for (int i = 0; i < pages; ++i) Load("Rect: {size: [500, 500]}", content);
    // Pages starts inactive, so its pages are all in place when the view first becomes active.
    canvas.Find("Pages")->SetActive(true);
    view = &Find<UIPageView>("Pages");
    // Connected before the first frames run, since tests in which no page turns still expect page
    // 0 to have been reported.
    view->OnPageChanged = [this](int page) { reported = page; };
    // With the scale at 0, the scrolling has to run on unscaled time.
    Time::SetScale(0);
    RunFor(0.5);
  }

  void ExpectRestOn(int page) {
    RunFor(0.5);
    EXPECT_EQ(reported, page);
    // Content begins with an inactive child that is no page, hence the + 1. 288 is the middle of a
    // screen 576 pixels wide.
    EXPECT_NEAR(ScreenBounds(*content->Children()[page + 1]).Center().x, 288, 0.1f);
    for (int i = 0; const auto& dot : view->PageIndicators())
      EXPECT_EQ(dot->activeImage->IsActive(), i++ == page);
  }

  SceneObject* content = nullptr;
  UIPageView* view = nullptr;
  int reported = -1;
};

TEST_F(PageView, ADragOfATenthOfAPageTurnsItAndLessSnapsBack) {
  Show(3);
  // The cases build on one another, each starting from the page the last one ended on. A tenth of
  // a page is 50 pixels, so -40 snaps back and -60 turns; -240 turns just one page, and 200 on the
  // first page and -200 on the last turn none.
  for (const auto& [pixels, page] :
       {std::pair{200, 0}, {-40, 0}, {-60, 1}, {40, 1}, {-240, 2}, {-200, 2}, {60, 1}}) {
    SCOPED_TRACE(pixels);
    Drag({288, 512}, {288 + pixels, 512});
    ExpectRestOn(page);
  }
}

TEST_F(PageView, StepsWrapAroundAndWaitForTheScrollInProgress) {
  Show(3);
  view->PrevPage();
  // Comes while the first step is still scrolling and is dropped: page 0 wraps round to 2, and a
  // second step would have ended on 1.
  view->PrevPage();
  ExpectRestOn(2);
  view->NextPage();
  ExpectRestOn(0);
}

TEST_F(PageView, InterfaceOutsideTheGestureViewKeepsItsDragsToItself) {
  Show(3);
  Load("{Canvas: {sortingOrder: 1}, children: [{Rect: {}, Image: {raycastTarget: true}}]}");
  Drag({500, 512}, {100, 512});
  // Possible means that the drag gesture has not begun, so the image in front kept the drag from
  // it altogether.
  EXPECT_EQ(GestureManager::dragGR().State(), GestureState::Possible);
  ExpectRestOn(0);
}

TEST_F(PageView, ASinglePageStaysPut) {
  Show(1);
  Drag({500, 512}, {100, 512}, 3);
  ExpectRestOn(0);
  view->NextPage();
  ExpectRestOn(0);
}

} // namespace
} // namespace Ferrowin
