/*
 * Finds a stage's topmost optional parts and turns each on or off by chance; parts nested in one
 * get their turn only if it came on.
 */
#include "gameplay/levels/optional_level_element.h"

#include "core/util/ienumerable_utils.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(OptionalLevelElement);

Enumerable<Ref<OptionalLevelElement>> OptionalLevelElement::PrepareHierarchy(const SceneObject& root,
                                                                             Random& random) {
  return Enumerable<Ref<OptionalLevelElement>>([&root, &random]() -> Enumerator<Ref<OptionalLevelElement>> {
    for (const SceneObject* child : std::vector(root.Children())) {
      if (auto* part = child->GetComponent<OptionalLevelElement>()) {
        // Emptied first, so that walking the same stage again doesn't list its nested parts twice.
        part->children.clear();
        for (const Ref<OptionalLevelElement>& below : PrepareHierarchy(*child, random))
          part->children.push_back(below);
        co_yield Ref(part);
      } else {
        for (const Ref<OptionalLevelElement>& below :
             IEnumerableUtils::RandomOrder(PrepareHierarchy(*child, random), random))
          co_yield below;
      }
    }
  });
}

void OptionalLevelElement::TryEnable(Selection& enabledSet, Random& random) {
  const auto isOn = [&](const Ref<OptionalLevelElement>& part) { return enabledSet.contains(part.Get()); };
  // The draw comes first and is spent even on a part that a conflict keeps off.
  const bool chosen = random.Unit() <= probability && std::ranges::none_of(conflicting, isOn);
  Object().SetActive(chosen);
  if (!chosen) return;
  // Entered before the children are tried, so that one of them that conflicts with this part stays
  // off.
  enabledSet.insert(this);
  for (const Ref<OptionalLevelElement>& child : children) child->TryEnable(enabledSet, random);
}

} // namespace Ferrowin
