/*
 * Drives the debug console by key and pointer, and the cheats by direct calls, against an
 * inventory kept in the save. The first test follows one cheat from a press at a fixed pixel to
 * the money event and on to the saved record. The second calls the cheats at their limits.
 */
#include "backend/data/tuning_configs.h"
#include "backend/economy/inventory.h"
#include "core/events/framework_events.h"
#include "engine/canvas/canvases.h"
#include "engine/input/input.h"
#include "services/debug/debug_console.h"
#include "services/debug/debug_data_resolver.h"
#include "services/debug/debug_ui.h"
#include "services/services_fixture.h"

namespace Ferrowin {
namespace {

using Debug = ServicesTest<DrawingTest>;

TEST_F(Debug, TheConsoleOpensOnF1AndItsOptionsWorkByPointer) {
  RegisterService<TimeConfig>(std::make_shared<TimeConfig>());
  DebugDataResolver({EnabledAnalytics::GameAnalytics})
      .UpdateUserId(std::string(64, '7'), CustomUserIdType::DeviceUniqueIdentifier);
  std::vector<int64_t> amounts;
  Bus().Connect<OnMoneyUpdate>(this, [&](const OnMoneyUpdate& e) {
    amounts = {e.PreviousAmount, e.NewAmount};
  });
  Load("from: debug/console");
  const auto pressF1 = [&] {
    for (const bool down : {true, false}) Input::Feed(Input::KeyEvent{"F1", down});
    Step(3);
  };
  const auto click = [&](Vec2 pixel) {
    MoveTo(pixel);
    Tap(pixel);
  };
  // Heights count from the bottom of the screen, so 1024 - 274 puts moreMoney at 750.
  const Vec2 testException{60, 1024 - 210}, moreMoney{195, 1024 - 274};

  // The same pixel must pay nothing while the console is closed, or the 1000 below would prove
  // little.
  click(moreMoney);
  EXPECT_TRUE(amounts.empty());
  pressF1();
  SavePicture("debug_console");
  EXPECT_TRUE(Canvases::HitTest(moreMoney)) << "the game must not get the press too";
  ExpectError("This is a test exception");
  click(testException);
  click(moreMoney);
  EXPECT_THAT(amounts, testing::ElementsAre(0, 1000));
  EXPECT_EQ(UseFromSave<Inventory>().record->money, 1000);
  pressF1();
  EXPECT_FALSE(Canvases::HitTest(moreMoney));
}

TEST_F(Debug, TheCheatsAddEachWeaponOnceAndAHugeWalletReadsCapped) {
  DebugUI& cheats = *Load("DebugUI: {weaponsConfig: WeaponsConfig}").GetComponent<DebugUI>();
  DebugOptions::Current().SetMoney(INT_MAX);
  // Adding to INT_MAX must leave it there and not wrap round to a negative sum.
  cheats.AddMoney();
  EXPECT_EQ(DebugOptions::Current().Money(), INT_MAX);
  cheats.AddWeapons();
  cheats.AddWeapons();
  // The second call finds the weapons owned already, so the count is not doubled.
  EXPECT_EQ(UseFromSave<Inventory>().record->ownedWeapons.size(), 10u);
}

} // namespace
} // namespace Ferrowin
