#pragma once

// Sums that stop at the ends of their range, since a save can hold any number and a gain must never turn it negative.

#include <cstdint>

namespace MySystem {

constexpr int64_t SaturatingSum(int64_t a, int64_t b) {
    if (b > 0 && a > INT64_MAX - b) return INT64_MAX;
    if (b < 0 && a < INT64_MIN - b) return INT64_MIN;
    return a + b;
}

constexpr int NextCount(int count) {
    return count == INT32_MAX ? count : count + 1;
}

}  // namespace MySystem
