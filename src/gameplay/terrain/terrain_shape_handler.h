#pragma once

#include <deque>
#include "engine/render/camera.h"

namespace Ferrowin {

/// Turns the terrain shapes of a newly placed stage into sprites that can be cut, one at a time.
class TerrainShapeHandler : public Component {
 public:
  /// Sends ON_TERRAINS_CONVERTED and then calls `callback`, once every active shape of the scene is done.
  void ConvertTerrains(std::function<void()> callback);
  /// Converts the next shape, or ends the run.
  void ConvertObject();

 private:
  std::deque<Ref<SceneObject>> q;
  Ref<Camera> _renderCamera;
  std::function<void()> _callback;
};

} // namespace Ferrowin
