#pragma once

#include <map>

#include "core/device/localization_data.h"
#include "core/services/singleton_behaviour.h"
#include "engine/base/event.h"

namespace Ferrowin {

/// Turns keys into texts of the player's language, and hands out that language's fonts.
class LocalizationManager : public SingletonBehaviour<LocalizationManager> {
 public:
  using LocalizationManagerReady = Event<>;
  using FontCallback = std::function<void(std::shared_ptr<Font>)>;

  /// Raised after each table of texts is loaded.
  static LocalizationManagerReady& OnLocalizationManagerReady();

  /// A missing key gives `defaultText`, or itself in square brackets.
  std::string GetLocalizedValue(const std::string& key, std::optional<std::string> defaultText = {}) const;
  /// Calls back at once, or as soon as the locale's profile is chosen.
  void GetFontAsset(Owner owner, FontCallback callback, bool secondary = false);
  bool HasKey(const std::string& key) const { return localizedText.contains(key); }
  bool GetIsReady() const { return isReady; }
  const std::shared_ptr<LocaleProfileData>& GetLocaleProfileData() const { return localeProfileData; }
  /// Calls back once the texts are loaded.
  void CheckIsReady(Owner owner, std::function<void()> callback);

  void AssetBundleManager_OnAssetBundleReady();
  /// Adds the keys that are new; the first text of a key wins.
  void LoadLocalizedText(std::string_view json);

 private:
  void OnCreate() override;
  Locale DetectLanguage(const std::string& language) const;
  void LoadLocalization();
  void AnswerFontRequests();

  LocaleDetectType localeDetectType = LocaleDetectType::System;
  std::vector<LocaleSetting> localeMatches{{"zh", Locale::ZH_CN}}; ///< The first match counts.
  AUTHORED(LocalizationManager, localeDetectType, localeMatches)

  static constexpr Locale defaultLocale = Locale::EN_US;
  Locale locale = defaultLocale;
  std::shared_ptr<LocaleProfileData> localeProfileData;
  std::map<std::string, std::string> localizedText;
  Event<> fontAssetReadyCallback;
  bool isReady = false;
};

/// The key's text in the player's language.
std::string Localize(const std::string& key, std::optional<std::string> defaultText = {});
/// An English phrase in the player's language. The phrase is its own key, so English needs no entry for it.
std::string Translate(const std::string& phrase);

} // namespace Ferrowin
