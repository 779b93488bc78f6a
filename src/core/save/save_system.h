#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/save/json_codec.h"

namespace Ferrowin {

/// Save key to the JSON text of its value.
using SaveDictionary = std::map<std::string, std::string>;

/// The store of the player's settings and records. Changes show at once and are persisted when the store sees
/// fit. Every operation throws `std::invalid_argument` for an empty key.
class ISaveSystem {
 public:
  /// Asks to be called once the change is persisted; a store may never do so.
  using SavedCallback = std::function<void()>;

  virtual ~ISaveSystem() = default;

  /// The type's default when the key is absent or its text does not read as a `T`.
  template <class T>
  T GetValue(const std::string& key) const {
    try {
      if (const std::string* text = TextOf(key)) return Json::Deserialize<T>(*text);
    } catch (const JsonError& error) {
      OnUnreadableValue(error);
    }
    return T{};
  }
  template <class T>
  T GetValue(const std::string& key, std::type_identity_t<T> defaultValue) const {
    const std::string* text = TextOf(key);
    return text ? Json::TryDeserialize<T>(*text).value_or(std::move(defaultValue)) : defaultValue;
  }
  bool HasKey(const std::string& key) const { return TextOf(key) != nullptr; }

  /// Whether the key holds a list with `search` in it.
  template <class T>
  bool ValueContains(const std::string& key, const std::type_identity_t<T>& search) const {
    return std::ranges::count(GetValue<std::vector<T>>(key), search) > 0;
  }

  template <class T>
  void SetValue(const std::string& key, const T& value, SavedCallback savedToFileCallback = {},
                bool forced = false) {
    CheckKey(key);
    dictionary[key] = Json::Serialize(value);
    OnValueSet(key, std::move(savedToFileCallback), forced);
  }

  /// Does nothing when the key is absent.
  void RemoveKey(const std::string& key, SavedCallback savedToFileCallback = {}, bool forced = false);
  /// Forces a save if any of them was there.
  void RemoveKeys(const std::vector<std::string>& keys);
  virtual void RemoveAllData() = 0;

  /// `forced` asks the store to skip its throttle.
  virtual void SaveData(SavedCallback savedToFileCallback = {}, bool forced = false) = 0;

  const SaveDictionary& Dictionary() const { return dictionary; }

 protected:
  /// The key's new text is in the dictionary. Persists it.
  virtual void OnValueSet(const std::string& key, SavedCallback savedToFileCallback, bool forced);
  /// The key has left the dictionary; `SaveData` follows.
  virtual void OnKeyRemoved(const std::string& /*key*/) {}
  /// `GetValue` without a default met a text that it could not read.
  virtual void OnUnreadableValue(const JsonError&) const {}

  SaveDictionary dictionary;

 private:
  static void CheckKey(const std::string& key);
  const std::string* TextOf(const std::string& key) const;
  bool Erase(const std::string& key);
};

} // namespace Ferrowin
