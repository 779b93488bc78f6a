#pragma once

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "core/util/enumerable.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"

/// Functions over ranges. Those that give an `Enumerable` are lazy: they read their source only while the
/// result is walked, and anew for every walk. They refer to a source that is a variable, and take over a
/// temporary.
namespace Ferrowin::IEnumerableUtils {

template <class Range>
using ElementOf = std::ranges::range_value_t<Range>;

/// Any range as an `Enumerable`.
template <std::ranges::input_range Range>
Enumerable<ElementOf<Range>> AsEnumerable(Range&& source) {
  using T = ElementOf<Range>;
  struct Held {
    Range range;
  };
  return Enumerable<T>([held = std::make_shared<Held>(std::forward<Range>(source))]() -> Enumerator<T> {
    for (auto&& element : held->range) co_yield element;
  });
}

/// A sequence followed by appended items, which all its copies share.
template <class T>
class SingleConcattableIEnumerable : public Enumerable<T> {
 public:
  explicit SingleConcattableIEnumerable(
      Enumerable<T> source, std::shared_ptr<std::vector<T>> items = std::make_shared<std::vector<T>>())
      : Enumerable<T>([source, items]() -> Enumerator<T> {
          for (const T& element : source) co_yield element;
          for (size_t i = 0; i < items->size(); ++i) co_yield (*items)[i];
        }),
        concattedItems(items) {}

  SingleConcattableIEnumerable AddItem(T item) const {
    concattedItems->push_back(std::move(item));
    return *this;
  }

 private:
  std::shared_ptr<std::vector<T>> concattedItems;
};

/// The source and then the item. A result of `ConcatOne` is extended in place.
template <class Range, class T = ElementOf<Range>>
SingleConcattableIEnumerable<T> ConcatOne(Range&& source, std::type_identity_t<T> item) {
  if constexpr (std::same_as<std::remove_cvref_t<Range>, SingleConcattableIEnumerable<T>>) {
    return source.AddItem(std::move(item));
  } else {
    return SingleConcattableIEnumerable<T>(AsEnumerable(std::forward<Range>(source)))
        .AddItem(std::move(item));
  }
}

/// Calls `action` on each element as the walk reaches it.
template <class Range, class T = ElementOf<Range>>
Enumerable<T> Apply(Range&& source, auto action) {
  return Enumerable<T>([elements = AsEnumerable(std::forward<Range>(source)), action]() -> Enumerator<T> {
    for (const T& element : elements) {
      action(element);
      co_yield element;
    }
  });
}

/// Calls `action` on each element now.
template <class Range>
Range IEnumForEach(Range&& enumerable, auto action) {
  for (auto&& element : enumerable) action(element);
  return std::forward<Range>(enumerable);
}

/// A new order for every walk. `random` must outlive the result.
template <class Range, class T = ElementOf<Range>>
Enumerable<T> RandomOrder(Range&& enumerable, Random& random) {
  return Enumerable<T>(
      [elements = AsEnumerable(std::forward<Range>(enumerable)), &random]() -> Enumerator<T> {
        std::vector<std::pair<uint64_t, T>> drawn;
        for (const T& element : elements) drawn.emplace_back(random(), element);
        std::ranges::stable_sort(drawn, {}, &std::pair<uint64_t, T>::first);
        for (const auto& pair : drawn) co_yield pair.second;
      });
}

/// The source and then `times` further copies of it.
template <class Range, class T = ElementOf<Range>>
Enumerable<T> Repeat(Range&& source, int times) {
  if (times < 0) throw std::out_of_range("times");
  return Enumerable<T>([elements = AsEnumerable(std::forward<Range>(source)), times]() -> Enumerator<T> {
    for (int pass = 0; pass <= times; ++pass) {
      for (const T& element : elements) co_yield element;
    }
  });
}

/// The results of `selector` that are not null.
template <class Range, class Selector, class U = std::invoke_result_t<Selector, ElementOf<Range>>>
Enumerable<U> SelectNotNull(Range&& source, Selector selector) {
  return Enumerable<U>([elements = AsEnumerable(std::forward<Range>(source)), selector]() -> Enumerator<U> {
    for (const auto& element : elements) {
      if (U selected = selector(element)) co_yield selected;
    }
  });
}

/// The references given by `selector` whose targets are alive.
template <class Range>
auto SelectNotNullU(Range&& source, auto selector) {
  return SelectNotNull(std::forward<Range>(source),
                       [selector](const auto& element) { return Ref(selector(element)); });
}

/// Every element of `arr[x][y]`, x varying fastest.
template <class T, size_t Width, size_t Height>
Enumerable<T> ToIEnumerable(const T (&arr)[Width][Height]) {
  return Enumerable<T>([cells = &arr]() -> Enumerator<T> {
    for (size_t i = 0; i < Width * Height; ++i) co_yield (*cells)[i % Width][i / Width];
  });
}

/// The source and then, without end, `pad` or a new result of calling it.
template <class Range, class Pad, class T = ElementOf<Range>>
Enumerable<T> PadWith(Range&& src, Pad pad) {
  return Enumerable<T>([elements = AsEnumerable(std::forward<Range>(src)), pad]() -> Enumerator<T> {
    for (const T& element : elements) co_yield element;
    for (;;) {
      if constexpr (std::invocable<Pad>) {
        co_yield pad();
      } else {
        co_yield pad;
      }
    }
  });
}

template <class Range>
auto PadWithDefault(Range&& src) {
  return PadWith(std::forward<Range>(src), ElementOf<Range>{});
}

/// Null when the source has no element.
template <class Range>
Range* EmptyToNull(Range& src) {
  return std::ranges::begin(src) == std::ranges::end(src) ? nullptr : &src;
}

/// The last of the elements with the greatest key. Not-a-number is the least key of all.
template <class Range>
ElementOf<Range> MaxBy(Range&& src, auto f) {
  std::optional<ElementOf<Range>> best;
  const auto atMost = [](const auto& a, const auto& b) { return a != a || a <= b; };
  for (auto&& element : src) {
    if (!best || atMost(std::invoke(f, *best), std::invoke(f, element))) best = element;
  }
  if (!best) throw std::logic_error("Sequence contains no elements");
  return *best;
}

/// What the enumerator has left, to be walked once while it lives; nothing when it has nothing left.
template <class T>
std::optional<Enumerable<T>> TryGetRest(Enumerator<T>& enumerator) {
  if (!enumerator.MoveNext()) return std::nullopt;
  return Enumerable<T>([&enumerator]() -> Enumerator<T> {
    do {
      co_yield enumerator.Current();
    } while (enumerator.MoveNext());
  });
}

/// The elements at 0, `period`, 2 x `period` and so on.
template <class Range, class T = ElementOf<Range>>
Enumerable<T> Nth(Range&& src, int period) {
  if (period < 1) throw std::out_of_range("period");
  return Enumerable<T>([elements = AsEnumerable(std::forward<Range>(src)), period]() -> Enumerator<T> {
    int position = 0;
    for (const T& element : elements) {
      if (position++ % period == 0) co_yield element;
    }
  });
}

/// The elements, with `func` of each two neighbours between them.
template <class Range, class T = ElementOf<Range>>
Enumerable<T> Between(Range&& src, auto func) {
  return Enumerable<T>([elements = AsEnumerable(std::forward<Range>(src)), func]() -> Enumerator<T> {
    std::optional<T> previous;
    for (const T& element : elements) {
      if (previous) co_yield func(*previous, element);
      co_yield element;
      previous = element;
    }
  });
}

/// The position of the first equal element, or -1.
template <class Range>
int IndexOf(Range&& src, const ElementOf<Range>& elementToFind) {
  int position = 0;
  for (auto&& element : src) {
    if (element == elementToFind) return position;
    ++position;
  }
  return -1;
}

} // namespace Ferrowin::IEnumerableUtils
