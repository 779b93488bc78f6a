/*
 * Fills and drives the hint carousel. Init reloads the hints on each call, and every change of
 * page goes through SelectInfoPanel, which marks the hint as viewed, repaints the dots and slides
 * the strip. The arrows are set again when that slide completes. Hints and page objects are two
 * lists matched by index.
 */
#include "ui/menus/home/ui_home_info_panel.h"

#include "core/device/localization_manager.h"
#include "core/device/sound_manager.h"
#include "core/services/service_locator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_image.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(UIInfoPanelPlate);
REGISTER_TYPE(UIInfoPanelPageIndex);
REGISTER_TYPE(UIHomeInfoPanel);

void UIInfoPanelPlate::Init(const std::string& text, std::shared_ptr<Sprite> sprite) {
  title->text = Translate(text);
  image->sprite = std::move(sprite);
}

void UIInfoPanelPageIndex::Init(bool selected) {
  image->sprite = selected ? selectedSprite : unselectedSprite;
}

void UIHomeInfoPanel::Init() {
  if (!std::exchange(_isInitialized, true)) {
    previousItem->clicked.Add(this, [this] { Turn(*previousItem, -1); });
    nextItem->clicked.Add(this, [this] { Turn(*nextItem, 1); });
  }
  InitInfoPanels();
  RefreshNavigationButtons();
}

void UIHomeInfoPanel::InitInfoPanels() {
  TutorialConfig& tutorials = RequireService<TutorialConfig>();
  _infoPanelsData = tutorials.GetInfoPanels();
  // With 5 hints, a limit of 3 keeps 3, a limit of 9 keeps 5 and a limit of -1 keeps none, so the
  // resize can't add null entries.
  _infoPanelsData.resize(std::clamp(tutorials.maxHintsOnHomeScreen, 0, PageCount()));
  while (std::ssize(_infoPanels) < PageCount()) {
    _infoPanels.push_back(
        {Instantiate(pageTemplate, &pageParent->Object()).GetComponent<UIInfoPanelPlate>(),
         Instantiate(pageIndexTemplate, pageIndexParent.Get()).GetComponent<UIInfoPanelPageIndex>()});
  }
  if (PageCount() == 0) return;

  for (int page = 0; page < PageCount(); ++page) {
    _infoPanels[page]._uiInfoPanelPlate->Init(_infoPanelsData[page]->Text, _infoPanelsData[page]->Sprite);
  }
  // The distance between two pages: a width of 900 and a spacing of 44 give 944, which puts page 2
  // at -1888.
  scrollWidth = pageParent->GetComponent<HorizontalLayoutGroup>()->spacing +
                _infoPanels.front()._uiInfoPanelPlate->GetComponent<RectTransform>()->Width();
  SelectInfoPanel(0);
  // Ends the slide at once, so that the carousel opens on its first page instead of travelling to
  // it.
  slide.Complete();
}

// The pressed arrow stays off until the slide completes. The clamp holds the index at the ends: on
// the last of 3 pages, 2 + 1 becomes 2 again.
void UIHomeInfoPanel::Turn(Button& pressed, int direction) {
  if (PageCount() == 0) return;
  pressed.interactable = false;
  SelectInfoPanel(std::clamp(activeIndex + direction, 0, PageCount() - 1));
  PlayUiSound(UiSoundType::ButtonPressedPositive);
}

void UIHomeInfoPanel::SelectInfoPanel(int i) {
  activeIndex = i;
  _infoPanelsData[i]->viewed = true;
  for (int page = 0; page < PageCount(); ++page) _infoPanels[page]._uiInfoPanelPageIndex->Init(page == i);

  // To the page's own place, so that turning back in mid-slide can't leave the strip between two pages.
  slide.Kill();
  slide = Tweens::AnchoredMoveAxis(*pageParent, 0, -scrollWidth * float(i), scrollDuration)
              .SetEase(easing)
              .OnComplete([this] { RefreshNavigationButtons(); });
}

void UIHomeInfoPanel::RefreshNavigationButtons() {
  previousItem->interactable = activeIndex > 0;
  // PageCount is signed, so without pages this compares with -1 and the arrow is off.
  nextItem->interactable = activeIndex < PageCount() - 1;
}

} // namespace Ferrowin
