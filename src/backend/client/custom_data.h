#pragma once

#include "backend/client/client_models.h"
#include "backend/client/item_kinds.h"

namespace Ferrowin {

/// The game's own data on an item.
struct CustomData {
  int Rank = 0;
  ItemRarity Rarity = ItemRarity::Common;
  CountMap Attributes;
  TextMap Configuration;
  TextMap Constants;
  std::string Slot;
  JSON_FIELDS(CustomData, Rank, Rarity, Attributes, Configuration, Constants, Slot)
};

inline constexpr const char* kUnlocksAt = "UnlocksAt";

/// The Unix seconds at which a box with these constants opens. Nothing when they hold no usable time.
inline std::optional<int64_t> ReadUnlockTime(const TextMap& constants) {
  constexpr int64_t kYear10000 = 253'402'300'800;
  const auto text = constants.find(kUnlocksAt);
  const auto seconds = text == constants.end() ? std::nullopt : Json::TryDeserialize<int64_t>(text->second);
  return seconds >= 0 && seconds < kYear10000 ? seconds : std::nullopt;
}

} // namespace Ferrowin
