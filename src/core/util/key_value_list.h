/*
 * Implements an ordered map as a key list and a value list, where equal positions belong together.
 * Lookups turn a key into a position by linear search, and the other calls then work by position.
 * The lists sit behind shared pointers, so a caller that handed them in sees changes made here,
 * and the other way round. Anything that edits them must keep their lengths equal and the keys
 * unique.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

namespace Ferrowin {

/// A map that keeps its order, held in two parallel lists. Lookups are linear; a failed call changes nothing.
template <class K, class V>
class KeyValueList {
 public:
  KeyValueList() = default;
  /// Shares two lists of equal length with the caller.
  KeyValueList(std::shared_ptr<std::vector<K>> keyListRef, std::shared_ptr<std::vector<V>> valListRef)
      : keyList(std::move(keyListRef)), valList(std::move(valListRef)) {}
  // Fills fresh lists rather than sharing the pointers, so a copy is independent even when the
  // source shares its lists with a caller.
  KeyValueList(const KeyValueList& other) { AddRange(other); }
  // Takes its argument by value, so the copy is complete before anything changes. The swap
  // replaces the pointers: lists shared with a caller keep their contents but are no longer used
  // here.
  KeyValueList& operator=(KeyValueList other) {
    keyList.swap(other.keyList);
    valList.swap(other.valList);
    return *this;
  }

  int Count() const { return static_cast<int>(keyList->size()); }
  static constexpr bool IsFixedSize() { return false; }
  static constexpr bool IsReadOnly() { return false; }

  /// The position of the key, or -1.
  int IndexOf(const K& key) const {
    const auto found = std::ranges::find(*keyList, key);
    return found == keyList->end() ? -1 : static_cast<int>(found - keyList->begin());
  }
  bool ContainsKey(const K& key) const { return IndexOf(key) >= 0; }
  /// Searches the values, not the keys.
  bool Contains(const V& value) const { return std::ranges::find(*valList, value) != valList->end(); }

  std::optional<V> TryGetValue(const K& key) const {
    const int index = IndexOf(key);
    return index < 0 ? std::nullopt : std::optional(GetAt(index));
  }
  // Unlike `std::map`, a missing key throws and is not added.
  V operator[](const K& key) const { return GetAt(RequireIndex(key)); }
  // A negative index throws as well, since it becomes a huge unsigned one.
  V GetAt(int index) const { return valList->at(index); }

  /// Replaces the key's value in place, or appends the pair.
  void Set(const K& key, V value) {
    if (const int index = IndexOf(key); index >= 0) return SetAt(index, std::move(value));
    Insert(Count(), key, std::move(value));
  }
  void SetAt(int index, V value) { valList->at(index) = std::move(value); }
  void Insert(int index, K key, V value) {
    if (ContainsKey(key)) throw std::invalid_argument("Cannot insert duplicate key.");
    // The limit is one past the count, so an index equal to the count appends. Both checks come
    // before either list is touched.
    CheckIndex(index, Count() + 1);
    keyList->insert(keyList->begin() + index, std::move(key));
    valList->insert(valList->begin() + index, std::move(value));
  }
  void Insert(int index, const std::pair<K, V>& kvp) { Insert(index, kvp.first, kvp.second); }
  // A key already here keeps its position and takes the new value; new keys are appended in the
  // other list's order.
  void AddRange(const KeyValueList& other) {
    for (const auto& [key, value] : other.Pairs()) Set(key, value);
  }

  void Remove(const K& key) { RemoveAt(RequireIndex(key)); }
  void RemoveAt(int index) {
    CheckIndex(index, Count());
    keyList->erase(keyList->begin() + index);
    valList->erase(valList->begin() + index);
  }
  void Clear() {
    keyList->clear();
    valList->clear();
  }

  void CopyTo(std::span<V> array, int index) const {
    // Leaves room for all the values: 3 values in a span of 5 allow indices 0 to 2. If the span is
    // too short, the limit is zero or less and every index throws.
    CheckIndex(index, static_cast<int>(array.size()) - Count() + 1);
    std::ranges::copy(*valList, array.begin() + index);
  }
  void CopyTo(KeyValueList& other) const { other.AddRange(*this); }

  /// The (key, value) pairs in order. Adding or removing an entry during the walk fails the walk.
  auto Pairs() const {
    // The view is lazy and holds `this`, so the list must outlive it. Only the count is compared,
    // which lets a walk replace values with SetAt; pairs read later show them.
    return std::views::iota(0, Count()) | std::views::transform([this, count = Count()](int index) {
             if (Count() != count) throw std::logic_error("The collection changed during enumeration");
             return std::pair((*keyList)[index], GetAt(index));
           });
  }

  /// "[a:1, b:2]"
  std::string ToString() const {
    std::vector<std::string> entries;
    for (const auto& [key, value] : Pairs()) entries.push_back(fmt::format("{0}:{1}", key, value));
    return fmt::format("[{0}]", fmt::join(entries, ", "));
  }

 private:
  static void CheckIndex(int index, int limit) {
    if (index < 0 || index >= limit) throw std::out_of_range("Index out of range");
  }
  int RequireIndex(const K& key) const {
    const int index = IndexOf(key);
    if (index < 0) throw std::out_of_range("Key not found");
    return index;
  }

  // Allocated by default so that the copy constructor has lists to fill.
  std::shared_ptr<std::vector<K>> keyList = std::make_shared<std::vector<K>>();
  std::shared_ptr<std::vector<V>> valList = std::make_shared<std::vector<V>>();
};

} // namespace Ferrowin
