#pragma once

#include "core/save/json_codec.h"
#include "engine/assets/asset.h"

namespace Engine {
class Font;
}

namespace Ferrowin {

/// A locale's name, after "i18n/", is also the name of its texts.
BOOST_DEFINE_ENUM_CLASS(Locale, EN_US, ZH_CN)
BOOST_DEFINE_ENUM_CLASS(LocaleDetectType, System, Override)

struct LocaleSetting {
  std::string systemLanguge; ///< A fragment of a language tag, such as "zh".
  Locale locale = Locale::EN_US;
  AUTHORED(LocaleSetting, systemLanguge, locale)
};

/// The fonts that go with a locale.
struct LocaleProfileData : Asset {
  Locale locale = Locale::EN_US;
  std::shared_ptr<Font> fontAssetDefault;
  std::shared_ptr<Font> fontAssetSecondary;
  AUTHORED(LocaleProfileData, locale, fontAssetDefault, fontAssetSecondary)
};

struct LocalizationItem {
  std::string key;
  std::string value;
  JSON_FIELDS(LocalizationItem, key, value)
};

struct LocalizationData {
  std::vector<LocalizationItem> items;
  JSON_FIELDS(LocalizationData, items)
};

} // namespace Ferrowin
