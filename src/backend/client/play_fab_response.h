#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/ref.h"

namespace Ferrowin {

struct PlayFabError {
  int HttpCode = 0;
  std::string HttpStatus;
  std::string ErrorMessage;
  std::string ApiEndpoint; ///< The call that failed; empty for an error that the client raised.

  std::string GenerateErrorReport() const {
    return ApiEndpoint.empty() ? ErrorMessage : ApiEndpoint + ": " + ErrorMessage;
  }
};

/// The result of a plain call.
template <class T>
struct PlayFabResponse {
  bool Success = false;
  std::optional<T> Data;
  std::optional<PlayFabError> Error;
};

/// Who hears a reply, written `{this, [this](const auto& reply) {...}}` or `{this, &Popup::OnBought}`.
/// It may be empty, and never runs once its owner is destroyed.
template <class T>
class ReplyHandler {
 public:
  ReplyHandler() = default;
  ReplyHandler(Owner owner, std::function<void(const T&)> action) : owner(owner), action(std::move(action)) {}
  template <class Object, class Class>
  ReplyHandler(Object* object, void (Class::*method)(const T&))
      : ReplyHandler(Owner(object), [object, method](const T& reply) { (object->*method)(reply); }) {}

  void operator()(const T& reply) const {
    if (action && !owner.IsGone()) action(reply);
  }

 private:
  Owner owner;
  std::function<void(const T&)> action;
};

template <class Result>
using ResponseHandler = ReplyHandler<PlayFabResponse<Result>>;

} // namespace Ferrowin
