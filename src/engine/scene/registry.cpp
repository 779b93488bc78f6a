/*
 * Maps names and C++ types to their descriptions, filled by `REGISTER_TYPE` during static
 * initialization and read by lookups after that.
 */
#include "engine/scene/registry.h"

#include <fmt/core.h>

#include <typeindex>

namespace Engine {
namespace {

struct Types {
  // Map nodes never move, so `byType` can point into them.
  std::map<std::string_view, TypeInfo> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byType;
};

Types& GetTypes() {
  // Created on first call, since registrations in other .cpp files run in no fixed order.
  static Types types;
  return types;
}

} // namespace

const Method* TypeInfo::FindMethod(std::string_view method) const {
  const auto found = std::ranges::find(methods, method, &Method::name);
  if (found != methods.end()) return &*found;
  // The search ends at a base that isn't registered.
  const TypeInfo* inherited = base ? Registry::Find(*base) : nullptr;
  return inherited ? inherited->FindMethod(method) : nullptr;
}

bool Registry::Add(TypeInfo type) {
  const auto [entry, added] = GetTypes().byName.try_emplace(type.name, type);
  // Thrown during static initialization, this ends the program at startup.
  if (!added) throw std::logic_error(fmt::format("two types are registered as {}", type.name));
  GetTypes().byType[*type.type] = &entry->second;
  return true;
}

const TypeInfo* Registry::Find(std::string_view name) {
  const auto found = GetTypes().byName.find(name);
  return found == GetTypes().byName.end() ? nullptr : &found->second;
}

const TypeInfo* Registry::Find(const std::type_info& type) {
  const auto found = GetTypes().byType.find(type);
  return found == GetTypes().byType.end() ? nullptr : found->second;
}

} // namespace Engine
