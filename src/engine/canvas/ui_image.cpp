#include "engine/canvas/ui_image.h"

#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/render_texture.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

[[maybe_unused]] const bool kRegistered = Registry::Add(DescribeType<UIImage>("Image", {}));

/// The outline of the part of the unit square that shows, fit for a fan from its first point.
std::vector<Vec2> FilledOutline(UIImage::Fill fill, float amount) {
  if (fill == UIImage::Fill::Horizontal) return {{0, 0}, {amount, 0}, {amount, 1}, {0, 1}};
  if (fill == UIImage::Fill::Vertical) return {{0, 0}, {1, 0}, {1, amount}, {0, amount}};
  const auto rimAt = [](float turns) {
    const Vec2 direction = DirectionOf(90 - 360 * turns);
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  std::vector<Vec2> outline{Vec2(0.5f), rimAt(0)};
  for (float corner = 0.125f; corner < amount; corner += 0.25f) outline.push_back(rimAt(corner));
  outline.push_back(rimAt(amount));
  return outline;
}

/// The pixel that a point along a sliced picture shows.
float SlicedPixel(float at, float length, float pixels, float before, float after, float scale) {
  if (at < before * scale) return at / scale;
  if (length - at < after * scale) return pixels - (length - at) / scale;
  return Lerp(before, pixels - after, InverseLerp(before * scale, length - after * scale, at));
}

} // namespace

REGISTER_TYPE(RawImage);

Rect UIImage::PictureArea() const {
  Rect area = Area();
  if (!sprite || IsSliced() || fit == Fit::Stretch) return area;
  const Vec2 ratio = area.Size() / sprite->Size();
  const float scale = fit == Fit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  return Rect::Around(area.Center(), sprite->Size() * scale);
}

void UIImage::Draw(Overlay& overlay, Color tint) {
  const Rect area = PictureArea();
  if ((!sprite && !plain) || fillAmount <= 0 || area.Width() <= 0 || area.Height() <= 0) return;
  if (fillAmount < 1) return DrawPart(overlay, color * tint);
  if (!sprite) return overlay.Fill(area, color * tint);
  overlay.DrawSprite(overrideSprite ? *overrideSprite : *sprite, area, color * tint,
                     IsSliced() ? borderScale : 0);
}

void UIImage::DrawBars(Overlay& overlay, Color tint) {
  const Rect area = PictureArea();
  if (!fillsBars || (!sprite && !plain) || fillAmount < 1 || area.Width() <= 0 || area.Height() <= 0) return;
  // It goes on past each edge of the screen that it reaches, as far as the window's.
  const Rect window = overlay.ToLocal({{}, overlay.Size()});
  const Rect screen = overlay.ToLocal(overlay.Picture());
  const Vec2 pixel = window.Size() / overlay.Size();
  Rect reach = area;
  for (int axis = 0; axis < 2; ++axis) {
    if (area.min[axis] <= screen.min[axis] + pixel[axis]) reach.min[axis] = window.min[axis];
    if (area.max[axis] >= screen.max[axis] - pixel[axis]) reach.max[axis] = window.max[axis];
  }
  if (!sprite) return overlay.Fill(reach, color * tint);
  if (!(overrideSprite ? overrideSprite : sprite)->texture) return;
  // Mirrored, each copy meets its neighbours edge to edge, pixel for pixel.
  const Sprite& shown = overrideSprite ? *overrideSprite : *sprite;
  const Vec2 size = area.Size();
  const glm::ivec2 first(glm::floor((reach.min - area.min) / size));
  const glm::ivec2 last(glm::ceil((reach.max - area.min) / size) - 1.f);
  for (int x = first.x; x <= last.x; ++x) {
    for (int y = first.y; y <= last.y; ++y) {
      const Vec2 corner = area.min + Vec2(x, y) * size;
      Rect uv = shown.Uv();
      if (x % 2 != 0) std::swap(uv.min.x, uv.max.x);
      if (y % 2 != 0) std::swap(uv.min.y, uv.max.y);
      overlay.DrawTexture(*shown.texture, {corner, corner + size}, uv, color * tint);
    }
  }
}

void UIImage::DrawPart(Overlay& overlay, Color shade) const {
  const Rect area = PictureArea();
  const std::vector<Vec2> outline = FilledOutline(fill, fillAmount);
  if (IsSliced() && fill != Fill::Radial) {
    // A bar keeps its rounded end.
    return overlay.DrawSprite(*sprite, {area.min, PointIn(area, outline[2])}, shade, borderScale);
  }
  std::vector<OverlayVertex> vertices;
  std::vector<uint16_t> indices;
  for (const Vec2& point : outline) {
    const auto index = uint16_t(vertices.size());
    if (index >= 2) indices.insert(indices.end(), {0, uint16_t(index - 1), index});
    vertices.push_back({PointIn(area, point), sprite ? PointIn(sprite->Uv(), point) : Vec2(), shade});
  }
  overlay.DrawTriangles(sprite ? sprite->texture.get() : nullptr, vertices, indices);
}

bool UIImage::IsSolidAt(Vec2 local) const {
  if (alphaHitTestThreshold <= 0 || !sprite) return true;
  const Rect area = PictureArea();
  if (!area.Contains(local)) return false;
  const Vec2 at = local - area.min;
  const Vec2 pixels = sprite->Size();
  const auto& [left, bottom, right, top] = sprite->border;
  const Vec2 pixel(SlicedPixel(at.x, area.Width(), pixels.x, left, right, borderScale),
                   SlicedPixel(at.y, area.Height(), pixels.y, bottom, top, borderScale));
  return sprite->AlphaAt(pixel) >= alphaHitTestThreshold;
}

void RawImage::Draw(Overlay& overlay, Color tint) {
  const Texture* shown = camera ? camera->targetTexture.get() : texture.get();
  if (shown) overlay.DrawTexture(*shown, Area(), {{0, 0}, {1, 1}}, color * tint);
}

} // namespace Engine
