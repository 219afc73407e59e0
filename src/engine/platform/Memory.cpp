#include "engine/platform/Memory.h"

#include <malloc.h>

namespace Engine::Memory {

namespace {
/// The allocator's setting belongs to the process, not to one application.
bool trimsAutomatically = true;
}  // namespace

bool TrimsAutomatically() {
    return trimsAutomatically;
}

void SetTrimsAutomatically(bool automatic) {
    constexpr int usualThreshold = 128 << 10, never = -1;
    trimsAutomatically = automatic;
    mallopt(M_TRIM_THRESHOLD, automatic ? usualThreshold : never);
}

void Trim() {
    malloc_trim(0);
}

}  // namespace Engine::Memory
