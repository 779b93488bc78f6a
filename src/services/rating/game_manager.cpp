#include "services/rating/game_manager.h"

#include "core/services/settings.h"
#include "engine/device/preferences.h"
#include "engine/scene/registry.h"
#include "services/rating/rate_game.h"

namespace Ferrowin {

REGISTER_TYPE(GameManager);

void GameManager::OnStart() { Init(); }

void GameManager::Init() {
  constexpr const char* kCounterKey = "gameOpenCounter";
  const int openings = Preferences::GetInt(kCounterKey) + 1;
  Preferences::SetInt(kCounterKey, openings);
  const Settings& settings = Settings::Current();
  if (!settings.addresses.store.empty() || !settings.mail.host.empty()) rateGame->Init(openings);
}

} // namespace Ferrowin
