/*
 * Shows a bought weapon on a screen that closes itself. Showing activates the object, which
 * connects it to the bus; the purchase event then fills in the icon, name and gun and starts the
 * closing timer. When the timer ends, the screen is popped if it is still the active one. Hiding
 * slides the content out and deactivates the object at the end, which drops the connection. The
 * screen therefore has to be shown before the purchase is announced.
 */
#include "backend/data/weapons_config.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/animation/tween.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"
#include "ui/framework/ui_controller.h"
#include "ui/menus/shop/ui_shooter.h"
#include "ui/menus/shop/weapon_display.h"

namespace Ferrowin {
namespace {

constexpr float kSlideDistance = 1500;
constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 2;

/// Slides in to show off a weapon just bought, and leaves by itself. It runs in real time, since the screen
/// beneath it holds the game still.
class WeaponAcquiredScreen : public UIScreen {
 public:
  struct WeaponShooter {
    std::string id;
    Ref<UIShooter> shooter;
    AUTHORED(WeaponShooter, id, shooter)
  };

  void Show() override {
    Bus().Send(OnShowScreen{this});
    Object().SetActive(true);
    // Starts below the resting place: from a resting y of 0 the content rises from -1500 in half a
    // second.
    content->SetLocalPosition(originalPos - Vec3(0, kSlideDistance, 0));
    SlideTo(originalPos.y);
    if (backgroundFade) backgroundFade->SetActive(true);
    if (equipAnimation) equipAnimation->SetActive(false);
  }

  void Hide() override {
    // The object stays active until the slide ends, since deactivating it at once would hide the
    // movement.
    SlideTo(originalPos.y - kSlideDistance).OnComplete([this] { Object().SetActive(false); });
  }
  // Each call starts a timer of its own, so a click doesn't extend one that is already running.
  void OnClick(const std::string&) override { StartRoutine(PlayAnimation()); }

  void ShootUIGun() {
    if (currentShooter) currentShooter->ShootProjectile();
  }

 private:
  // The resting place is taken once, before any slide moves the content, and both directions are
  // measured from it.
  void OnCreate() override { originalPos = content->LocalPosition(); }

  void OnEnable() override {
    if (IEventManager* bus = EvtMgr()) bus->Connect(this, HANDLER(WeaponAcquiredScreen::SetIcon));
  }

  void OnDisable() override {
    if (backgroundFade) backgroundFade->SetActive(false);
    // Uses the cached pointer, so a screen that never found a bus doesn't look for it again just
    // to disconnect.
    if (evtMgr) evtMgr->DisconnectAll(this);
  }

  IEventManager* EvtMgr() {
    // A failed lookup isn't remembered, so the next call tries again.
    if (!evtMgr) evtMgr = FindService<IEventManager>("[WeaponAcquiredSceen] Couldn't find event manager");
    return evtMgr;
  }

  Tween SlideTo(float height) {
    // Ends a slide still under way, or two tweens would pull the same axis towards different
    // heights.
    Tweens::KillAll(*content);
    return Tweens::LocalMoveAxis(*content, 1, height, kSlideSeconds).SetEase(Ease::Linear).SetRealTime();
  }

  void SetIcon(const OnWeaponBought& data) {
    const Weapon weapon = weaponsConfig->GetWeaponById(data.WeaponID);
    weaponSprite->sprite = LoadWeaponIcon(weapon.id);
    weaponName->text = WeaponName(weapon);
    SetWeapon(data.WeaponID);
  }

  void SetWeapon(const std::string& id) {
    // Cleared first, so that for a weapon without a gun the firing event does nothing instead of
    // firing the previous gun.
    currentShooter = nullptr;
    for (const WeaponShooter& gun : _shooters) {
      if (!gun.shooter) continue;
      gun.shooter->Object().SetActive(gun.id == id);
      if (gun.id == id) currentShooter = gun.shooter;
    }
    OnClick(id); // also for a weapon without a gun, since nothing else closes the screen
  }

  Routine PlayAnimation() {
    co_await RealSeconds(kStaySeconds);
    // A second routine must not pop the screen beneath.
    if (UIController::instance()->GetActiveScreen() == this) UIController::instance()->PopView();
  }

  Ref<UIImage> weaponSprite;
  std::shared_ptr<WeaponsConfig> weaponsConfig;
  Ref<Label> weaponName;
  Ref<SceneObject> backgroundFade, equipAnimation;
  Ref<SceneObject> content;
  std::vector<WeaponShooter> _shooters;
  AUTHORED(WeaponAcquiredScreen, weaponSprite, weaponsConfig, weaponName, backgroundFade, equipAnimation,
           content, _shooters)

  IEventManager* evtMgr = nullptr;
  Ref<UIShooter> currentShooter;
  Vec3 originalPos;
};

/// Passes the firing event of the guns' animation on to the screen.
struct FireGunUI : Component {
  void TriggerFire() { screen->ShootUIGun(); }

  Ref<WeaponAcquiredScreen> screen;
  AUTHORED(FireGunUI, screen)
};

} // namespace

REGISTER_TYPE(WeaponAcquiredScreen);
REGISTER_TYPE(FireGunUI, TriggerFire);

} // namespace Ferrowin
