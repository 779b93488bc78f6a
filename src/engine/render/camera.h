#pragma once

#include <memory>
#include <span>

#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

class RenderTexture;

/// `Depth` keeps the colours that earlier cameras drew.
BOOST_DEFINE_ENUM_CLASS(CameraClearFlags, SolidColor, Depth)

/// Draws what lies along its object's +z, to the screen or into a texture.
class Camera : public Component {
 public:
  /// The running camera whose object has the tag "MainCamera"; null when there is none.
  static Camera* Main();
  /// The running cameras, by rising `depth`.
  static std::span<Camera* const> InDrawingOrder();

  ~Camera() override;

  /// Of the target, or else of the screen.
  Vec2i PixelSize() const;
  /// x and y in pixels from the bottom left; z is how far ahead of the camera the point is.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  View MakeView() const;

  bool orthographic = false;
  float fieldOfView = 60;     ///< Vertical, in degrees.
  float orthographicSize = 5; ///< Half the height in view.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  LayerMask cullingMask = LayerMask::All();
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor = Color::Black();
  std::shared_ptr<RenderTexture> targetTexture;
  /// Draws, at the window's shape, what shows in the bars beside a picture that is narrower than the window.
  bool fillsBars = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Half the width and height in view, at that distance.
  Vec2 HalfExtent(float distance) const;

  Vec2i targetSize; // if set, the camera makes itself a target of that size when first switched on
  AUTHORED(Camera, orthographic, fieldOfView, orthographicSize, nearClipPlane, farClipPlane, depth,
           cullingMask, clearFlags, backgroundColor, targetSize, fillsBars)
};

} // namespace Engine
