#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

/// Keeps its object's tree when another scene is loaded.
class KeptAcrossLoads : public Component {
  void OnCreate() override { Object().KeepAcrossLoads(); }
};

/// Switches an object elsewhere on and off with its own, such as a model that is filmed for a screen.
class ActiveTogether : public Component {
  void OnEnable() override { other->SetActive(true); }
  void OnDisable() override {
    if (other) other->SetActive(false);
  }

  Ref<SceneObject> other;
  AUTHORED(ActiveTogether, other)
};

} // namespace

REGISTER_TYPE(KeptAcrossLoads);
REGISTER_TYPE(ActiveTogether);

} // namespace Engine
