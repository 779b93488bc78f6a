#include <fmt/core.h>

#include "backend/economy/inventory.h"
#include "core/save/use_from_save.h"
#include "drive/sweep.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "gameplay/camera/clear_of_stage.h"
#include "gameplay/characters/character.h"
#include "gameplay/enemies/base_boss.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/stage_solution.h"
#include "support/game_test.h"

namespace Ferrowin {
namespace {

constexpr int kEpisodes = 3;
constexpr int kMissions = 10;

struct WholeCampaign : GameTest, testing::WithParamInterface<float> {};
INSTANTIATE_TEST_SUITE_P(DegreesOff, WholeCampaign, testing::Values(0.f, -0.5f, 0.5f));

TEST_P(WholeCampaign, ANewAccountPlaysToNinetyStars) {
  for (int level = 0; level < kEpisodes * kMissions; ++level) {
    if (level > 0) Do("tap NextLevel");
    Do(fmt::format("until screen main; expect episode {}; expect mission {}", level / kMissions,
                   level % kMissions));
    Do(fmt::format("solve {}; claim; expect stars {}", GetParam(), 3 * (level + 1)));
  }
  Do("tap Menu; until scene MainMenu; expect errors 0");
}

class StageWalk : public GameTest {
 protected:
  /// Calls `check` with each stage of the episode freshly begun, and `waiting` with each mission's first
  /// stage as it waits behind the main screen.
  void ForEachStage(
      int episode, const std::function<void(Drive::StageAddress)>& check,
      const std::function<void()>& waiting = [] {}) {
    Do("begin");
    for (int mission = 0; mission < kMissions; ++mission) {
      for (int stage = 0;
           stage < LevelManager::instance()->episodes.at(episode)->GetStagesCountInMission(mission);
           ++stage) {
        Do(fmt::format("play {} {} {}", episode, mission, stage));
        SCOPED_TRACE(FWGame::current()->Object().name);
        if (stage == 0) waiting();
        Do("begin");
        check({episode, mission, stage});
      }
    }
  }
};

class EveryStage : public StageWalk, public testing::WithParamInterface<int> {
 protected:
  void ForEachStage(const std::function<void(Drive::StageAddress)>& check) {
    StageWalk::ForEachStage(GetParam(), check);
  }
};
INSTANTIATE_TEST_SUITE_P(Episode, EveryStage, testing::Range(0, kEpisodes));

// The shapes of tablets, of phones old, most and tall, and of windows on their side.
class EveryStageOnEveryShape : public StageWalk,
                               public testing::WithParamInterface<std::tuple<int, Vec2i>> {};
INSTANTIATE_TEST_SUITE_P(EpisodeAndShape, EveryStageOnEveryShape,
                         testing::Combine(testing::Range(0, kEpisodes),
                                          testing::Values(Vec2i(480, 640), Vec2i(320, 480), Vec2i(640, 960),
                                                          Vec2i(576, 1024), Vec2i(720, 1600),
                                                          Vec2i(480, 1120), Vec2i(1024, 576),
                                                          Vec2i(1024, 768))));

TEST_P(EveryStageOnEveryShape, ShowsAllOfItClearOfEveryControl) {
  screenSize = std::get<1>(GetParam());
  // With a second weapon owned, whose button shows at the bottom left.
  Do("weapon shotgun");
  auto [inventory, save] = UseFromSave<Inventory>();
  inventory->ownedWeapons.push_back("shotgun");
  save(*inventory);
  StageWalk::ForEachStage(
      std::get<0>(GetParam()),
      [this](Drive::StageAddress) {
        Do("wait 1; expect buttons SwitchWeapon");
        EXPECT_EQ(Count("offscreen"), 0);
        EXPECT_EQ(Count("covered"), 0);
      },
      [this] {
        // PLAY and ARMORY over the ground, but none of the characters.
        Do("wait 0.5; expect screen main");
        EXPECT_EQ(Count("covered"), 0);
      });
}

/// What the main camera draws now over a colour of its own, with `hidden` switched off for the while.
Image DrawnWithout(const std::vector<Renderer*>& hidden) {
  for (Renderer* renderer : hidden) renderer->SetEnabled(false);
  Camera& camera = *Camera::Main();
  const auto target = std::make_shared<RenderTexture>(camera.PixelSize(), true);
  const CameraClearFlags clearFlags = std::exchange(camera.clearFlags, CameraClearFlags::SolidColor);
  const Color backgroundColor = std::exchange(camera.backgroundColor, Color{1, 0, 1, 1});
  std::shared_ptr<RenderTexture> kept = std::exchange(camera.targetTexture, target);
  Graphics::DrawFrame();
  camera.targetTexture = std::move(kept);
  camera.clearFlags = clearFlags;
  camera.backgroundColor = backgroundColor;
  for (Renderer* renderer : hidden) renderer->SetEnabled(true);
  return target->ReadPixels();
}

/// How many pixels under the controls that must stay clear of the stage show any of it, as it is drawn: the
/// renderers of the stage's parts, or of its characters, alone. Particles, such as the snow that falls over
/// the scenery, can't be switched off, so they are drawn with and without the stage, and the stage shows
/// where the two pictures differ.
int DrawnUnderControls() {
  const SceneObject& stage = FWGame::current()->Object();
  int count = 0;
  for (const bool charactersOnly : {false, true}) {
    std::vector<Renderer*> others, parts;
    const std::vector<Drawable*> shown(Drawable::Shown().begin(), Drawable::Shown().end());
    for (Drawable* drawable : shown) {
      auto* renderer = dynamic_cast<Renderer*>(drawable);
      if (!renderer || !renderer->IsEnabled()) continue;
      const SceneObject* part = &renderer->Object();
      while (part && part->Parent() != &stage) part = part->Parent();
      const bool ofStage = part && (!charactersOnly || part->GetComponentInChildren<Character>());
      (ofStage ? parts : others).push_back(renderer);
    }
    const Image with = DrawnWithout(others);
    others.insert(others.end(), parts.begin(), parts.end());
    const Image without = DrawnWithout(others);
    for (const ClearOfStage* control : ClearOfStage::All()) {
      const SceneObject* place = control->Object().Parent();
      if (!place || !place->IsActive() || control->charactersOnly != charactersOnly) continue;
      const Rect area = control->Area();
      const Vec2i from = glm::max(Vec2i(glm::round(area.min)), 0);
      const Vec2i to = glm::min(Vec2i(glm::round(area.max)), with.size);
      for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) count += with.At(x, y) != without.At(x, y);
      }
    }
  }
  return count;
}

// The check above counts what the camera's own search counts; this one looks at what is drawn.
class EveryStageDrawn : public StageWalk, public testing::WithParamInterface<std::tuple<int, Vec2i>> {};
INSTANTIATE_TEST_SUITE_P(EpisodeAndShape, EveryStageDrawn,
                         testing::Combine(testing::Range(0, kEpisodes),
                                          testing::Values(Vec2i(576, 1024), Vec2i(1024, 576))));

TEST_P(EveryStageDrawn, ShowsNoPixelOfItUnderAControl) {
  screenSize = std::get<1>(GetParam());
  draw = true;
  StageWalk::ForEachStage(
      std::get<0>(GetParam()),
      [this](Drive::StageAddress) {
        Do("wait 1");
        EXPECT_EQ(DrawnUnderControls(), 0);
      },
      [this] {
        Do("wait 0.5; expect screen main");
        EXPECT_EQ(DrawnUnderControls(), 0);
      });
}

TEST_P(EveryStage, StaysAsAuthoredWhenLeftAlone) {
  ForEachStage([this](Drive::StageAddress) {
    FWGame& stage = *FWGame::current();
    for (BaseBoss* boss : stage.GetComponentsInChildren<BaseBoss>()) boss->SetEnabled(false);
    // What is meant to move may do so, but nothing may tip over, drop or disappear.
    std::vector<std::tuple<Ref<SceneObject>, Vec3, float>> bodies;
    for (const Rigidbody2D* body : stage.GetComponentsInChildren<Rigidbody2D>()) {
      if (!body->GetComponentInParent<Character>())
        bodies.emplace_back(body->Object(), body->Object().Right(), body->Object().Position().y);
    }
    Do("wait 30");
    EXPECT_TRUE(stage.hero->Alive());
    EXPECT_EQ(stage.EnemiesAlive(), stage.EnemyCount());
    EXPECT_EQ(stage.props, 0);
    for (const auto& [object, right, height] : bodies) {
      ASSERT_TRUE(object);
      const bool travels = object->Parent() && object->Parent()->name == "moving_block";
      EXPECT_GT(glm::dot(object->Right(), right), 0.98f) << object->Path();
      EXPECT_TRUE(travels || object->Position().y > height - 0.3f) << object->Path();
    }
  });
}

TEST_P(EveryStage, ShowsItsCharactersClearOfTheHud) {
  ForEachStage([this](Drive::StageAddress) {
    Do("wait 1");
    const Vec2 screen = Graphics::ScreenSize();
    const Rect clear{screen * Vec2(0.04f, 0.14f), screen * Vec2(0.96f, 0.84f)};
    for (const Vec3& point : FWGame::current()->FocusPoints()) {
      EXPECT_TRUE(clear.Contains(Camera::Main()->WorldToScreenPoint(point))) << point.x << ", " << point.y;
    }
  });
}

TEST_P(EveryStage, HasAWindowWideEnoughForAFinger) {
  ForEachStage([this](Drive::StageAddress address) {
    const float middle = Drive::RecordedSolution().angle;
    const float reach = address.episode == 0 && address.mission < 3 ? 2.5f : 0.75f;
    for (const float part : {-1.f, -0.33f, 0.33f, 1.f}) {
      EXPECT_TRUE(Drive::OneShotWins(*driver, address, middle + part * reach, {})) << middle + part * reach;
    }
  });
}

} // namespace
} // namespace Ferrowin
