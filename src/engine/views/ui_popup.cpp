/*
 * Makes popups from templates and keeps a run-wide list of them in the order shown. Show puts the
 * popup on its canvas and lists it before the fade starts. Hiding leaves the list alone, and Top
 * drops stale entries when asked.
 */
#include "engine/views/ui_popup.h"

#include <glm/gtx/easing.hpp>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvases.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

constexpr int kPopupSortingOrder = 100;
constexpr float kStartScale = 0.7f;

struct Shown {
  std::vector<Ref<UIPopup>> shownPopups;
};

// The run's.
Shown& Current() { return RunState<Shown>(); }

SceneObject& CanvasNamed(const std::string& name) {
  for (Canvas* canvas : Canvas::Running()) {
    if (canvas->Object().name == name) return canvas->Object();
  }
  auto& canvas = SceneObject::Create(name).AddComponent<Canvas>();
  canvas.sortingOrder = kPopupSortingOrder;
  return canvas.Object();
}

} // namespace

REGISTER_TYPE(UIPopup, Show, Hide);

UIPopup* UIPopup::GetPopup(const std::string& name) {
  const Template source("popups/" + name);
  if (!source || !source->GetComponent<UIPopup>()) {
    Log::Error("[UIPopup] There is no popup named {}", name);
    return nullptr;
  }
  // Show turns away a popup whose object is already active, so the copy has to start inactive.
  SceneObject& object = Instantiate(*source, nullptr, [](SceneObject& copy) { copy.SetActive(false); });
  object.name = name;
  return object.GetComponent<UIPopup>();
}

UIPopup* UIPopup::Top() {
  // A popup that is fading out no longer counts as shown, so the one before it becomes the top at
  // once.
  std::erase_if(Current().shownPopups, [](const Ref<UIPopup>& popup) { return !popup || !popup->IsShown(); });
  return Current().shownPopups.empty() ? nullptr : Current().shownPopups.back().Get();
}

void UIPopup::Show(bool instantly) {
  if (IsShown() || IsDoomed()) return;
  Object().SetParent(&CanvasNamed(canvasName), false);
  Canvases::RebuildLayout(Object());
  std::erase(Current().shownPopups, nullptr);
  Current().shownPopups.emplace_back(this);
  Enter(instantly);
}

void UIPopup::Hide(bool instantly) {
  if (!IsDoomed()) Leave(instantly);
}

void UIPopup::OnMoved() {
  // Unclamped, so that the ease can overshoot: 0 gives a scale of 0.7, 1.1 gives 1.03, and 1
  // settles at 1.
  if (container)
    container->SetLocalScale(Vec3(LerpUnclamped(kStartScale, 1.f, glm::backEaseOut(Presence()))));
}

void UIPopup::OnLeft() {
  // The object has to outlast this call: the listeners run next, and then MoveTo deactivates it.
  Destroy(Object());
  onHidden.Invoke();
  hidden();
}

} // namespace Engine
