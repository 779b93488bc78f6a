/*
 * Turns time and movement into whole numbers of particles and hands them to a cloud. Play only
 * sets flags; OnAfterFrame makes the cloud when first needed and does the emitting. A cloud that
 * still has particles when its system is destroyed passes to FadingClouds.
 */
#include "engine/render/particle_system.h"

#include "engine/base/run.h"
#include "engine/render/particle_cloud.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

constexpr int kMostPerFrame = 32; // so that a jump through a portal doesn't draw a line of smoke

/// Holds the clouds whose systems are gone until they have faded, or the scene changes.
class FadingClouds : public Entity {
 public:
  static void Adopt(std::unique_ptr<ParticleCloud> cloud) {
    struct Kept {
      std::unique_ptr<FadingClouds> holder;
    };
    std::unique_ptr<FadingClouds>& holder = RunState<Kept>().holder; // so no cloud outlives its run
    if (!holder) holder.reset(new FadingClouds);
    // Faded clouds are swept out when another is adopted, so the last ones may stay, empty, until
    // then.
    std::erase_if(holder->clouds, [](const auto& held) { return held->Count() == 0; });
    holder->clouds.push_back(std::move(cloud));
  }

 private:
  FadingClouds() {
    Scenes::Loaded().Add(this, [this](int) { clouds.clear(); });
  }

  std::vector<std::unique_ptr<ParticleCloud>> clouds;
};

} // namespace

REGISTER_TYPE(ParticleSystem, Play, Stop);

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::SharedEmitters::Read(const Value& value, SceneObject*) {
  // The list is shared with the cloud, which reads it even after this system is gone.
  list = std::make_shared<std::vector<Emitter>>(Authored::ReadAs<std::vector<Emitter>>(value));
}

// Without emitters nothing plays, so OnAfterFrame can use the list unchecked.
void ParticleSystem::Play() { playing = burstDue = emitters.list != nullptr; }

int ParticleSystem::ParticleCount() const { return cloud ? cloud->Count() : 0; }

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDestroy() {
  if (ParticleCount() > 0 && !Scenes::IsUnloading()) FadingClouds::Adopt(std::move(cloud));
  cloud.reset();
}

void ParticleSystem::OnAfterFrame() {
  if (!playing) return;
  if (!cloud) cloud = std::make_unique<ParticleCloud>(emitters.list, Object().Layer(), sortingOrder);
  owed.resize(emitters.list->size());

  const Mat4& pose = Object().DrawMatrix();
  const Vec3 position = pose[3];
  // A new start forgets the old position, so movement since the last play gives off nothing.
  if (burstDue) lastPosition = position;
  for (size_t i = 0; i < owed.size(); ++i) {
    const Emitter& emitter = (*emitters.list)[i];
    // At 20 a second and 0.02 seconds a frame, 0.4 is owed each time; the third frame reaches 1.2,
    // gives off one and keeps 0.2.
    owed[i] += emitter.perSecond * Time::Delta() + emitter.perUnit * glm::distance(lastPosition, position);
    const int steady = int(owed[i]);
    owed[i] -= steady;
    // Above the limit the steady particles are dropped altogether, not cut to 32. Bursts aren't
    // limited.
    const int count = (steady <= kMostPerFrame ? steady : 0) + (burstDue ? emitter.burst : 0);
    cloud->Emit(i, count, lastPosition, pose);
  }
  lastPosition = position;
  burstDue = false;
}

} // namespace Engine
