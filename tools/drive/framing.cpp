/*
 * Measures in screen pixels how the current stage is framed. The box around an object's renderers,
 * projected through the main camera, gives the hero's height and shows which parts leave the area
 * that the HUD keeps clear. Controls that lie over the stage are found through the stage's
 * footprint instead. Without a stage or a main camera each measure is 0.
 */
#include "drive/framing.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "gameplay/camera/clear_of_stage.h"
#include "gameplay/camera/stage_footprint.h"
#include "gameplay/characters/character.h"
#include "gameplay/levels/fw_game.h"

namespace Drive {
namespace {

using namespace Ferrowin;

constexpr std::string_view kHud = "UI/HUD";
constexpr std::string_view kHint = "CancelHint";
// Beside the hint, the bottom corners hold only the weapon buttons, which the hero's side leaves free.
constexpr std::string_view kBottomCorners[] = {kHint, "WeaponMenu", "SwitchWeapon"};

/// Where the object's drawings are on the screen; empty when it draws nothing.
std::optional<Rect> OnScreen(const SceneObject& object) {
  // Callers check for a main camera first, since it is dereferenced here.
  const Camera& camera = *Camera::Main();
  std::optional<Rect> box;
  for (Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
    const Bounds bounds = renderer->WorldBounds();
    // The bits of `corner` pick the greater or lesser x, y and z: 5 takes the greater x and z and
    // the lesser y. All eight are needed, as any of them may be outermost once projected.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                       corner & 4 ? bounds.max.z : bounds.min.z);
      const Vec2 pixel(camera.WorldToScreenPoint(point));
      // Begins at the first pixel, not at an empty box, which would draw the screen's origin into
      // the result.
      box = box ? Rect{glm::min(box->min, pixel), glm::max(box->max, pixel)} : Rect{pixel, pixel};
    }
  }
  return box;
}

/// The screen between the lowest of the HUD's top row and the top of the hint, whether the hint shows or not.
Rect ClearArea() {
  const Vec2 screen = Graphics::ScreenSize();
  Rect clear{{0, 0}, screen};
  const SceneObject* hud = Scenes::FindObject(kHud);
  if (!hud) return clear;
  for (const SceneObject* part : hud->Children()) {
    const Rect bounds = ScreenBounds(*part);
    if (part->name == kHint) {
      clear.min.y = std::max(clear.min.y, bounds.max.y);
    } else if (part->IsActive() && !std::ranges::count(kBottomCorners, part->name) &&
               bounds.Center().y > screen.y / 2) {
      // The lowest part wins in whatever order they come. On a screen 1024 high, a part centred at
      // 900 that reaches down to 860 brings the top to 860, while one centred at 300 changes
      // nothing.
      clear.max.y = std::min(clear.max.y, bounds.min.y);
    }
  }
  return clear;
}

// Touching edges count as inside.
bool Inside(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

} // namespace

int Offscreen() {
  const FWGame* stage = FWGame::current().Get();
  if (!stage || !Camera::Main()) return 0;
  const Rect clear = ClearArea();
  int count = 0;
  for (const SceneObject* part : stage->Object().Children()) {
    // Inactive parts and those without renderers have no box, and so are never counted.
    const std::optional<Rect> box = part->IsActive() ? OnScreen(*part) : std::nullopt;
    if (box && !Inside(clear, *box)) ++count;
  }
  return count;
}

int Covered() {
  const FWGame* stage = FWGame::current().Get();
  const Camera* camera = Camera::Main();
  if (!stage || !camera) return 0;
  const StageFootprint footprint(*stage, *camera);
  const StageFootprint::Eye eye = StageFootprint::Eye::Of(*camera);
  return int(std::ranges::count_if(ClearOfStage::All(), [&](const ClearOfStage* control) {
    const SceneObject* place = control->Object().Parent();
    return place && place->IsActive() && footprint.Under(eye, control->Area(), control->charactersOnly);
  }));
}

float HeroHeight() {
  const FWGame* stage = FWGame::current().Get();
  if (!stage || !stage->hero || !Camera::Main()) return 0;
  // The box takes in renderers on the hero's children too, so whatever they draw adds to the
  // height.
  const std::optional<Rect> box = OnScreen(stage->hero->Object());
  return box ? box->Size().y : 0;
}

} // namespace Drive
