/*
 * Drains SDL's event queue in one call. Pointer, wheel, key and text events become Input events,
 * with positions turned into screen pixels by Window::ToScreen, and wait in Input's queue until
 * its BeginFrame; changes to the window itself are gathered in the WindowNews that is returned.
 */
#include "engine/input/platform_events.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace Engine {
namespace {

using Kind = Input::PointerEvent::Kind;

void FeedMouse(const Window& window, Uint32 device, Kind kind, int x, int y) {
  // SDL also makes mouse events out of touches. They are dropped here, as the finger events
  // already report the same press.
  if (device != SDL_TOUCH_MOUSEID) Input::Feed(Input::PointerEvent{kind, window.ToScreen(Vec2(x, y))});
}

void FeedFinger(const Window& window, const SDL_TouchFingerEvent& finger) {
  Vec2i size;
  SDL_GetWindowSize(window.Handle(), &size.x, &size.y);
  const Kind kind = finger.type == SDL_FINGERDOWN ? Kind::Press
                    : finger.type == SDL_FINGERUP ? Kind::Release
                                                  : Kind::Move;
  // SDL gives finger positions as fractions of the window, while ToScreen expects window
  // coordinates: 0.5 across a window 400 wide is 200.
  Input::Feed(
      Input::PointerEvent{kind, window.ToScreen(Vec2(finger.x, finger.y) * Vec2(size)), finger.fingerId});
}

void Note(WindowNews& news, Uint8 change) {
  // Events come in order, so the last one decides: focus lost and then regained leaves focused
  // true.
  if (change == SDL_WINDOWEVENT_FOCUS_GAINED) news.focused = true;
  if (change == SDL_WINDOWEVENT_FOCUS_LOST) news.focused = false;
  if (change == SDL_WINDOWEVENT_MINIMIZED) news.minimised = true;
  if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) news.minimised = false;
  if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_RESTORED) news.exposed = true;
}

} // namespace

WindowNews PollPlatformEvents(const Window& window) {
  WindowNews news;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        news.closed = true;
        break;
      case SDL_WINDOWEVENT:
        Note(news, event.window.event);
        break;
      case SDL_MOUSEMOTION:
        FeedMouse(window, event.motion.which, Kind::Move, event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        FeedMouse(window, event.button.which, event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                  event.button.x, event.button.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        FeedFinger(window, event.tfinger);
        break;
      case SDL_MOUSEWHEEL:
        Input::Feed(Input::WheelEvent{event.wheel.preciseY});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key sends further SDL_KEYDOWN events, which Input counts as typing.
        Input::Feed(Input::KeyEvent{SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN});
        break;
      case SDL_TEXTINPUT:
        Input::Feed(Input::TextEvent{event.text.text});
        break;
      default:
        break;
    }
  }
  return news;
}

} // namespace Engine
