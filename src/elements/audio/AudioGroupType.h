#pragma once

// The mixer's groups. The player's settings keep a volume for each, under the settings' own names.
namespace MySystem::SettingSys::AudioSetting {

enum class AudioGroupType { Master, BGM, Ambient, UI, SFX, VoiceOut, VoiceIn };

}  // namespace MySystem::SettingSys::AudioSetting
