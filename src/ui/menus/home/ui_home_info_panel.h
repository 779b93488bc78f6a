#pragma once

#include "backend/data/tutorial_config.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
class Label;
class RectTransform;
class UIImage;
} // namespace Engine

namespace Ferrowin {

/// A page of the hint carousel.
class UIInfoPanelPlate : public Component {
 public:
  void Init(const std::string& text, std::shared_ptr<Sprite> sprite);

 private:
  Ref<Label> title;
  Ref<UIImage> image;
  AUTHORED(UIInfoPanelPlate, title, image)
};

/// A page's dot.
class UIInfoPanelPageIndex : public Component {
 public:
  void Init(bool selected);

 private:
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> unselectedSprite;
  Ref<UIImage> image;
  AUTHORED(UIInfoPanelPageIndex, selectedSprite, unselectedSprite, image)
};

/// The home screen's carousel of hints. A hint that has been shown goes behind the others next time.
class UIHomeInfoPanel : public Component {
 public:
  void Init();

 private:
  struct InfoPanel {
    Ref<UIInfoPanelPlate> _uiInfoPanelPlate;
    Ref<UIInfoPanelPageIndex> _uiInfoPanelPageIndex;
  };

  void InitInfoPanels();
  void Turn(Button& pressed, int direction);
  void SelectInfoPanel(int i);
  void RefreshNavigationButtons();
  int PageCount() const { return int(_infoPanelsData.size()); }

  Ref<Button> nextItem;
  Ref<Button> previousItem;
  Template pageTemplate;
  Template pageIndexTemplate;
  Ref<RectTransform> pageParent; // the strip that slides
  Ref<SceneObject> pageIndexParent;
  float scrollDuration = 0.4f;
  Ease easing = Ease::Linear;
  float scrollWidth = 944; // measured from the pages, once there are any
  AUTHORED(UIHomeInfoPanel, nextItem, previousItem, pageTemplate, pageIndexTemplate, pageParent,
           pageIndexParent, scrollDuration, easing, scrollWidth)

  bool _isInitialized = false;
  int activeIndex = 0;
  std::vector<InfoPanel> _infoPanels;
  std::vector<TutorialConfig::InfoPanelData*> _infoPanelsData;
  Tween slide;
};

} // namespace Ferrowin
