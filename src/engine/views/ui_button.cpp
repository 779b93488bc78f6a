/*
 * Adds a sound and a navigation event to a click, and keeps one selected button for the run.
 */
#include "engine/views/ui_button.h"

#include "engine/audio/audio.h"
#include "engine/base/run.h"
#include "engine/scene/registry.h"
#include "engine/views/ui_view.h"

namespace Engine {
namespace {

struct Selection {
  Ref<UIButton> selected;
};

// The run's.
Selection& Current() { return RunState<Selection>(); }

} // namespace

REGISTER_TYPE(UIButton, Select);

void UIButton::Click() {
  Button::Click();
  if (!clickBehaviourEnabled) return;
  // A muted interface group skips only the sound; the navigation still goes out.
  if (!sound.empty() && !Audio::IsMuted(Audio::Group::Interface))
    Audio::Play("General", sound, {Audio::Group::Interface});
  if (!navigate.empty()) Navigation::Send(navigate);
}

void UIButton::Select() {
  // Stored first, so that a listener asking for Selected gets this button.
  Current().selected = this;
  onSelected.Invoke();
}

UIButton* UIButton::Selected() { return Current().selected.Get(); }

} // namespace Engine
