/*
 * Stores each group's linear volume as decibels in a mixer parameter, and reads it back through
 * the inverse conversion. The mixer is the sole record of a volume, so a fade, which writes step
 * by step through Set_Volume, is visible to Get_Volume at once.
 */
#include "elements/audio/AudioMixerManager.h"

#include "elements/audio/AudioUtilities.h"

namespace MySystem::GameElementSys::AudioSys::AudioMixerSys {

namespace {

std::string ParameterOf(AudioGroupType group) {
    return fmt::format("{}_Volume", EnumName(group));
}

}  // namespace

void AudioMixerManager::Describe(Type<AudioMixerManager>& type) {
    type.Field("audioMixer", &AudioMixerManager::audioMixer);
}

void AudioMixerManager::Initialize() {
    if (!audioMixer) Log::Error("{}: AudioMixerManager has no audioMixer", Owner().Path());
    isInitialized = true;
}

void AudioMixerManager::Set_Volume(AudioGroupType group, float volume) {
    if (audioMixer) audioMixer->SetParameter(ParameterOf(group), AudioUtilities::LinearToDecibel(Clamp01(volume)));
}

float AudioMixerManager::Get_Volume(AudioGroupType group) const {
    // A missing mixer or parameter counts as 0 dB, which is linear 1.
    const float decibels = audioMixer ? audioMixer->GetParameter(ParameterOf(group)).value_or(0) : 0;
    return Clamp01(AudioUtilities::DecibelToLinear(decibels));
}

void AudioMixerManager::Clear_Volume(AudioGroupType group) {
    if (audioMixer) audioMixer->ClearParameter(ParameterOf(group));
}

void AudioMixerManager::Fade(AudioGroupType group, float from, float to, float duration, bool unscaleTime) {
    StopFade(group);
    // Group and ends are captured by value because the job outlives this call. From 0.2 to 0.8,
    // progress 0.5 sets 0.5.
    const auto step = [this, group, from, to](float progress) { Set_Volume(group, std::lerp(from, to, progress)); };
    ieFades[group] = Start(AudioUtilities::FadeSteps(duration, unscaleTime, step));
}

}  // namespace MySystem::GameElementSys::AudioSys::AudioMixerSys
