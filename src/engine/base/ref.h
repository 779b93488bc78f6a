#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "engine/prelude.h"

namespace Engine {

class Entity;

/// Names an entity without keeping it alive. Slots are reused; the generation tells their tenants apart.
struct EntityId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  /// Null once the entity is gone.
  Entity* Resolve() const;
  bool operator==(const EntityId&) const = default;
};

/// Something that a `Ref` can point at and that can own a callback: every scene object and component,
/// and any plain class that derives from it. Main thread only.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  EntityId Id() const { return id; }

 protected:
  /// Makes every reference read as absent, ahead of the destructor.
  void Retire();

 private:
  EntityId id;
};

[[noreturn]] void ThrowAbsentReference();

/// A checked pointer: it reads as absent once its target is destroyed, and throws if followed then.
/// `T` may be incomplete where the reference is declared, and may be an interface that the entity implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : pointer(target) {
    if (!target) return;
    if constexpr (std::derived_from<T, Entity>) {
      id = target->Id();
    } else {
      id = dynamic_cast<const Entity&>(*target).Id();
    }
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : pointer(other.Get()), id(other.Id()) {}

  T* Get() const { return id.Resolve() ? pointer : nullptr; }
  EntityId Id() const { return id; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) ThrowAbsentReference();
    return *pointer;
  }

  /// All absent references are equal.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !Get(); }

 private:
  T* pointer = nullptr;
  EntityId id;
};

/// Whose callback this is. A callback never runs once its owner is destroyed; one without an owner always
/// runs.
class Owner {
 public:
  Owner() = default;
  Owner(std::nullptr_t) {}
  Owner(const Entity& entity) : id(entity.Id()) {}
  Owner(const Entity* entity) : id(entity ? entity->Id() : EntityId()) {}
  template <class T>
  Owner(const Ref<T>& ref) : id(ref.Id()) {}

  bool IsGone() const { return id != EntityId() && !id.Resolve(); }
  bool operator==(const Owner&) const = default;

 private:
  EntityId id;
};

} // namespace Engine
