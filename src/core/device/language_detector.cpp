/*
 * Builds a language tag by fetching the platform's default locale and asking it for language and
 * country.
 */
#include "core/device/language_detector.h"

#include "core/device/java_bridge.h"
#include "engine/base/log.h"

namespace Ferrowin {

std::string LanguageDetector::GetSystemLanguage() const {
  const JavaClass* localeClass = JavaBridge::FindClass("java.util.Locale");
  const Value locale = localeClass ? localeClass->CallStatic("getDefault") : Value();
  // Covers both a missing class and a class with no answer; only the log tells them apart.
  if (locale.IsNull()) {
    Log::Info("{}", localeClass ? "locale null" : "cls null");
    return "";
  }
  std::string tag = localeClass->Call(locale, "getLanguage").AsString() + "-" +
                    localeClass->Call(locale, "getCountry").AsString();
  Log::Info("locale: {}", tag);
  return tag;
}

} // namespace Ferrowin
