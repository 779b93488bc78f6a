/*
 * Plays a written stage in the real game and counts shells and blasts among the scene's root
 * objects after each frame. Start has to come first: it defines the stage, puts it into the first
 * mission, goes through the menus and clears the counts that the other helpers read.
 */
#include "stage_test.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/physics/physics.h"
#include "gameplay/levels/level_manager.h"

namespace Ferrowin {

StageTest::StageTest(int fps) : driver({.draw = std::getenv("FERROWIN_PICTURES") != nullptr, .fps = fps}) {
  driver.aroundFrame = [this](const std::function<void()>& frame) {
    frame();
    WatchFrame();
  };
}

void StageTest::WatchFrame() {
  for (SceneObject* object : Scenes::Roots()) {
    const bool isShell = object->Layer() == Layers::Index("Projectile");
    if (!isShell && !object->name.starts_with("explosion")) continue;
    // An object stays in the scene for many frames, so only its first sighting counts.
    if (std::ranges::count(seen, Ref(object))) continue;
    seen.emplace_back(object);
    isShell ? void(++shells) : blasts.push_back(object->Position2D());
  }
}

void StageTest::Start(const std::string& children, const std::string& weapon) {
  // The counter gives a second stage in the same test a name of its own: trial_1, then trial_2.
  const std::string name = fmt::format("trial_{}", ++stagesDefined);
  SceneTest::Define(name, "{from: stage, children: [" + children + "]}");
  Drive::AwaitStartUp(driver);
  LevelManager::instance()->episodes.at(0)->MissionConfigs.at(0).stageTemplates = {Template(name)};
  Drive::ChooseWeapon(driver, weapon);
  Drive::Play(driver, 0, 0, 0);
  Drive::Begin(driver);
  shells = 0;
  blasts.clear();
  seen.clear();
}

void StageTest::StartOnField(const std::string& children, const std::string& weapon) {
  Start(std::string(kField) + kLookout + children, weapon);
}

void StageTest::Shoot(float degrees) {
  // Taken before the shot, as the shell may already appear while Drive::Shoot runs.
  const size_t before = shells;
  Drive::Shoot(driver, degrees);
  driver.Await(
      "the shell", [&] { return shells > before; }, 1);
}

bool StageTest::AwaitDeath(std::string_view name, double seconds) {
  // The name is looked up once, when the lambda is made, so the character must exist by then.
  return RunUntil([&victim = Find<Character>(name)] { return !victim.Alive(); }, seconds);
}

bool StageTest::AwaitShells() {
  // A shell that splits is gone for a frame or two before its parts have started.
  for (double lastSeen = Time::Now(), end = lastSeen + 15; Time::Now() < end; driver.Step()) {
    if (!Stage().activeAmmo.empty()) lastSeen = Time::Now();
    if (Time::Now() > lastSeen + 0.1 || Time::Scale() == 0) return Stage().activeAmmo.empty();
  }
  return false;
}

void StageTest::Picture(const std::string& name) const {
  if (!driver.Options().draw) return;
  const std::filesystem::path folder = Resources::PathOf("../pictures");
  std::filesystem::create_directories(folder);
  driver.SavePicture(folder / (name + ".png"));
}

bool StageTest::IsGround(Vec2 point) {
  return Physics::Linecast(point, point, Layers::Mask({"Terrain"})).has_value();
}

} // namespace Ferrowin
