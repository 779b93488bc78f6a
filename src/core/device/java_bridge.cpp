/*
 * Serves Java classes as tables of C++ functions, found by class name and then by method name.
 * `FindClass` returns a pointer into tables kept for the run, so callers share one copy and must
 * not hold the pointer beyond it. Arguments are read by position, and a missing one throws.
 */
#include "core/device/java_bridge.h"

#include "engine/base/run.h"
#include "engine/device/platform.h"
#include "engine/render/graphics.h"

namespace Ferrowin {
namespace {

using Arguments = const Value::List&;

Value Rumble(double amplitude, int64_t milliseconds) {
  // Scales an amplitude out of 255 to a fraction: 85 becomes about 0.33.
  Platform::Rumble(float(amplitude / 255), int(milliseconds));
  return {};
}

// `vibrate` is given milliseconds first while `Rumble` takes the amplitude first, hence the
// crossed indices.
JavaClass Haptics() {
  return {{
      {"vibrate", [](Arguments given) { return Rumble(given.at(1).AsNumber(), given.at(0).AsInt()); }},
      {"hapticSupported", [](Arguments) { return Platform::CanRumble(); }},
      {"hapticCancel", [](Arguments) { return Rumble(0, 0); }},
  }};
}

JavaClass ScreenProperties() {
  return {{
      {"getScreenScaleFactor", [](Arguments) { return 1.0; }}, // the game counts in the picture's own pixels
      {"getScreenWidth", [](Arguments) { return Graphics::ScreenSize().x; }},
      {"getScreenHeight", [](Arguments) { return Graphics::ScreenSize().y; }},
  }};
}

Value DefaultLocale(Arguments) {
  const auto [language, country] = Platform::PreferredLocale();
  // Null means that no locale is known. Otherwise this list is the object that `getLanguage` and
  // `getCountry` expect as their first argument, so its order matters.
  return language.empty() ? Value() : Value::List{language, country};
}

JavaClass Locale() {
  return {{
      {"getDefault", DefaultLocale},
      {"getLanguage", [](Arguments given) { return given.at(0).AsList().at(0); }},
      {"getCountry", [](Arguments given) { return given.at(0).AsList().at(1); }},
  }};
}

} // namespace

JavaClass* JavaBridge::FindClass(const std::string& name) {
  // The run's, so that a method replaced in one run is whole again in the next.
  struct Classes {
    std::map<std::string, JavaClass> classes{
        {"com.corvanta.corvantanative.HapticActivityListener", Haptics()},
        {"com.corvanta.corvantanative.ScreenPropertiesActivityListener", ScreenProperties()},
        {"java.util.Locale", Locale()},
    };
  };
  std::map<std::string, JavaClass>& classes = RunState<Classes>().classes;
  const auto found = classes.find(name);
  return found == classes.end() ? nullptr : &found->second;
}

} // namespace Ferrowin
