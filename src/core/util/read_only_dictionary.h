/*
 * Wraps a pointer to a std::map and passes lookups and iteration straight to it, while each
 * mutator throws. Nothing is copied at construction, so later changes to the map show through.
 * Contains builds on TryGetValue, which hands out a copy of the value.
 */
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>

namespace Ferrowin {

/// A live view of a dictionary that its holder cannot change. The dictionary must outlive the view.
template <class TKey, class TValue>
class ReadOnlyDictionary {
 public:
  using Dictionary = std::map<TKey, TValue>;
  using Pair = std::pair<TKey, TValue>;

  explicit ReadOnlyDictionary(const Dictionary& dictionary) : _dictionary(&dictionary) {}
  // Deleted so that passing a temporary map, which would leave the pointer dangling, doesn't
  // compile.
  explicit ReadOnlyDictionary(Dictionary&&) = delete;

  static constexpr bool IsReadOnly() { return true; }
  int Count() const { return static_cast<int>(_dictionary->size()); }
  bool ContainsKey(const TKey& key) const { return _dictionary->contains(key); }
  // An absent key gives an empty optional, which equals no value, so the key needs no check of its
  // own.
  bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }
  std::optional<TValue> TryGetValue(const TKey& key) const {
    const auto found = _dictionary->find(key);
    return found == end() ? std::nullopt : std::optional(found->second);
  }
  // Unlike std::map's own operator[], this inserts nothing and throws std::out_of_range for an
  // absent key.
  const TValue& operator[](const TKey& key) const { return _dictionary->at(key); }
  auto Keys() const { return std::views::keys(*_dictionary); }
  auto Values() const { return std::views::values(*_dictionary); }
  auto begin() const { return _dictionary->begin(); }
  auto end() const { return _dictionary->end(); }
  void CopyTo(std::span<Pair> array, size_t arrayIndex) const {
    // Checked before the first write, so a failing call leaves the array untouched. With 2 entries
    // and a span of 5, index 3 fits (3 + 2 = 5) and index 4 throws.
    if (arrayIndex + _dictionary->size() > array.size()) throw std::out_of_range("Index out of range");
    std::ranges::copy(*_dictionary, array.subspan(arrayIndex).begin());
  }

  void Add(const TKey&, const TValue&) { throw ReadOnlyException(); }
  void Add(const Pair&) { throw ReadOnlyException(); }
  void Set(const TKey&, const TValue&) { throw ReadOnlyException(); }
  void Remove(const TKey&) { throw ReadOnlyException(); }
  void Remove(const Pair&) { throw ReadOnlyException(); }
  void Clear() { throw ReadOnlyException(); }

 private:
  static std::logic_error ReadOnlyException() { return std::logic_error("This dictionary is read-only"); }

  const Dictionary* _dictionary;
};

} // namespace Ferrowin
