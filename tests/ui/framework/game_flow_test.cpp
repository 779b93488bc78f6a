/*
 * Runs the generic game flow against its real canvases, with services that save nothing. Events
 * sent on the bus and taps on buttons move the flow from canvas to canvas, and the tests read back
 * which canvases are active, what the labels say and where the progress marker stands. Two further
 * tests use the same fixture for floating text that is pooled or not, and for the animations of
 * the progression screen.
 */
#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "gameplay/progression/progression_events.h"
#include "support/scene_test.h"
#include "ui/framework/appearing_ui_element.h"
#include "ui/framework/canvas_manager.h"
#include "ui/screens/progression_screen.h"

namespace Ferrowin {
namespace {

/// The generic flow with its shipped screens. It is drawn, so that there are pictures of them.
struct GameFlow : DrawingTest {
  // Keeps nothing, so each test starts without saved progress and leaves none behind. The callback
  // given to SaveData is not called.
  struct Memory : ISaveSystem {
    void RemoveAllData() override {}
    void SaveData(SavedCallback, bool) override {}
  };

  GameFlow() {
    RegisterService<IEventManager>(bus);
    RegisterService<IScoreManager>(score);
    RegisterService<IProgressManager>(progress);
    Define("level", "{GenericLevel: }");
    levels->levelTemplates.emplace_back("level");
    config->scorePerProgressUpdate = 5;
    Load("{tag: MainCamera, at: [0, 0, -10], Camera: {backgroundColor: '#3fa9f5'}}");
  }

  /// The children of the canvas that are shown, but for the two that always are.
  std::string Shown() const {
    // Joins the names in child order with a space after each, so the expected strings end in a
    // space and depend on the order of the canvas's children.
    std::string names;
    for (const SceneObject* child : screens.Object().Children()) {
      if (child->IsActive() && child->name != "Spawned" && child->name != "Pool") names += child->name + ' ';
    }
    return names;
  }
  // Steps once first so that the button's bounds are those of the current layout, and twice
  // afterwards so that the tap has taken effect before the caller looks.
  void TapOn(const char* name) {
    Step();
    Tap(ScreenBounds(Find(name)).Center());
    Step(2);
  }
  static std::string TextOf(const char* path) { return Find<Label>(path).text; }

  // The members below are built in this order: the bus and the save system must exist before the
  // managers that refer to them, and the levels before the loader.
  Memory save;
  std::shared_ptr<EventManager> bus = std::make_shared<EventManager>();
  std::shared_ptr<ScoreManager> score = std::make_shared<ScoreManager>(*bus, save);
  std::shared_ptr<ProgressManager> progress = std::make_shared<ProgressManager>(*bus, save);
  std::shared_ptr<GenericLevelsConfig> levels = std::make_shared<GenericLevelsConfig>();
  std::shared_ptr<GenericGameConfig> config = std::make_shared<GenericGameConfig>();
  LevelLoaderTemplate<GenericLevel> loader{levels, save};
  // Loaded while the members are initialized, and so before the constructor's body registers the
  // services and loads the camera.
  CanvasManager& screens = *Load("{from: flow/canvas}").GetComponent<CanvasManager>();
};

TEST_F(GameFlow, ButtonsDriveTheCanvasesAndTheLabelsFollow) {
  using enum GenericGameFlowEvents;
  GenericGameManager flow(*bus, save, loader, *score, *progress, screens, config);
  // Takes the picture after two steps, so that the canvas just switched to is the one drawn.
  const auto expectScreen = [this](const char* picture, const char* shown) {
    Step(2);
    EXPECT_EQ(Shown(), shown);
    SavePicture(std::string("flow_") + picture);
  };
  EXPECT_EQ(Shown(), "");
  bus->SendEnum(GameLoaded);
  expectScreen("start", "StartCanvas MenuButtons OpenSettings ");
  TapOn("Start");
  expectScreen("tutorial", "TutorialCanvas OpenSettings ");
  bus->SendEnum(LevelCompleteRequest);
  expectScreen("completed", "CompletedCanvas MenuButtons ");
  EXPECT_EQ(TextOf("CompletedCanvas/Ribbon/Title"), "LEVEL 0");

  TapOn("Continue");
  for (int i = 0; i < 6; ++i) flow.TickProgress();
  expectScreen("game", "GameCanvas OpenSettings ");
  // The three labels are read as one string: level "1", next level "2" and score "5".
  EXPECT_EQ(TextOf("Line/Level") + TextOf("Line/Next") + TextOf("Score"), "125");
  // The marker can move by the line's width less its own, so at full progress it ends flush with
  // the line instead of sticking out.
  const float travel = Find<RectTransform>("Line").Width() - Find<RectTransform>("Marker").Width();
  const auto marker = [&] {
    return (Find("Marker").LocalPosition().x - Find<RectTransform>("Line").Area().min.x) / travel;
  };
  // Progress runs from 0 to 100 and is clamped for display: 140 stands at the end, -20 at the
  // start and 25 at a quarter. The last value, 25, is still in force when the marker is checked
  // again after the settings.
  for (const auto& [value, place] : {std::pair(140.f, 1.f), {-20.f, 0.f}, {25.f, 0.25f}}) {
    progress->SetProgress(value);
    EXPECT_FLOAT_EQ(marker(), place);
  }

  TapOn("OpenSettings");
  expectScreen("settings", "SettingsCanvas MenuButtons ");
  // The score rises from 5 to 12 while the game canvas is hidden; its label must show 12 once the
  // settings are closed.
  score->IncreaseScore(7);
  EXPECT_EQ(TextOf("Best/Amount"), "12");
  TapOn("CloseSettings");
  EXPECT_EQ(TextOf("Score"), "12");
  EXPECT_FLOAT_EQ(marker(), 0.25f);

  bus->SendEnum(GameOverRequest);
  expectScreen("game_over", "GameOverCanvas MenuButtons ");
  TapOn("StartOver");
  EXPECT_EQ(TextOf("Score"), "0");

  screens.Initialize(); // there is no sound service here, and so nothing to set
  screens.SetSettingsCanvas();
  EXPECT_EQ(Shown(), "MenuButtons ");
  screens.SetGameCanvas();
  EXPECT_EQ(Shown(), "GameCanvas ");
}

TEST_F(GameFlow, APooledElementAppearsExpiresAndIsUsedAgain) {
  // With a pool name, an expired element is kept for the next Spawn; without one it is destroyed.
  const auto spawnerOf = [this](std::optional<std::string> pool) {
    return GenericUIElementSpawner<AppearingUIElement>(
        Template("flow/floating_text"), screens.ControlledCanvas(), screens.SafeAreaForSpawnables(), pool);
  };
  auto pooled = spawnerOf("Test");
  auto plain = spawnerOf({});
  Step();
  int despawned = 0;
  const Ref<AppearingUIElement> first = pooled.Spawn(0, 0, "+10", [&] { ++despawned; });
  const Ref<AppearingUIElement> unpooled = plain.Spawn(0.5f, 0.2f, "+5");
  const Label& label = *first->GetComponent<Label>();
  EXPECT_EQ(label.color.a, 0);
  RunFor(0.1);
  // The first toggle holds the fade where it is and the second lets it go on. The alpha must
  // therefore not change during the 0.1 s between them.
  first->ToggleTween();
  const float heldAlpha = label.color.a;
  RunFor(0.1);
  EXPECT_EQ(label.color.a, heldAlpha);
  first->ToggleTween();
  RunFor(0.5);
  EXPECT_EQ(label.color.a, 1);
  // The first element is still in use, so the pool has to supply another one.
  EXPECT_NE(first, &pooled.Spawn(0.2f, 0.8f, "+20"));

  // The first element has now run for 0.1 + 0.5 + 0.8 = 1.4 s, not counting the time it was held,
  // and has expired. It is inactive but still exists, whereas the Ref to the unpooled one has
  // become empty.
  RunFor(0.8);
  EXPECT_EQ(despawned, 1);
  EXPECT_FALSE(first->Object().IsActive());
  EXPECT_FALSE(unpooled);
  // The overload that takes a Vec3 places the element over a point in the world. No callback is
  // given this time, which matters for the last check.
  EXPECT_EQ(first, &pooled.Spawn(Vec3(1, 2, 0), "BOOM"));
  RunFor(0.5);
  SavePicture("flow_floating_text");
  EXPECT_EQ(label.text, "BOOM");
  EXPECT_LT(glm::distance(first->Object().Position2D(), Vec2(Camera::Main()->WorldToScreenPoint({1, 2, 0}))),
            1);
  // Brings the second use to 1.5 s, past its end. The count stays at 1, so the callback of the
  // first use was not kept with the pooled element.
  RunFor(1);
  EXPECT_EQ(despawned, 1);
}

TEST_F(GameFlow, TheProgressionScreenPopsATickAndScalesItsRewardIn) {
  auto& screen = *Load("{from: flow/progression}", &screens.Object()).GetComponent<ProgressionScreen>();
  screen.Show();
  auto& bar = Find<TickProgressionBar>("Episode");
  bar.SetCompletedTicks(2);
  // Ticks are counted from 0 here, so 2 animates the object named Tick3. It must grow beyond 1.2
  // times its size and come back to exactly 1.
  bar.PlayTickAnimation(2);
  RunFor(0.3);
  EXPECT_GT(Find("Tick3/Lit").LocalScale().x, 1.2f);
  RunFor(0.5);
  EXPECT_EQ(Find("Tick3/Lit").LocalScale(), Vec3(1));

  screen.StartRoutine(screen.DelayedObjectActivation(screen.Object().Find("Vanity"), 0.1f));
  RunFor(0.2);
  // Both fills lie halfway between two percentages, at 12.5 and 37.5, and are exact as floats.
  // They become 12 and 38, which is rounding half to even.
  for (const auto& [fill, text] : {std::pair(0.125f, "12%"), {0.375f, "38%"}}) {
    screen.SetVanityProgression(fill);
    EXPECT_EQ(TextOf("Percentage"), text);
  }
  Step();
  SavePicture("flow_progression");

  const RoutineHandle reward = screen.StartRoutine(screen.RewardRoutine());
  // The reward has reached its full size before the routine is over; the routine itself ends
  // between 2.9 and 3.1 s.
  RunFor(2.9);
  EXPECT_TRUE(reward.IsRunning());
  EXPECT_EQ(Find("Reward").LocalScale(), Vec3(1));
  RunFor(0.2);
  EXPECT_FALSE(reward.IsRunning());
}

} // namespace
} // namespace Ferrowin
