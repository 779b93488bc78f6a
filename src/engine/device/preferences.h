#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/prelude.h"

/// Small values kept on this device. A change is on disk when the call returns; one that can't be stored is
/// logged and holds for this run.
namespace Engine::Preferences {

/// A file that is missing, or empty as one made but never written, is made whole before it takes its name,
/// once `beforeMaking` has not thrown. Throws `FatalError`, and leaves the file alone, when it can't be
/// read: it holds the id that finds the account. Of `keptWith`, the files beside it that hold the account
/// with it, the advice names those that are there.
void Open(const std::string& path, const std::function<void()>& beforeMaking = {},
          const std::vector<std::string>& keptWith = {});
void Close();

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetString(const std::string& key, const std::string& value);
void Remove(const std::string& key);

/// Random, made on the first run.
std::string DeviceId();

} // namespace Engine::Preferences
