#include "gameplay/levels/optional_level_element.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(OptionalLevelElement);

std::vector<Ref<OptionalLevelElement>> OptionalLevelElement::PrepareHierarchy(const SceneObject& root,
                                                                              Random& random) {
  std::vector<Ref<OptionalLevelElement>> parts;
  for (const SceneObject* child : root.Children()) {
    auto below = PrepareHierarchy(*child, random);
    if (auto* part = child->GetComponent<OptionalLevelElement>()) {
      part->children = std::move(below);
      parts.emplace_back(part);
    } else {
      std::shuffle(below.begin(), below.end(), random);
      parts.insert(parts.end(), below.begin(), below.end());
    }
  }
  return parts;
}

void OptionalLevelElement::TryEnable(Selection& enabledSet, Random& random) {
  const auto isOn = [&](const Ref<OptionalLevelElement>& part) { return enabledSet.contains(part.Get()); };
  const bool chosen = random.Unit() <= probability && std::ranges::none_of(conflicting, isOn);
  Object().SetActive(chosen);
  if (!chosen) return;
  enabledSet.insert(this);
  for (const Ref<OptionalLevelElement>& child : children) child->TryEnable(enabledSet, random);
}

} // namespace Ferrowin
