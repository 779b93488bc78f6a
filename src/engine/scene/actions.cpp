/*
 * Turns authored strings into bound calls and makes them later. `Read` has `Parse` split each
 * string and find its method and target at once, so content that names something unknown fails
 * while it is read, not when the call is made. `Invoke` then goes through what was bound, whereas
 * `CallByName` looks the method up on each component every time.
 */
#include "engine/scene/actions.h"

#include "engine/scene/registry.h"

namespace Engine {
namespace {

const Method kSetActive = MakeMethod<SceneObject>("SetActive", &SceneObject::SetActive);

/// Takes from `text` what stands before the first `mark`, and the mark.
std::string_view TakeUpTo(std::string_view& text, char mark) {
  const size_t end = text.find(mark);
  if (end == text.npos) return {};
  const std::string_view head = text.substr(0, end);
  text.remove_prefix(end + 1);
  return head;
}

Component* ComponentOfType(const SceneObject& object, const TypeInfo& type) {
  const auto found = std::ranges::find_if(object.Components(),
                                          [&](Component* component) { return type.isInstance(*component); });
  return found == object.Components().end() ? nullptr : *found;
}

SceneObject* NearestWith(SceneObject& scope, const std::function<bool(SceneObject&)>& fits) {
  // The scope itself and then its ancestors are tried first, the nearest winning; only if none
  // fits does `FindInScope` search.
  for (SceneObject* object = &scope; object; object = object->Parent()) {
    if (fits(*object)) return object;
  }
  return FindInScope(scope, "*", fits);
}

} // namespace

void Actions::Read(const Value& value, SceneObject* scope) {
  if (!scope) throw ContentError("only a component can bind calls", value);
  calls.clear();
  if (value.IsList()) {
    for (const Value& item : value.AsList()) calls.push_back(Parse(item, *scope));
  } else if (!value.IsNull()) {
    calls.push_back(Parse(value, *scope));
  }
}

Actions::Call Actions::Parse(const Value& value, SceneObject& scope) {
  const auto whole = Authored::ReadAs<std::string>(value);
  std::string_view rest = whole;
  // For `Panel:SetActive(false)`, `name` becomes `Panel:SetActive` and `rest` becomes `false)`.
  // Without brackets `rest` is set to `)`, so that cutting its last character leaves an empty
  // argument. A mark that isn't found leaves the text whole, so path and type may each be missing.
  std::string_view name = rest.ends_with(')') ? TakeUpTo(rest, '(') : std::exchange(rest, ")");
  const std::string_view argument = rest.substr(0, rest.size() - 1);
  const std::string_view path = TakeUpTo(name, ':');
  const std::string_view typeName = TakeUpTo(name, '.');

  Call call{.scope = scope};
  // Text that isn't JSON, such as `next`, is kept as it stands, while `false` becomes a boolean.
  if (!argument.empty()) call.argument = ParseJson(argument).value_or(argument);
  call.argument.origin = value.origin;

  if (typeName.empty()) {
    call.method = name == kSetActive.name ? &kSetActive : nullptr;
    call.target = FindInScope(scope, path.empty() ? "." : path, [](SceneObject&) { return true; });
  } else if (const TypeInfo* type = Registry::Find(typeName)) {
    const auto fits = [type](SceneObject& object) { return ComponentOfType(object, *type) != nullptr; };
    const SceneObject* holder = path.empty() ? NearestWith(scope, fits) : FindInScope(scope, path, fits);
    call.method = type->FindMethod(name);
    call.target = holder ? ComponentOfType(*holder, *type) : nullptr;
  }
  if (!call.method) throw ContentError("'" + whole + "' names no registered method", value);
  if (!call.target) throw ContentError("'" + whole + "' finds no object to call", value);
  if (!call.argument.IsNull()) call.method->check(call.argument, &scope);
  return call;
}

void Actions::Invoke(const Value& argument) const {
  // Goes through a copy, since a call may lead back to `Read` and change the list under the loop.
  for (const Call& call : std::vector(calls)) {
    if (!call.target) continue;
    Log::Guarded([&] {
      call.method->call(*call.target, call.argument.IsNull() ? argument : call.argument, call.scope.Get());
    });
  }
}

bool CallByName(SceneObject& object, std::string_view name, const Value& argument) {
  bool called = false;
  // Copied too, as a called method may add or remove components.
  for (Component* component : std::vector(object.Components())) {
    const TypeInfo* type = Registry::Find(typeid(*component));
    if (const Method* method = type ? type->FindMethod(name) : nullptr) {
      Log::Guarded([&] { method->call(*component, argument, &object); });
      called = true;
    }
  }
  return called;
}

} // namespace Engine
