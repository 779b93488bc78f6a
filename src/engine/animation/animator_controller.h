#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/assets/asset.h"
#include "engine/base/curve.h"
#include "engine/base/value.h"

namespace Engine {

class Animator;
class SceneObject;

/// Runs when an animator enters a state, or starts.
class EntryHook : public Asset {
 public:
  virtual void OnEnter(Animator& animator) = 0;
};

/// States, each with its keyframed clip, and the transitions between them. `docs/content.md` has an example.
class AnimatorController : public Asset {
 public:
  /// One animated property of one object.
  struct Channel {
    enum class Kind { Position, Offset, Rotation, Scale, Active, Method };
    bool operator==(const Channel&) const = default;

    std::string object;
    Kind kind;
    std::string method;
  };

  /// `[[seconds, value], ...]`, or one value for a held pose.
  struct Track {
    void Read(const Value& value, SceneObject*) { written = value; }
    Vec3 At(float time, Ease ease) const;

    Value written;
    Keyframes<Vec3> frames;
  };

  struct State {
    float length = 1; // seconds
    float speed = 1;
    bool loop = false;
    Ease ease = Ease::InOutSine; // between each two keys
    std::map<std::string, Track> tracks;
    std::vector<std::pair<float, std::string>>
        events; // seconds, and a method of a component beside the animator
    std::vector<std::shared_ptr<EntryHook>> onEnter;
    AUTHORED(State, length, speed, loop, ease, tracks, events, onEnter)

    std::string name;
    std::vector<const Track*> trackOfChannel; // null where the state leaves the rest pose
  };

  /// "Name" (a trigger, a true bool), "!Name", or "Name == 2".
  struct Condition {
    void Read(const Value& value, SceneObject*);

    std::string parameter;
    std::optional<int> equals;
  };

  struct Transition {
    std::vector<std::string> from; // empty for every state but `to`
    std::string to;
    std::vector<Condition> when;
    bool atEnd = false; // waits for the clip to have played through
    float fade = 0.1f;  // seconds
    AUTHORED(Transition, from, to, when, atEnd, fade)
  };

  void OnLoad() override;
  const State* Find(std::string_view state) const;

  std::string start;
  std::map<std::string, State, std::less<>> states;
  std::vector<Transition> transitions; // the first that fits is taken
  std::vector<std::shared_ptr<EntryHook>> onEnter;
  AUTHORED(AnimatorController, start, states, transitions, onEnter)

  std::vector<Channel> channels;
};

} // namespace Engine
