#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/device/data_folder.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Engine {

/// Keeps the log, and fails the test if an error was logged that it didn't expect.
class LoggedTest : public testing::Test {
 protected:
  LoggedTest();
  ~LoggedTest() override;

  /// How many lines so far contain `text`.
  int Logged(std::string_view text) const;
  /// Errors that contain `text` are in order, and there must be one by the end of the test.
  void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }

 private:
  std::vector<std::string> lines;
  std::vector<std::string> errors;
  std::vector<std::string> expectedErrors;
};

/// The engine on a virtual clock, with the shipped resources, an empty scene and a data folder of its own.
class SceneTest : public LoggedTest {
 public:
  /// Puts a YAML object into the scene. It may use `from:` with any shipped or defined template.
  static SceneObject& Load(const std::string& yaml, SceneObject* parent = nullptr);
  /// Makes a YAML template or asset available by name.
  static void Define(const std::string& name, const std::string& yaml);
  /// Throws when there is no active object of that name.
  static SceneObject& Find(std::string_view name);
  template <class T>
  static T& Find(std::string_view name) {
    return *Ref<T>(Find(name).GetComponent<T>());
  }

 protected:
  explicit SceneTest(ApplicationOptions::Display display = ApplicationOptions::Display::None);

  void Step(int frames = 1);
  void RunFor(double seconds);
  /// False when time runs out first.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

  /// Each takes one frame.
  void Press(Vec2 pixel);
  void MoveTo(Vec2 pixel);
  void Release(Vec2 pixel);
  void Tap(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to, int frames = 10);

  double frameSeconds = 1.0 / 60;
  DataFolder::Temporary dataFolder;
  /// Reset it to quit.
  std::optional<Application> application;
};

/// The same on real GL, for tests that look at pixels.
class DrawingTest : public SceneTest {
 public:
  /// Saves the last frame as `build/pictures/NAME.png`, for a person to look at.
  static void SavePicture(const std::string& name);

 protected:
  DrawingTest() : SceneTest(ApplicationOptions::Display::Offscreen) {}
};

} // namespace Engine
