/*
 * Keeps the named values as one dictionary of JSON texts, itself stored as JSON under a single
 * save key. A write loads the whole dictionary, changes one entry and stores it all again, while
 * the level unlock flag bypasses it.
 */
#include "core/save/persistent_state.h"

#include "core/services/service_locator.h"
#include "engine/base/log.h"

namespace Ferrowin::PersistentState {
namespace {

constexpr char kDataKey[] = "PersistentData";
constexpr char kUnlockLevelsKey[] = "UnlockLevels";

/// Read anew for every access, so that no other writer's change is missed or overwritten.
SaveDictionary Load() {
  // An absent key is normal before the first write, so it returns early and isn't logged as
  // unreadable.
  if (!SaveSystem().HasKey(kDataKey)) return {};
  // The empty optional marks a failed read, which a plain dictionary couldn't tell from an empty
  // one.
  const auto values = SaveSystem().GetValue<std::optional<SaveDictionary>>(kDataKey, std::nullopt);
  if (!values) ReportUnreadable(kDataKey);
  return values.value_or(SaveDictionary());
}

} // namespace

ISaveSystem& SaveSystem() { return RequireService<ISaveSystem>(); }

std::optional<std::string> ReadText(const std::string& name) {
  const SaveDictionary values = Load();
  const auto found = values.find(name);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

void WriteText(const std::string& name, std::string text) {
  SaveDictionary values = Load();
  values[name] = std::move(text);
  SaveSystem().SetValue(kDataKey, values);
}

void ReportUnreadable(const std::string& name) { Log::Warn("[PersistentState] Couldn't read {}", name); }

// False when the key is absent or unreadable.
bool UnlockLevels() { return SaveSystem().GetValue<bool>(kUnlockLevelsKey); }

void SetUnlockLevels(bool value) { SaveSystem().SetValue(kUnlockLevelsKey, value); }

} // namespace Ferrowin::PersistentState
