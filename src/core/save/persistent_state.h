#pragma once

#include "core/save/save_system.h"

/// Named game values, kept together under one save key. They need the save layer to be registered.
namespace Ferrowin::PersistentState {

ISaveSystem& SaveSystem();

std::optional<std::string> ReadText(const std::string& name);
void WriteText(const std::string& name, std::string text);
void ReportUnreadable(const std::string& name);

/// The type's default when the value is absent or unreadable.
template <class T>
T Read(const std::string& name) {
  const std::optional<std::string> text = ReadText(name);
  if (!text) return T{};
  if (std::optional<T> value = Json::TryDeserialize<T>(*text)) return *value;
  ReportUnreadable(name);
  return T{};
}

template <class T>
void Write(const std::string& name, const T& value) {
  WriteText(name, Json::Serialize(value));
}

/// `Level()` reads the value and `Level.Set(3)` writes it.
template <class T>
struct Named {
  const char* name;

  T operator()() const { return Read<T>(name); }
  void Set(const T& value) const { Write(name, value); }
};

inline constexpr Named<int> Level{"Level"};
inline constexpr Named<int> DisplayedLevel{"DisplayedLevel"};
inline constexpr Named<bool> PlayedSinceUpdate{"PlayedSinceUpdate"};
inline constexpr Named<int> FirstCycleLevels{"FirstCycleLevels"};
inline constexpr Named<bool> QuickBuyDisplayed{"QuickBuyDisplayed"};
inline constexpr Named<int> RewardProgression{"RewardProgression"};
inline constexpr Named<int> UnlockCharacterIndex{"UnlockCharacterIndex"};
inline constexpr Named<int> UnlockIdIndex{"UnlockIdIndex"};
inline constexpr Named<bool> UnlockedAll{"UnlockedAll"};
inline constexpr Named<bool> RewardOffsetSet{"RewardOffsetSet"};
inline constexpr Named<int> Episode{"Episode"};
inline constexpr Named<int> EpisodeLevelIndex{"EpisodeLevelIndex"};

/// This one has a save key of its own.
bool UnlockLevels();
void SetUnlockLevels(bool value);

// These two last for the run only.
inline int Tokens = 100;
inline bool menuShownFirstTime = false;

} // namespace Ferrowin::PersistentState
