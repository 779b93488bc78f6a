/*
 * Chooses a locale at creation, loads its profile and its table of texts, and answers lookups and
 * font requests from them. The locale is settled before `LoadLocalization` searches for a profile
 * that matches it, and texts are loaded only if one is found. `LoadLocalizedText` then marks the
 * manager ready and raises the ready event. Font requests wait in a queue until there is a
 * profile, while text lookups answer immediately with a fallback for an absent key.
 */
#include "core/device/localization_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/device/language_detector.h"
#include "core/util/string_utils.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/render/font.h"
#include "engine/scene/registry.h"

namespace Ferrowin {
namespace {

constexpr char kFolder[] = "i18n/";

std::string NameOf(Locale locale) { return boost::describe::enum_to_string(locale, ""); }

// Checks again each frame, and goes on waiting for as long as no table of texts has loaded.
Routine CallWhenReady(const LocalizationManager* manager, Owner owner, std::function<void()> callback) {
  while (!manager->GetIsReady()) co_await NextFrame();
  // The owner may have gone during the wait, and the callback may depend on it.
  if (!owner.IsGone()) callback();
}

// Outside a run, as in a test of the rules alone, texts stay as the code has them.
const LocalizationManager* Manager() { return Run::Running() ? LocalizationManager::instance() : nullptr; }

} // namespace

REGISTER_TYPE(LocaleProfileData);
REGISTER_TYPE(LocalizationManager);

LocalizationManager::LocalizationManagerReady& LocalizationManager::OnLocalizationManagerReady() {
  struct Ready {
    LocalizationManagerReady event;
  };
  return RunState<Ready>().event;
}

void LocalizationManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  // A doomed instance stops here, before it subscribes or loads anything.
  if (IsDoomed()) return;
  if (localeDetectType == LocaleDetectType::System) {
    const std::string language =
        StringUtils::ToLower(Object().AddComponent<LanguageDetector>().GetSystemLanguage());
    locale = DetectLanguage(language);
    Log::Info("systemlanguage from device is:{}", language);
  }
  // Subscribed before loading, because loading raises the event that this handler waits for.
  OnLocalizationManagerReady().Add(this, &LocalizationManager::AnswerFontRequests);
  LoadLocalization();
}

Locale LocalizationManager::DetectLanguage(const std::string& language) const {
  for (const LocaleSetting& setting : localeMatches) {
    const std::string fragment = StringUtils::ToLower(setting.systemLanguge);
    Log::Debug("systemLanguage:{} key: {}", language, fragment);
    // Finds the fragment anywhere in the tag, both in lower case: "zh" matches "zh-cn". An empty
    // fragment would match every language and hide the settings after it.
    if (language.find(fragment) != language.npos) return setting.locale;
  }
  return defaultLocale;
}

void LocalizationManager::LoadLocalization() {
  Log::Info("Using locale:{}", NameOf(locale));
  for (const std::string& name : Resources::Names(EntryKind::Asset, kFolder)) {
    const auto profile = Resources::Load<LocaleProfileData>(name);
    if (!profile || profile->locale != locale) continue;
    // Set before the texts are loaded, since that raises the ready event, whose handler hands out
    // this profile's fonts.
    localeProfileData = profile;
    return LoadLocalizedText(Resources::Text(kFolder + NameOf(locale)).value_or(""));
  }
  Log::Error("[LocalizationManager] No profile for the locale {}", NameOf(locale));
}

void LocalizationManager::LoadLocalizedText(std::string_view json) {
  const size_t before = localizedText.size();
  for (const auto& [key, value] : Json::Deserialize<LocalizationData>(json).items)
    localizedText.emplace(key, value);
  // Counts new keys only: if 20 items arrive and 5 of their keys are already known, it logs 15.
  Log::Info("Data loaded, dictionary contains: {} entries", localizedText.size() - before);
  // Set before the event, so that a listener which asks `GetIsReady` is told true.
  isReady = true;
  OnLocalizationManagerReady()();
}

void LocalizationManager::AssetBundleManager_OnAssetBundleReady() {
  Log::Info("Including Localization from Local");
  LoadLocalization();
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key,
                                                   std::optional<std::string> defaultText) const {
  if (const auto found = localizedText.find(key); found != localizedText.end()) return found->second;
  Log::Info("Missing Key:{}", key);
  return defaultText.value_or("[" + key + "]");
}

void LocalizationManager::GetFontAsset(Owner owner, FontCallback callback, bool secondary) {
  // The profile is read when the request is answered, not here, where it may still be null.
  fontAssetReadyCallback.Add(owner, [this, callback = std::move(callback), secondary] {
    callback(secondary ? localeProfileData->fontAssetSecondary : localeProfileData->fontAssetDefault);
  });
  AnswerFontRequests();
}

void LocalizationManager::AnswerFontRequests() {
  // The queue is swapped for an empty one before it is called, so a request is answered once, and
  // a request made inside a callback doesn't alter the queue being run.
  if (localeProfileData) std::exchange(fontAssetReadyCallback, {})();
}

void LocalizationManager::CheckIsReady(Owner owner, std::function<void()> callback) {
  StartRoutine(CallWhenReady(this, owner, std::move(callback)));
}

std::string Localize(const std::string& key, std::optional<std::string> defaultText) {
  const LocalizationManager* manager = Manager();
  // Without a manager or a default, the result is the bare key, not the key in brackets.
  return manager ? manager->GetLocalizedValue(key, std::move(defaultText)) : defaultText.value_or(key);
}

std::string Translate(const std::string& phrase) {
  const LocalizationManager* manager = Manager();
  // The key is checked first because a failed lookup would log it and return the phrase in
  // brackets.
  return manager && manager->HasKey(phrase) ? manager->GetLocalizedValue(phrase) : phrase;
}

} // namespace Ferrowin
