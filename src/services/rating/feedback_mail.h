#pragma once

#include "engine/net/mail.h"

namespace Ferrowin {

/// The player's feedback with what we need to know of the installation, between the settings' mail addresses.
Mail::Message FeedbackMail(const std::string& userMail, const std::string& userMessage, int stars);

} // namespace Ferrowin
