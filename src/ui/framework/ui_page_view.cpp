/*
 * Moves a scroll view so that it rests on whole pages. Drags, swipes and direct calls meet in
 * ScrollToPage, which starts a tween, records the page and lights its dot. `animating` is set from
 * there until the tween ends, and requests in between are dropped. The page count is taken afresh
 * from the content's active children, so page positions shift as pages come and go.
 */
#include "ui/framework/ui_page_view.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "services/input/gesture_manager.h"

namespace Ferrowin {
namespace {

constexpr float kScrollSeconds = 0.1f;
constexpr float kShareToTurn = 0.1f; // of a page's width

} // namespace

REGISTER_TYPE(PageIndicator);
REGISTER_TYPE(UIPageView, NextPage, PrevPage, ScrollAreaComplete, ResetPageIndicators);

void UIPageView::OnEnable() {
  GestureManager::dragGR().Subscribe(this, &UIPageView::OnDrag);
  GestureManager::swipeGR().Subscribe(this, &UIPageView::OnSwipe);
}

void UIPageView::OnStart() { ScrollToPage(0, kScrollSeconds); }

void UIPageView::OnDisable() {
  // A scroll that is cut off here may not reach its end, and a flag left set would block later
  // scrolls.
  animating = false;
  GestureManager::dragGR().Unsubscribe(this, &UIPageView::OnDrag);
  GestureManager::swipeGR().Unsubscribe(this, &UIPageView::OnSwipe);
}

int UIPageView::PageCount() const {
  return int(std::ranges::count_if(scrollRect->content->Object().Children(), &SceneObject::IsActiveSelf));
}

void UIPageView::ScrollToPage(int page, float speed) {
  if (std::exchange(animating, true)) return;
  if (IsRunning()) {
    StartRoutine(ScrollNextFrame(page, speed));
  } else {
    Scroll(page, speed);
  }
  // Set at the start of the scroll, not at its end. Scrolling back to the current page, as after a
  // short drag, makes `lastPage` equal to it.
  lastPage = std::exchange(currentPage, page);
  LightIndicator();
}

Routine UIPageView::ScrollNextFrame(int page, float seconds) {
  co_await NextFrame(); // pages that were just added are laid out by then
  Scroll(page, seconds);
}

// Positions run from 0 to 1 over the gaps between pages: of 5 pages, page 2 lies at 2 * 0.25 =
// 0.5. A single page lies at 0.
void UIPageView::Scroll(int page, float seconds) {
  Tweens::KillAll(this);
  Tweens::To(
      this, [this] { return scrollRect->HorizontalNormalizedPosition(); },
      [this](float x) { scrollRect->SetHorizontalNormalizedPosition(x); }, GetPagePosition(page), seconds)
      .SetRealTime()
      .OnComplete([this] {
        // The flag is cleared before the listener is told, so the listener can start another
        // scroll.
        ScrollAreaComplete();
        if (OnPageChanged) OnPageChanged(currentPage);
      });
}

void UIPageView::StepPage(int step) {
  const int count = PageCount();
  if (count == 0) return;
  const int page = currentPage + step;
  // With 3 pages, a step on from page 2 leads to 0, and a step back from 0 leads to 2.
  ScrollToPage(page < 0 ? count - 1 : page < count ? page : 0, kScrollSeconds);
}

void UIPageView::OnDrag(const GestureRecognizer& gesture) {
  if (gesture.State() == GestureState::Began) {
    dragStartPosition = scrollRect->HorizontalNormalizedPosition();
    scrollRect->horizontal = true;
  } else if (gesture.State() == GestureState::Ended) {
    scrollRect->horizontal = false;
    ScrollToPage(PageAfterDrag(), kScrollSeconds);
  }
}

// The distance is measured from the current page's own position. With 5 pages a page is 0.25 wide
// and the threshold 0.025: dragged on from page 1 at 0.25, a release at 0.28 turns to page 2, and
// one at 0.27 returns to page 1.
int UIPageView::PageAfterDrag() const {
  const float position = scrollRect->HorizontalNormalizedPosition();
  const int step = position <= dragStartPosition ? -1 : 1;
  const float beyond = float(step) * (position - GetPagePosition(currentPage));
  return PageValid(currentPage + step) && beyond >= kShareToTurn * PageWidth() ? currentPage + step
                                                                               : currentPage;
}

void UIPageView::OnSwipe(const GestureRecognizer& gesture) {
  // Only a recognizer that is set to one direction turns pages. Otherwise the swipe's own drag does.
  const SwipeDirection direction = GestureManager::swipeGR().direction;
  const int step = direction == SwipeDirection::Left ? 1 : direction == SwipeDirection::Right ? -1 : 0;
  // The check keeps a swipe from wrapping around at either end, which StepPage alone would do.
  if (gesture.State() == GestureState::Ended && step != 0 && PageValid(currentPage + step)) StepPage(step);
}

// The number of dots is fixed when they are made. After pages are added or removed,
// ResetPageIndicators has to run before the dots match again.
const std::vector<Ref<PageIndicator>>& UIPageView::PageIndicators() {
  if (!_pageIndicators.empty() || !pageIndicatorObject) return _pageIndicators;
  for (int page = PageCount(); page > 0; --page) {
    SceneObject& dot = Instantiate(pageIndicatorObject, &pageIndicatorHolder->Object());
    _pageIndicators.emplace_back(dot.GetComponent<PageIndicator>());
  }
  return _pageIndicators;
}

void UIPageView::ResetPageIndicators() {
  for (const Ref<PageIndicator>& dot : std::exchange(_pageIndicators, {})) {
    if (dot) Destroy(dot->Object());
  }
}

void UIPageView::LightIndicator() {
  for (int page = 0; const Ref<PageIndicator>& dot : PageIndicators()) {
    dot->activeImage->SetActive(page++ == currentPage);
  }
}

} // namespace Ferrowin
