#pragma once

#include <boost/describe/detail/pp_for_each.hpp>

#include <typeinfo>

#include "engine/scene/fields.h"

namespace Engine {

/// A method that content may call, with at most one argument.
struct Method {
  std::string_view name;
  std::function<void(Entity& target, const Value& argument, SceneObject* scope)> call;
  /// Throws for an argument that the method can't take.
  void (*check)(const Value& argument, SceneObject* scope) = nullptr;
};

/// What content and copying know of a component or asset type.
struct TypeInfo {
  const Method* FindMethod(std::string_view method) const;

  std::string_view name;
  const std::type_info* type = nullptr;
  /// The nearest authored base class, if any.
  const std::type_info* base = nullptr;
  std::vector<std::string_view> fields;
  std::vector<Method> methods;
  bool (*isInstance)(const Entity&) = nullptr;
  std::unique_ptr<Component> (*makeComponent)() = nullptr;
  std::shared_ptr<Asset> (*makeAsset)() = nullptr;
  void (*readFields)(const Value&, Entity&, SceneObject* scope) = nullptr;
  void (*copyFields)(const Entity& from, Entity& to, const CopyMap&) = nullptr;
  /// The type's `static void OnAuthor(Value& object, std::string_view key)`, if it has one. `pack` calls it
  /// with the description of each object that carries the component under `key`, and stores what it leaves.
  void (*author)(Value& object, std::string_view key) = nullptr;
};

namespace Registry {

bool Add(TypeInfo type);
const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(const std::type_info& type);

} // namespace Registry

template <class T, class Result, class Class, class... Parameter>
Method MakeMethod(std::string_view name, Result (Class::*method)(Parameter...)) {
  static_assert(sizeof...(Parameter) <= 1, "content can pass one argument at most");
  [[maybe_unused]] static constexpr auto kRead = []<class P>(std::type_identity<P>, const Value& argument,
                                                             SceneObject* scope) {
    using Stored = std::conditional_t<std::same_as<P, std::string_view>, std::string, P>;
    return argument.IsNull() ? Stored() : Authored::ReadAs<Stored>(argument, scope);
  };
  return {
      name,
      [method](Entity& target, [[maybe_unused]] const Value& argument, [[maybe_unused]] SceneObject* scope) {
        (static_cast<T&>(target).*
         method)(kRead(std::type_identity<std::decay_t<Parameter>>(), argument, scope)...);
      },
      [](const Value& argument, [[maybe_unused]] SceneObject* scope) {
        if (sizeof...(Parameter) == 0) throw ContentError("the method takes no argument", argument);
        (kRead(std::type_identity<std::decay_t<Parameter>>(), argument, scope), ...);
      }};
}

template <class T, class Result, class Class, class... Parameter>
Method MakeMethod(std::string_view name, Result (Class::*method)(Parameter...) const) {
  return {name, [method](Entity& target, const Value&, SceneObject*) { (static_cast<T&>(target).*method)(); },
          [](const Value& argument, SceneObject*) {
            throw ContentError("the method takes no argument", argument);
          }};
}

template <class T>
TypeInfo DescribeType(std::string_view name, std::vector<Method> methods) {
  TypeInfo info{.name = name, .type = &typeid(T), .methods = std::move(methods)};
  if constexpr (requires { typename Authored::Nearest<T, T>; }) info.base = &typeid(Authored::Nearest<T, T>);
  if constexpr (requires { info.author = &T::OnAuthor; }) info.author = &T::OnAuthor;
  Authored::ForEachField<T>([&](std::string_view field, auto) { info.fields.push_back(field); });
  info.isInstance = [](const Entity& entity) { return dynamic_cast<const T*>(&entity) != nullptr; };

  if constexpr (std::default_initializable<T>) {
    info.readFields = [](const Value& value, Entity& entity, SceneObject* scope) {
      Authored::ReadFields(value, static_cast<T&>(entity), scope);
    };
    if constexpr (std::derived_from<T, Asset>) {
      info.makeAsset = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
    } else {
      info.makeComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
      info.copyFields = [](const Entity& from, Entity& to, const CopyMap& copies) {
        Authored::ForEachField<T>([&](std::string_view, auto field) {
          Authored::Repoint(static_cast<T&>(to).*field = static_cast<const T&>(from).*field, copies);
        });
      };
    }
  }
  return info;
}

} // namespace Engine

#define ENGINE_METHOD(Type, method) ::Engine::MakeMethod<Type>(#method, &Type::method),
#define ENGINE_JOIN(a, b) a##b
#define ENGINE_REGISTRATION(line) ENGINE_JOIN(kRegistered, line)

/// Makes a component or asset type known to content, along with the public methods that content may call.
/// It stands in the type's .cpp, where the types of all its authored fields must be complete.
#define REGISTER_TYPE(Type, ...)                                     \
  [[maybe_unused]] static const bool ENGINE_REGISTRATION(__LINE__) = \
      ::Engine::Registry::Add(::Engine::DescribeType<Type>(          \
          #Type, {__VA_OPT__(BOOST_DESCRIBE_PP_FOR_EACH(ENGINE_METHOD, Type, __VA_ARGS__))}))
