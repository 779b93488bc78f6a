#include "app/title_connection.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "backend/client/hosted_transport.h"
#include "core/services/settings.h"
#include "engine/assets/resources.h"
#include "engine/base/background.h"
#include "engine/base/hash.h"
#include "engine/base/random.h"
#include "engine/base/value.h"
#include "engine/device/data_folder.h"
#include "engine/device/platform.h"
#include "engine/device/preferences.h"
#include "engine/timing/time.h"
#include "title/local_title.h"

namespace Ferrowin {
namespace {

/// Set once the title has made its file: from then on this device's account is in it, and a file of that name
/// that is gone or empty is a loss, not a first start.
constexpr const char* kAccountIsLocal = "accountInTitleDb";

constexpr int kInternalError = 500;
// The title's words for a write that found no room, and SQLite's.
constexpr std::string_view kDiskFull[] = {"The disk is full.", "database or disk is full"};

/// The title's own failure for a call that finds its file, or the preferences, taken from the folder.
std::string Removed(const std::string& path) {
  return ToJson(Value::Map{{"code", kInternalError},
                           {"status", "InternalServerError"},
                           {"error", "InternalError"},
                           {"errorMessage", fmt::format("The file {} was removed from the data folder.",
                                                        std::filesystem::path(path).filename().string())}});
}

/// An empty file is what a first start of an earlier build left when it was cut short before the title's
/// first transaction: it never held an account, and makes way for a whole one.
void ClearForTitle(const std::string& path) {
  std::error_code failed;
  const auto size = std::filesystem::file_size(path, failed);
  const bool missing = failed && !std::filesystem::exists(path, failed);
  if (!missing && (failed || size != 0)) return;
  if (Preferences::Has(kAccountIsLocal)) {
    throw std::runtime_error(fmt::format(
        "{} is {}, yet {} shows that this device's account was kept in it: nothing was changed; restore the "
        "file, or move both away to start a new account",
        path, missing ? "missing" : "empty", DataFolder::PathOf("preferences.db")));
  }
  if (!missing) std::filesystem::remove(path);
}

/// What a player may do about a file that is there and can't be used. Each file named must go, or the next
/// start refuses the one left behind.
std::string AdviceFor(const Title::UnusableDatabase& error) {
  if (error.cause == "it is read-only") return "let the game write to it";
  if (!Preferences::Has(kAccountIsLocal)) return "restore it, or move it away to start a new account";
  return fmt::format("restore it, or move it and {} away to start a new account",
                     DataFolder::PathOf("preferences.db"));
}

/// The local title finds the account by this device's id, so a title.db that holds accounts and none of
/// them this device's is another device's, or the preferences are: a new account would be put in beside
/// theirs, and the one that the device had played left out of reach.
void RefuseAnotherDevicesFile(const std::string& path) {
  if (!Title::LocalTitle::MayHoldAccounts(path) ||
      Title::LocalTitle::HoldsAccountOf(path, Preferences::DeviceId()))
    return;
  throw std::runtime_error(fmt::format(
      "{} holds no account of the device that {} names, so one of the two comes from another device: nothing "
      "was changed; put back the two that belong together, or move both away to start a new account",
      path, DataFolder::PathOf("preferences.db")));
}

/// Runs the local title's calls off the main thread.
class LocalTransport : public ITitleTransport {
 public:
  LocalTransport() {
    const auto readContent = [](const std::string& name) { return Resources::Text("title/" + name).value(); };
    try {
      ClearForTitle(path);
      title = std::make_shared<Title::LocalTitle>(path, readContent, Random::Stream(HashBytes("title"))());
      RefuseAnotherDevicesFile(path);
      DataFolder::Keep(path);
      if (!Preferences::Has(kAccountIsLocal)) Preferences::SetString(kAccountIsLocal, "1");
      return;
    } catch (const Title::UnusableDatabase& error) {
      failure =
          fmt::format("{} can't be used: {}. It was left as it is; {}", path, error.cause, AdviceFor(error));
    } catch (const std::exception& error) {
      failure = error.what();
    }
    title.reset();
    Platform::Fail(failure);
  }

  void Exchange(TitleCall call, Owner owner, Read read, Done done) override {
    // Once a file of the folder is gone, each frame ends the game; nothing more goes to the title till then.
    const std::string* vanished = title ? DataFolder::Vanished() : nullptr;
    if (!title || vanished) {
      const std::string envelope = title ? Removed(*vanished) : Unreachable(failure);
      return Background::Defer(owner, [read, done, envelope] {
        read(envelope);
        done();
      });
    }
    const Title::Request request{call.name, call.json, call.ticket, double(Time::UnixMicroseconds()) / 1e6};
    // A login that can't store a new account on this device's disk would fail again at each try.
    const bool login = call.name.starts_with("LoginWith");
    const auto full = std::make_shared<bool>(false);
    Background::Run(
        Background::Lane::Backend, owner,
        [=, title = title] {
          const Title::Reply reply = title->Answer(request);
          *full = login && reply.status == kInternalError && std::ranges::any_of(kDiskFull, [&](auto words) {
                    return reply.body.find(words) != std::string::npos;
                  });
          read(reply.body);
        },
        [full, done, path = path] {
          if (*full) Platform::Fail("the disk is full: there is no room for a new account in " + path);
          done();
        });
  }

 private:
  const std::string path = DataFolder::PathOf("title.db");
  std::shared_ptr<Title::LocalTitle> title;
  std::string failure;
};

} // namespace

std::shared_ptr<ITitleTransport> ConnectToTitle(const Settings& settings) {
  if (settings.backend.url.empty()) return std::make_shared<LocalTransport>();
  return std::make_shared<HostedTransport>(settings.backend.url);
}

} // namespace Ferrowin
