/*
 * Runs the engine for tests frame by frame and holds each test to the errors it expects in the
 * log. Time passes only through Step, which the timed waits and the pointer helpers share; a
 * pointer helper feeds its event first, so that the following frame can see it. Load and Define
 * use one content tree that lives as long as the process.
 */
#include "support/scene_test.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "pack/content_tree.h"

namespace Engine {
namespace {

using Kind = Input::PointerEvent::Kind;

constexpr int64_t kCalendarStart = 1'800'000'000; // 2027-01-15 08:00 UTC

Pack::ContentTree& Content() {
  static Pack::ContentTree content(SOURCE_FOLDER "/content");
  return content;
}

int CountContaining(const std::vector<std::string>& lines, std::string_view text) {
  return int(
      std::ranges::count_if(lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

} // namespace

LoggedTest::LoggedTest() {
  Log::SetListener([this](Log::Level level, std::string_view line) {
    lines.emplace_back(line);
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
}

LoggedTest::~LoggedTest() {
  // The listener holds `this`, so it is taken off before the vectors it fills are gone.
  Log::SetListener(nullptr);
  for (const std::string& expected : expectedErrors) {
    EXPECT_GT(CountContaining(errors, expected), 0) << "no error was logged with: " << expected;
  }
  // One expected text may cover several errors, but an error that matches none fails the test.
  for (const std::string& error : errors) {
    const auto expects = [&](const std::string& text) { return error.find(text) != error.npos; };
    EXPECT_TRUE(std::ranges::any_of(expectedErrors, expects)) << "an error was logged: " << error;
  }
}

int LoggedTest::Logged(std::string_view text) const { return CountContaining(lines, text); }

SceneTest::SceneTest(ApplicationOptions::Display display) {
  // The base class is already listening, so errors logged during startup count too. The data
  // folder is declared before the application and therefore outlives it.
  application.emplace(ApplicationOptions{
      .dataFolder = dataFolder.Path(), .display = display, .virtualCalendar = kCalendarStart});
}

void SceneTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) application->RunFrame(frameSeconds);
}

// Rounds to the nearest frame: at 1/60 s, 0.5 s is 30 frames and 0.005 s is none.
void SceneTest::RunFor(double seconds) { Step(int(std::lround(seconds / frameSeconds))); }

bool SceneTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // A condition that already holds costs no frame, and the check after the loop still counts the
  // last one.
  for (; !condition() && seconds > 0; seconds -= frameSeconds) Step();
  return condition();
}

SceneObject& SceneTest::Load(const std::string& yaml, SceneObject* parent) {
  SceneObject& object = BuildDetached(Content().Expand(yaml));
  World::Get().Place(object, parent);
  return object;
}

void SceneTest::Define(const std::string& name, const std::string& yaml) {
  const Value description = Content().Define(name, yaml);
  const EntryKind kind = description.Find("type") ? EntryKind::Asset : EntryKind::Template;
  Bundle::Mount(name, {{{kind, name}, ToJson(description)}});
}

SceneObject& SceneTest::Find(std::string_view name) {
  SceneObject* found = Scenes::FindObject(name);
  if (!found) throw std::runtime_error(fmt::format("there is no active object {}", name));
  return *found;
}

void SceneTest::Press(Vec2 pixel) {
  Input::Feed(Input::PointerEvent{Kind::Press, pixel});
  Step();
}

void SceneTest::MoveTo(Vec2 pixel) {
  Input::Feed(Input::PointerEvent{Kind::Move, pixel});
  Step();
}

void SceneTest::Release(Vec2 pixel) {
  Input::Feed(Input::PointerEvent{Kind::Release, pixel});
  Step();
}

void SceneTest::Tap(Vec2 pixel) {
  Press(pixel);
  Release(pixel);
}

void SceneTest::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Starts at 1 because Press was already at `from`, and ends exactly on `to`. Ten moves make
  // twelve frames in all.
  for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, float(i) / float(frames)));
  Release(to);
}

void DrawingTest::SavePicture(const std::string& name) {
  const std::filesystem::path folder = Resources::PathOf("../pictures");
  std::filesystem::create_directories(folder);
  Graphics::Screenshot().SavePng(folder / (name + ".png"));
}

} // namespace Engine
