#pragma once

#include <cstddef>

namespace Bench {

/// How often this thread has called `operator new`. Using it replaces that operator in the whole program.
size_t AllocationCount();

} // namespace Bench
