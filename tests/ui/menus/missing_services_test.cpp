/*
 * Runs the main menu with an event manager as the one service the fixture registers, and checks
 * that its pages still open, that the coin label keeps its first text, and that the absence of two
 * services is logged more than once.
 */
#include "backend/client/backend_events.h"
#include "core/events/event_manager.h"
#include "core/events/signals.h"
#include "core/services/service_locator.h"
#include "engine/canvas/label.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/views/ui_view.h"
#include "support/scene_test.h"

namespace Ferrowin {
namespace {

/// The menu's pages before the backend and its rule services have been registered.
class MissingServices : public SceneTest {
 protected:
  MissingServices() {
    RegisterService<IEventManager>(std::make_shared<EventManager>());
    Graphics::SetScreenSize({1080, 1920});
  }
};

TEST_F(MissingServices, TheMenuStartsAndShowsItsPagesAsMadeAndAsksAgain) {
  Scenes::Load("MainMenu");
  Step();
  // Read after one step and before the events are sent, so the later comparison shows that neither
  // they nor the page changes rewrote the label.
  const std::string coins = Find<Label>("Coins/counter/Amount").text;
  Bus().SendEnum(BackendEvents::OnInventoryUpdated);
  Bus().SendEnum(FerrowinEvents::REFRESH_LOOT_BOX_TIME);
  Bus().SendEnum(FerrowinEvents::LOOT_BOX_MENU_SHOWN);
  Navigation::Send("ToLootBoxes");
  RunFor(1.5);
  EXPECT_TRUE(Scenes::FindObject("LootBoxes"));
  UIView::Find("Upgrades")->Show(true);
  RunFor(0.5);
  EXPECT_EQ(Find<Label>("Coins/counter/Amount").text, coins);
  // A count above one means the lookup was repeated after it had first failed.
  EXPECT_GT(Logged("Service of type Ferrowin::PlayFabBackend not found!"), 1);
  EXPECT_GT(Logged("Service of type Ferrowin::LootBoxHandler not found!"), 1);
}

} // namespace
} // namespace Ferrowin
