#pragma once

#include "app/title_connection.h"
#include "backend/backend_fixture.h"
#include "core/services/settings.h"
#include "engine/assets/resources.h"
#include "support/hosted_title.h"

namespace Ferrowin {

/// The backend client on the local title, or, where the parameter says "Hosted", on the same title served
/// over HTTP behind a proxy that can spoil its replies.
class EitherTransport : public BackendTest, public testing::WithParamInterface<std::string> {
 protected:
  std::shared_ptr<ITitleTransport> Connect() override {
    Settings settings;
    if (GetParam() == "Hosted") {
      const auto readMounted = [](const std::string& name) { return *Resources::Text("title/" + name); };
      settings.backend.url = hosted.emplace(DataFolder::PathOf("hosted.db"), readMounted).Url();
    }
    return ConnectToTitle(settings);
  }

  /// From now on, until `Mend`, every reply to `call` is changed by `edit`: on the local title as it comes
  /// back, and by the proxy of the hosted one, which spoils it with `fault` (which calls `edit` where it is
  /// `Renumbered`).
  void SpoilEvery(const std::string& call, const std::function<void(Title::Json&)>& edit,
                  HostedTitle::Fault fault = HostedTitle::Fault::Renumbered) {
    if (hosted) {
      hosted->renumber = edit;
      return hosted->Spoil(call, fault, -1);
    }
    transport->reworded[call] = [edit](const std::string& body) {
      Title::Json reply = Title::Json::parse(body);
      edit(reply);
      return reply.dump();
    };
  }
  void Mend(const std::string& call) {
    if (hosted) return hosted->Mend(call);
    transport->reworded.erase(call);
  }

  std::optional<HostedTitle> hosted;
};

} // namespace Ferrowin
