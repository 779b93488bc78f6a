#pragma once

#include <functional>
#include <memory>

#include "engine/base/ref.h"
#include "engine/render/render_device.h"

namespace Engine {

class Overlay;
class PictureLibrary;
class RenderTexture;
class Texture;

/// The frame's drawing: the cameras in order of depth, then the overlay.
namespace Graphics {

/// Of one frame.
struct Statistics {
  int drawCalls = 0;
  int triangles = 0;
};

/// Draws on `device` from now on; at first that is a null device. Textures don't carry over.
void SetDevice(std::shared_ptr<RenderDevice> device);
const std::shared_ptr<RenderDevice>& Device();
inline GraphicsApi Api() { return Device()->Api(); }
/// What has been loaded onto the device.
PictureLibrary& Library();

/// In pixels; 576 x 1024 until it is set.
Vec2i ScreenSize();
void SetScreenSize(Vec2i size);
/// The window around the picture, in its own pixels; without one, no bars are drawn.
void SetWindowSize(Vec2i size);

Fog& SceneFog();

/// Calls `paint` in every drawn frame while its owner lives. Higher orders paint later, so on top.
void AddPainter(Owner owner, int order, std::function<void(Overlay&)> paint);
/// The same for the bars around the picture, after the camera that fills them if there is one. The overlay
/// is the size of the bars, with the picture in its middle (`Overlay::Picture`), and black where nothing is
/// painted.
void AddBarsPainter(Owner owner, int order, std::function<void(Overlay&)> paint);

/// Draws the frame where it differs from the last, and shows it if it does. On the null device this does
/// nothing, and no painter runs.
void DrawFrame();
/// The next frame is drawn whole and shown, as when the window may have lost its picture.
void Refresh();
/// `target` keeps its picture, but the next frame that draws into it draws all of it; a scene target frees
/// its samples until then.
void Forget(RenderTexture& target);
/// What the screen hid of `target` was left undrawn; it is drawn now, before something else reads it.
void Settle(const Texture& target);
/// While nobody watches, a frame draws only the cameras that render into textures.
void SetScreenWatched(bool watched);
/// What is painted over the scenes hides all of the screen in the frame about to be drawn, so that the
/// cameras that draw on it are left out, and the screen's samples go. Called again for each such frame.
void CoverScreen();
const Statistics& LastFrame();
/// The last drawn frame; `Screenshot().SavePng(path)` keeps it.
Image Screenshot();
/// The last frame shown, with its bars, as the window shows it at the picture's scale.
Image WindowShot();

} // namespace Graphics
} // namespace Engine
