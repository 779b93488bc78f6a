/*
 * Turns two buttons into one awaitable yes or no: the click handlers share an answer that a task
 * polls each frame.
 */
#include "ui/framework/ui_utils.h"

namespace Ferrowin {

namespace {

using Answer = std::shared_ptr<std::optional<bool>>;

Task<bool> Await(Answer answer) {
  while (!answer->has_value()) co_await NextFrame();
  co_return **answer;
}

} // namespace

Task<bool> UIUtils::ButtonOk(Button& buttonOk, Button& buttonCancel) {
  const Answer answer = std::make_shared<std::optional<bool>>();
  // `value_or` keeps an answer that is already there, so later clicks change nothing.
  buttonOk.clicked.Add(buttonOk, [answer] { *answer = answer->value_or(true); });
  buttonCancel.clicked.Add(buttonCancel, [answer] { *answer = answer->value_or(false); });
  return Await(answer);
}

} // namespace Ferrowin
