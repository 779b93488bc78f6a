#pragma once

#include "core/save/save_system.h"
#include "core/services/service_locator.h"
#include "core/util/type_name.h"

namespace Ferrowin {

/// A private copy of a saved record, and the way to write it back.
template <class T>
struct SavedRecord {
  std::optional<T> record;             ///< Empty without a save layer, or when the stored text is unreadable.
  std::function<void(const T&)> saver; ///< Empty without a save layer.
};

namespace UtilityExtensions {

/// Reads the record under `key`, or stores a new one there. Copies are independent and the last one saved
/// wins, so read, change and save in one go:
///
///     auto [inventory, save] = UseFromSave<Inventory>();
///     inventory->money += 10;
///     save(*inventory);
///
/// A type with `kRenewedWhenUnreadable` set gets a new record in place of an unreadable one; the unreadable
/// text is first kept under `key` + "Unreadable", unless an earlier one is kept there already.
template <class T>
SavedRecord<T> UseFromSave(const std::string& key = SimpleTypeName(typeid(T))) {
  ISaveSystem* store = TryGetService<ISaveSystem>();
  if (!store) return {};
  const auto saver = [store, key](const T& record) { store->SetValue(key, record, {}, true); };
  if (store->HasKey(key)) {
    auto record = store->GetValue<std::optional<T>>(key);
    if constexpr (requires { requires T::kRenewedWhenUnreadable; }) {
      if (!record) {
        const std::string aside = key + "Unreadable";
        if (!store->HasKey(aside)) store->SetValue(aside, store->Dictionary().at(key), {}, true);
        record.emplace();
      }
    }
    return {std::move(record), saver};
  }
  const T fresh{};
  store->SetValue(key, fresh);
  return {fresh, saver};
}

} // namespace UtilityExtensions

using UtilityExtensions::UseFromSave;

} // namespace Ferrowin
