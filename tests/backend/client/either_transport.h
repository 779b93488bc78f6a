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

  std::optional<HostedTitle> hosted;
};

} // namespace Ferrowin
