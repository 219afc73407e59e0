#pragma once

#include <string>

#include "framework/core/Prelude.h"

namespace MySystem::GameElementSys::EffectSys {

/// Names one effect of one catalog, and is resolved by the two ids alone. Content writes it as "Catalog/Effect".
struct EffectReference {
    void ReadJson(const Json& json, Reader& reader);

    EffectReference() = default;
    EffectReference(std::string catalogName, std::string effectName);

    std::string catalogName, effectName;
    int catalogId = 0, effectId = 0;
};

}  // namespace MySystem::GameElementSys::EffectSys
