#pragma once

#include <GLES3/gl3.h>

#include <array>

#include "engine/render/render_device.h"

namespace Engine {

/// The GL device's shader programs. Each variant is compiled on first use and holds only the work that it
/// needs, since a software rasteriser pays for every instruction of every pixel.
class GlPrograms {
 public:
  void Use(const DrawState& state, const RenderPass& pass);

 private:
  struct Variant {
    GLuint program = 0;
    GLint viewProjection = -1;
    GLint fogColor = -1;
    GLint fogRange = -1;
  };

  static Variant Build(const DrawState& state);

  std::array<Variant, 12> variants; // by program, texture and fog
};

} // namespace Engine
