/*
 * Loads the save file into the dictionary at construction, then rewrites the file in full on each
 * save that the throttle lets through.
 */
#include "core/save/save_system_json.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/device/data_folder.h"
#include "engine/timing/time.h"

namespace Ferrowin {
namespace {

void KeepAside(const std::string& path) {
  std::string aside = path + ".unreadable";
  // Finds a free name, so that earlier copies survive: `SaveData.unreadable`, then
  // `SaveData.unreadable2`.
  for (int copy = 2; std::filesystem::exists(aside); ++copy)
    aside = fmt::format("{}.unreadable{}", path, copy);
  std::filesystem::rename(path, aside);
  Log::Warn("[SaveSystemJson] Couldn't read the save file; it is kept as {}", aside);
}

} // namespace

SaveSystemJson::SaveSystemJson(std::string dataFile, bool limitSaveCalls, float limitSaveCallInterval)
    : dataFile(std::move(dataFile)),
      limitSaveCalls(limitSaveCalls),
      limitSaveCallInterval(limitSaveCallInterval) {
  // `LoadData` uses `dataFile`, which the initialiser list has set by now.
  dictionary = LoadData();
}

SaveDictionary SaveSystemJson::LoadData() const {
  const std::string path = DataFolder::PathOf(dataFile);
  if (std::filesystem::exists(path)) {
    if (const std::optional<std::string> text = Files::Read(path)) {
      // A blank file counts as an empty save, so the one created below isn't set aside at the next
      // start.
      if (text->find_first_not_of(" \t\r\n") == text->npos) return {};
      if (auto loaded = Json::TryDeserialize<SaveDictionary>(*text)) return *loaded;
    }
    KeepAside(path);
  }
  Files::Replace(path, "");
  return {};
}

void SaveSystemJson::RemoveAllData() {
  dictionary.clear();
  SaveData();
}

void SaveSystemJson::SaveData(SavedCallback savedToFileCallback, bool forced) {
  // With an interval of 1 and a last save at 10.0, a call at 10.5 returns without its callback,
  // and one at 11.0 writes.
  if (limitSaveCalls && !forced && Time::RealNow() < lastSave + limitSaveCallInterval) return;
  const std::string path = DataFolder::PathOf(dataFile);
  // A failed write throws before the callback and before `lastSave` moves, so it doesn't hold back
  // the next attempt.
  if (!Files::Replace(path, Json::Serialize(dictionary))) throw std::runtime_error("Couldn't write " + path);
  if (savedToFileCallback) savedToFileCallback();
  lastSave = Time::RealNow();
}

} // namespace Ferrowin
