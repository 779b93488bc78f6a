#include "services/rating/feedback_mail.h"

#include <fmt/core.h>

#include "core/device/product.h"
#include "core/services/settings.h"
#include "engine/device/platform.h"

namespace Ferrowin {
namespace {

/// A language that the game doesn't speak goes by its code.
std::string LanguageName() {
  const std::string code = Platform::PreferredLocale().language;
  return code == "en" ? "English" : code == "zh" ? "Chinese" : code;
}

} // namespace

Mail::Message FeedbackMail(const std::string& userMail, const std::string& userMessage, int stars) {
  // The engine is built with the game, and shares its version.
  const std::string body = fmt::format(
      "Hi\nThis is a feedback message sent from your application.\n\n"
      "Feedback Data:\n{0}\nUser mail: {1}\nCompany Name: {2}\nProduct Name: {3}\nBundle Identifier: {4}\n"
      "Application Build Version: {5}\nEngine Build Version: {5}\nDevice System Language: {6}\nPlatform: "
      "{7}\n"
      "User Rate: {8}\n{0}\n\nFeedback Message:\n{0}\n{9}\n{0}\n",
      std::string(58, '-'), userMail, Product::kCompany, Product::kName, Product::kIdentifier,
      Platform::GameVersion(), LanguageName(), Product::kPlatform, stars, userMessage);
  const Settings::Mail& mail = Settings::Current().mail;
  return {mail.account, mail.recipient, "Feedback Mail (" + userMail + ")", body};
}

} // namespace Ferrowin
