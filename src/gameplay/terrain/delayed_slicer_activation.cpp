#include "core/events/event_manager.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/registry.h"
#include "engine/slicing/slicer.h"

namespace Ferrowin {

/// Holds its object still, and its slicer off if it has one, while the ground under it is away being
/// converted.
class DelayedSlicerActivation : public Component {
  void OnCreate() override {
    Bus().Connect(FerrowinEvents::ON_TERRAINS_CONVERTED, this, [this] { StartRoutine(Activate()); });
    _r = GetComponent<Rigidbody2D>();
    _wasDynamic = _r->Type() == BodyType::Dynamic;
    if (_wasDynamic) _r->SetKinematic(true);
  }
  void OnDisable() override { Bus().DisconnectAll(this); }

  Routine Activate() {
    co_await EndOfFrame();
    if (_wasDynamic) _r->SetKinematic(false);
    if (auto* own = GetComponent<Slicer>()) own->SetEnabled(true);
    Destroy(*this);
  }

  Ref<Slicer> slicer; // not read
  AUTHORED(DelayedSlicerActivation, slicer)

  Ref<Rigidbody2D> _r;
  bool _wasDynamic = false;
};

REGISTER_TYPE(DelayedSlicerActivation);

} // namespace Ferrowin
