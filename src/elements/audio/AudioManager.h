#pragma once

#include "framework/core/ASingleton.h"

namespace MySystem::GameElementSys::AudioSys {

/// Starts the audio system, keeps the mixer at the player's volumes, and silences the game while it has no focus.
class AudioManager : public ASingleton<AudioManager> {
public:
    static void Describe(Type<AudioManager>& type);
    /// It counts as initialised only once the settings have been loaded and applied.
    void Initialize() override;

    bool enableDisableAudioWhenFocus = true;

private:
    void OnFirstFrame() override { Initialize(); }
    void OnFocus(bool hasFocus) override;
    Task<> FollowSettings();

    bool isDisableAudioWhenFocus = false;
    Job followingSettings;
};

}  // namespace MySystem::GameElementSys::AudioSys
