/*
 * Sets up a backend client for a test and stands between it and the title. The constructor
 * registers the services and the client, but the title itself is connected by the first call that
 * needs it. From then on the client's calls pass through `WatchedTransport`, which records them
 * and may lose, alter or replace their replies. `Raw` sends to the same title without that detour,
 * so a test can read or prepare the account without touching the records or the client's caches.
 */
#include "backend/backend_fixture.h"

#include "app/title_connection.h"
#include "backend/data/powerup_config.h"
#include "backend/data/skins_config.h"
#include "backend/data/tutorial_config.h"
#include "backend/data/weapons_config.h"
#include "backend/save/save_system_backend.h"
#include "core/services/settings.h"
#include "engine/assets/resources.h"
#include "engine/base/background.h"
#include "engine/device/preferences.h"

namespace Ferrowin {

// Faults are tried in a fixed order: `cut`, then `reworded`, then `forged`. A name in both `cut`
// and `forged` therefore loses one real reply first and gets the forged envelope from the next
// call on.
void WatchedTransport::Exchange(TitleCall call, Owner owner, Read read, Done done) {
  calls.push_back(call);
  // `erase` gives 1 where the name was present, so a cut is used up by one call.
  if (cut.erase(call.name))
    return title->Exchange(
        call, owner, [read](auto&) { read(Unreachable("cut")); }, done);
  if (const auto reword = reworded.find(call.name); reword != reworded.end()) {
    return title->Exchange(
        call, owner, [read, change = reword->second](const std::string& reply) { read(change(reply)); },
        done);
  }
  if (!forged.contains(call.name)) return title->Exchange(call, owner, read, done);
  // The title does not get this call. The envelope is copied now, so a later change to `forged`
  // leaves this reply as it was.
  Background::Defer(owner, [read, done, envelope = forged[call.name]] {
    read(envelope);
    done();
  });
}

int WatchedTransport::Count(const std::string& name) const {
  return int(std::ranges::count(calls, name, &TitleCall::name));
}

BackendTest::BackendTest() {
  RegisterService<IEventManager>(std::make_shared<EventManager>());
  RegisterService<WeaponsConfig>(Resources::Require<WeaponsConfig>("WeaponsConfig"));
  RegisterService<SkinsConfig>(Resources::Require<SkinsConfig>("SkinsConfig"));
  RegisterService<PowerupConfig>(Resources::Require<PowerupConfig>("PowerupConfig"));
  RegisterService<TutorialConfig>(Resources::Require<TutorialConfig>(TutorialConfig::kResource));
  backend = std::make_shared<PlayFabBackend>(PlayFabEnvironment{.TitleId = "TEST"}, Bus(), transport);
  RegisterService<PlayFabBackend>(backend);
  Bus().Connect(BackendEvents::OnDataLoaded, this, [this] { ++dataLoaded; });
}

std::shared_ptr<ITitleTransport> BackendTest::Connect() { return ConnectToTitle(Settings()); }

// Connecting here and not in the constructor lets a derived fixture's `Connect` run, which a
// virtual call from the base constructor would not reach.
ITitleTransport& BackendTest::Title() {
  if (!transport->title) transport->title = Connect();
  return *transport->title;
}

void BackendTest::LogIn() {
  // The title must exist before the client calls, because `Exchange` dereferences it.
  Title();
  const auto refetch = [this](const PlayFabResponse<LoginResult>& login) {
    if (login.Success && dynamic_cast<SaveSystemBackend&>(RequireService<ISaveSystem>()).IsNewSave) {
      backend->GetUserInventory();
    }
  };
  backend->Authenticate({this, refetch});
  Settle();
}

Value BackendTest::Raw(const std::string& name, const std::string& json) {
  // The first call logs in to get a ticket. The check for "Login" stops the nested call from
  // logging in again without end.
  if (rawTicket.empty() && !name.starts_with("Login")) {
    const Value::Map login = {
        {"TitleId", "TEST"}, {"AndroidDeviceId", Preferences::DeviceId()}, {"CreateAccount", true}};
    rawTicket = Raw("LoginWithAndroidDeviceID", ToJson(login)).Find("SessionTicket")->AsString();
  }
  Value data;
  // `data` is captured by reference, so `Step` has to deliver the reply before this method
  // returns.
  Title().Send({name, json, rawTicket}, this,
               [&](const std::string& reply) { data = *Json::Parse(reply).Find("data"); });
  Step();
  return data;
}

void BackendTest::StoreOnTitle(const std::string& key, const std::string& text) {
  Raw("UpdateUserData", Json::Serialize(std::map<std::string, TextMap>{{"Data", {{key, text}}}}));
}

std::string BackendTest::StoredOnTitle(const std::string& key) {
  return Json::Decode<GetUserDataResult>(Raw("GetUserData")).Data[key].Value;
}

// With 2 and 1 as the last two numbers, 2 bullets left rate three stars, 1 rates two and 0 rates
// one.
LevelCompleteResponse BackendTest::Win(const std::string& levelId, int bullets) {
  return Await<LevelCompleteResponse>([&](auto done) {
    backend->SendLevelComplete({levelId, bullets, 2, 1}, done);
  });
}

// A cache left out of this list could change without the comparing tests noticing.
std::string BackendTest::Caches() const {
  return Json::Serialize(Value::List{
      Json::Encode(backend->CatalogItems), Json::Encode(backend->UserInventory),
      Json::Encode(backend->VirtualCurrency), Json::Encode(backend->UserData),
      Json::Encode(backend->UserReadOnlyData), Json::Encode(backend->TitleData),
      Json::Encode(backend->GetCharacterAttributes()), Json::Encode(*backend->lootBoxSlotData())});
}

} // namespace Ferrowin
