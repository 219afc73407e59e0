#pragma once

#include <cstdint>

namespace MySystem::GameCoreSys::GameFoundation {

/// Stops at the ends of the range, so that a large gain never turns a balance negative.
constexpr int64_t SaturatingSum(int64_t a, int64_t b) {
    if (b > 0 && a > INT64_MAX - b) return INT64_MAX;
    if (b < 0 && a < INT64_MIN - b) return INT64_MIN;
    return a + b;
}

}  // namespace MySystem::GameCoreSys::GameFoundation
