/*
 * Replaces the global `new` and `delete` to count allocations per thread; the throwing form goes
 * through the non-throwing one, so each request counts once.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

} // namespace

size_t Bench::AllocationCount() { return allocations; }

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  // malloc may answer a size of zero with null, which would pass for a failure.
  return std::malloc(size ? size : 1);
}

void* operator new(size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t) noexcept { std::free(memory); }
