#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/ref.h"

namespace Ferrowin {

/// An event record: a small value, named for what happened or what is asked, that the bus delivers by type.
template <class T>
concept IEvent = std::is_class_v<T> && std::copy_constructible<T>;

/// An enumeration whose values name payload-less signals.
template <class T>
concept SignalKey = std::is_enum_v<T>;

/// A method, with its name as written, so that the bus's warnings can say which it is.
template <class Method>
struct NamedMethod {
  Method method;
  std::string_view name;
};
// Spelt out for clang before 17, which lints the code and deduces no aggregate's arguments by itself.
template <class Method>
NamedMethod(Method, std::string_view) -> NamedMethod<Method>;

/// What the bus is given to call a method, with its class:
///
///     Bus().Connect(ON_SHOT_START, this, HANDLER(Player::OnShotStart));
#define HANDLER(method) (::Ferrowin::NamedMethod{&method, #method})

/// A method or a lambda as the bus keeps it. Two handlers are the same when owner and method are; a lambda is
/// the same as no other handler.
class EventHandler {
 public:
  /// `callable` takes a `Record` or nothing. Signals have the record `void`.
  template <class Record, class T, class Callable>
  static EventHandler For(T* owner, Callable callable) {
    static_assert(!std::is_member_function_pointer_v<Callable>, "Give a method as HANDLER(Class::Method)");
    EventHandler handler = Of<T>(owner, typeid(Callable));
    handler.call = [callable](const void* record) mutable { Call<Record>(record, callable); };
    return handler;
  }
  template <class Record, class T, class Method>
  static EventHandler For(T* owner, NamedMethod<Method> named) {
    EventHandler handler = Of<T>(owner, typeid(Method));
    static_assert(sizeof named.method <= sizeof handler.method);
    std::memcpy(handler.method.data(), &named.method, sizeof named.method);
    handler.methodName = named.name;
    handler.parameterType = ParameterOf(named.method);
    handler.call = [owner, method = named.method](const void* record) {
      Call<Record>(record, method, owner);
    };
    return handler;
  }

  bool IsSameAs(const EventHandler& other) const {
    return method != MethodBytes() && method == other.method && owner == other.owner;
  }

  /// The owner's type and the method, as "Player.OnShotStart()", or the owner's type and the lambda's.
  std::string Describe() const;

  Owner owner;
  const std::type_info* ownerType;
  const std::type_info* callableType;
  std::function<void(const void* record)> call;

 private:
  using MethodBytes = std::array<char, 2 * sizeof(void*)>;

  EventHandler(Owner owner, const std::type_info& ownerType, const std::type_info& callableType)
      : owner(owner), ownerType(&ownerType), callableType(&callableType) {}

  template <class T>
  static EventHandler Of(T* owner, const std::type_info& callableType) {
    static_assert(std::derived_from<T, Entity>,
                  "Derive the owner from Entity, so that the bus can see it go");
    return EventHandler(owner, typeid(T), callableType);
  }
  template <class Class>
  static const std::type_info* ParameterOf(void (Class::*)()) {
    return nullptr;
  }
  template <class Class, class Parameter>
  static const std::type_info* ParameterOf(void (Class::*)(Parameter)) {
    return &typeid(Parameter);
  }

  template <class Record, class Callable, class... Self>
  static void Call([[maybe_unused]] const void* record, Callable& callable, Self... self) {
    if constexpr (std::invocable<Callable&, Self...>) {
      std::invoke(callable, self...);
    } else {
      std::invoke(callable, self..., *static_cast<const Record*>(record));
    }
  }

  MethodBytes method{};
  std::string_view methodName;                   ///< As written: "Player::OnShotStart". Empty for a lambda.
  const std::type_info* parameterType = nullptr; ///< Of the method.
};

} // namespace Ferrowin
