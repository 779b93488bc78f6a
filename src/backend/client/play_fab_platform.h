#pragma once

#include "backend/client/client_models.h"
#include "backend/client/play_fab_response.h"

namespace Ferrowin {

class PlayFabBackend;

/// A way of logging in.
class IPlayFabPlatform {
 public:
  virtual ~IPlayFabPlatform() = default;
  virtual void Authenticate(ResponseHandler<LoginResult> callback) = 0;
  virtual void HandleResponse(std::optional<LoginResult> result, std::optional<PlayFabError> error,
                              const ResponseHandler<LoginResult>& callback) = 0;
};

/// What the logins share. By itself it logs nobody in and never calls back.
class PlayFabPlatform : public IPlayFabPlatform {
 public:
  explicit PlayFabPlatform(PlayFabBackend& backend) : _backend(backend) {}

  void Authenticate(ResponseHandler<LoginResult>) override {}
  void HandleResponse(std::optional<LoginResult> result, std::optional<PlayFabError> error,
                      const ResponseHandler<LoginResult>& callback) override;

  Ferrowin::CombinedInfoRequestParams CombinedInfoRequestParams;

 protected:
  /// Creates the account on first use.
  void Login(const char* call, const char* idMember, const std::string& id,
             ResponseHandler<LoginResult> callback);

 private:
  PlayFabBackend& _backend;
};

class PlayFabPlatformAndroid : public PlayFabPlatform {
 public:
  using PlayFabPlatform::PlayFabPlatform;
  void Authenticate(ResponseHandler<LoginResult> callback) override;
};

class PlayFabPlatformiOS : public PlayFabPlatform {
 public:
  using PlayFabPlatform::PlayFabPlatform;
  void Authenticate(ResponseHandler<LoginResult> callback) override;
};

/// Logs in under a chosen id, or the device's when that is empty.
class PlayFabPlatformEditor : public PlayFabPlatform {
 public:
  PlayFabPlatformEditor(PlayFabBackend& backend, std::string overrideId)
      : PlayFabPlatform(backend), overrideId(std::move(overrideId)) {}

  void Authenticate(ResponseHandler<LoginResult> callback) override;
  /// These accounts have no nickname.
  void UpdateNickname() {}

 private:
  std::string overrideId;
};

} // namespace Ferrowin
