/*
 * Each device login picks a service call, the name of its id member and an id, and hands them to
 * the shared Login. That sends the request through the backend's API client, and the reply passes
 * the backend's JudgeLogin and then its HandleResponse on the way to the callback.
 */
#include "backend/client/play_fab_platform.h"

#include "backend/client/play_fab_backend.h"
#include "backend/client/play_fab_client_api.h"
#include "engine/device/preferences.h"

namespace Ferrowin {

void PlayFabPlatform::HandleResponse(std::optional<LoginResult> result, std::optional<PlayFabError> error,
                                     const ResponseHandler<LoginResult>& callback) {
  _backend.HandleResponse(std::move(result), std::move(error), callback);
}

void PlayFabPlatform::Login(const char* call, const char* idMember, const std::string& id,
                            ResponseHandler<LoginResult> callback) {
  _backend.Api().Login(call,
                       {{idMember, id},
                        {"CreateAccount", true},
                        {"InfoRequestParameters", Json::Encode(CombinedInfoRequestParams)}},
                       [this, callback](auto result, auto error, auto mended) {
                         // Judging has to come first: result and error are still whole here, and
                         // the next line moves them away. The mended login goes no further than
                         // this call.
                         _backend.JudgeLogin(result, error, std::move(mended));
                         HandleResponse(std::move(result), std::move(error), callback);
                       });
}

void PlayFabPlatformAndroid::Authenticate(ResponseHandler<LoginResult> callback) {
  Login("LoginWithAndroidDeviceID", "AndroidDeviceId", Preferences::DeviceId(), std::move(callback));
}

void PlayFabPlatformiOS::Authenticate(ResponseHandler<LoginResult> callback) {
  Login("LoginWithIOSDeviceID", "DeviceId", Preferences::DeviceId(), std::move(callback));
}

void PlayFabPlatformEditor::Authenticate(ResponseHandler<LoginResult> callback) {
  Login("LoginWithCustomID", "CustomId", overrideId.empty() ? Preferences::DeviceId() : overrideId,
        std::move(callback));
}

} // namespace Ferrowin
