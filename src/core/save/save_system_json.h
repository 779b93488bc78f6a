#pragma once

#include "core/save/save_system.h"

namespace Ferrowin {

/// A save layer on one JSON file in the data folder. The file is read once; from then on memory is the truth.
class SaveSystemJson final : public ISaveSystem {
 public:
  /// With `limitSaveCalls`, unforced saves within the interval (real seconds) of the last, or of the start,
  /// are skipped; their changes go out with the next write.
  explicit SaveSystemJson(std::string dataFile = "SaveData", bool limitSaveCalls = false,
                          float limitSaveCallInterval = 1);

  /// A file that can't be read or parsed gives an empty dictionary, and is kept under another name.
  SaveDictionary LoadData() const;

  void RemoveAllData() override;
  /// Throws when the file can't be written, which leaves the old one whole.
  void SaveData(SavedCallback savedToFileCallback = {}, bool forced = false) override;

 private:
  std::string dataFile;
  bool limitSaveCalls;
  float limitSaveCallInterval;
  double lastSave = 0;
};

} // namespace Ferrowin
