#pragma once

#include "drive/play.h"
#include "gameplay/characters/character.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/player/shooter.h"
#include "support/scene_test.h"

namespace Ferrowin {

/// The whole game from its start-up, playing a stage that the test writes.
/// With FERROWIN_PICTURES set it draws, and `Picture` saves to build/pictures.
class StageTest : public LoggedTest {
 protected:
  /// Level ground at y = 0, with the hero on it at x = -6.
  static constexpr const char* kField = R"(
      {from: terrain/grass, outline: [[-9, 0], [9, 0], [9, -9], [-9, -9]]},
      {from: hero, at: [-6, 0]},)";
  /// A guard out of harm's way, so that the stage is not won when the others die.
  static constexpr const char* kLookout = R"(
      {from: terrain/rock, outline: [[7, -13], [9, -13], [9, -14], [7, -14]]},
      {from: enemy/guard, name: Lookout, at: [8, -13]},)";

  explicit StageTest(int fps = 60);

  /// Plays a stage with those children, written as the items of a flow list, until the hero can aim.
  void Start(const std::string& children, const std::string& weapon = "bazooka");
  /// The same on the field, with the lookout.
  void StartOnField(const std::string& children, const std::string& weapon = "bazooka");

  /// Returns once the shell has left.
  void Shoot(float degrees);
  bool RunUntil(const std::function<bool()>& condition, double seconds = 10) {
    return driver.RunUntil(condition, seconds);
  }
  bool AwaitDeath(std::string_view name, double seconds = 10);
  bool AwaitShells();
  void Picture(const std::string& name) const;

  static FWGame& Stage() { return *FWGame::current(); }
  static Shooter& Weapon() { return *Drive::CarriedWeapon(); }
  static SceneObject& Find(std::string_view name) { return SceneTest::Find(name); }
  template <class T>
  static T& Find(std::string_view name) {
    return SceneTest::Find<T>(name);
  }
  static bool IsGround(Vec2 point);
  Ref<SceneObject> NewestShell() const { return seen.back(); }

  Drive::Driver driver;
  /// Since the stage began: how many shells there have been, and where each blast showed.
  size_t shells = 0;
  std::vector<Vec2> blasts;

 private:
  void WatchFrame();

  std::vector<Ref<SceneObject>> seen;
  int stagesDefined = 0;
};

} // namespace Ferrowin
