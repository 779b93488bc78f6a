#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/rect_transform.h"

namespace Ferrowin {

/// The lose screen's intro: the banner, then the panel with the buttons. It runs in real time, since the
/// screen may pause the game, and a held pointer skips it.
class LoseScreenSequence : public Component {
 public:
  void ClearScreen();
  /// Calls back at the end.
  void Sequence(std::function<void()> callback);

 private:
  void OnFrame() override;

  Ref<SceneObject> missionFailed;
  Ref<RectTransform> navigationButtons;
  Ref<RectTransform> graphicContainer; ///< The panel; its parent is shown and hidden with it.
  AUTHORED(LoseScreenSequence, missionFailed, navigationButtons, graphicContainer)

  Tween tween;
};

} // namespace Ferrowin
