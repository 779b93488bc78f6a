#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Ferrowin {

class IGdprManager;

/// Shows the consent popup, as its child, when a certain scene loads and the player has not consented.
class GdprUIManager : public Component {
 public:
  /// The manager must outlive this component.
  void Init(IGdprManager& gdprManager);
  /// Removes the popup once there is consent, and shows it when there is none.
  void HandleGdprUICanvas(bool consent);

 private:
  void OnSceneLoaded(int index);

  int _sceneToOpenGdprWindow = 1;
  Template _gdprPopupTemplate;
  Ref<SceneObject> _gdprPopup;
  IGdprManager* _gdprManager = nullptr;
  AUTHORED(GdprUIManager, _sceneToOpenGdprWindow, _gdprPopupTemplate)
};

} // namespace Ferrowin
