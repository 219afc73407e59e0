#pragma once

#include "elements/audio/AudioSoundReference.h"
#include "framework/core/ASingleton.h"

namespace MySystem::GameElementSys::BGSys {

/// Switches the background music.
class BGManager : public ASingleton<BGManager> {
public:
    void Initialize() override {}

    /// Cross-fades to this music, unless it is playing or paused already.
    void Audio_Cross(const AudioSys::LightweightSys::AudioSoundReference& reference);
};

}  // namespace MySystem::GameElementSys::BGSys
