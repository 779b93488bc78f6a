#pragma once

#include "core/events/game_events.h"
#include "engine/scene/component.h"

namespace Ferrowin {

/// Makes the button on its object one of a radio group, to which every state button of the process belongs.
class StateButtonBase : public Component {
 public:
  enum class ButtonState { Selected, Unlocked, Locked };

  ButtonState CurrentState() const { return state; }
  virtual void ChangeButtonState(ButtonState newState);
  void OnButtonClicked();

 protected:
  void OnStart() override;
  virtual void OnButtonLocked() { state = ButtonState::Locked; }
  virtual void OnButtonUnlocked() { state = ButtonState::Unlocked; }
  virtual void OnButtonSelected();

 private:
  void StateButtonClicked(const OnStateButtonSelected& selection);

  ButtonState state = ButtonState::Unlocked;
};

class SkinItemButton : public StateButtonBase {};

} // namespace Ferrowin
