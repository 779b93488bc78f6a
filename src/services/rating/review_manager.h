#pragma once

#include <optional>
#include <string>

#include "engine/timing/routine.h"

namespace Ferrowin {

/// What a store hands out for one review flow.
struct PlayReviewInfo {
  std::string token;
};

/// A store's in-app review. A desktop has none, so both requests fail and the store's address is used
/// instead.
class ReviewManager {
 public:
  virtual ~ReviewManager() = default;
  virtual Task<std::optional<PlayReviewInfo>> RequestReviewFlow() { co_return std::nullopt; }
  /// Gives whether the flow ran.
  virtual Task<bool> LaunchReviewFlow(PlayReviewInfo) { co_return false; }
};

} // namespace Ferrowin
