/*
 * Plays the sound and then shows the screen, in a hook that subclasses can override.
 */
#include "ui/framework/popup.h"

#include "core/device/sound_manager.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(Popup);

void Popup::OnAwake() {
  PlayUiSound(UiSoundType::PopupAppear);
  Show();
}

} // namespace Ferrowin
