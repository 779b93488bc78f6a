/*
 * Keeps a row of icons in step with the ammo that the bus reports, and answers rewarded ammo with
 * a reload signal. Loading a level sets the icons without the reload animation.
 */
#include "ui/hud/ammo_handler.h"

#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/scene/registry.h"
#include "gameplay/levels/fw_game.h"

namespace Ferrowin {

namespace {

constexpr float kIconSeconds = 0.5f;

} // namespace

REGISTER_TYPE(AmmoHandler);
REGISTER_TYPE(HUDAmmo, Blink);

void AmmoHandler::OnCreate() {
  Bus().Connect(FerrowinEvents::ON_AMMO_REWARDED, this,
                [] { Bus().SendEnum(FerrowinEvents::ON_AMMO_RELOADED); });
  Bus().Connect<OnAmmoUpdate>(this,
                              [this](const OnAmmoUpdate& update) { SetAmmo(update.Ammo, update.Reloaded); });
  Bus().Connect<OnLevelLoaded>(this,
                               [this](const OnLevelLoaded& loaded) { SetAmmo(loaded.game->ammo, false); });
}

void AmmoHandler::SetAmmo(int ammo, bool reloaded) {
  for (int i = 0; i < int(ammoIcons.size()); ++i) {
    UIImage& icon = *ammoIcons[i];
    SceneObject& object = icon.Object();
    Tweens::KillAll(object); // an earlier shrink must not put out an icon that has been given back
    // With 5 icons and 3 shots, icons 3 and 4 shrink away. A reload lights the whole row, whatever
    // `ammo` is.
    if (!reloaded && i >= ammo) {
      Tweens::Scale(object, 0, kIconSeconds).SetEase(Ease::OutExpo).OnComplete([&icon] {
        icon.SetEnabled(false);
      });
      continue;
    }
    icon.SetEnabled(true);
    // After a reload each icon starts from nothing and waits its turn: icon 2 begins to grow after
    // 1 second.
    object.SetLocalScale(Vec3(reloaded ? 0 : 1));
    if (reloaded)
      Tweens::Scale(object, 1, kIconSeconds).SetEase(Ease::OutExpo).SetDelay(kIconSeconds * float(i));
  }
}

void HUDAmmo::Blink(float duration) {
  // The last fade left the image transparent, so each blink has to start from full white.
  maskedImage->color = Color::White();
  Tweens::Fade(*maskedImage, 0, duration);
}

} // namespace Ferrowin
