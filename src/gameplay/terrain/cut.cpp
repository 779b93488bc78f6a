#include "engine/scene/registry.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/terrain/converted_sprite.h"

namespace Ferrowin {

/// Cuts a rectangle out of the terrain as the stage begins: upright, around its position, as large as its
/// local scale.
class Cut : public Component {
  void OnStart() override { StartRoutine(CutRectangle()); }

  Routine CutRectangle() {
    const Ref<Collider2D> collider = GetComponent<Collider2D>();
    if (collider) collider->SetEnabled(false);
    co_await NextFrame();
    co_await Until([this] { return TerrainIsCuttable(); });
    Slicer::CutPolygon(Polygon::Box({}, Object().LocalScale()).outline, Object().Position2D(),
                       FWGame::defaultSliceLayer);
    if (collider) collider->SetEnabled(true);
  }

  /// Terrain becomes cuttable only some frames into the stage, and a cut before then would do nothing.
  bool TerrainIsCuttable() const {
    return std::ranges::all_of(Object().Root().GetComponentsInChildren<ConvertedSprite>(Search::All),
                               &ConvertedSprite::IsCuttable);
  }
};

REGISTER_TYPE(Cut);

} // namespace Ferrowin
