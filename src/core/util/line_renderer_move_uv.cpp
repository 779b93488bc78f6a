/*
 * Slides a line's texture along one axis by setting its material's offset every frame.
 */
#include "core/util/line_renderer_move_uv.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(LineRendererMoveUV);

void LineRendererMoveUV::OnStart() {
  if (!_line) _line = GetComponent<LineRenderer>();
}

void LineRendererMoveUV::OnFrame() {
  if (!_line) return;
  const Vec2 direction = _moveMode == MoveMode::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
  // Computed from the time itself, not accumulated: speed 0.5 at 10 s gives 5.
  _line->OwnMaterial().SetTextureOffset(_texturePropertyName,
                                        direction * float(Time::Now() * _uvScrollSpeed));
}

} // namespace Ferrowin
