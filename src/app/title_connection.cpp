#include "app/title_connection.h"

#include "backend/client/hosted_transport.h"
#include "core/services/settings.h"
#include "engine/assets/resources.h"
#include "engine/base/background.h"
#include "engine/base/hash.h"
#include "engine/base/random.h"
#include "engine/device/data_folder.h"
#include "engine/device/platform.h"
#include "engine/timing/time.h"
#include "title/local_title.h"

namespace Ferrowin {
namespace {

/// Runs the local title's calls off the main thread.
class LocalTransport : public ITitleTransport {
 public:
  LocalTransport() {
    const auto readContent = [](const std::string& name) { return Resources::Text("title/" + name).value(); };
    try {
      title = std::make_shared<Title::LocalTitle>(DataFolder::PathOf("title.db"), readContent,
                                                  Random::Stream(HashBytes("title"))());
    } catch (const std::exception& error) {
      failure = error.what();
      Platform::Fail(failure);
    }
  }

  void Exchange(TitleCall call, Owner owner, Read read, Done done) override {
    if (!title) {
      return Background::Defer(owner, [read, done, envelope = Unreachable(failure)] {
        read(envelope);
        done();
      });
    }
    const Title::Request request{call.name, call.json, call.ticket, double(Time::UnixMicroseconds()) / 1e6};
    Background::Run(
        Background::Lane::Backend, owner, [=, title = title] { read(title->Answer(request).body); }, done);
  }

 private:
  std::shared_ptr<Title::LocalTitle> title;
  std::string failure;
};

} // namespace

std::shared_ptr<ITitleTransport> ConnectToTitle(const Settings& settings) {
  if (settings.backend.url.empty()) return std::make_shared<LocalTransport>();
  return std::make_shared<HostedTransport>(settings.backend.url);
}

} // namespace Ferrowin
