/*
 * Turns JSON text into a `Value` tree and back, and defines how trees are searched and changed.
 * Parsing works from events: containers still being filled wait on a stack, and each finished one
 * is moved into the one beneath it, or becomes the root. Writing first copies the tree into the
 * library's ordered JSON type, so that members come out in the order they were kept.
 */
#include "engine/base/value.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kMaxDepth = 128;

/// Builds the tree from the parser's events, and gives up before nesting could overflow the stack.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Value root;

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override {
    // A whole number beyond `INT64_MAX` is kept as a double and may be rounded:
    // 18446744073709551615 becomes 18446744073709551616.
    return Add(value > INT64_MAX ? Value(double(value)) : value);
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Value::Map()); }
  bool start_array(size_t) override { return Open(Value::List()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

  bool key(std::string& name) override {
    Level& level = open.back();
    Value::Map& members = level.value.AsMap();
    // A repeated key keeps its first place but takes the last value: {"a":1,"b":2,"a":3} gives a =
    // 3, then b = 2. `try_emplace` copies the name, so it can still be moved into the member.
    const auto [known, added] = level.indexOfKey.try_emplace(name, members.size());
    if (added) members.emplace_back(std::move(name), nullptr);
    level.member = known->second;
    return true;
  }

 private:
  struct Level {
    Value value;
    // Spares a search through all earlier members for each new key.
    std::unordered_map<std::string, size_t> indexOfKey;
    size_t member = 0;
  };

  bool Add(Value value) {
    if (open.empty()) {
      root = std::move(value);
    } else if (Level& level = open.back(); level.value.IsList()) {
      level.value.AsList().push_back(std::move(value));
    } else {
      level.value.AsMap()[level.member].second = std::move(value);
    }
    return true;
  }

  bool Open(Value container) {
    open.emplace_back().value = std::move(container);
    // 128 containers may be open at once; the 129th returns false, which ends the parse.
    return open.size() <= kMaxDepth;
  }

  bool Close() {
    // Moved out and popped first, because `Add` puts the value into whatever is then on top, which
    // has to be the parent.
    Value finished = std::move(open.back().value);
    open.pop_back();
    return Add(std::move(finished));
  }

  std::vector<Level> open;
};

Json Convert(const Value& value) {
  if (value.IsBool()) return value.AsBool();
  if (value.IsInt()) return value.AsInt();
  if (value.IsNumber()) return value.AsNumber();
  if (value.IsString()) return value.AsString();
  Json json;
  if (value.IsList()) {
    json = Json::array();
    for (const Value& item : value.AsList()) json.push_back(Convert(item));
  } else if (value.IsMap()) {
    json = Json::object();
    for (const auto& [key, member] : value.AsMap()) json[key] = Convert(member);
  }
  return json;
}

// Goes through text because widening alone exposes the float's error: 0.1f would become
// 0.10000000149011612, while its shortest text, "0.1", reads back as the double 0.1.
double ShortestDecimal(float number) {
  char text[32];
  double widened = number;
  std::from_chars(text, std::to_chars(text, std::end(text), number).ptr, widened);
  return widened;
}

} // namespace

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(double number) : data(number) {}
Value::Value(float number) : data(ShortestDecimal(number)) {}
Value::Value(std::string text) : data(std::move(text)) {}
Value::Value(std::string_view text) : data(std::string(text)) {}
Value::Value(const char* text) : data(std::string(text)) {}
Value::Value(List items) : data(std::move(items)) {}
Value::Value(Map members) : data(std::move(members)) {}

const Value* Value::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  const auto found = std::ranges::find(AsMap(), key, &Map::value_type::first);
  return found == AsMap().end() ? nullptr : &found->second;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

Value& Value::Set(std::string_view key, Value value) {
  if (IsNull()) data = Map();
  if (Value* member = Find(key)) return *member = std::move(value);
  // For a value that is neither null nor a map, `AsMap` throws. The reference returned lasts only
  // until another member is appended or erased.
  return AsMap().emplace_back(key, std::move(value)).second;
}

void Value::Erase(std::string_view key) {
  if (IsMap()) std::erase_if(AsMap(), [&](const auto& member) { return member.first == key; });
}

// The kinds must match too, so the integer 1 differs from the double 1.0.
bool Value::operator==(const Value& other) const { return data == other.data; }

std::optional<Value> ParseJson(std::string_view text) {
  TreeBuilder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  return std::move(builder.root);
}

std::string ToJson(const Value& value) {
  return Convert(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Engine
