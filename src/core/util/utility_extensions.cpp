/*
 * Implements the random picks, number curves, object hiding and file reading behind the helper
 * header. Hiding rests on one marker component: the Hide functions add it through HideInHierarchy,
 * and UnHide removes it. The pick generator and the stash object live in RunState rather than in
 * plain statics.
 */
#include "core/util/utility_extensions.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/run.h"

namespace Ferrowin::UtilityExtensions {
namespace {

constexpr uint64_t kPicksStream = 0x7069636b;
const Vec3 kOutOfSight(500);

// Carries no data; its presence on an object is the mark.
class HiddenInHierarchy final : public Component {};

} // namespace

Random& SharedRandom() {
  struct Picks {
    Random random = Random::Stream(kPicksStream);
  };
  return RunState<Picks>().random;
}

bool Coin() { return SharedRandom().Range(0, 10) > 4; }

// Computed unsigned, because signed overflow would be undefined. The order of the arguments
// counts: (3, 2) gives 9 + 3 + 2 = 14, and (2, 3) gives 9 + 2 = 11.
int Szudzk(int a, int b) {
  const auto x = uint32_t(a);
  const auto y = uint32_t(b);
  return int(a >= b ? x * x + x + y : y * y + x);
}

// For a `value` from 0 to 1. With power 2, 0.25 gives (0.5 - 0.25) * 2 = 0.5, squared to 0.25.
float NormalizedTimeToBounce(float value, float power) {
  return std::pow((0.5f - std::abs(value - 0.5f)) * 2, power);
}

std::function<float(float)> NormalizedTimeToBounce(float power) {
  return [power](float value) { return NormalizedTimeToBounce(value, power); };
}

float PowKeepSign(float f, float f1) { return (f < 0 ? -1.f : 1.f) * std::abs(std::pow(f, f1)); }

SceneObject& HideInHierarchy(SceneObject& go) { return go.GetOrAddComponent<HiddenInHierarchy>().Object(); }

// Takes off the mark alone: the parent and position that Hide changed aren't brought back.
// DestroyNow makes IsHiddenInHierarchy answer false at once.
SceneObject& UnHide(SceneObject& go) {
  if (auto* mark = go.GetComponent<HiddenInHierarchy>()) DestroyNow(*mark);
  return go;
}

bool IsHiddenInHierarchy(const SceneObject& go) { return go.GetComponent<HiddenInHierarchy>() != nullptr; }

SceneObject& Hide(SceneObject& go) {
  HideInHierarchy(go).SetParent(nullptr);
  go.SetPosition(kOutOfSight);
  return go;
}

SceneObject& HideVisualInstantiateReady(SceneObject& go) {
  struct Stash {
    Ref<SceneObject> object;
  };
  Ref<SceneObject>& hideStash = RunState<Stash>().object;
  // The stash is made on first use, and again if the earlier one has been destroyed.
  if (!hideStash) {
    hideStash = HideInHierarchy(SceneObject::Create("HIDESTASH"));
    // Objects below an inactive parent are inactive in the scene, without a change to their own
    // flag.
    hideStash->SetActive(false);
  }
  HideInHierarchy(go).SetParent(hideStash.Get());
  return go;
}

std::optional<std::string> ReadFileIfPresent(const std::string& path) {
  if (!std::filesystem::exists(path)) return std::nullopt;
  // The file exists by now, so an empty result means a failed read and mustn't pass for a missing
  // file.
  std::optional<std::string> text = Files::Read(path);
  if (!text) throw std::runtime_error("Couldn't read " + path);
  return text;
}

} // namespace Ferrowin::UtilityExtensions
