#pragma once

#include <set>

#include "core/util/enumerable.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace Ferrowin {

/// Marks a part of a stage that is there only by chance. A stage starts with all such parts off; a selection
/// is `TryEnable` on each part that `PrepareHierarchy` gives, with one set shared between them.
class OptionalLevelElement : public Component {
 public:
  using Selection = std::set<const OptionalLevelElement*>;

  /// The topmost optional parts below `root`, found as the walk goes: each learns of those below it as it is
  /// reached, and those found through plain objects come in an order drawn from `random` for each branch, so
  /// that the draws of the walk and of `TryEnable` interleave. `root` and `random` must outlive the walk.
  static Enumerable<Ref<OptionalLevelElement>> PrepareHierarchy(const SceneObject& root, Random& random);
  void TryEnable(Selection& enabledSet, Random& random);

 private:
  float probability = 0.5f;
  std::vector<Ref<OptionalLevelElement>> conflicting; // any of these being on keeps this one off
  AUTHORED(OptionalLevelElement, probability, conflicting)

  std::vector<Ref<OptionalLevelElement>> children;
};

} // namespace Ferrowin
