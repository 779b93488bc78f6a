/*
 * Forms a radio group over the event bus: the button that gets selected announces itself, and one
 * that was selected before hears this and goes back to unlocked.
 */
#include "ui/framework/state_button_base.h"

#include "core/events/event_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(StateButtonBase);
REGISTER_TYPE(SkinItemButton);

void StateButtonBase::OnStart() {
  state = ButtonState::Unlocked;
  Ref(GetComponent<Button>())->clicked.Add(this, &StateButtonBase::OnButtonClicked);
  Bus().Connect(this, HANDLER(StateButtonBase::StateButtonClicked));
}

void StateButtonBase::OnButtonClicked() {
  // A tap on the selected button does not deselect it, and a locked one ignores taps.
  if (state == ButtonState::Unlocked) ChangeButtonState(ButtonState::Selected);
}

void StateButtonBase::ChangeButtonState(ButtonState newState) {
  if (newState == state) return;
  switch (newState) {
    case ButtonState::Selected:
      return OnButtonSelected();
    case ButtonState::Unlocked:
      return OnButtonUnlocked();
    case ButtonState::Locked:
      return OnButtonLocked();
  }
}

void StateButtonBase::OnButtonSelected() {
  // Set before the message goes out, so that its receivers already see this button as selected.
  state = ButtonState::Selected;
  Bus().Send(OnStateButtonSelected{this});
}

void StateButtonBase::StateButtonClicked(const OnStateButtonSelected& selection) {
  // The sender hears its own message too, and would otherwise undo its selection.
  if (selection.Button == this) return;
  ChangeButtonState(ButtonState::Unlocked);
  Log::Info("not active, regards: {}", Object().name);
}

} // namespace Ferrowin
