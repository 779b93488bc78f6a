/*
 * Drives level selection, the game flow and the two record keepers over a real event bus, with a
 * save system whose saving and wiping do nothing. The tests share the fixture's three levels,
 * score and progress. Those that need a loader and a flow build them first and then steer the flow
 * only by sending requests on the bus.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "gameplay/progression/generic_game_manager.h"
#include "gameplay/progression/progression_events.h"
#include "support/scene_test.h"

namespace Ferrowin {
namespace {

using testing::ElementsAre;

struct Progression : SceneTest, Entity {
  struct Memory : ISaveSystem {
    void RemoveAllData() override {}
    void SaveData(SavedCallback, bool) override {}
  };

  Progression() {
    for (const char* name : {"one", "two", "three"}) {
      // The doubled braces are escapes of fmt, so the first pass defines `{name: one,
      // GenericLevel: }`.
      Define(name, fmt::format("{{name: {}, GenericLevel: }}", name));
      levels->levelTemplates.emplace_back(name);
    }
  }

  // The bus and the save stand before the score and the progress because members are built in this
  // order and those two are constructed from them.
  EventManager bus;
  Memory save;
  std::shared_ptr<GenericLevelsConfig> levels = std::make_shared<GenericLevelsConfig>();
  ScoreManager score{bus, save};
  ProgressManager progress{bus, save};
};

TEST_F(Progression, LevelsPastTheEndRepeatWithoutTheSkippedOnes) {
  // Each case is levels to skip, index and expected name. With one of three skipped, two and three
  // repeat: index 3 gives two and index 4 three again. Index -1 falls back to the first level, and
  // a skip of 20, more than there are, still has to yield the last level.
  const std::tuple<int, int, const char*> cases[] = {
      {1, -1, "one"}, {1, 2, "three"}, {1, 3, "two"}, {1, 4, "three"}, {20, 7, "three"}};
  for (const auto& [skip, index, name] : cases) {
    levels->levelsToSkip = skip;
    EXPECT_EQ((*levels)[index].Object().name, name) << index;
  }
}

TEST_F(Progression, TheFlowShowsTheTutorialOnceAndKeepsOneLevelInTheScene) {
  using enum GenericGameFlowEvents;
  using State = GenericGameManager::GameState;
  LevelLoaderTemplate<GenericLevel> loader(levels, save);
  const GenericGameManager flow(bus, save, loader, score, progress, nullptr,
                                std::make_shared<GenericGameConfig>());
  // The steps run on one flow, so each state depends on those before it. Leaving the settings must
  // return to Tutorial, where they were opened, and the last PlayGameRequest must give Game
  // although the first gave Tutorial.
  const std::pair<GenericGameFlowEvents, State> steps[] = {{PlayGameRequest, State::Tutorial},
                                                           {OpenSettingsRequest, State::Settings},
                                                           {BackFromSettingsRequest, State::Tutorial},
                                                           {LevelCompleteRequest, State::LevelEnd},
                                                           {ContinueGameRequest, State::Game},
                                                           {GameOverRequest, State::LevelEnd},
                                                           {PlayGameRequest, State::Game}};
  for (const auto& [request, state] : steps) {
    bus.SendEnum(request);
    EXPECT_EQ(flow.CurrentGameState(), state) << int(request);
  }
  Step();
  // One level was completed and the next one lost, so the player is still at index 1, which is the
  // level two.
  ASSERT_EQ(Scenes::FindAll<GenericLevel>().size(), 1u);
  EXPECT_TRUE(Scenes::FindObject("two"));
  EXPECT_EQ(progress.CurrentLevel(), 1);
}

TEST_F(Progression, AFlowWithoutLevelsRefusesToPlayAndSaysSo) {
  using enum GenericGameFlowEvents;
  using State = GenericGameManager::GameState;
  LevelLoaderTemplate<GenericLevel> loader(std::make_shared<GenericLevelsConfig>(), save);
  const GenericGameManager flow(bus, save, loader, score, progress, nullptr,
                                std::make_shared<GenericGameConfig>());
  bus.SendEnum(GameLoaded);
  for (const GenericGameFlowEvents request : {PlayGameRequest, ContinueGameRequest, StartOverRequest}) {
    bus.SendEnum(request);
    EXPECT_EQ(flow.CurrentGameState(), State::Start) << int(request);
  }
  // One message for each of the three requests, so that none is refused silently.
  EXPECT_EQ(Logged("There is no level to load"), 3);
}

TEST_F(Progression, RecordsAreAnnouncedWhenTheyAreBeaten) {
  // Both listeners append to the same list, so the check at the end also covers the order.
  std::vector<float> heard;
  bus.Connect<OnHighScoreIncrease>(
      this, [&](const OnHighScoreIncrease& high) { heard.push_back(float(high.Increase)); });
  bus.Connect<OnLevelProgressRecord>(
      this, [&](const OnLevelProgressRecord& record) { heard.push_back(record.LevelProgress); });
  save.SetValue("HighScore", 10);
  score.Init(0);
  // The first 7 stays below the saved 10. The second makes 14 and announces the increase of 4, not
  // the total.
  for (int i = 0; i < 2; ++i) score.IncreaseScore(7);

  progress.InitProgress(3, 0, 100);
  // The first run, up to 60, is silent. After the reset 50 stays below that, 70 beats it and is
  // announced, and 80 is not, because a run announces its record once.
  for (const float value : {30.f, 60.f}) progress.SetProgress(value);
  progress.ResetProgress();
  for (const float value : {50.f, 70.f, 80.f}) progress.SetProgress(value);
  EXPECT_THAT(heard, ElementsAre(4, 70));
  EXPECT_EQ(save.GetValue<int>("HighScore"), 14);
}

} // namespace
} // namespace Ferrowin
