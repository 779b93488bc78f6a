/*
 * Opens the SDL window with its OpenGL ES 3 context and maps between three sizes: the window's
 * points, its drawable pixels and the picture that the game renders. Construction runs in a fixed
 * order: video subsystem, window, context, then the swap settings, which need a current context.
 * PictureArea fits the picture between black bars inside PixelSize, PictureSize caps that area's
 * height, and ToScreen takes event coordinates through the same steps, so a change to the bars or
 * the cap reaches input too.
 */
#include "engine/device/window.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kNarrowestAspect = 9.f / 20;
constexpr float kWidestAspect = 3.f / 4;
constexpr int kTitleBarAllowance = 48;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

Vec2i FitToDesktop(Vec2i size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const int height = std::min(size.y, desktop.h - kTitleBarAllowance);
  // Multiplies before it divides, as these are whole numbers: 576 x 1024 with 900 usable rows
  // gives a height of 852 and a width of 576 * 852 / 1024 = 479.
  return {size.x * height / size.y, height};
}

SDL_Window* OpenWindow(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const Vec2i size = options.offscreen ? options.size : FitToDesktop(options.size);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("can't open a window with OpenGL ES 3");
  if (!options.offscreen) SDL_SetWindowMinimumSize(window, 180, 320);
  return window;
}

/// Asks the window system to keep the pixels of the window's buffer over a swap. The drivers that go through
/// EGL may agree; a buffer that only stands for a window, as an offscreen one does, is never swapped.
bool KeepPicture(bool offscreen) {
  if (offscreen) return true;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver != "x11" && driver != "wayland") return false;
  const auto currentDisplay =
      reinterpret_cast<decltype(&eglGetCurrentDisplay)>(SDL_GL_GetProcAddress("eglGetCurrentDisplay"));
  const auto currentSurface =
      reinterpret_cast<decltype(&eglGetCurrentSurface)>(SDL_GL_GetProcAddress("eglGetCurrentSurface"));
  const auto setAttribute =
      reinterpret_cast<decltype(&eglSurfaceAttrib)>(SDL_GL_GetProcAddress("eglSurfaceAttrib"));
  const auto query = reinterpret_cast<decltype(&eglQuerySurface)>(SDL_GL_GetProcAddress("eglQuerySurface"));
  if (!currentDisplay || !currentSurface || !setAttribute || !query) return false;
  // These belong to the current context, so the context has to be made before this function is
  // called.
  const EGLDisplay display = currentDisplay();
  const EGLSurface surface = currentSurface(EGL_DRAW);
  EGLint behaviour = 0;
  return display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
         setAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
         query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

} // namespace

Window::Video::Video(bool offscreen) {
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Through EGL a missing driver is an error to report; through GLX it ends the process.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("can't open the display");

  // Finding no display, SDL falls back to drawing where nobody can see it.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    // A constructor that throws gets no destructor call, so the subsystem is closed by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// Members are destroyed in reverse: context, window, then the video subsystem both depend on. The
// same happens when the body throws, so their order in the class matters.
Window::Window(const WindowOptions& options)
    : video(options.offscreen),
      window(OpenWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext),
      maxPictureHeight(options.maxPictureHeight) {
  if (!context) Fail("OpenGL ES 3 is not available");
  if (!options.offscreen) SDL_GL_SetSwapInterval(1);
  keepsPicture = KeepPicture(options.offscreen);
}

Vec2 Window::PixelSize() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

Vec2 Window::PictureSizeIn(Vec2 whole) {
  // Each side limits the other: 1920 x 1080 is too wide and keeps 1080 * 3 / 4 = 810 columns,
  // while 400 x 1000 is too narrow and keeps 400 * 20 / 9, rounded up to 889 rows.
  return glm::min(whole, glm::ceil(Vec2(whole.y * kWidestAspect, whole.x / kNarrowestAspect)));
}

Rect Window::PictureArea() const {
  const Vec2 whole = PixelSize();
  const Vec2 size = PictureSizeIn(whole);
  const Vec2 corner = glm::floor((whole - size) / 2.f);
  return {corner, corner + size};
}

Vec2i CapPictureHeight(Vec2i area, int mostRows) {
  area = glm::max(area, 1);
  if (area.y <= mostRows) return area;
  // In whole numbers, where a product in floating point could fall just short of a whole row.
  return glm::max(Vec2i(int(int64_t(area.x) * mostRows / area.y), mostRows), 1);
}

Vec2i Window::PictureSize() const { return CapPictureHeight(Vec2i(PictureArea().Size()), maxPictureHeight); }

Vec2 Window::ToScreen(Vec2 windowPoint) const {
  Vec2i points;
  SDL_GetWindowSize(window.get(), &points.x, &points.y);
  const Vec2 pixel = Vec2(windowPoint.x, points.y - windowPoint.y) * PixelSize() / Vec2(glm::max(points, 1));
  const Rect area = PictureArea();
  // With an 810 x 1080 area that starts at column 555 and a cap of 540 rows, pixel (960, 540)
  // becomes (0.5, 0.5) and then (202.5, 270). A point on a bar isn't clamped and falls outside the
  // picture.
  return (pixel - area.min) / area.Size() * Vec2(PictureSize());
}

void Window::Swap() { SDL_GL_SwapWindow(window.get()); }

} // namespace Engine
