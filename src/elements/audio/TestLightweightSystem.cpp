/*
 * Registers the sound under test and the parameterless methods that act on it, so that both can be
 * reached by name.
 */
#include "elements/audio/TestLightweightSystem.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

void TestLightweightSystem::Describe(Type<TestLightweightSystem>& type) {
    // `fadeSeconds` is left out because it is a compile-time constant: fades tried out here have
    // the same length for every sound.
    type.Field("audioSoundReference", &TestLightweightSystem::audioSoundReference)
        .Method("Lock", &TestLightweightSystem::Lock)
        .Method("Unlock", &TestLightweightSystem::Unlock)
        .Method("Play", &TestLightweightSystem::Play)
        .Method("CrossAudio", &TestLightweightSystem::CrossAudio)
        .Method("FadeIn", &TestLightweightSystem::FadeIn)
        .Method("FadeOut", &TestLightweightSystem::FadeOut)
        .Method("StopFade", &TestLightweightSystem::StopFade)
        .Method("Pause", &TestLightweightSystem::Pause)
        .Method("Resume", &TestLightweightSystem::Resume)
        .Method("Stop", &TestLightweightSystem::Stop);
}

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
