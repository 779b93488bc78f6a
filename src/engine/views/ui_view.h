#pragma once

#include "engine/base/event.h"
#include "engine/scene/actions.h"
#include "engine/views/transition.h"

namespace Engine {

/// A page of a menu, known by its object's name. Of the views of one group, one shows at a time.
class UIView : public Transition {
 public:
  /// Active or not.
  static UIView* Find(std::string_view name);

  /// One that is shown already at most finishes fading in.
  void Show(bool instantly = false);
  void Hide();

  bool IsShownBy(std::string_view navigationEvent) const;

 private:
  std::string group = "pages";
  std::vector<std::string> showOn; ///< The navigation events that show it, besides its own name.
  Actions onShow;                  ///< Called once the object is active.
  Actions onHide;
  AUTHORED(UIView, group, showOn, onShow, onHide)
};

/// Named events that move a menu from view to view.
namespace Navigation {

void Send(const std::string& event);
/// Raised after the views have changed.
Event<const std::string&>& Sent();

} // namespace Navigation
} // namespace Engine
