#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <typeinfo>

#include "engine/base/ref.h"

namespace Ferrowin {

/// An event record: a small value, named for what happened or what is asked, that the bus delivers by type.
template <class T>
concept IEvent = std::is_class_v<T> && std::copy_constructible<T>;

/// An enumeration whose values name payload-less signals.
template <class T>
concept SignalKey = std::is_enum_v<T>;

/// A method or a lambda as the bus keeps it. Two handlers are the same when owner and method are; a lambda is
/// the same as no other handler.
class EventHandler {
 public:
  /// `callable` takes a `Record` or nothing. Signals have the record `void`.
  template <class Record, class T, class Callable>
  static EventHandler For(T* owner, Callable callable) {
    static_assert(std::derived_from<T, Entity>,
                  "Derive the owner from Entity, so that the bus can see it go");
    EventHandler handler(owner, typeid(T), typeid(Callable));
    if constexpr (std::is_member_function_pointer_v<Callable>) {
      static_assert(sizeof callable <= sizeof handler.method);
      std::memcpy(handler.method.data(), &callable, sizeof callable);
      handler.call = [owner, callable](const void* record) { Call<Record>(record, callable, owner); };
    } else {
      handler.call = [callable](const void* record) mutable { Call<Record>(record, callable); };
    }
    return handler;
  }

  bool IsSameAs(const EventHandler& other) const {
    return method != MethodBytes() && method == other.method && owner == other.owner;
  }

  Owner owner;
  const std::type_info* ownerType;
  const std::type_info* callableType;
  std::function<void(const void* record)> call;

 private:
  using MethodBytes = std::array<char, 2 * sizeof(void*)>;

  EventHandler(Owner owner, const std::type_info& ownerType, const std::type_info& callableType)
      : owner(owner), ownerType(&ownerType), callableType(&callableType) {}

  template <class Record, class Callable, class... Self>
  static void Call([[maybe_unused]] const void* record, Callable& callable, Self... self) {
    if constexpr (std::invocable<Callable&, Self...>) {
      std::invoke(callable, self...);
    } else {
      std::invoke(callable, self..., *static_cast<const Record*>(record));
    }
  }

  MethodBytes method{};
};

} // namespace Ferrowin
