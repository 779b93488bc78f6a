#pragma once

#include "engine/render/image.h"

namespace Engine {

class SceneObject;

/// A square picture of `subject` and all below it, seen along +z and filling the frame, on a transparent
/// ground. The subject may be part of a template: no hook of it has to have run.
Image DrawPortrait(const SceneObject& subject, int pixels);

} // namespace Engine
