#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/value.h"
#include "engine/scene/authored.h"
#include "engine/scene/scene_object.h"

namespace Engine {

struct Method;

/// Calls that content binds to something, such as a button's click. One string, or a list of them:
///
///     WinScreen.OnClick(next)          the nearest WinScreen: on this object, above it, or around it
///     Slot2:LootBoxSlot.Open           the one on the object Slot2
///     Panel:SetActive(false)
///
/// The methods are those named in the type's `REGISTER_TYPE`.
class Actions {
 public:
  /// `argument` goes to the calls that were bound without one.
  void Invoke(const Value& argument = {}) const;
  bool IsEmpty() const { return calls.empty(); }

  void Read(const Value& value, SceneObject* scope);

 private:
  struct Call {
    Ref<Entity> target;
    Ref<SceneObject> scope;
    const Method* method = nullptr;
    Value argument;
    AUTHORED(Call, target, scope)
  };

  static Call Parse(const Value& value, SceneObject& scope);

  std::vector<Call> calls;
  AUTHORED(Actions, calls)
};

/// Calls the registered method of that name on each component of `object` that has one. False when none has.
bool CallByName(SceneObject& object, std::string_view method, const Value& argument = {});

} // namespace Engine
