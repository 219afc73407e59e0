#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

template <class T>
class Type;

/// A branch of a mixer. Its volume applies to the sources that play into it and to the groups below it.
class AudioMixerGroup {
public:
    static void Describe(Type<AudioMixerGroup>& type);
    /// The key is the mixer's, then '#' and the group's name: "audio/mixer#SFX".
    static std::shared_ptr<AudioMixerGroup> LoadAsset(const std::string& key);

    /// The factor on a source's samples, with the groups above this one.
    float Gain() const;
    /// A source can be heard through this very group in this frame.
    void NoteHeard();

    std::string name;
    /// In decibels: the mixer's own value.
    float volume = 0;
    /// The name under which code may set the volume, if it may.
    std::string parameter;
    /// While the group of that name is heard, this one drops by `duckVolume` decibels.
    std::string duckedBy;
    float duckVolume = -15;
    std::vector<AudioMixerGroup> groups;

private:
    friend class AudioMixer;

    /// 0..1: rises quickly once it is heard, and sinks slowly afterwards.
    float Presence() const;

    const AudioMixerGroup *parent = nullptr, *ducker = nullptr;
    /// As it was when it was last heard, and the real time of that.
    float presence = 0;
    double lastHeard = 0;
    std::optional<float> setVolume;
};

/// A tree of groups. Its parameters are volumes in decibels; the setters are false for one that is not exposed.
class AudioMixer {
public:
    static void Describe(Type<AudioMixer>& type);
    void OnLoaded();

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    std::optional<float> GetParameter(std::string_view parameter) const;
    bool SetParameter(std::string_view parameter, float decibels) { return Override(parameter, decibels); }
    /// Back to the mixer's own value.
    bool ClearParameter(std::string_view parameter) { return Override(parameter, std::nullopt); }

    AudioMixerGroup master;

private:
    friend class AudioMixerGroup;

    void Link(AudioMixerGroup& group);
    AudioMixerGroup* Find(std::string AudioMixerGroup::*field, std::string_view text) const;
    bool Override(std::string_view parameter, std::optional<float> decibels);

    std::vector<AudioMixerGroup*> allGroups;
};

}  // namespace Engine
