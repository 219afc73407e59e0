#include "Allocations.h"

#include <cstddef>

namespace {
thread_local int64_t count = 0;
}

int64_t Bench::AllocationCount() {
    return count;
}

// Bullet and Detour do not go through `operator new`, so the count is taken in front of glibc itself.
extern "C" {

// These are glibc's own names for its allocator, so they cannot be spelt otherwise.
// NOLINTBEGIN(bugprone-reserved-identifier)
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t items, size_t size);
void* __libc_realloc(void* memory, size_t size);
// NOLINTEND(bugprone-reserved-identifier)

void* malloc(size_t size) noexcept {
    ++count;
    return __libc_malloc(size);
}

void* calloc(size_t items, size_t size) noexcept {
    ++count;
    return __libc_calloc(items, size);
}

void* realloc(void* memory, size_t size) noexcept {
    ++count;
    return __libc_realloc(memory, size);
}
}
