#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

/// Picks a variant of an animation as an animator enters a state.
class RandomAnimation : public EntryHook {
  void OnEnter(Animator& animator) override {
    animator.SetInt(parameterName, Random::Cosmetic().Range(minValue, maxValue + 1));
  }

  std::string parameterName = "RandomInt";
  int minValue = 0;
  int maxValue = 1; // included
  AUTHORED(RandomAnimation, parameterName, minValue, maxValue)
};

REGISTER_TYPE(RandomAnimation);

} // namespace Ferrowin
