/*
 * Passes the game's requests on to the system through SDL, with its settings, failure and events
 * held in state of the run. `isInteractive` starts out false and gates rumbling, opened addresses
 * and dialogs, so `SetInteractive` comes before these. The events fire either way, which lets a
 * listener follow a game that nobody sits in front of. `ShowFailure` goes by the display alone.
 */
#include "engine/device/platform.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/run.h"

namespace Engine::Platform {
namespace {

struct State {
  bool isInteractive = false;
  std::string failure;
  Wishes wishes;
  Event<const std::string&> addressOpened;
  Event<const Dialog&> dialogShown;
};

// The run's.
State& Current() { return RunState<State>(); }

SDL_Haptic* OpenRumbler() {
  if (!Current().isInteractive || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    // A device has to pass this before it can play a simple rumble; one that can't is closed and
    // the next is tried.
    if (haptic && SDL_HapticRumbleInit(haptic) == 0) return haptic;
    if (haptic) SDL_HapticClose(haptic);
  }
  return nullptr;
}

SDL_Haptic* Rumbler() {
  // Opened at the first question and kept for the process, a null result too. Interactivity set
  // after that no longer changes the answer.
  static SDL_Haptic* const haptic = OpenRumbler();
  return haptic;
}

/// Broken at spaces into lines that a box of the system's, which may not wrap them, keeps on the screen.
std::string Wrapped(std::string text) {
  constexpr std::size_t kColumns = 72;
  std::size_t lineStart = 0;
  for (std::size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', space + 1)) {
    const std::size_t next = text.find(' ', space + 1);
    // Looks one word ahead: with spaces at 70 and 76, the word between would end past column 72,
    // so the space at 70 becomes the line feed and the next line counts from 71. A single word
    // longer than that stays whole.
    if ((next == std::string::npos ? text.size() : next) - lineStart > kColumns) {
      text[space] = '\n';
      lineStart = space + 1;
    }
  }
  return text;
}

} // namespace

Wishes& Wished() { return Current().wishes; }

const char* GameVersion() { return GAME_VERSION; }

Locale PreferredLocale() {
  // The list comes from SDL and is freed with `SDL_free` on every way out. Its first entry is the
  // most preferred.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  if (!locales || !locales->language) return {"en", "US"};
  return {locales->language, locales->country ? locales->country : ""};
}

void OpenAddress(const std::string& url) {
  Log::Info("Opening {}", url);
  if (Current().isInteractive && SDL_OpenURL(url.c_str()) != 0)
    Log::Warn("{} could not be opened: {}", url, SDL_GetError());
  // Told even when the system could not open it.
  AddressOpened()(url);
}

Event<const std::string&>& AddressOpened() { return Current().addressOpened; }

void ShowDialog(const Dialog& dialog) {
  Log::Warn("{}: {}", dialog.title, dialog.message);
  // Comes before the box, which blocks: listeners hear of the dialog before it is answered.
  DialogShown()(dialog);
  if (!Current().isInteractive) return;

  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, dialog.positiveLabel.c_str()},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, dialog.negativeLabel.c_str()}};
  const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                               .title = dialog.title.c_str(),
                               .message = dialog.message.c_str(),
                               .numbuttons = dialog.negativeLabel.empty() ? 1 : 2,
                               .buttons = buttons};
  // Matches neither button, so a box that is closed or fails without a choice runs no callback.
  int pressed = -1;
  SDL_ShowMessageBox(&box, &pressed);
  if (pressed == 0 && dialog.onPositive) dialog.onPositive();
  if (pressed == 1 && dialog.onNegative) dialog.onNegative();
}

Event<const Dialog&>& DialogShown() { return Current().dialogShown; }

void Fail(const std::string& message) {
  // The first message stays; a later failure in the same run does not replace it.
  if (Current().failure.empty()) Current().failure = message;
  Wished().quit = true;
}

const std::string& Failure() { return Current().failure; }

void ShowFailure(const std::string& title, const std::string& message) {
  // Asked for a display where there is none, the system's libraries have their own say on the terminal.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  // Known only once the video subsystem is up, since SDL picks the driver then.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy" && !driver.empty())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message).c_str(), nullptr);
  // SDL counts the starts of a subsystem, so this undoes only the one above.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool CanRumble() { return Rumbler() != nullptr; }

void Rumble(float strength, int milliseconds) {
  if (!CanRumble()) return;
  if (strength > 0) {
    SDL_HapticRumblePlay(Rumbler(), strength, Uint32(milliseconds));
  } else {
    SDL_HapticRumbleStop(Rumbler());
  }
}

void SetInteractive(bool interactive) { Current().isInteractive = interactive; }

} // namespace Engine::Platform
