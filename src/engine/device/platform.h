#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"

/// What the game may ask of the machine that it runs on. Without a real window nothing is shown or opened,
/// and the events tell what would have been.
namespace Engine::Platform {

struct Locale {
  std::string language; ///< "zh"
  std::string country;  ///< "CN", or empty
};

struct Dialog {
  std::string title;
  std::string message;
  std::string positiveLabel = "OK";
  /// Empty for a dialog with one button.
  std::string negativeLabel;
  std::function<void()> onPositive;
  std::function<void()> onNegative;
};

/// How the game wants to be run. The frame loop follows changes.
struct Wishes {
  int framesPerSecond = 60;
  /// The most rows that are rendered; a taller window shows them enlarged.
  int maxPictureHeight = 1440;
  bool quit = false;
};

Wishes& Wished();
const char* GameVersion();
Locale PreferredLocale();

void OpenAddress(const std::string& url);
Event<const std::string&>& AddressOpened();

/// Blocks until a button is pressed.
void ShowDialog(const Dialog& dialog);
Event<const Dialog&>& DialogShown();

/// Ends the game after this frame, with `message` as its one line and a failing exit status.
void Fail(const std::string& message);
/// Empty unless `Fail` was called.
const std::string& Failure();
/// For a game that ends before its window opens: shows `message` in a box of the system's until it is closed,
/// where a display can show one. Without a display, or on one that shows nothing (offscreen, dummy), it
/// returns at once.
void ShowFailure(const std::string& title, const std::string& message);

bool CanRumble();
/// `strength` is 0..1; 0 stops the rumble.
void Rumble(float strength, int milliseconds);

/// For the application: whether a person is in front of the game.
void SetInteractive(bool interactive);

} // namespace Engine::Platform
