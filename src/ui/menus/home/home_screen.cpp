#include "backend/client/play_fab_backend.h"
#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/registry.h"
#include "ui/framework/ui_screen.h"
#include "ui/menus/home/ui_home_info_panel.h"
#include "ui/menus/shop/player_shop_preview.h"

namespace Ferrowin {
namespace {

/// The menu's first page. Once the player's data is there it sets itself up, and announces that the menu is
/// ready.
class HomeScreen : public UIScreen {
 public:
  void InitScreen() {
    if (!_isInitialized) return;
    if (playerShopPreview) playerShopPreview->Init(swipeArea);
    if (uiHomeInfoPanel) uiHomeInfoPanel->Init();
    ListenToSoundToggle(true);
    Bus().Send(OnHomeScreenIntialized{});
    Show();
  }

 private:
  void OnStart() override {
    // Without the backend, after the registry's warning, the page waits for the data as it would for a slow
    // one.
    const auto* backend = TryGetService<PlayFabBackend>();
    if (backend && backend->Initialized) return FinishInit();
    Bus().Connect(BackendEvents::OnDataLoaded, this, HANDLER(HomeScreen::FinishInit));
  }

  void FinishInit() {
    if (std::exchange(_isInitialized, true)) return;
    buttonCharacter->clicked.Add(this, [] { Bus().Send(OnCharacterClicked{}); });
    // The menu's music must not come back while a mission loads. Showing the page again listens again.
    Bus().Connect<Ferrowin::OnLevelPlayRequest>(this, [this] { ListenToSoundToggle(false); });
    InitScreen();
  }

  void ListenToSoundToggle(bool listen) {
    using enum GenericSettingsEvents;
    if (std::exchange(listeningToSound, listen) == listen) return;
    listen ? Bus().Connect(SoundToggleRequest, this, HANDLER(HomeScreen::OnSoundSettingToggled))
           : Bus().Disconnect(SoundToggleRequest, this, HANDLER(HomeScreen::OnSoundSettingToggled));
  }

  void OnSoundSettingToggled() {
    const ISoundManager* sound = TryGetService<ISoundManager>();
    if (sound && sound->Enabled()) PlayUiSound(UiSoundType::MenuMusic);
  }

  Ref<PlayerShopPreview> playerShopPreview; // optional
  Ref<UIHomeInfoPanel> uiHomeInfoPanel;     // optional
  Ref<RectTransform> swipeArea;
  Ref<Button> buttonCharacter;
  AUTHORED(HomeScreen, playerShopPreview, uiHomeInfoPanel, swipeArea, buttonCharacter)

  bool _isInitialized = false;
  bool listeningToSound = false;
};

} // namespace

REGISTER_TYPE(HomeScreen, InitScreen);

} // namespace Ferrowin
