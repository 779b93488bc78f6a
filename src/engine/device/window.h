#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace Engine {

struct WindowOptions {
  std::string title;
  Vec2i size = {576, 1024};    ///< Shrunk, in proportion, to fit the desktop.
  bool offscreen = false;      ///< Needs no display, and never waits for one.
  int maxPictureHeight = 1440; ///< A taller window shows the picture enlarged.
};

/// The size at which a picture of `area` pixels is rendered: at most `mostRows` high, in the same proportion,
/// each side cut towards zero, as a screen resolution is (2340 x 1080 capped at 1024 rows gives 2218 x 1024).
Vec2i CapPictureHeight(Vec2i area, int mostRows);

/// A resizable window with a current OpenGL ES 3 context. The picture stays upright in shape: a window that
/// is too wide or too narrow for it gets black bars.
class Window {
 public:
  /// Throws `std::runtime_error`, with one plain line, when there is no display or no GL.
  explicit Window(const WindowOptions& options);

  /// The size of the picture in a window of size `whole`, between the bars.
  static Vec2 PictureSizeIn(Vec2 whole);
  /// The screen's size as the game sees it, in pixels.
  Vec2i PictureSize() const;
  /// Where the picture is shown, in the window's own pixels.
  Rect PictureArea() const;
  /// The whole window, in its own pixels.
  Vec2 PixelSize() const;
  /// From the coordinates of window events, which start at the top left, to screen pixels.
  Vec2 ToScreen(Vec2 windowPoint) const;

  void Swap();
  /// Whether what was drawn before a swap is still in the window's buffer after it, so that the next frame
  /// need only change what differs.
  bool KeepsPicture() const { return keepsPicture; }

  void SetMaxPictureHeight(int height) { maxPictureHeight = height; }

  SDL_Window* Handle() const { return window.get(); }

 private:
  struct Video {
    explicit Video(bool offscreen);
    Video(const Video&) = delete;
    ~Video();
  };

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  int maxPictureHeight;
  bool keepsPicture = false;
};

} // namespace Engine
