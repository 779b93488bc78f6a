#pragma once

#include "engine/render/line_renderer.h"

namespace Ferrowin {

/// Scrolls a line's texture with game time.
class LineRendererMoveUV : public Component {
 public:
  enum class MoveMode { Horizontal, Vertical };
  BOOST_DESCRIBE_NESTED_ENUM(MoveMode, Horizontal, Vertical)

 private:
  void OnStart() override;
  void OnFrame() override;

  float _uvScrollSpeed = 1;
  Ref<LineRenderer> _line; ///< The one on this object, when unset.
  std::string _texturePropertyName = Material::kMainTexture;
  MoveMode _moveMode = MoveMode::Horizontal;
  AUTHORED(LineRendererMoveUV, _uvScrollSpeed, _line, _texturePropertyName, _moveMode)
};

} // namespace Ferrowin
