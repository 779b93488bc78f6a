/*
 * Hooks terrain slicers so that a cut first drops the object's children, then frees the pieces and
 * reports their colliders on the bus. SlicerTerrainEventSetter attaches the hooks to the slicers
 * it finds when it is created, and ConvertedSprite does the same for its own.
 */
#include "gameplay/terrain/slicer_terrain_events.h"

#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace Ferrowin {
namespace {

// One kinematic piece is enough to mark the whole as fixed. All bodies are freed first, then the
// heaviest is fixed again; on equal masses the later piece wins, so 3, 8, 8 keeps the third.
void Loosen(const std::vector<Ref<SceneObject>>& pieces) {
  bool wasFixed = false;
  Rigidbody2D* heaviest = nullptr;
  for (const Ref<SceneObject>& piece : pieces) {
    Rigidbody2D* body = piece->GetComponent<Rigidbody2D>();
    if (!body) continue;
    wasFixed |= body->IsKinematic();
    body->SetKinematic(false);
    // Switched on before Mass is read, so that the comparison goes by each piece's own size.
    body->SetAutoMass(true);
    if (!heaviest || body->Mass() >= heaviest->Mass()) heaviest = body;
  }
  if (wasFixed) heaviest->SetKinematic(true);
}

} // namespace

REGISTER_TYPE(SlicerTerrainEvents);
REGISTER_TYPE(SlicerTerrainEventSetter);

void SlicerTerrainEvents::OnCreate() {
  Slicer& slicer = *Ref(GetComponent<Slicer>());
  slicer.afterCut.Add(this, &SlicerTerrainEvents::AfterEvent);
  slicer.AddBeforeCut(this, [this](const Slice& slice) { return BeforeEvent(slice); });
  slicer.materialDepth = 2;
}

bool SlicerTerrainEvents::BeforeEvent(const Slice&) {
  while (!Object().Children().empty()) Object().Children().back()->SetParent(nullptr);
  return true;
}

void SlicerTerrainEvents::AfterEvent(const Slice& slice) {
  // A single piece means that nothing came apart, so its body stays as it was, though the event
  // still goes out.
  if (slice.pieces.size() > 1) Loosen(slice.pieces);
  OnTerrainSplit split;
  for (const Ref<SceneObject>& piece : slice.pieces) {
    split.TerrainColliders.emplace_back(piece->GetComponent<PolygonCollider2D>());
  }
  Bus().Send(split);
}

void SlicerTerrainEventSetter::OnCreate() {
  for (Slicer* slicer : Scenes::FindAll<Slicer>()) {
    slicer->recalculateMass = true;
    auto* body = slicer->GetComponent<Rigidbody2D>();
    // Being kinematic is what later tells Loosen that this terrain was fixed.
    if (body && slicer->Object().name.find("Terrain") != std::string::npos) body->SetKinematic(true);
    slicer->Object().GetOrAddComponent<SlicerTerrainEvents>();
  }
}

} // namespace Ferrowin
