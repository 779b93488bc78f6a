/*
 * Turns an authored description into one without templates. `ExpandFile` fills in the file's own
 * params, then `Expand` fetches the base through `Inherit`, which expands that in turn, and
 * `Overlay` lays the description's own members on top. Children pass through `Expand` as well, so
 * they can have bases of their own. The authoring hooks run last, on the finished tree, and so see
 * inherited and overridden values alike.
 */
#include "pack/expander.h"

#include <deque>

#include "engine/scene/builder.h"
#include "engine/scene/registry.h"

namespace Pack {
namespace {

using namespace Engine;
using Authored::ReadAs;
using Authored::ReadMap;

// Counts the `Expand` calls under way, for bases and children together. Without a limit, a
// template that leads back to itself would recurse until the stack ran out.
constexpr int kDeepestNesting = 40;

// These members describe the object itself. `Inherit` passes others on to the base, as possible
// arguments.
bool IsObjectKey(std::string_view key) {
  static constexpr std::array kKeys{"name",  "tag",   "active",   "at",      "rotation",
                                    "scale", "layer", "children", "override"};
  return IsComponentKey(key) || std::ranges::find(kKeys, key) != kKeys.end();
}

bool IsRemoval(const Value& value) { return value.IsString() && value.AsString() == "remove"; }

/// Maps merge member by member; anything else is replaced.
void MergeMember(Value& into, const std::string& key, const Value& change) {
  // Changing {a: 1, b: 2} by {b: 5} gives {a: 1, b: 5}, whereas a list is replaced whole.
  Value* existing = into.Find(key);
  if (!existing || !existing->IsMap() || !change.IsMap()) {
    into.Set(key, change);
    return;
  }
  for (const auto& [innerKey, inner] : change.AsMap()) MergeMember(*existing, innerKey, inner);
}

// `where` only gives the error its place in the source.
const Value& Argument(const Value& arguments, const std::string& name, const Value& where) {
  const Value* argument = arguments.Find(name);
  if (!argument) throw ContentError("'" + name + "' is not one of the template's params", where);
  return *argument;
}

// A letter must follow the dollar sign, so "$5" and a lone "$" are ordinary text, and "${name}" is
// left to the replacement inside texts.
bool IsPlaceholder(const Value& value) {
  if (!value.IsString()) return false;
  const std::string& text = value.AsString();
  return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

/// "$name" stands for the whole argument, "${name}" for it inside a text. A member whose argument is null is
/// left out.
void Substitute(Value& value, const Value& arguments) {
  if (IsPlaceholder(value)) {
    // The argument keeps its type: "$count" with 3 becomes the number 3, and a map or list can be
    // passed the same way.
    value = Argument(arguments, value.AsString().substr(1), value);
  } else if (value.IsString()) {
    std::string text = value.AsString();
    for (size_t open = 0, close;
         (open = text.find("${", open)) != text.npos && (close = text.find('}', open)) != text.npos;) {
      const auto inserted =
          ReadAs<std::string>(Argument(arguments, text.substr(open + 2, close - open - 2), value));
      text.replace(open, close + 1 - open, inserted);
      // Going on behind the inserted text keeps a "${" within an argument from being expanded in
      // its turn.
      open += inserted.size();
    }
    // Assigning the text makes a new value, which would lose the source line that errors are
    // reported with.
    const uint32_t origin = value.origin;
    (value = text).origin = origin;
  } else if (value.IsList()) {
    for (Value& item : value.AsList()) Substitute(item, arguments);
  } else if (value.IsMap()) {
    // Must come before the substitution, after which the placeholders can't be told from other
    // members. Only map members are dropped; a list item becomes null and stays.
    std::erase_if(value.AsMap(), [&](const auto& member) {
      return IsPlaceholder(member.second) &&
             Argument(arguments, member.second.AsString().substr(1), member.second).IsNull();
    });
    for (auto& [key, member] : value.AsMap()) Substitute(member, arguments);
  }
}

/// The file's body with its params filled in. Arguments are taken out of `caller`.
Value Bind(Value file, Value& caller) {
  Value arguments = Value::Map();
  if (const Value* params = file.Find("params")) {
    for (const auto& [name, fallback] : ReadMap(*params)) {
      Value argument = fallback;
      Substitute(argument, arguments); // a default may use the params before it
      // The caller's value wins even if it is null, which is how a caller drops a member that the
      // default would fill.
      arguments.Set(name, caller.Find(name) ? *caller.Find(name) : argument);
      // `name` is also a member of the object, so it stays with the caller for `Overlay` to set.
      if (name != "name") caller.Erase(name);
    }
  }
  file.Erase("params");
  file.Erase("partial");
  Substitute(file, arguments);
  return file;
}

Value::List* ChildrenOf(Value& object) {
  Value* children = object.Find("children");
  return children && children->IsList() ? &children->AsList() : nullptr;
}

// The list is kept with the object so that `Override` can erase it. Both pointers hold only until
// that list changes, and a null `object` means not found.
struct Place {
  Value::List* siblings = nullptr;
  Value* object = nullptr;
};

// Each part of the path must name a direct child of the one before. If a child matches but the
// rest of the path fails below it, the search goes on with the next sibling of that name.
Place FindAt(Value& parent, std::string_view path) {
  const size_t slash = path.find('/');
  Value::List* children = ChildrenOf(parent);
  for (size_t i = 0; children && i < children->size(); ++i) {
    Value& child = (*children)[i];
    if (!child.Find("name") || ReadAs<std::string>(*child.Find("name")) != path.substr(0, slash)) continue;
    const Place found = slash == path.npos ? Place{children, &child} : FindAt(child, path.substr(slash + 1));
    if (found.object) return found;
  }
  return {};
}

// Goes level by level, so a path that starts nearer the root wins: of two objects called "Icon", a
// direct child is taken before a grandchild. The root itself can't be found, as only children are
// compared.
Place FindNearest(Value& root, std::string_view path) {
  for (std::deque<Value*> open{&root}; !open.empty(); open.pop_front()) {
    if (const Place found = FindAt(*open.front(), path); found.object) return found;
    if (Value::List* children = ChildrenOf(*open.front())) {
      for (Value& child : *children) open.push_back(&child);
    }
  }
  return {};
}

void RunAuthoringHooks(Value& object) {
  // Gathered first because a hook may add or remove members of the object, which would upset a
  // loop over them. For the same reason each key is looked up again before its hook runs.
  std::vector<std::pair<std::string, const TypeInfo*>> hooked;
  for (const auto& [key, fields] : ReadMap(object)) {
    const TypeInfo* type = IsComponentKey(key) ? TypeOfKey(key) : nullptr;
    if (type && type->author) hooked.emplace_back(key, type);
  }
  for (const auto& [key, type] : hooked) {
    if (object.Find(key)) type->author(object, key);
  }
  if (Value::List* children = ChildrenOf(object)) std::ranges::for_each(*children, RunAuthoringHooks);
}

} // namespace

Value Expander::ExpandFile(const Value& file) {
  // An exception skips the decrement in `Expand`, so a failed file would otherwise leave its depth
  // to the next.
  depth = 0;
  // A file expanded by itself has no caller, so its params take their defaults.
  Value noArguments;
  Value expanded = Expand(Bind(file, noArguments));
  RunAuthoringHooks(expanded);
  return expanded;
}

Value Expander::Expand(Value description) {
  if (!description.IsMap()) throw ContentError("expected a map that describes an object", description);
  if (++depth > kDeepestNesting) throw ContentError("from: the template contains itself", description);
  Value object = Value::Map();
  object.origin = description.origin;
  // Passes a copy, since `Inherit` erases `from` out of the description it was read from.
  if (const Value* from = description.Find("from")) object = Inherit(Value(*from), description);
  Overlay(object, description);
  --depth;
  return object;
}

// Gives the base expanded and takes out of `description` whatever served as an argument, leaving
// only the object's own members for `Overlay`.
Value Expander::Inherit(const Value& from, Value& description) {
  const auto name = ReadAs<std::string>(from);
  const Value* file = find(name);
  if (!file) throw ContentError("from: there is no template '" + name + "'", from);
  description.Erase("from");
  Value body = Bind(*file, description);

  // What is left over may be meant for the params of the template's own base.
  std::erase_if(description.AsMap(), [&](const auto& member) {
    if (!IsObjectKey(member.first)) MergeMember(body, member.first, member.second);
    return !IsObjectKey(member.first);
  });
  return Expand(std::move(body));
}

void Expander::Overlay(Value& object, const Value& changes) {
  // First, so that it reaches only the inherited children.
  if (const Value* overrides = changes.Find("override")) Override(object, *overrides);

  for (const auto& [key, change] : ReadMap(changes)) {
    // A component key with nothing after it adds the component where it is missing, but leaves an
    // inherited one with its fields.
    if (key == "override" || (change.IsNull() && IsComponentKey(key) && object.Find(key))) continue;
    if (key == "children") {
      // New children are added behind the inherited ones, which are changed only through
      // `override`.
      if (!ChildrenOf(object)) object.Set("children", Value::List());
      for (const Value& child : ReadAs<std::vector<Value>>(change))
        ChildrenOf(object)->push_back(Expand(child));
    } else if (IsComponentKey(key) && IsRemoval(change)) {
      // Only components are removed this way; under another key, "remove" is plain text.
      object.Erase(key);
    } else {
      MergeMember(object, key, change);
    }
  }
}

// Each path is searched in the object as the earlier ones left it, so a removal can affect what a
// later path finds.
void Expander::Override(Value& object, const Value& changesByPath) {
  for (const auto& [path, changes] : ReadMap(changesByPath)) {
    const Place place = FindNearest(object, path);
    if (!place.object) throw ContentError("override: the template has no '" + path + "'", changes);
    if (IsRemoval(changes)) {
      // The list is contiguous, so the distance from its first element is the object's index.
      place.siblings->erase(place.siblings->begin() + (place.object - place.siblings->data()));
    } else {
      // Changes may themselves add children, remove components or hold an `override` that starts
      // from this object.
      Overlay(*place.object, changes);
    }
  }
}

} // namespace Pack
