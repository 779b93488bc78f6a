#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/util/date_time.h"
#include "engine/base/value.h"

/// Names the members that make up a record's JSON form, in order. It goes inside the record.
#define JSON_FIELDS(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())

namespace Ferrowin {

/// A text that is not JSON, or JSON that does not read as the type asked for.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The JSON form of saved values and backend records: numbers, text, dates, enumerations (as numbers), lists,
/// maps with text keys, `std::optional` and `std::shared_ptr` (null when empty), `Value`, and records that
/// have JSON_FIELDS or are otherwise described.
///
/// Reading leaves a member that is missing or null at its default, and skips members that the record lacks.
/// A record's `OnDeserialized()` or `OnDeserialized(json)`, if it has one, runs once its members are read.
namespace Json {
namespace Detail {

template <class T>
concept Nullable = requires(T value) {
  *value;
  value.reset();
};
template <class T>
concept Dictionary = requires { typename T::mapped_type; };
template <class T>
using Members =
    boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

/// A record that is being written, with those around it.
struct OpenRecord {
  const void* address;
  const std::type_info& type;
  const OpenRecord* outer;
};

template <class T>
bool LoopsBack(const T& member, const OpenRecord* open) {
  if constexpr (Nullable<T>) {
    for (; member && open; open = open->outer) {
      if (open->address == &*member && open->type == typeid(*member)) return true;
    }
  }
  return false;
}

void Require(bool holds, const char* kind);
Value NotFinite(double number);
double ReadNumber(const Value& json);
DateTime ReadDate(const Value& json);

template <class T>
Value Write(const T& value, const OpenRecord* outer) {
  if constexpr (std::is_floating_point_v<T>) {
    return value - value == 0 ? Value(value) : NotFinite(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_convertible_v<const T&, Value>) {
    return value;
  } else if constexpr (std::same_as<T, DateTime>) {
    return value.ToString();
  } else if constexpr (Nullable<T>) {
    return value ? Write(*value, outer) : Value();
  } else if constexpr (Record<T>) {
    const OpenRecord open{&value, typeid(T), outer};
    Value::Map members;
    boost::mp11::mp_for_each<Members<T>>([&](auto field) {
      const auto& member = value.*field.pointer;
      if (!LoopsBack(member, &open)) members.emplace_back(field.name, Write(member, &open));
    });
    return members;
  } else if constexpr (Dictionary<T>) {
    Value::Map members;
    for (const auto& [key, item] : value) members.emplace_back(key, Write(item, outer));
    return members;
  } else {
    static_assert(std::ranges::range<T>, "Give the record JSON_FIELDS");
    Value::List items;
    for (const auto& item : value) {
      if (!LoopsBack(item, outer)) items.push_back(Write(item, outer));
    }
    return items;
  }
}

template <class T>
T Read(const Value& json);

template <class T>
T ReadScalar(const Value& json) {
  if constexpr (std::same_as<T, bool>) {
    Require(json.IsBool(), "true or false");
    return json.AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    Require(json.IsInt() && std::in_range<T>(json.AsInt()), "a whole number in range");
    return static_cast<T>(json.AsInt());
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(ReadNumber(json));
  } else {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      if (T named; json.IsString() && boost::describe::enum_from_string(json.AsString().c_str(), named))
        return named;
    }
    return static_cast<T>(ReadScalar<std::underlying_type_t<T>>(json));
  }
}

template <class T>
T ReadRecord(const Value& json) {
  Require(json.IsMap(), "an object");
  T record{};
  boost::mp11::mp_for_each<Members<T>>([&](auto field) {
    auto& member = record.*field.pointer;
    const Value* given = json.Find(field.name);
    if (given && !given->IsNull()) member = Read<std::remove_cvref_t<decltype(member)>>(*given);
  });
  if constexpr (requires { record.OnDeserialized(); }) record.OnDeserialized();
  if constexpr (requires { record.OnDeserialized(json); }) record.OnDeserialized(json);
  return record;
}

template <class T>
T Read(const Value& json) {
  if constexpr (std::same_as<T, Value>) {
    return json;
  } else if constexpr (std::is_scalar_v<T>) {
    return ReadScalar<T>(json);
  } else if constexpr (std::same_as<T, std::string>) {
    Require(json.IsString() || json.IsNull(), "text");
    return json.IsNull() ? "" : json.AsString();
  } else if constexpr (std::same_as<T, DateTime>) {
    return ReadDate(json);
  } else if constexpr (requires { typename T::element_type; }) {
    using Target = std::remove_const_t<typename T::element_type>;
    return json.IsNull() ? T() : std::make_shared<Target>(Read<Target>(json));
  } else if constexpr (Nullable<T>) {
    return json.IsNull() ? T() : T(Read<typename T::value_type>(json));
  } else if constexpr (Record<T>) {
    return ReadRecord<T>(json);
  } else if constexpr (Dictionary<T>) {
    Require(json.IsMap(), "an object");
    T map;
    for (const auto& [key, item] : json.AsMap()) map.emplace(key, Read<typename T::mapped_type>(item));
    return map;
  } else {
    Require(json.IsList(), "an array");
    T list;
    for (const Value& item : json.AsList()) list.insert(list.end(), Read<typename T::value_type>(item));
    return list;
  }
}

} // namespace Detail

/// A member that leads back to a record being written is left out.
template <class T>
Value Encode(const T& value) {
  return Detail::Write(value, nullptr);
}

/// Throws JsonError.
template <class T>
T Decode(const Value& json) {
  return Detail::Read<T>(json);
}

/// Throws JsonError.
Value Parse(std::string_view text);

/// Compact JSON text.
template <class T>
std::string Serialize(const T& value) {
  return ToJson(Encode(value));
}

/// Throws JsonError.
template <class T>
T Deserialize(std::string_view text) {
  return Decode<T>(Parse(text));
}

template <class T>
std::optional<T> TryDeserialize(std::string_view text) {
  try {
    return Deserialize<T>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

} // namespace Json
} // namespace Ferrowin
