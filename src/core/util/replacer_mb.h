#pragma once

#include "engine/base/value.h"
#include "engine/scene/component.h"

namespace Engine {
struct TypeInfo;
}

namespace Ferrowin {

/// The base of a component that, written after a related one on the same object, takes over the fields that
/// they share and removes the other. This happens when content is packed, so a template's component can be
/// swapped.
class ReplacerMB : public Component {
 public:
  static void OnAuthor(Value& object, std::string_view key);

  /// The type and its authored bases, most derived first. Throws for a type that is no component.
  static std::vector<const TypeInfo*> GetTypeChain(const TypeInfo& t);
  /// Copies the fields of `shared` from one component's description to another's.
  static bool CopyValues(const TypeInfo& shared, const Value& source, Value& target);

 private:
  bool replaceRan = false;
  AUTHORED(ReplacerMB, replaceRan)
};

} // namespace Ferrowin
