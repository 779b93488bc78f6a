/*
 * Finds objects on the canvases by name and keeps those that a press would get to. Both lookups
 * hit-test the centre of an object's screen bounds, so something else lying over that point puts
 * the object out of reach.
 */
#include "drive/targets.h"

#include <fmt/core.h>

#include "engine/canvas/canvases.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scenes.h"

namespace Drive {
namespace {

// Matches from the last part backwards. For "WinScreen/Next" the object must be called Next and
// some ancestor WinScreen, with any number of levels between. Without a slash the whole path is
// the name.
bool IsNamed(const SceneObject& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (object.name != path.substr(slash + 1)) return false;
  if (slash == path.npos) return true;
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    if (IsNamed(*above, path.substr(0, slash))) return true;
  }
  return false;
}

// A hit on something below the object counts, such as a label on a button, and so does a hit on
// the object that receives its pointer events.
bool IsInReach(SceneObject& object) {
  const SceneObject* hit = Canvases::HitTest(ScreenBounds(object).Center());
  return hit && (hit->IsSelfOrBelow(object) || hit == ReceiverOf<IPointerHandler>(&object));
}

} // namespace

Vec2 Reach(const std::string& name) {
  // Each match out of reach rewrites this, so the exception tells what covers the last one tried.
  std::string complaint = "there is no active object " + name;
  for (SceneObject* root : Scenes::Roots()) {
    std::optional<Vec2> found;
    root->ForEachInTree([&](SceneObject& object) {
      // The walk goes on after a find, so later objects are skipped here and the first stays.
      if (found || !object.IsActive() || !IsNamed(object, name)) return;
      const Vec2 centre = ScreenBounds(object).Center();
      if (IsInReach(object)) found = centre;
      const SceneObject* hit = Canvases::HitTest(centre);
      complaint = fmt::format("a press on {} reaches {}", object.Path(), hit ? hit->Path() : "nothing");
    });
    if (found) return *found;
  }
  throw StepFailed(complaint);
}

std::vector<std::string> ButtonsInReach() {
  std::vector<std::string> names;
  for (IPressHandler* handler : Scenes::FindAll<IPressHandler>()) {
    auto& component = dynamic_cast<Component&>(*handler);
    if (component.IsRunning() && handler->IsInteractable() && IsInReach(component.Object())) {
      names.push_back(component.Object().name);
    }
  }
  return names;
}

} // namespace Drive
