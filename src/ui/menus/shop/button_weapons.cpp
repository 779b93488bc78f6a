#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "engine/scene/registry.h"
#include "ui/menus/shop/shop_tab.h"
#include "ui/screens/main_screen.h"

namespace Ferrowin {
namespace {

/// The button that leads to the weapon shop, with a dot while any of its tabs has news.
class ButtonWeapons : public Component {
  void OnCreate() override {
    Bus().Connect(this, HANDLER(ButtonWeapons::OnShowScreen));
    Bus().Connect(FerrowinEvents::ON_SKIN_UNLOCKED, this, HANDLER(ButtonWeapons::CheckNotification));
    CheckNotification();
  }

  void OnShowScreen(const Ferrowin::OnShowScreen& shown) {
    if (const UIScreen* screen = shown.UIScreen.Get(); screen && typeid(*screen) == typeid(MainScreen))
      CheckNotification();
  }

  void CheckNotification() { notificationIcon->SetActive(ShouldShowNotification()); }

  static bool ShouldShowNotification() {
    using enum ShopTab::ShopTabType;
    return std::ranges::any_of(std::array{Weapons, Common, Rare, Epic}, ShopTab::HasNews);
  }

  Ref<SceneObject> notificationIcon;
  AUTHORED(ButtonWeapons, notificationIcon)
};

} // namespace

REGISTER_TYPE(ButtonWeapons);

} // namespace Ferrowin
