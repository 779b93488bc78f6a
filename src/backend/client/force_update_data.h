#pragma once

#include "core/save/json_codec.h"

namespace Ferrowin {

/// The title's rule on which builds may still play, and what to tell the others.
struct ForceUpdateData {
  bool Enabled = false;
  int MinimumGameVersion = 0;
  std::string Title;
  std::string Message;
  std::string CTA; ///< The button's label.
  std::string AndroidURL;
  std::string IOSURL;
  JSON_FIELDS(ForceUpdateData, Enabled, MinimumGameVersion, Title, Message, CTA, AndroidURL, IOSURL)

  const std::string& UpdateUrl() const { return AndroidURL; }
};

} // namespace Ferrowin
