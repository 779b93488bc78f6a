/*
 * Measures the longest single frame of an application while a large user-data reply arrives and is
 * taken in. An HTTP server on its own thread serves a ready-made JSON body over loopback, and the
 * backend asks for it through its transport. Frames then run back to back until the callback has
 * set the result.
 */
#include <httplib.h>

#include "backend/client/hosted_transport.h"
#include "backend/client/play_fab_backend.h"
#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "core/events/event_manager.h"
#include "engine/application.h"
#include "engine/device/data_folder.h"

namespace Bench {
namespace {

using namespace Ferrowin;

constexpr std::size_t kReplyBytes = 4 << 20;
constexpr int kRecordBytes = 1000;

/// User data in records of a kilobyte, as a hosted title would send them.
std::string UserDataReply() {
  std::string records;
  // Stops at the first size at or past the limit, after about 4,100 records. The comma goes before
  // each record but the first, which keeps the list valid JSON.
  for (int record = 0; records.size() < kReplyBytes; ++record) {
    records += fmt::format(R"({}"key{}":{{"Value":"{}"}})", record ? "," : "", record,
                           std::string(kRecordBytes, 'v'));
  }
  return R"({"code":200,"status":"OK","data":{"Data":{)" + records + "}}}";
}

} // namespace

double ReplyFrameMilliseconds() {
  const std::string reply = UserDataReply();
  httplib::Server server;
  server.Post("/Client/GetUserData",
              [&](const auto&, auto& response) { response.set_content(reply, "application/json"); });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::jthread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  // On the wall clock, so that frames don't wait for the reply.
  const DataFolder::Temporary folder;
  Application application({.dataFolder = folder.Path()});
  EventManager bus;
  PlayFabBackend backend({.TitleId = "BENCH"}, bus,
                         std::make_shared<HostedTransport>(fmt::format("http://127.0.0.1:{}", port)));
  const Entity owner;
  std::optional<bool> success;
  backend.GetUserData({owner, [&](const auto& answer) { success = answer.Success; }});
  double longest = 0;
  while (!success) longest = std::max(longest, WallSeconds([&] { application.RunFrame(1. / 60); }));
  // Ends the listening; without it the join in the destructor of `serving` would never return.
  server.stop();
  if (!*success || backend.UserData.empty()) throw std::runtime_error("the reply was not taken");
  return longest * 1000;
}

} // namespace Bench
