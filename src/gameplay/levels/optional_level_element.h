#pragma once

#include <set>

#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace Ferrowin {

/// Marks a part of a stage that is there only by chance. A stage starts with all such parts off; a selection
/// is `TryEnable` on each part that `PrepareHierarchy` gives, with one set shared between them.
class OptionalLevelElement : public Component {
 public:
  using Selection = std::set<const OptionalLevelElement*>;

  /// The topmost optional parts below `root`. Each learns of those below it.
  static std::vector<Ref<OptionalLevelElement>> PrepareHierarchy(const SceneObject& root, Random& random);
  void TryEnable(Selection& enabledSet, Random& random);

 private:
  float probability = 0.5f;
  std::vector<Ref<OptionalLevelElement>> conflicting; // any of these being on keeps this one off
  AUTHORED(OptionalLevelElement, probability, conflicting)

  std::vector<Ref<OptionalLevelElement>> children;
};

} // namespace Ferrowin
