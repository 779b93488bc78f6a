#pragma once

#include "core/util/date_time.h"
#include "engine/net/http_request.h"

/// Steps in building a request to the account service. Each gives the request back.
namespace Ferrowin::ExtensionMethods {

/// A key that is not empty takes the place of the client's.
HttpRequest& AddDefaultHeaders(HttpRequest& request, const std::string& overrideApiKey = "");
// An empty callback changes nothing.
HttpRequest& SetCallback(HttpRequest& request, HttpRequest::Callback callback);
HttpRequest& AddCallback(HttpRequest& request, HttpRequest::Callback callback);
HttpRequest& SetRawData(HttpRequest& request, std::string bytes);
HttpRequest& SetTimeOut(HttpRequest& request, TimeSpan timeOut);
/// Leaves a request alone that has ended.
void SafeAbort(HttpRequest& request);

} // namespace Ferrowin::ExtensionMethods
