#pragma once

#include "backend/client/custom_data.h"

namespace Ferrowin {

/// A snapshot of an owned box, made by `BackendExtensions::ToLootBox`.
struct LootBox : ItemInstance {
  void Init();
  /// Negative once the time has passed.
  TimeSpan TimeLeft() const { return UnlocksAt - DateTime::UtcNow(); }
  bool IsReady() const { return IsUnlocking && UnlocksAt < DateTime::UtcNow(); }
  /// A gem for each two hours left, to the nearest, and at least one.
  int UnlockGemPrice() const;

  Ferrowin::CustomData CombinedCustomData;
  DateTime UnlocksAt;
  bool IsUnlocking = false; ///< It is in a slot, and the title has set its timer.
};

} // namespace Ferrowin
