/*
 * Switches between menu views, which it looks up in the scenes at each call rather than keeping a
 * list. Navigation::Send calls Show on the views that answer to an event, and Show hides the rest
 * of the group first.
 */
#include "engine/views/ui_view.h"

#include "engine/base/run.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace Engine {

REGISTER_TYPE(UIView, Show, Hide);

UIView* UIView::Find(std::string_view name) {
  for (UIView* view : Scenes::FindAll<UIView>(Search::All)) {
    if (view->Object().name == name) return view;
  }
  return nullptr;
}

void UIView::Show(bool instantly) {
  // The group is left alone and onShow does not run again.
  if (IsShown()) return Enter(instantly);
  for (UIView* other : Scenes::FindAll<UIView>(Search::All)) {
    if (other != this && other->group == group) other->Hide();
  }
  Enter(instantly);
  onShow.Invoke();
}

void UIView::Hide() {
  if (!IsShown()) return;
  Leave(false);
  onHide.Invoke();
}

bool UIView::IsShownBy(std::string_view navigationEvent) const {
  return Object().name == navigationEvent || std::ranges::count(showOn, navigationEvent) > 0;
}

void Navigation::Send(const std::string& event) {
  for (UIView* view : Scenes::FindAll<UIView>(Search::All)) {
    // When two views of one group answer, the later one found stays, since its Show hides the
    // earlier.
    if (view->IsShownBy(event)) view->Show();
  }
  Sent()(event);
}

Event<const std::string&>& Navigation::Sent() {
  struct Listeners {
    Event<const std::string&> sent;
  };
  return RunState<Listeners>().sent;
}

} // namespace Engine
