#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace Ferrowin {

/// One pass over the values that a coroutine yields. Nothing runs until the first MoveNext.
template <class T>
class Enumerator {
 public:
  struct promise_type {
    std::optional<T> current;

    Enumerator get_return_object() { return Enumerator(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(T value) {
      current.emplace(std::move(value));
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Enumerator(Enumerator&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
  Enumerator& operator=(Enumerator&& other) noexcept {
    std::swap(coroutine, other.coroutine);
    return *this;
  }
  ~Enumerator() {
    if (coroutine) coroutine.destroy();
  }

  /// Steps to the next value; false once there is none.
  bool MoveNext() {
    if (!coroutine.done()) coroutine.resume();
    return !coroutine.done();
  }
  const T& Current() const { return *coroutine.promise().current; }

 private:
  using Coroutine = std::coroutine_handle<promise_type>;
  explicit Enumerator(Coroutine coroutine) : coroutine(coroutine) {}

  Coroutine coroutine;
};

/// A lazy range that starts afresh each time it is walked. It must outlive its walks.
template <class T>
class Enumerable {
 public:
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(Enumerator<T> enumerator) : enumerator(std::move(enumerator)) {}
    const T& operator*() const {
      Settle();
      return enumerator.Current();
    }
    Iterator& operator++() {
      Settle();
      hasValue.reset();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !Settle(); }

   private:
    // Stepping is put off until the value is asked for, so that `take(n)` never computes value n + 1.
    bool Settle() const {
      if (!hasValue) hasValue = enumerator.MoveNext();
      return *hasValue;
    }

    mutable Enumerator<T> enumerator;
    mutable std::optional<bool> hasValue;
  };

  /// `generate` is a coroutine that yields the values. Its captures live as long as any copy of the sequence.
  explicit Enumerable(std::function<Enumerator<T>()> generate)
      : generate(std::make_shared<std::function<Enumerator<T>()>>(std::move(generate))) {}

  Enumerator<T> GetEnumerator() const { return (*generate)(); }
  Iterator begin() const { return Iterator(GetEnumerator()); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::shared_ptr<std::function<Enumerator<T>()>> generate;
};

} // namespace Ferrowin
