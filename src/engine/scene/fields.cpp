/*
 * Converts authored values into engine types and resolves the paths by which content refers to
 * objects. The templates in the header pick a `ReadPlain` overload or one of the other readers by
 * the field's type. Each reader throws `ContentError` on a mismatch, and as the error passes out
 * through `ReadMembers`, every level puts its key in front.
 */
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <deque>

#include "engine/assets/resources.h"
#include "engine/scene/builder.h"

namespace Engine {
namespace {

/// The numbers of a list of `least` to `most` of them, padded with zeros; one bare number fills all four.
Vec4 ReadNumbers(const Value& value, size_t least, size_t most) {
  // With `most` at 4, [1, 2] would give (1, 2, 0, 0) if two were enough, and a bare 5 gives (5, 5,
  // 5, 5); callers drop the parts they don't need.
  if (value.IsNumber()) return Vec4(float(value.AsNumber()));
  const Value::List& items = Authored::ReadList(value);
  if (items.size() < least || items.size() > most)
    throw ContentError(fmt::format("expected {} numbers", most), value);
  Vec4 numbers;
  for (size_t i = 0; i < items.size(); ++i) Authored::ReadPlain(items[i], numbers[int(i)]);
  return numbers;
}

} // namespace

ContentError ContentError::Under(std::string_view key, const Value& member) const {
  ContentError outer(fmt::format("{}: {}", key, what()));
  // The innermost known origin wins, and 0 means none yet. "expected a number" passing out through
  // `x` and then `size` becomes "size: x: expected a number" and still points at the number.
  outer.origin = origin ? origin : member.origin;
  return outer;
}

SceneObject* FindInScope(SceneObject& scope, std::string_view path,
                         const std::function<bool(SceneObject&)>& fits) {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  const std::string_view tail = slash == path.npos ? "" : path.substr(slash + 1);
  // A start whose tail leads nowhere, or to an object that doesn't fit, yields null, and the
  // search below goes on to the next candidate.
  const auto follow = [&](SceneObject& start) -> SceneObject* {
    SceneObject* end = tail.empty() ? &start : start.Find(tail);
    return end && fits(*end) ? end : nullptr;
  };
  if (head == ".") return follow(scope);
  // The "./" pins the rest to the parent, as a bare name would start an outward search. "../Door"
  // becomes "./Door" on the parent, "../../Door" becomes "../Door" there, and ".." alone becomes
  // "./", the parent itself.
  if (head == "..") {
    return scope.Parent()
               ? FindInScope(*scope.Parent(),
                             tail.starts_with("..") ? std::string(tail) : "./" + std::string(tail), fits)
               : nullptr;
  }

  // Each round goes breadth-first through `outer` and everything below it, so shallower matches
  // come first. The subtree covered by the round before is skipped whole, since its children are
  // never queued. `scope` itself is the first candidate.
  const SceneObject* searched = nullptr;
  for (SceneObject* outer = &scope; outer; searched = outer, outer = outer->Parent()) {
    for (std::deque<SceneObject*> open{outer}; !open.empty(); open.pop_front()) {
      SceneObject& candidate = *open.front();
      if (&candidate == searched) continue;
      if (SceneObject* found = head == "*" || candidate.name == head ? follow(candidate) : nullptr)
        return found;
      open.insert(open.end(), candidate.Children().begin(), candidate.Children().end());
    }
  }
  return nullptr;
}

namespace Authored {

void ReadPlain(const Value& value, bool& out) {
  if (!value.IsBool()) throw ContentError("expected true or false", value);
  out = value.AsBool();
}

void ReadPlain(const Value& value, double& out) {
  if (!value.IsNumber()) throw ContentError("expected a number", value);
  out = value.AsNumber();
}

void ReadPlain(const Value& value, float& out) { out = float(ReadAs<double>(value)); }

void ReadPlain(const Value& value, std::string& out) {
  if (value.IsList() || value.IsMap()) throw ContentError("expected text", value);
  // Numbers and booleans turn into their JSON text, so an unquoted 12 reads as "12", and null
  // reads as empty text.
  out = value.IsString() ? value.AsString() : value.IsNull() ? "" : ToJson(value);
}

void ReadPlain(const Value& value, Vec2& out) { out = ReadNumbers(value, 2, 2); }
void ReadPlain(const Value& value, Vec2i& out) { out = ReadNumbers(value, 2, 2); }
void ReadPlain(const Value& value, Vec3& out) { out = ReadNumbers(value, 2, 3); }
void ReadPlain(const Value& value, Vec4& out) { out = ReadNumbers(value, 4, 4); }

void ReadPlain(const Value& value, Quat& out) {
  // A bare number is caught first because `ReadNumbers` would spread it over all axes: 90 must
  // give (0, 0, 90), not (90, 90, 90).
  out = value.IsNumber() ? Euler(0, 0, float(value.AsNumber())) : Euler(ReadNumbers(value, 3, 3));
}

void ReadPlain(const Value& value, Color& out) {
  const std::optional<Color> color = value.IsString() ? Color::Parse(value.AsString()) : std::nullopt;
  if (!color) throw ContentError("expected a colour such as \"#ff8800\", in quotes", value);
  out = *color;
}

void ReadPlain(const Value& value, Rect& out) {
  const Vec4 edges = ReadNumbers(value, 4, 4);
  out = {{edges.x, edges.y}, {edges.z, edges.w}};
}

// The forms nest, as the parts are read by this same function. With layers numbered 0 and 2, a
// list of both gives bits 1 | 4 = 5, and `except` with that list gives ~5. An empty list gives no
// layers.
void ReadPlain(const Value& value, LayerMask& out) {
  if (const Value* excepted = value.Find("except")) {
    out = ~ReadAs<LayerMask>(*excepted);
  } else if (value.IsList()) {
    out = {};
    for (const Value& item : value.AsList()) out = out | ReadAs<LayerMask>(item);
  } else if (const auto name = ReadAs<std::string>(value); name == "all") {
    out = LayerMask::All();
  } else {
    // Checked here because `Layers::Mask` skips unknown names and would quietly leave the mask
    // empty.
    if (Layers::Index(name) < 0) ThrowUnknown(value, "layer");
    out = Layers::Mask({name});
  }
}

void ReadPlain(const Value& value, Template& out) {
  out = Template(ReadAs<std::string>(value));
  // Only `pack` can tell: in the game, the template may lie in a bundle that is not open yet.
  const bool beingPacked = value.origin != 0;
  if (beingPacked && !out.Name().empty() && !Resources::Has(EntryKind::Template, out.Name()))
    ThrowUnknown(value, "template");
}

void ReadPlain(const Value& value, Value& out) { out = value; }

int64_t ReadInteger(const Value& value, int64_t min, int64_t max) {
  if (!value.IsInt() || value.AsInt() < min || value.AsInt() > max) {
    throw ContentError(fmt::format("expected a whole number from {} to {}", min, max), value);
  }
  return value.AsInt();
}

const Value::List& ReadList(const Value& value) {
  if (!value.IsList()) throw ContentError("expected a list", value);
  return value.AsList();
}

const Value::Map& ReadMap(const Value& value) {
  // Static because a reference is returned. Null counts as a map without members, so a key with
  // nothing under it is valid.
  static const Value::Map kEmpty;
  if (value.IsNull()) return kEmpty;
  if (!value.IsMap()) throw ContentError("expected a map", value);
  return value.AsMap();
}

void ReadMembers(const Value& value, const std::function<bool(std::string_view, const Value&)>& readField) {
  for (const auto& [key, member] : ReadMap(value)) {
    try {
      // Thrown inside the `try` so that this error gets its key and origin too.
      if (!readField(key, member)) throw ContentError("unknown field");
    } catch (const ContentError& error) {
      throw error.Under(key, member);
    }
  }
}

SceneObject& ReadReference(const Value& value, SceneObject* scope,
                           const std::function<bool(SceneObject&)>& fits) {
  // Without a scope, as when an asset's fields are read, no reference can resolve and this throws.
  SceneObject* found = scope ? FindInScope(*scope, ReadAs<std::string>(value), fits) : nullptr;
  if (!found) ThrowUnknown(value, "object with what this field needs");
  return *found;
}

std::shared_ptr<Asset> ReadAsset(const Value& value, const std::type_info& type) {
  // `type` is only the default for a map, whose own `type` may name another kind; the caller has
  // to check what it gets.
  return value.IsMap() ? BuildAsset(value, "", &type) : Resources::LoadAsset(ReadAs<std::string>(value));
}

void ThrowUnknown(const Value& value, std::string_view what) {
  throw ContentError(fmt::format("{} names no {}", ToJson(value), what), value);
}

} // namespace Authored
} // namespace Engine
