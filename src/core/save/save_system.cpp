/*
 * Changes the dictionary in memory first, then leaves persisting to the derived store's
 * `SaveData`.
 */
#include "core/save/save_system.h"

namespace Ferrowin {

void ISaveSystem::RemoveKey(const std::string& key, SavedCallback savedToFileCallback, bool forced) {
  // An absent key causes no save, so the callback isn't called either.
  if (Erase(key)) SaveData(std::move(savedToFileCallback), forced);
}

void ISaveSystem::RemoveKeys(const std::vector<std::string>& keys) {
  bool removed = false;
  // `|=` evaluates `Erase` for each key; `||` would stop erasing after the first hit.
  for (const std::string& key : keys) removed |= Erase(key);
  if (removed) SaveData({}, true);
}

void ISaveSystem::OnValueSet(const std::string&, SavedCallback savedToFileCallback, bool forced) {
  SaveData(std::move(savedToFileCallback), forced);
}

void ISaveSystem::CheckKey(const std::string& key) {
  if (key.empty()) throw std::invalid_argument("Key cannot be null or empty!");
}

const std::string* ISaveSystem::TextOf(const std::string& key) const {
  CheckKey(key);
  const auto found = dictionary.find(key);
  // Points into the map, so it is valid only until that entry is erased.
  return found == dictionary.end() ? nullptr : &found->second;
}

bool ISaveSystem::Erase(const std::string& key) {
  CheckKey(key);
  if (dictionary.erase(key) == 0) return false;
  OnKeyRemoved(key);
  return true;
}

} // namespace Ferrowin
