#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {

class ParticleCloud;
class Value;
struct Emitter;

/// An effect made of `Emitter`s, drawn in their order. Particles live out their time even if the object
/// doesn't, so a shell's smoke hangs in the air after the hit.
class ParticleSystem : public Component {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  /// Gives off the bursts after this frame's moves, and starts the steady emitters.
  void Play();
  void Stop() { playing = burstDue = false; }
  int ParticleCount() const;

 private:
  struct SharedEmitters {
    void Read(const Value& value, SceneObject* scope);
    std::shared_ptr<const std::vector<Emitter>> list;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override;
  void OnAfterFrame() override;

  SharedEmitters emitters;
  bool playOnEnable = true;
  int sortingOrder = 0;
  AUTHORED(ParticleSystem, emitters, playOnEnable, sortingOrder)

  std::unique_ptr<ParticleCloud> cloud;
  std::vector<float> owed; // the fraction of a particle that each emitter has yet to give off
  Vec3 lastPosition;
  bool playing = false;
  bool burstDue = false;
};

} // namespace Engine
