#pragma once

#include <map>

#include "engine/scene/component.h"

namespace Engine {

class AnimatorController;

/// Plays a controller's states on the objects below it. What a state doesn't animate returns to its rest
/// pose.
class Animator : public Component {
 public:
  /// For the frame loop.
  static void UpdateAll();

  Animator();
  ~Animator() override;

  void SetBool(std::string_view parameter, bool value) { SetInt(parameter, value ? 1 : 0); }
  void SetInt(std::string_view parameter, int value);
  bool GetBool(std::string_view parameter) const { return GetInt(parameter) != 0; }
  int GetInt(std::string_view parameter) const;
  /// Holds until the animator's next update, and is dropped if no transition takes it then.
  void SetTrigger(std::string_view parameter);

  /// `normalizedTime` is 0 at the clip's start and 1 at its end. An unknown state is logged.
  void Play(std::string_view state, float normalizedTime = 0) { CrossFade(state, 0, normalizedTime); }
  /// Blends from the present pose, over `normalizedLength` times the present state's length.
  void CrossFade(std::string_view state, float normalizedLength, float normalizedTime = 0);

  std::string_view StateName() const;
  float NormalizedTime() const;

  std::shared_ptr<AnimatorController> controller;
  float speed = 1;
  bool realTime = false;
  AUTHORED(Animator, controller, speed, realTime)

 private:
  class Playback;

  struct Parameter {
    int value = 0;
    bool triggered = false;
  };

  void OnEnable() override;
  void OnDisable() override;

  Parameter& ParameterNamed(std::string_view name);
  /// Null without a controller.
  Playback* Started();

  std::map<std::string, Parameter, std::less<>> parameters;
  std::unique_ptr<Playback> playback;
};

} // namespace Engine
