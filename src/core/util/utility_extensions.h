#pragma once

#include <algorithm>
#include <ranges>

#include "core/save/json_codec.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"

/// Small general functions. `UseFromSave` is in core/save/use_from_save.h.
namespace Ferrowin::UtilityExtensions {

/// Applies an operation and hands the target back.
template <class T>
T _A(T&& target, auto operation) {
  std::invoke(operation, target);
  return std::forward<T>(target);
}

/// Applies an operation to a part of `src` and hands `src` back.
template <class T>
T _A2(T&& src, auto getter, auto operation) {
  std::invoke(operation, std::invoke(getter, src));
  return std::forward<T>(src);
}

decltype(auto) _F(auto&& target, auto func) { return std::invoke(func, target); }

/// Null once the engine has destroyed the item.
template <class T>
T* _U(const Ref<T>& item) {
  return item.Get();
}

template <class T>
using PryFunc = std::function<bool(T&)>;

/// What a try-get function leaves in its output, whatever it answers.
template <class T>
T Pry(const PryFunc<T>& func) {
  T output{};
  func(output);
  return output;
}

/// The result of the first option whose key equals `value`, or whose test accepts it.
template <class T, class R, class Options = std::initializer_list<std::pair<T, R>>>
R Match(const T& value, R defaultValue, const Options& options) {
  for (const auto& [key, result] : options) {
    if constexpr (std::predicate<decltype(key), T>) {
      if (key(value)) return result;
    } else if (key == value) {
      return result;
    }
  }
  return defaultValue;
}

template <class T, class R, class Options = std::initializer_list<std::pair<T, R>>>
R Match(const T& value, const Options& options) {
  return Match(value, R{}, options);
}

template <class T, std::ranges::range Candidates = std::initializer_list<T>>
  requires std::convertible_to<std::ranges::range_value_t<Candidates>, T>
bool In(const T& value, const Candidates& candidates) {
  return std::ranges::find(candidates, value) != std::ranges::end(candidates);
}

/// Each range includes its low end and excludes its high end.
template <class T>
bool In(const T& value, std::initializer_list<std::pair<T, T>> ranges) {
  return std::ranges::any_of(ranges,
                             [&](const auto& range) { return range.first <= value && value < range.second; });
}

/// The generator of the picks below, which leave the gameplay generator alone.
Random& SharedRandom();
bool Coin();

/// `index` wraps around both ends. Throws for an empty list.
template <std::ranges::random_access_range List>
auto Wrapped(const List& src, int index) {
  const int count = int(std::ranges::size(src));
  if (count == 0) throw std::out_of_range("The list is empty");
  return std::ranges::begin(src)[(index % count + count) % count];
}

auto GetRandomElement(const std::ranges::random_access_range auto& source, Random& random = SharedRandom()) {
  return Wrapped(source, random.Range(0, int(std::ranges::size(source))));
}

template <class T>
T PickOne(std::initializer_list<T> items) {
  return GetRandomElement(items);
}

inline float NextFloat(Random& rand, float min, float max) { return rand.Range(min, max); }
inline float NextFloat(Random& rand, float max) { return NextFloat(rand, 0, max); }

/// Szudzik's pairing function, wrapping on overflow.
int Szudzk(int a, int b);
inline int Szudzk(Vec2i v) { return Szudzk(v.x, v.y); }

/// A tent from 0 up to 1 and back, raised to `power`.
float NormalizedTimeToBounce(float value, float power);
std::function<float(float)> NormalizedTimeToBounce(float power);
float PowKeepSign(float f, float f1);

/// The cells of an x by y grid, column by column.
inline auto Grid(int x, int y) {
  return std::views::iota(0, std::max(x, 0) * std::max(y, 0)) |
         std::views::transform([y](int cell) { return Vec2i(cell / y, cell % y); });
}

/// The centres of a grid's unit cells, around the origin.
inline auto OffsettedGrid(int x, int y) {
  return Grid(x, y) |
         std::views::transform([=](Vec2i cell) { return Vec2(cell) - Vec2(x - 1, y - 1) / 2.f; });
}

/// The same, scaled so that the outermost cells lie at -1 and 1.
inline auto OffsettedNormalGrid(int x, int y) {
  return OffsettedGrid(x, y) |
         std::views::transform([=](Vec2 centre) { return centre * 2.f / Vec2(x - 1, y - 1); });
}

/// Marks an object as plumbing, which a listing of the scene should leave out.
SceneObject& HideInHierarchy(SceneObject& go);
SceneObject& UnHide(SceneObject& go);
bool IsHiddenInHierarchy(const SceneObject& go);
/// Also makes the object a root and parks it far out of sight.
SceneObject& Hide(SceneObject& go);
/// Also puts the object under an inactive stash, from where it can be copied.
SceneObject& HideVisualInstantiateReady(SceneObject& go);

template <class T>
T& GetOrAddComponent(SceneObject& go) {
  return go.GetOrAddComponent<T>();
}

template <class T>
T& CreateInvisibleComponentInstance(std::string name) {
  return HideInHierarchy(SceneObject::Create(std::move(name))).AddComponent<T>();
}

/// Destroys the listed objects or components and empties the list.
template <class T>
std::vector<Ref<T>>& ClearEngineObjectList(std::vector<Ref<T>>& list) {
  for (const Ref<T>& item : std::exchange(list, {})) Destroy(item);
  return list;
}

/// Destroys the whole object of each listed component and empties the list.
template <class T>
void ClearSceneObjects(std::vector<Ref<T>>& list) {
  for (const Ref<T>& component : std::exchange(list, {})) {
    if (component) Destroy(component->Object());
  }
}

/// Nothing when there is no such file. Throws when it is there and can't be read.
std::optional<std::string> ReadFileIfPresent(const std::string& path);

/// Throws JsonError for a file that doesn't read as a `T`.
template <class T>
T ReadJsonOrDefault(const std::string& path, T defaultTo) {
  const std::optional<std::string> text = ReadFileIfPresent(path);
  return text ? Json::Deserialize<T>(*text) : defaultTo;
}

template <class T>
T ReadJsonOrNew(const std::string& path) {
  return ReadJsonOrDefault(path, T{});
}

} // namespace Ferrowin::UtilityExtensions
