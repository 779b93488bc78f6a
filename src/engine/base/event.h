#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace Engine {

/// A list of listeners, called in the order that they were added. Raising allocates nothing, and keeps to the
/// list that it began with, so a listener may add and remove listeners or destroy the event.
template <class... Args>
class Event {
 public:
  void Add(Owner owner, std::function<void(Args...)> callback) {
    Edit([](const Listener&) { return true; }).push_back({owner, std::move(callback)});
  }

  template <class T, class Class>
  void Add(T* owner, void (Class::*method)(Args...)) {
    Add(Owner(owner), [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Removes every listener of `owner`.
  void Remove(Owner owner) {
    Edit([&](const Listener& listener) { return listener.owner != owner; });
  }

  void Clear() { listeners.reset(); }

  void operator()(Args... args) const {
    const auto current = listeners;
    if (!current) return;
    for (const Listener& listener : *current) {
      if (!listener.owner.IsGone()) listener.callback(args...);
    }
  }

 private:
  struct Listener {
    Owner owner;
    std::function<void(Args...)> callback;
  };

  template <class Keep>
  std::vector<Listener>& Edit(Keep keep) {
    auto edited = std::make_shared<std::vector<Listener>>();
    if (listeners) {
      for (const Listener& listener : *listeners) {
        if (!listener.owner.IsGone() && keep(listener)) edited->push_back(listener);
      }
    }
    listeners = edited;
    return *edited;
  }

  std::shared_ptr<const std::vector<Listener>> listeners;
};

} // namespace Engine
