#pragma once

#include "engine/canvas/label.h"

namespace Ferrowin {

/// Shows the saved record's wallet.
class MoneyUpdateUI : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<Label> text;
  AUTHORED(MoneyUpdateUI, text)
};

} // namespace Ferrowin
