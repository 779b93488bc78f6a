/*
 * Picks the shader program for each draw state and hands it the pass's camera and fog. All
 * variants share one pair of sources: `Build` puts a header of 0/1 switches before them, and `Use`
 * keeps the result in a slot, so a state compiles just once. A GL context must be current, and the
 * caller binds the texture itself.
 */
#include "engine/render/gl_programs.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {
namespace {

// Attribute locations must match those that the device describes. For toon, `inCoords.xyz` is the
// normal, and its `x` is overwritten by the light's strength. Fog from 10 to 30 at a depth of 15
// gives a haze of 0.25.
constexpr const char* kVertexSource = R"glsl(
uniform mat4 viewProjection;
uniform vec2 fogRange;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inCoords;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inOutline;
out vec4 coords;
flat out vec4 outline;
out vec4 color;
out float haze;

void main() {
  gl_Position = viewProjection * vec4(inPosition, 1.0);
  coords = inCoords;
#if TOON
  const vec3 toLight = normalize(vec3(-0.42, 0.62, -0.72));
  coords.x = dot(inCoords.xyz, toLight);
#endif
  color = inColor;
  outline = inOutline;
  haze = clamp((gl_Position.w - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
}
)glsl";

// Colours are premultiplied, so the fog and the highlight are scaled by alpha. For glyphs
// `coords.z` is the edge's softness and `coords.w` the outline's width: with 0.1 and 0.16, an
// `inside` of -0.08 gives fill 0 and edge 1, pure outline.
constexpr const char* kFragmentSource = R"glsl(
precision highp float;
uniform sampler2D picture;
uniform vec3 fogColor;
in vec4 coords;
flat in vec4 outline;
in vec4 color;
in float haze;
out vec4 result;

float ramp(float from, float to, float value) { return clamp((value - from) / (to - from), 0.0, 1.0); }

void main() {
  result = color;
#if GLYPH
  float inside = texture(picture, coords.xy).r - 0.5;
  float fill = clamp(inside / coords.z + 0.5, 0.0, 1.0);
  float edge = clamp((inside + coords.w) / coords.z + 0.5, 0.0, 1.0);
  result = color * fill + outline * (edge - fill);
#elif TOON
  // A cool shadow, a softly graded lit side, and a highlight like that of glossy plastic.
  vec3 lit = color.rgb * mix(vec3(0.78, 0.69, 0.8), vec3(0.9 + 0.16 * coords.x), ramp(0.08, 0.2, coords.x));
  lit += (color.a - lit) * 0.3 * ramp(0.93, 0.96, coords.x);
  result.rgb = mix(color.rgb, lit, coords.w);
#elif TEXTURED
  result *= mix(vec4(1.0), texture(picture, coords.xy), coords.z);
#endif
#if FOG
  result.rgb = mix(result.rgb, fogColor * result.a, haze);
#endif
}
)glsl";

void AttachStage(GLuint program, GLenum stage, const std::string& header, const char* body) {
  const GLuint shader = glCreateShader(stage);
  const char* sources[] = {header.c_str(), body};
  // The header goes first because `#version` must open the source.
  glShaderSource(shader, 2, sources, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while attached to the program.
  glDeleteShader(shader);
}

} // namespace

GlPrograms::Variant GlPrograms::Build(const DrawState& state) {
  const std::string header = fmt::format(
      "#version 300 es\n#define TOON {:d}\n#define GLYPH {:d}\n#define TEXTURED {:d}\n#define FOG {:d}\n",
      state.program == Program::Toon, state.program == Program::Glyph, state.texture != nullptr, state.fog);
  const GLuint program = glCreateProgram();
  AttachStage(program, GL_VERTEX_SHADER, header, kVertexSource);
  AttachStage(program, GL_FRAGMENT_SHADER, header, kFragmentSource);
  glLinkProgram(program);
  // The driver would keep the compiler's tables for as long as the context lives, a few megabytes, while the
  // programs are few and each is built once.
  glReleaseShaderCompiler();

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char reason[256] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", reason));
  }
  return {program, glGetUniformLocation(program, "viewProjection"), glGetUniformLocation(program, "fogColor"),
          glGetUniformLocation(program, "fogRange")};
}

void GlPrograms::Use(const DrawState& state, const RenderPass& pass) {
  // Program 2 with a texture and no fog takes slot 2 * 4 + 2 = 10. A new switch in the header
  // needs its place here too, or variants would share a slot.
  Variant& variant = variants[int(state.program) * 4 + (state.texture ? 2 : 0) + state.fog];
  // GL never names a program 0, so 0 means not built yet; if `Build` throws, the slot stays empty.
  if (!variant.program) variant = Build(state);
  glUseProgram(variant.program);
  glUniformMatrix4fv(variant.viewProjection, 1, GL_FALSE, &pass.viewProjection[0][0]);
  // Without fog the location may be -1, which GL ignores.
  glUniform3f(variant.fogColor, pass.fog.color.r, pass.fog.color.g, pass.fog.color.b);
  glUniform2f(variant.fogRange, pass.fog.start, pass.fog.end);
}

} // namespace Engine
