#include "drive/state.h"

#include <algorithm>

#include "core/save/json_codec.h"
#include "drive/targets.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/views/ui_popup.h"

namespace Drive {
namespace {

using namespace Ferrowin;

struct Key {
  std::string_view name;
  Value (*read)();
};

constexpr Key kKeys[] = {
    {"scene", []() -> Value { return Scenes::ActiveName(); }},
    {"timeScale", []() -> Value { return Time::Scale(); }},
    {"popup", []() -> Value { return UIPopup::Top() ? UIPopup::Top()->Object().name : "none"; }},
    {"buttons", [] { return Json::Encode(ButtonsInReach()); }},
    {"objects", []() -> Value { return Scenes::ObjectCount(); }},
    {"errors", []() -> Value { return Log::ErrorCount(); }},
    {"hash", []() -> Value { return fmt::format("{:016x}", Physics::PoseHash()); }},
};

bool Says(const Value& value, const std::string& expected) {
  if (value.IsString()) return value.AsString() == expected;
  if (value.IsList())
    return std::ranges::any_of(value.AsList(), [&](const Value& item) { return Says(item, expected); });
  const Value wanted = ParseJson(expected).value_or(expected);
  return value.IsNumber() && wanted.IsNumber() ? std::abs(value.AsNumber() - wanted.AsNumber()) < 1e-4
                                               : value == wanted;
}

} // namespace

Value State() {
  Value state;
  for (const Key& key : kKeys) state.Set(key.name, key.read());
  return state;
}

Value State(std::string_view key) {
  return IsStateKey(key) ? std::ranges::find(kKeys, key, &Key::name)->read() : Value();
}

bool IsStateKey(std::string_view key) { return std::ranges::count(kKeys, key, &Key::name) > 0; }

bool StateSays(std::string_view key, const std::string& expected) { return Says(State(key), expected); }

} // namespace Drive
