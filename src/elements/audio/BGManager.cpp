#include "elements/audio/BGManager.h"

#include "elements/audio/AudioLightweightManager.h"

namespace MySystem::GameElementSys::BGSys {

using namespace AudioSys::LightweightSys;

void BGManager::Audio_Cross(const AudioSoundReference& reference) {
    constexpr float seconds = 0.5f;
    AudioLightweightManager& manager = *AudioLightweightManager::Instance();
    Ref<AudioSourceScr> voice;
    if (!manager.TryGetUsing_AudioSourceScr(reference, voice))
        manager.Cross(reference, seconds, false, FadeBehaviour::Stop);
}

}  // namespace MySystem::GameElementSys::BGSys
