/*
 * Puts up the consent popup after the chosen scene loads, if the consent check answers no. Init
 * must run before that load, since it stores the manager and subscribes to scene loads.
 */
#include "services/consent/gdpr_ui_manager.h"

#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "services/consent/gdpr_manager.h"

namespace Ferrowin {

REGISTER_TYPE(GdprUIManager, HandleGdprUICanvas);

void GdprUIManager::Init(IGdprManager& gdprManager) {
  _gdprManager = &gdprManager;
  Scenes::Loaded().Add(this, &GdprUIManager::OnSceneLoaded);
}

void GdprUIManager::OnSceneLoaded(int index) {
  if (index != _sceneToOpenGdprWindow) return;
  // The answer may come after this component is gone, so the callback keeps a Ref and tests it
  // before use.
  _gdprManager->CheckGdprConsent([self = Ref(this)](bool consent) {
    if (self && !consent) self->HandleGdprUICanvas(false);
  });
}

void GdprUIManager::HandleGdprUICanvas(bool consent) {
  if (consent) {
    Destroy(std::exchange(_gdprPopup, nullptr));
  } else if (_gdprPopup) {
    _gdprPopup->SetActive(true); // a refusal hides it
  } else if (_gdprPopupTemplate) {
    _gdprPopup = Instantiate(_gdprPopupTemplate, &Object());
  }
}

} // namespace Ferrowin
