#pragma once

#include "core/events/framework_events.h"
#include "engine/scene/component.h"

namespace Engine {
class UIButton;
class UIImage;
} // namespace Engine

namespace Ferrowin {

/// A tab of the bottom bar. At most one is selected, and that one can't be pressed.
class UIMainMenuButton : public Component {
 public:
  bool IsSelected() const { return selected; }
  /// Content binds the press to this.
  void OnSelectedButton();
  /// Lights this tab as a press does, but silently: for its page reached by another way, whose own button
  /// sounds.
  void ShowSelected();

 private:
  void OnStart() override;
  void OnEnable() override { SetButtonSelected(); }

  void OnMainMenuButtonSelected(const Ferrowin::OnMainMenuButtonSelected& selection);
  void SetButtonSelected();

  bool selected = false;
  bool quiet = false;
  Ref<UIImage> activeImage;
  Ref<UIImage> inactiveImage;
  // The level select is one of this tab's pages: there the tab is lit, yet it can be pressed to go back.
  bool holdsLevelSelect = false;
  AUTHORED(UIMainMenuButton, selected, activeImage, inactiveImage, holdsLevelSelect)

  bool _noneSelected = false; // as when the level select shows
};

/// The bottom bar. It answers the request for the shop, and gives up its selection to the level select.
class UIMainMenu : public Component {
 public:
  void Init();

 private:
  void OnStart() override { Init(); }
  void OnShopScreenRequested();

  std::vector<Ref<UIButton>> _Buttons; // the second is the shop's
  AUTHORED(UIMainMenu, _Buttons)

  bool _hasInitialized = false;
};

} // namespace Ferrowin
