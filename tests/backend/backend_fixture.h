#pragma once

#include <gmock/gmock.h>

#include <set>

#include "backend/client/play_fab_backend.h"
#include "backend/client/title_transport.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "support/scene_test.h"

namespace Ferrowin {

/// Passes calls on to a title, keeps them, and can answer in its place.
struct WatchedTransport : ITitleTransport {
  void Exchange(TitleCall call, Owner owner, Read read, Done done) override;
  int Count(const std::string& name) const;

  std::shared_ptr<ITitleTransport> title;
  std::vector<TitleCall> calls;
  /// Envelopes by call name.
  std::map<std::string, std::string> forged;
  /// Names of calls that the title gets and acts on, but whose next reply is lost on the way back.
  std::set<std::string> cut;
  /// By call name: what becomes of each reply on the way back, until it is erased.
  std::map<std::string, std::function<std::string(const std::string&)>> reworded;
};

/// The backend client on the local title, with the shipped item and tutorial configuration.
class BackendTest : public SceneTest, public Entity {
 protected:
  BackendTest();

  /// Called once, when the title is first needed.
  virtual std::shared_ptr<ITitleTransport> Connect();
  /// Logs in and, for a new save, fetches the inventory again, as start-up does.
  void LogIn();
  /// Runs frames until every chain of calls has ended.
  void Settle() { Step(8); }
  /// A call for this device's account that goes past the client.
  Value Raw(const std::string& name, const std::string& json = "{}");
  void StoreOnTitle(const std::string& key, const std::string& text);
  std::string StoredOnTitle(const std::string& key);
  /// Starts `call` with a handler, and gives what that has heard once all is settled.
  template <class T>
  T Await(const std::function<void(ReplyHandler<T>)>& call) {
    std::vector<T> heard;
    call({this, [&](const T& reply) { heard.push_back(reply); }});
    Settle();
    EXPECT_EQ(heard.size(), 1u);
    return heard.at(0);
  }
  LevelCompleteResponse Win(const std::string& levelId, int bullets = 2);
  /// Every cache, for comparing.
  std::string Caches() const;

  const std::shared_ptr<WatchedTransport> transport = std::make_shared<WatchedTransport>();
  std::shared_ptr<PlayFabBackend> backend;
  int dataLoaded = 0;

 private:
  ITitleTransport& Title();

  std::string rawTicket;
};

} // namespace Ferrowin
