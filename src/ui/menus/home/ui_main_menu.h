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
  /// sounds. Once lit, by its press or so, it is left alone.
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
  AUTHORED(UIMainMenuButton, activeImage, inactiveImage)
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
