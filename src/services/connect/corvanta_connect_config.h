/*
 * Holds the settings for connecting to the account and content service as an asset with authored
 * fields, which other code can only read through the getters.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/authored.h"

namespace Ferrowin {

/// What a deployment passes to `CorvantaConnect::Initialize`.
class CorvantaConnectConfig : public Asset {
 public:
  const std::string& GameId() const { return gameId; }
  const std::string& ApiKey() const { return apiKey; }
  std::string Server() const { return staging ? "staging" : "api"; }
  bool IgnoreCaching() const { return ignoreCaching; }
  const std::vector<std::string>& TiktokCountries() const { return tiktokCountries; }

 private:
  std::string gameId;
  std::string apiKey;
  bool staging = false;
  bool ignoreCaching = false;
  // Two-letter country codes for mainland China, Hong Kong, Taiwan and Macao, used as the default
  // list.
  std::vector<std::string> tiktokCountries = {"CN", "HK", "TW", "MO"};
  int contentBundleVersion = 1;
  AUTHORED(CorvantaConnectConfig, gameId, apiKey, staging, ignoreCaching, tiktokCountries,
           contentBundleVersion)
};

} // namespace Ferrowin
