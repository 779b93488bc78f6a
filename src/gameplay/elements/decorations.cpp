#include "engine/animation/tween.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

/// Turns about y, even while the game is paused.
class TurnTable : public Component {
  void OnFrame() override {
    Object().SetLocalRotation(
        glm::normalize(Euler(0, speed * Time::RealDelta(), 0) * Object().LocalRotation()));
  }

  float speed = 360; // degrees a second
  AUTHORED(TurnTable, speed)
};

/// Turns about its own z.
class ConstantRotation : public Component {
  void OnFrame() override {
    Object().SetLocalRotation(
        glm::normalize(Object().LocalRotation() * Euler(0, 0, rotateAmoutPerUpdate * Time::Delta())));
  }

  float rotateAmoutPerUpdate = 10; // degrees a second
  AUTHORED(ConstantRotation, rotateAmoutPerUpdate)
};

/// Pulses between `wantedScale` and 1.
class ConstantScaling : public Component {
  void OnEnable() override {
    Object().SetLocalScale({useX ? wantedScale : 1, useY ? wantedScale : 1, useZ ? wantedScale : 1});
    pulse = Tweens::Scale(Object(), 1.f, duration).SetEase(usedEase).SetDelay(delay).SetLoops(-1, Loop::Yoyo);
  }
  void OnDisable() override { pulse.Kill(); }

  Ease usedEase = Ease::OutQuad;
  float delay = 0;
  float duration = 1;
  float wantedScale = 1;
  bool useX = true, useY = true, useZ = true;
  AUTHORED(ConstantScaling, usedEase, delay, duration, wantedScale, useX, useY, useZ)

  Tween pulse;
};

/// Keeps facing its target, or with `invert`, away from it.
class SimpleBillboard : public Component {
  void OnFrame() override {
    if (!target) return;
    Object().LookAt(target->Position());
    if (invert) Object().SetLocalRotation(Object().LocalRotation() * Euler(0, 180, 0));
  }

  Ref<SceneObject> target;
  bool invert = false;
  AUTHORED(SimpleBillboard, target, invert)
};

// Markers that content may carry. They do nothing.
class CreateSprite : public Component {};
class CountLevelItems : public Component {
  Ref<SceneObject> levelManager;
  AUTHORED(CountLevelItems, levelManager)
};

REGISTER_TYPE(TurnTable);
REGISTER_TYPE(ConstantRotation);
REGISTER_TYPE(ConstantScaling);
REGISTER_TYPE(SimpleBillboard);
REGISTER_TYPE(CreateSprite);
REGISTER_TYPE(CountLevelItems);

} // namespace Ferrowin
