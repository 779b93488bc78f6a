/*
 * Turns the authored form of an animator controller into what playback reads, and samples its
 * tracks. OnLoad gathers the channels of all states into one list, parses each track's keys and
 * gives each state a table from channel index to track. It then checks the state names that the
 * start and the transitions use. Playback relies on this work: it indexes the tables and follows
 * the names without checking again.
 */
#include "engine/animation/animator_controller.h"

#include "engine/scene/registry.h"

namespace Engine {
namespace {

using Channel = AnimatorController::Channel;
using Kind = Channel::Kind;

/// "Head.rotation", or ".scale" for the animator's own object.
Channel ParseChannel(const std::string& key, const Value& where) {
  static const std::map<std::string, Kind> kKinds{{"at", Kind::Position},
                                                  {"move", Kind::Offset},
                                                  {"rotation", Kind::Rotation},
                                                  {"scale", Kind::Scale},
                                                  {"active", Kind::Active}};
  // The last dot splits the key, so object names may contain dots: "Arm.L.rotation" is the
  // rotation of "Arm.L". A key without a dot has no property and is refused.
  const size_t dot = key.rfind('.');
  const std::string property = dot == key.npos ? "" : key.substr(dot + 1);
  if (kKinds.contains(property)) return {key.substr(0, dot), kKinds.at(property), ""};
  if (property.starts_with("Set")) return {key.substr(0, dot), Kind::Method, property};
  throw ContentError(key + ": expected OBJECT.at, .move, .rotation, .scale, .active or .SetSomething", where);
}

Vec3 ReadKey(const Value& value, Kind kind) {
  if (kind == Kind::Active) return Vec3(Authored::ReadAs<bool>(value) ? 1.f : 0.f);
  // A lone number turns about z: 90 reads as (0, 0, 90).
  if (kind == Kind::Rotation && value.IsNumber()) return {0, 0, value.AsNumber()};
  // A scale of two numbers gets a z of 1, so that the depth isn't flattened to 0.
  if (kind == Kind::Scale && value.IsList() && value.AsList().size() == 2)
    return {Authored::ReadAs<Vec2>(value), 1};
  return Authored::ReadAs<Vec3>(value);
}

// Accepts one constant value or a list of [time, value] pairs, and leaves at least one key, which
// Track::At needs. For a switch, [[0, true], [1, false]] becomes the keys (0, 1), (1, 1), (1, 0),
// which hold 1 until time 1 and then drop to 0.
void ReadFrames(AnimatorController::Track& track, Kind kind) {
  const Value written = std::exchange(track.written, {});
  auto& keys = track.frames.keys;
  // The first item decides: [1, 2, 3] is one constant vector, while a list that begins with a list
  // holds timed keys.
  if (!written.IsList() || written.AsList().empty() || !written.AsList().front().IsList()) {
    keys.emplace_back(0, ReadKey(written, kind));
    return;
  }
  for (const auto& [time, value] : Authored::ReadAs<std::vector<std::pair<float, Value>>>(written)) {
    // Equal times are allowed, and make the value jump at that moment.
    if (!keys.empty() && time < keys.back().first)
      throw ContentError("keys must be in order of time", written);
    // A switch holds its value up to the next key.
    if (kind == Kind::Active && !keys.empty()) keys.emplace_back(time, keys.back().second);
    keys.emplace_back(time, ReadKey(value, kind));
  }
}

} // namespace

REGISTER_TYPE(AnimatorController);

Vec3 AnimatorController::Track::At(float time, Ease ease) const {
  const auto& keys = frames.keys;
  // Finds the first key strictly after `time`. Of several keys at the same time the last one
  // counts, and the two keys blended below never share a time, so their gap isn't zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &std::pair<float, Vec3>::first);
  if (next == keys.begin()) return keys.front().second;
  if (next == keys.end()) return keys.back().second;
  const auto& [fromTime, from] = *std::prev(next);
  // With keys at 0 and 2, time 0.5 gives 0.25, which is then eased. The unclamped blend lets an
  // ease overshoot the keys.
  return LerpUnclamped(from, next->second, Eased(ease, InverseLerp(fromTime, next->first, time)));
}

// Reads three forms: "!armed" asks for 0, "level == 3" for exactly 3, and a bare name for a
// trigger or any value but 0.
void AnimatorController::Condition::Read(const Value& value, SceneObject*) {
  parameter = Authored::ReadAs<std::string>(value);
  if (parameter.starts_with('!')) {
    parameter.erase(0, 1);
    equals = 0;
  } else if (const size_t mark = parameter.find(" == "); mark != parameter.npos) {
    // Skips the 4 characters of " == ". The number is read before the name is cut, as the cut
    // removes it.
    equals = Authored::ReadAs<int>(ParseJson(parameter.substr(mark + 4)).value_or(nullptr));
    parameter.erase(mark);
  }
}

void AnimatorController::OnLoad() {
  for (auto& [name, state] : states) {
    state.name = name;
    if (state.length <= 0) throw ContentError(name + ": length must be positive");
    for (auto& [key, track] : state.tracks) {
      const Channel channel = ParseChannel(key, track.written);
      // States that animate the same property of the same object share one channel, which lets
      // playback blend between them.
      const size_t index = std::ranges::find(channels, channel) - channels.begin();
      if (index == channels.size()) channels.push_back(channel);
      ReadFrames(track, channel.kind);
      state.trackOfChannel.resize(channels.size());
      // Points into the state's own tracks, so these mustn't be replaced after loading.
      state.trackOfChannel[index] = &track;
    }
  }
  // States read early have tables too short for channels found later. This pads them with nulls,
  // which mean that the state doesn't animate the channel.
  for (auto& [name, state] : states) state.trackOfChannel.resize(channels.size());

  const auto check = [this](const std::string& state) {
    if (!Find(state)) throw ContentError("there is no state '" + state + "'");
  };
  check(start);
  for (const Transition& transition : transitions) {
    check(transition.to);
    // An empty `from` passes, as it stands for any state.
    std::ranges::for_each(transition.from, check);
  }
}

const AnimatorController::State* AnimatorController::Find(std::string_view state) const {
  const auto found = states.find(state);
  return found == states.end() ? nullptr : &found->second;
}

} // namespace Engine
