#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/assets/asset.h"
#include "engine/base/curve.h"
#include "engine/base/value.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Something wrong in authored content. `pack` turns `origin` into a file and a line.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message) : runtime_error(message) {}
  ContentError(const std::string& message, const Value& where)
      : runtime_error(message), origin(where.origin) {}

  /// The same error, as seen from the map that holds it under `key`.
  ContentError Under(std::string_view key, const Value& member) const;

  uint32_t origin = 0;
};

/// From each object and component of a tree to its copy.
using CopyMap = std::unordered_map<const Entity*, Entity*>;

/// Resolves an authored reference: "." is `scope` and ".." its parent; any other path names the nearest
/// fitting object, looking below `scope` first, then below its parent, and so on outwards. "*" matches every
/// name.
SceneObject* FindInScope(SceneObject& scope, std::string_view path,
                         const std::function<bool(SceneObject&)>& fits);

/// Reading, and re-pointing after a copy, for every type that an authored field can have.
/// A type with a notation of its own has a member `void Read(const Value&, SceneObject* scope)`.
namespace Authored {

template <class T, template <class...> class Of>
inline constexpr bool kIs = false;
template <template <class...> class Of, class... Args>
inline constexpr bool kIs<Of<Args...>, Of> = true;

template <class T, class Except = void>
using Nearest = std::remove_pointer_t<decltype(NearestAuthored(std::declval<T*>(), std::declval<Except*>()))>;

/// Calls `visit(name, pointerToMember)` for each authored field of `T`, those of its bases first.
template <class T, class Visit>
void ForEachField(Visit&& visit) {
  if constexpr (requires { typename Nearest<T, T>; }) ForEachField<Nearest<T, T>>(visit);
  if constexpr (boost::describe::has_describe_members<T>::value) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_any_access>>(
        [&](auto field) { visit(std::string_view(field.name), field.pointer); });
  }
}

void ReadPlain(const Value& value, bool& out);
void ReadPlain(const Value& value, float& out);
void ReadPlain(const Value& value, double& out);
void ReadPlain(const Value& value, std::string& out);
void ReadPlain(const Value& value, Vec2& out); // [x, y], or one number for both
void ReadPlain(const Value& value, Vec2i& out);
void ReadPlain(const Value& value, Vec3& out); // [x, y, z], [x, y], or one number for all
void ReadPlain(const Value& value, Vec4& out);
void ReadPlain(const Value& value, Quat& out); // Euler degrees, or one number for the turn about z
void ReadPlain(const Value& value, Color& out);
void ReadPlain(const Value& value, Rect& out); // [left, bottom, right, top]
void ReadPlain(const Value& value, LayerMask& out);
void ReadPlain(const Value& value, Template& out);
void ReadPlain(const Value& value, Value& out);

int64_t ReadInteger(const Value& value, int64_t min, int64_t max);
const Value::List& ReadList(const Value& value);
const Value::Map& ReadMap(const Value& value);
/// Hands each member to `readField`, which answers whether it knows the key.
void ReadMembers(const Value& value, const std::function<bool(std::string_view, const Value&)>& readField);
SceneObject& ReadReference(const Value& value, SceneObject* scope,
                           const std::function<bool(SceneObject&)>& fits);
/// An asset by name, or described in place.
std::shared_ptr<Asset> ReadAsset(const Value& value, const std::type_info& type);
[[noreturn]] void ThrowUnknown(const Value& value, std::string_view what);

template <class T>
void Read(const Value& value, T& out, SceneObject* scope = nullptr);

template <class T>
T ReadAs(const Value& value, SceneObject* scope = nullptr) {
  T out{};
  Read(value, out, scope);
  return out;
}

/// Fields that `value` doesn't name keep what they have.
template <class T>
void ReadFields(const Value& value, T& out, SceneObject* scope = nullptr) {
  ReadMembers(value, [&](std::string_view key, const Value& member) {
    bool known = false;
    ForEachField<T>([&](std::string_view name, auto field) {
      if (name != key) return;
      known = true;
      Read(member, out.*field, scope);
    });
    return known;
  });
}

/// By the enumerator's name, or for flags by a list of names.
template <class T>
void ReadEnum(const Value& value, T& out) {
  using Bits = std::underlying_type_t<T>;
  if (value.IsInt()) {
    out = T(value.AsInt());
  } else if (value.IsList()) {
    out = T();
    for (const Value& flag : value.AsList()) out = T(Bits(out) | Bits(ReadAs<T>(flag)));
  } else {
    static_assert(boost::describe::has_describe_enumerators<T>::value,
                  "an authored enumeration needs BOOST_DESCRIBE_ENUM");
    std::optional<T> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
      if (value.IsString() && value.AsString() == enumerator.name) found = enumerator.value;
    });
    if (!found) ThrowUnknown(value, "choice");
    out = *found;
  }
}

template <class T>
void ReadHolder(const Value& value, Ref<T>& out, SceneObject* scope) {
  if constexpr (std::same_as<T, SceneObject>) {
    out = ReadReference(value, scope, [](SceneObject&) { return true; });
  } else {
    const auto fits = [](SceneObject& object) { return object.GetComponent<T>() != nullptr; };
    out = ReadReference(value, scope, fits).template GetComponent<T>();
  }
}

/// A type with a static `Load(name)`, such as a sprite, is found through that.
template <class T>
void ReadHolder(const Value& value, std::shared_ptr<T>& out, SceneObject*) {
  if constexpr (requires { out = T::Load(std::string()); }) {
    out = T::Load(ReadAs<std::string>(value));
  } else {
    out = std::dynamic_pointer_cast<T>(ReadAsset(value, typeid(T)));
  }
  if (!out) ThrowUnknown(value, "asset of this kind");
}

template <class T>
void ReadHolder(const Value& value, std::optional<T>& out, SceneObject* scope) {
  Read(value, out.emplace(), scope);
}

template <class T>
void ReadHolder(const Value& value, std::vector<T>& out, SceneObject* scope) {
  out.clear();
  for (const Value& item : ReadList(value)) out.push_back(ReadAs<T>(item, scope));
}

template <class Key, class T, class Compare>
void ReadHolder(const Value& value, std::map<Key, T, Compare>& out, SceneObject* scope) {
  out.clear();
  ReadMembers(value, [&](std::string_view key, const Value& member) {
    Read(member, out[ReadAs<Key>(std::integral<Key> ? ParseJson(key).value_or(key) : key)], scope);
    return true;
  });
}

template <class T>
void ReadHolder(const Value& value, Keyframes<T>& out, SceneObject* scope) {
  if (value.IsList() && !value.AsList().empty() && value.AsList().front().IsList()) {
    Read(value, out.keys, scope);
  } else {
    out.keys.assign(1, {0.f, ReadAs<T>(value, scope)});
  }
}

template <class T>
void Read(const Value& value, T& out, SceneObject* scope) {
  if constexpr (requires { out.Read(value, scope); }) {
    out.Read(value, scope);
  } else if constexpr (requires { ReadPlain(value, out); }) {
    ReadPlain(value, out);
  } else if constexpr (std::integral<T>) {
    using Limits = std::numeric_limits<T>;
    out = T(ReadInteger(value, Limits::min(), int64_t(std::min<uint64_t>(Limits::max(), INT64_MAX))));
  } else if constexpr (std::is_enum_v<T>) {
    ReadEnum(value, out);
  } else if constexpr (requires { ReadHolder(value, out, scope); }) {
    if (value.IsNull()) {
      out = T();
    } else {
      ReadHolder(value, out, scope);
    }
  } else if constexpr (requires { std::tuple_size<T>::value; }) {
    const Value::List& items = ReadList(value);
    if (items.size() != std::tuple_size_v<T>)
      throw ContentError("expected " + std::to_string(std::tuple_size_v<T>) + " items", value);
    std::apply([&, item = items.begin()](auto&... parts) mutable { (Read(*item++, parts, scope), ...); },
               out);
  } else {
    static_assert(boost::describe::has_describe_members<T>::value, "an authored record needs AUTHORED");
    ReadFields(value, out, scope);
  }
}

/// Makes the references inside `field` that point into a copied tree point at the copies.
template <class T>
void Repoint(T& field, const CopyMap& copies) {
  if constexpr (kIs<T, Ref>) {
    const auto copy = copies.find(field.Id().Resolve());
    if (copy != copies.end()) field = dynamic_cast<decltype(field.Get())>(copy->second);
  } else if constexpr (kIs<T, std::optional>) {
    if (field) Repoint(*field, copies);
  } else if constexpr (kIs<T, std::pair>) {
    if constexpr (!std::is_const_v<typename T::first_type>) Repoint(field.first, copies);
    Repoint(field.second, copies);
  } else if constexpr (requires { field.begin(); }) {
    if constexpr (std::is_class_v<typename T::value_type>) {
      for (auto& item : field) Repoint(item, copies);
    }
  } else if constexpr (std::is_class_v<T>) {
    ForEachField<T>([&](std::string_view, auto member) { Repoint(field.*member, copies); });
  }
}

} // namespace Authored
} // namespace Engine
