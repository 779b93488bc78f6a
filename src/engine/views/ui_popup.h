#pragma once

#include "engine/base/event.h"
#include "engine/scene/actions.h"
#include "engine/views/transition.h"

namespace Engine {

/// A dialog that is made for one showing, from the template "popups/" + its name, and destroyed once hidden.
/// It goes with the scene unless its canvas is kept.
class UIPopup : public Transition {
 public:
  static constexpr char kDefaultCanvas[] = "PopupCanvas";

  /// A new popup, inactive until it is shown. Null, after an error line, for an unknown name.
  static UIPopup* GetPopup(const std::string& name);
  /// The frontmost popup that is shown, if any.
  static UIPopup* Top();

  /// The canvas is made, in front of the others, when the scene has none of that name.
  void SetTargetCanvasName(std::string name) { canvasName = std::move(name); }
  void Show(bool instantly = false);
  void Hide(bool instantly = false);

  Event<> hidden;

 private:
  void OnEntered() override { onShown.Invoke(); }
  void OnMoved() override;
  void OnLeft() override;

  std::string canvasName = kDefaultCanvas;
  Ref<SceneObject> container; ///< Pops up while the rest fades in.
  Actions onShown;
  Actions onHidden;
  AUTHORED(UIPopup, canvasName, container, onShown, onHidden)
};

} // namespace Engine
