#pragma once

#include "engine/canvas/label.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/component.h"

/// What the consent popup's buttons and links are bound to. Without a registered `IGdprManager` they do
/// nothing.
namespace Ferrowin {

struct AcceptGdpr : Component {
  void Accept();
};

struct WithdrawGdpr : Component {
  void Withdraw();
};

struct OpenPrivacyPolicy : Component {
  void Open();
};

struct OpenTermsOfService : Component {
  void Open();
};

/// Serves the links "policy" and "service" of a label.
class OpenGdprHyperlinks : public Component, public IPressHandler {
 private:
  void OnPointerClick(const PointerEvent& event) override;

  Ref<Label> text;
  AUTHORED(OpenGdprHyperlinks, text)
};

} // namespace Ferrowin
