#pragma once

#include <optional>
#include <vector>

#include "engine/render/image.h"

namespace Engine {

class Texture;
struct Sprite;

enum class Program : uint8_t {
  Picture, ///< `coords` is u, v, and 1 to apply the texture or 0 for plain colour.
  Toon,    ///< `coords` is the normal, and 1 to apply the light or 0 for plain colour.
  Glyph,   ///< `coords` is u, v, the field's change over one pixel, and the outline's width in the field.
};

struct Vertex {
  Vec3 position;
  Vec4 coords;
  Pixel color;
  Pixel glyphOutline;
};

/// What triangles must have in common to share a draw call.
struct DrawState {
  Program program = Program::Picture;
  const Texture* texture = nullptr;
  bool blend = true; ///< Blended triangles leave the depth buffer as it is.
  bool fog = false;
  bool alwaysSmooth = false; ///< Overrides the texture's filter.
  std::optional<Rect> clip;  ///< In pixels of the target.

  bool operator==(const DrawState&) const = default;
};

/// The triangles of one pass, in order and already transformed. Neither winding is culled.
/// A list is reused from pass to pass, so a steady frame allocates nothing.
struct DrawList {
  struct Batch {
    DrawState state;
    uint32_t firstIndex;
  };

  /// A picture painted whole and square to the target, from the triangle at `firstIndex` on, as an overlay
  /// notes it: an opaque sprite, which may hide what was painted before, or a texture, which may be partly
  /// hidden. A sprite is only to be asked about in the frame that painted it.
  struct Painted {
    Rect pixels; ///< Of the target, where the picture's area lies
    Rect uv;     ///< Of the picture, at `pixels`' corners: its pixels for a sprite, its uv for a texture
    std::optional<Rect> clip;
    uint32_t firstIndex = 0;
    const Sprite* sprite = nullptr;
    const Texture* texture = nullptr;

    /// Where a box of the picture, in the units of `uv`, lies in pixels of the target.
    Rect ToPixels(const Rect& part) const;
    /// And the other way.
    Rect ToPicture(const Rect& part) const;
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<Painted> covers;   ///< Opaque sprites
  std::vector<Painted> showings; ///< Textures

  void Clear();
  /// Sets the state of the triangles that follow, and continues the last batch if it can.
  void Use(const DrawState& state);
  uint32_t IndexCount(size_t batch) const;
  /// Holds from now on only the triangles `first` to `end` of `list`, in its states.
  void TakeTriangles(const DrawList& list, size_t first, size_t end);

  uint32_t NextVertex() const { return uint32_t(vertices.size()); }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  /// The corners go round the quad.
  void Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// `area` of the plane z = 0, placed by `transform`. `style` gives the colours and the last two coords.
  void Rectangle(const Mat4& transform, const Rect& area, const Rect& uv, const Vertex& style);
};

inline Vec3 TransformPoint(const Mat4& transform, Vec3 point) { return transform * Vec4(point, 1); }

} // namespace Engine
