#include "core/util/collision_notifier.h"
#include "engine/scene/registry.h"
#include "engine/slicing/slicer.h"
#include "gameplay/elements/rigidbodies_kinematic_mover.h"
#include "gameplay/elements/rope_cutter.h"

namespace Ferrowin {

/// Stops a mover for good, and lets its block fall, when the block is hit or one of its ropes is cut.
class MovementCancel : public Component {
 public:
  void Cancel() {
    if (mover) mover->CancelMovement();
    ForEachCutter([this](RopeCutter& cutter) { cutter.OnRopeCut.Remove(this); });
  }
  void OnRopeCut() { Cancel(); }

 private:
  void OnCreate() override {
    if (movingBlock) movingBlock->CollisionEnter2D.Add(this, &MovementCancel::OnBlockHit);
    ForEachCutter([this](RopeCutter& cutter) { cutter.OnRopeCut.Add(this, &MovementCancel::OnRopeCut); });
  }

  void ForEachCutter(const std::function<void(RopeCutter&)>& visit) const {
    for (const auto* cutters : {&ropes, &balloons}) {
      for (const Ref<RopeCutter>& cutter : *cutters) {
        if (cutter) visit(*cutter);
      }
    }
  }

  void OnBlockHit(const Collision2D&) {
    Cancel();
    for (const Ref<RopeCutter>& rope : ropes) {
      if (rope) rope->Cut();
    }
    StartRoutine(DropRemains());
  }

  /// The shell's cut may have replaced the block with a copy that is still kinematic and still jointed.
  Routine DropRemains() {
    co_await NextFrame();
    const Slicer* remains = GetComponentInChildren<Slicer>();
    if (!remains) co_return;
    Ref(remains->GetComponent<Rigidbody2D>())->SetKinematic(false);
    for (Joint2D* joint : remains->Object().GetComponents<Joint2D>()) Destroy(*joint);
  }

  Ref<RigidbodiesKinematicMover> mover;
  std::vector<Ref<RopeCutter>> ropes;
  std::vector<Ref<RopeCutter>> balloons;
  Ref<CollisionNotifier> movingBlock; // optional
  AUTHORED(MovementCancel, mover, ropes, balloons, movingBlock)
};

REGISTER_TYPE(MovementCancel);

} // namespace Ferrowin
