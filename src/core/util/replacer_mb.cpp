/*
 * Lets a newly written component take the place of a related one in the same object description.
 * OnAuthor walks the entries that come before its own key, compares type chains, copies the fields
 * of the shared type and erases the older component. The replaceRan mark is stored in the
 * description itself, so a second call for the same component does nothing.
 */
#include "core/util/replacer_mb.h"

#include <fmt/core.h>

#include "engine/scene/builder.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(ReplacerMB);

void ReplacerMB::OnAuthor(Value& object, std::string_view key) {
  Value& own = *object.Find(key);
  if (const Value* ran = own.Find("replaceRan"); ran && *ran == Value(true)) return;
  own.Set("replaceRan", true);

  const std::vector<const TypeInfo*> ownChain = GetTypeChain(*TypeOfKey(key));
  for (const auto& [otherKey, other] : object.AsMap()) {
    if (otherKey == key) return; // only a component that was there before is replaced
    const TypeInfo* otherType = IsComponentKey(otherKey) ? TypeOfKey(otherKey) : nullptr;
    if (!otherType) continue;
    const std::vector<const TypeInfo*> chain = GetTypeChain(*otherType);
    // Chains run from most derived to base, so the first match is the closest type that both have.
    const auto shared = std::ranges::find_first_of(chain, ownChain);
    if (shared == chain.end()) continue;
    // The old component goes only if the copy reports success. The loop must end here, as the
    // erase changes the map it walks.
    if (CopyValues(**shared, other, own)) object.Erase(std::string(otherKey));
    return;
  }
}

std::vector<const TypeInfo*> ReplacerMB::GetTypeChain(const TypeInfo& t) {
  if (t.makeAsset) throw std::invalid_argument(fmt::format("{} must derive from Component", t.name));
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* type = &t; type; type = type->base ? Registry::Find(*type->base) : nullptr) {
    chain.push_back(type);
  }
  return chain;
}

bool ReplacerMB::CopyValues(const TypeInfo& shared, const Value& source, Value& target) {
  return Log::Guarded([&] {
    for (std::string_view field : shared.fields) {
      // A field that the source leaves out keeps the target's value; any other is overwritten.
      if (const Value* value = source.Find(field)) target.Set(field, *value);
    }
  });
}

} // namespace Ferrowin
