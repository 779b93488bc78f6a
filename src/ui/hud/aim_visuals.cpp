/*
 * Draws a drag as two marks joined by a line. Each SetPoints call switches the images on and lays
 * them out afresh.
 */
#include "ui/hud/aim_visuals.h"

#include "engine/base/run.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(AimVisuals, HidePoints);

Ref<AimVisuals>& AimVisuals::instance() {
  struct Instance {
    Ref<AimVisuals> visuals;
  };
  return RunState<Instance>().visuals;
}

void AimVisuals::SetPoints(Vec2 origin, Vec2 touch) {
  ShowParts(true);
  originImg->Object().SetPosition({origin, 0});
  touchImg->Object().SetPosition({touch, 0});
  line->Object().SetPosition({(origin + touch) / 2.f, 0});
  line->Object().SetRotation(Euler(0, 0, AngleOf(origin - touch) - 90));
  const float canvasScale = Ref(GetComponentInParent<Canvas>())->ScaleFactor();
  const float lengths = glm::distance(origin, touch) / line->sprite->Size().y;
  // Counted in sprite heights: 300 pixels with a sprite 10 high are 30. At canvas scale 2 and
  // radius 1, 4 come off, and 26 / 2 gives a scale of 13. Marks that are too close give 0.
  line->Object().SetLocalScale({1, std::max(0.f, lengths - 2 * canvasScale * fingerRadius) / canvasScale, 1});
}

void AimVisuals::ShowParts(bool show) {
  for (const Ref<UIImage>& part : {originImg, touchImg, line}) {
    if (part) part->SetEnabled(show);
  }
}

} // namespace Ferrowin
