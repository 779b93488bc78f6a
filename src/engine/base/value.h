#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/prelude.h"

namespace Engine {

/// A JSON-like tree, light enough for headers. Maps keep their members in order.
class Value {
 public:
  using List = std::vector<Value>;
  using Map = std::vector<std::pair<std::string, Value>>;

  Value();
  Value(std::nullptr_t) : Value() {}
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  template <std::integral T>
  Value(T number) : data(std::conditional_t<std::same_as<T, bool>, bool, int64_t>(number)) {}
  Value(double number);
  /// Keeps the shortest decimal that reads back as `number`, so that 0.1f is written as 0.1.
  Value(float number);
  Value(std::string text);
  Value(std::string_view text);
  Value(const char* text);
  Value(List items);
  Value(Map members);

  bool IsNull() const { return data.index() == 0; }
  bool IsBool() const { return std::holds_alternative<bool>(data); }
  bool IsInt() const { return std::holds_alternative<int64_t>(data); }
  /// Whole or not.
  bool IsNumber() const { return IsInt() || std::holds_alternative<double>(data); }
  bool IsString() const { return std::holds_alternative<std::string>(data); }
  bool IsList() const { return std::holds_alternative<List>(data); }
  bool IsMap() const { return std::holds_alternative<Map>(data); }

  // Each throws `std::bad_variant_access` for a value of another kind.
  bool AsBool() const { return std::get<bool>(data); }
  int64_t AsInt() const { return std::get<int64_t>(data); }
  double AsNumber() const { return IsInt() ? double(AsInt()) : std::get<double>(data); }
  const std::string& AsString() const { return std::get<std::string>(data); }
  const List& AsList() const { return std::get<List>(data); }
  List& AsList() { return std::get<List>(data); }
  const Map& AsMap() const { return std::get<Map>(data); }
  Map& AsMap() { return std::get<Map>(data); }

  /// The member, or null when it is missing or this is not a map.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  /// Replaces or appends a member. A null value becomes a map first.
  Value& Set(std::string_view key, Value value);
  void Erase(std::string_view key);

  /// Compares the data, not where it came from.
  bool operator==(const Value& other) const;

  /// The value's place in a content file, in `pack`'s numbering; 0 for other values.
  uint32_t origin = 0;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> data;
};

/// Nothing for text that is malformed, not UTF-8, or nested unreasonably deep.
std::optional<Value> ParseJson(std::string_view text);

/// Compact JSON. Bytes that are not UTF-8 become U+FFFD, numbers that are not finite become null.
std::string ToJson(const Value& value);

} // namespace Engine
