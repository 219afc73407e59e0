#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The id by which code addresses an animator's parameter or state.
constexpr int AnimatorHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ uint8_t(c)) * 16777619u;
    return int(hash);
}

}  // namespace Engine
