#pragma once

#include <string>

#include "framework/core/Prelude.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

/// Names one sound of one catalog, and is resolved by the two ids alone. Content writes it as "Catalog/Sound".
struct AudioSoundReference {
    void ReadJson(const Json& json, Reader& reader);

    AudioSoundReference() = default;
    AudioSoundReference(std::string catalogName, std::string soundName);

    std::string audioSoundCatalogName, audioSoundInfoName;
    int audioSoundCatalogId = 0, audioSoundInfoId = 0;
};

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
