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
  const auto reaches = [&](int axis, bool far) {
    return far ? area.max[axis] >= screen.max[axis] - pixel[axis]
               : area.min[axis] <= screen.min[axis] + pixel[axis];
  };
  Rect reach = area;
  for (int axis = 0; axis < 2; ++axis) {
    if (reaches(axis, false)) reach.min[axis] = window.min[axis];
    if (reaches(axis, true)) reach.max[axis] = window.max[axis];
  }
  if (!sprite) return overlay.Fill(reach, color * tint);
  const Sprite& shown = overrideSprite ? *overrideSprite : *sprite;
  if (IsSliced()) {
    // A strip, such as a bar along the screen's edge, goes on along its length into bars that lie that way,
    // and its ends stay as far past the window's edges as they were past the screen's. Across it, it stays.
    const int axis = area.Width() >= area.Height() ? 0 : 1;
    if (window.Size()[axis] <= screen.Size()[axis] + pixel[axis]) return;
    Rect strip = area;
    if (reaches(axis, false)) strip.min[axis] = window.min[axis] - (screen.min[axis] - area.min[axis]);
    if (reaches(axis, true)) strip.max[axis] = window.max[axis] + (area.max[axis] - screen.max[axis]);
    return overlay.DrawSprite(shown, strip, color * tint, borderScale);
  }
  // Column by column outwards: the scenery authored for what lies past a side, where there is some, and
  // mirrored copies beyond that, so that each copy meets its neighbours edge to edge, pixel for pixel.
  struct Column {
    float from, to;
    const Sprite* shows;
    bool mirrored;
  };
  std::vector<Column> columns{{area.min.x, area.max.x, &shown, false}};
  for (const bool right : {false, true}) {
    const Sprite* beyond = (right ? rightOfIt : leftOfIt).get();
    const Sprite& next = beyond ? *beyond : shown;
    const float width = beyond ? area.Height() * next.Size().x / next.Size().y : area.Width();
    if (!(width > 0)) continue;
    bool mirrored = !beyond;
    if (right) {
      for (float edge = area.max.x; edge < reach.max.x; edge += width, mirrored = !mirrored)
        columns.push_back({edge, edge + width, &next, mirrored});
    } else {
      for (float edge = area.min.x; edge > reach.min.x; edge -= width, mirrored = !mirrored)
        columns.push_back({edge - width, edge, &next, mirrored});
    }
  }
  const float height = area.Height();
  const int first = int(std::floor((reach.min.y - area.min.y) / height));
  const int last = int(std::ceil((reach.max.y - area.min.y) / height)) - 1;
  for (const Column& column : columns) {
    if (!column.shows->texture) continue;
    for (int y = first; y <= last; ++y) {
      const float bottom = area.min.y + float(y) * height;
      Rect uv = column.shows->Uv();
      if (column.mirrored) std::swap(uv.min.x, uv.max.x);
      if (y % 2 != 0) std::swap(uv.min.y, uv.max.y);
      overlay.DrawTexture(*column.shows->texture, {{column.from, bottom}, {column.to, bottom + height}}, uv,
                          color * tint);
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
