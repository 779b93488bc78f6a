#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/input/gesture_recognizer.h"

namespace Ferrowin {

/// One dot of a page view.
struct PageIndicator : Component {
  Ref<SceneObject> activeImage; ///< Shown on the current page's dot.
  AUTHORED(PageIndicator, activeImage)
};

/// Makes a horizontal scroll view come to rest on one page: an active child of its content. It follows the
/// gesture manager's drag, so it belongs under the screen router.
class UIPageView : public Component {
 public:
  /// Takes `speed` seconds of real time. Ignored while another scroll runs.
  void ScrollToPage(int page, float speed);
  /// Both wrap around.
  void NextPage() { StepPage(1); }
  void PrevPage() { StepPage(-1); }
  void ScrollAreaComplete() { animating = false; }

  /// The page that the view rests on or is on its way to, and the one before.
  int CurrentPage() const { return currentPage; }
  int LastPage() const { return lastPage; }
  int PageCount() const;
  bool PageValid(int page) const { return page >= 0 && page < PageCount(); }
  /// As the scroll view's normalised position.
  float GetPagePosition(int page) const { return float(page) * PageWidth(); }
  float PageWidth() const { return 1.f / float(std::max(PageCount() - 1, 1)); }

  /// One dot a page, made at the first use after a reset.
  const std::vector<Ref<PageIndicator>>& PageIndicators();
  void ResetPageIndicators();

  /// Told the page when a scroll ends.
  std::function<void(int)> OnPageChanged;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void OnDrag(const GestureRecognizer& gesture);
  void OnSwipe(const GestureRecognizer& gesture);
  int PageAfterDrag() const;
  void StepPage(int step);
  Routine ScrollNextFrame(int page, float seconds);
  void Scroll(int page, float seconds);
  void LightIndicator();

  Ref<ScrollRect> scrollRect;
  Template pageIndicatorObject; // optional
  Ref<RectTransform> pageIndicatorHolder;
  AUTHORED(UIPageView, scrollRect, pageIndicatorObject, pageIndicatorHolder)

  std::vector<Ref<PageIndicator>> _pageIndicators;
  int currentPage = 0;
  int lastPage = 0;
  bool animating = false;
  float dragStartPosition = 0;
};

} // namespace Ferrowin
