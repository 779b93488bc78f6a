/*
 * Works through a queue of terrain shapes, each with a camera of its own. ConvertObject starts one
 * conversion and is called again by that conversion's callback, so the next shape waits until the
 * last is finished.
 */
#include "gameplay/terrain/terrain_shape_handler.h"

#include "core/events/event_manager.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "gameplay/terrain/sprite_shape_to_sprite.h"

namespace Ferrowin {

REGISTER_TYPE(TerrainShapeHandler);

void TerrainShapeHandler::ConvertTerrains(std::function<void()> callback) {
  _callback = std::move(callback);
  q.clear(); // a run may have been cut short by a scene load
  // Waiting shapes are hidden, so that each photograph shows its own alone.
  for (const SpriteShapeToSprite* shape : Scenes::FindAll<SpriteShapeToSprite>()) {
    // The parent is queued and hidden, not the shape itself, so every shape needs one.
    q.emplace_back(shape->Object().Parent());
    q.back()->SetActive(false);
  }
  ConvertObject();
}

void TerrainShapeHandler::ConvertObject() {
  // Removes the camera of the shape just finished; the first round has none.
  if (_renderCamera) DestroyNow(_renderCamera->Object());
  if (q.empty()) {
    Bus().SendEnum(FerrowinEvents::ON_TERRAINS_CONVERTED);
    // Cleared before the call, so the callback may start a new run with its own. With no shapes at
    // all, it runs before ConvertTerrains returns.
    if (const auto callback = std::exchange(_callback, nullptr)) callback();
    return;
  }

  SceneObject& terrain = *q.front();
  q.pop_front();
  terrain.SetActive(true);
  _renderCamera = SceneObject::Create("Terrain camera").AddComponent<Camera>();
  terrain.GetComponentInChildren<SpriteShapeToSprite>()->InitConversion([this] { ConvertObject(); },
                                                                        *_renderCamera);
  Log::Debug("Starting convert {}", terrain.name);
}

} // namespace Ferrowin
