#pragma once

#include <string>

#include "engine/data/Json.h"

namespace MySystem {

/// The names of an object's members in their order, with a blank between them.
inline std::string MemberNames(const Engine::Json& object) {
    std::string names;
    for (const auto& [name, value] : object.AsObject()) names += (names.empty() ? "" : " ") + name;
    return names;
}

}  // namespace MySystem
