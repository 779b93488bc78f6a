#pragma once

#include "engine/scene/layers.h"

/// The masks with which weapons and sensors filter their hits.
namespace Ferrowin::LayerMaskUtils {

inline LayerMask EnemyTargetMask() { return Layers::Mask({"Enemy"}); }
inline LayerMask ProjectileTargetMask() { return Layers::Mask({"Enemy", "LevelItem"}); }
inline LayerMask ExcludeRadarMask() { return ~Layers::Mask({"Radar"}); }

constexpr bool ContainsLayer(LayerMask mask, int layer) { return mask.Contains(layer); }

} // namespace Ferrowin::LayerMaskUtils
