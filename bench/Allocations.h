#pragma once

#include <cstdint>

namespace Bench {

/// How often this thread has asked the heap for memory, the libraries' requests included.
int64_t AllocationCount();

}  // namespace Bench
