#include "elements/audio/BGManager.h"

#include "elements/audio/AudioLightweightManager.h"

namespace MySystem::GameElementSys::BGSys {

using namespace AudioSys::LightweightSys;

void BGManager::Audio_Cross(const AudioSoundReference& reference) {
    constexpr float seconds = 0.5f;
    AudioLightweightManager& manager = *AudioLightweightManager::Instance();
    Ref<AudioSourceScr> voice;
    // Music that is on its way out does not count, or a quick change of mind would leave the wrong piece playing.
    if (manager.TryGetUsing_AudioSourceScr(reference, voice) && !voice->IsFadingOut()) return;
    manager.Cross(reference, seconds, false, FadeBehaviour::Stop);
}

}  // namespace MySystem::GameElementSys::BGSys
