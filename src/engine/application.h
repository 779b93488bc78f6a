#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/run.h"
#include "engine/device/data_folder.h"

namespace Engine {

class Window;

struct ApplicationOptions {
  enum class Display {
    None,      ///< The null device.
    Offscreen, ///< GL with no display.
    Window,    ///< For a person: a window, sound and the wall clock.
  };

  std::string title;
  std::string dataFolder;
  Display display = Display::None;
  Vec2i screenSize{576, 1024};
  uint64_t seed = 1;
  /// Where the calendar starts, in Unix seconds, when it is to move with the frames. Background work then
  /// always finishes by the next frame, so that a run can be repeated.
  std::optional<int64_t> virtualCalendar;
  /// Runs before a start makes the preferences, as for a new player; throws, with one plain line, when other
  /// files in the data folder show a player who has played.
  std::function<void()> beforeNewPreferences;
  /// Files of the data folder that hold the account together with the preferences, and go with them.
  std::vector<std::string> keptWithPreferences;
};

/// The engine, from start to end, and the run of the game that it holds. There is one at a time.
class Application {
 public:
  /// Throws, with one plain line, when the game can't run here.
  explicit Application(const ApplicationOptions& options);
  /// Gives the pause and quit notices, then destroys the scene.
  ~Application();

  /// Runs frames at the wished rate until the window is closed, a signal arrives or the game asks to quit.
  void Run();
  /// One frame, `seconds` after the last.
  void RunFrame(double seconds);

  /// Give their notices when the state changes.
  void SetPaused(bool value);
  void SetFocused(bool value);

 private:
  void HandleSignal(int signal, void (*handler)(int));
  void PollWindow();
  void CheckKeptFiles() const;
  void StepPhysics();
  void Draw();

  // Declared first, so that the run ends after everything else here has gone.
  Engine::Run run;
  std::optional<DataFolder::Lock> folderLock;
  std::unique_ptr<Window> window;
  std::vector<std::pair<int, void (*)(int)>> earlierHandlers;
  bool repeatable;
  bool paused = false;
  bool focused = true;
};

} // namespace Engine
