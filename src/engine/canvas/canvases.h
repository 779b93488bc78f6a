#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

class Overlay;

/// What happens to all canvases together.
namespace Canvases {

/// The frontmost object that takes the pointer at a screen point, if any.
SceneObject* HitTest(Vec2 point);

/// Lays out an object and all below it now, rather than at the end of the frame.
void RebuildLayout(SceneObject& object);

// For the frame loop.
void Layout();
void Paint(Overlay& overlay);
void PaintBars(Overlay& overlay);

} // namespace Canvases
} // namespace Engine
