/*
 * Turns a tree of mixer groups into factors on the samples. `OnLoaded` must run first, as it links
 * each group to its parent and to the group that ducks it; `Gain` then follows these links, and
 * `NoteHeard` feeds the ducking. The links are raw pointers into the tree, so its lists of groups
 * must not change afterwards.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Time.h"
#include "engine/data/Type.h"

namespace Engine {

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("name", &AudioMixerGroup::name)
        .Field("volume", &AudioMixerGroup::volume)
        .Field("parameter", &AudioMixerGroup::parameter)
        .Field("duckedBy", &AudioMixerGroup::duckedBy)
        .Field("duckVolume", &AudioMixerGroup::duckVolume)
        .Field("groups", &AudioMixerGroup::groups);
}

std::shared_ptr<AudioMixerGroup> AudioMixerGroup::LoadAsset(const std::string& key) {
    const size_t mark = key.find('#');
    if (mark == std::string::npos) throw EngineError("\"{}\" is not of the form \"mixer#group\"", key);
    const std::shared_ptr<AudioMixer> mixer = Assets::Load<AudioMixer>(key.substr(0, mark));
    AudioMixerGroup* group = mixer->Find(&AudioMixerGroup::name, key.substr(mark + 1));
    if (!group) throw EngineError("{}: no such mixer group", key);
    // Points at the group but shares ownership of the whole mixer, so the group's parent and
    // ducker live as long as it is held.
    return {mixer, group};
}

float AudioMixerGroup::Gain() const {
    // At a volume of 0, a `duckVolume` of -15 and a ducker half present, this is -7.5 decibels, a
    // factor of about 0.42.
    const float decibels = setVolume.value_or(volume) + (ducker ? duckVolume * ducker->Presence() : 0);
    return std::pow(10.0f, decibels / 20) * (parent ? parent->Gain() : 1);
}

void AudioMixerGroup::NoteHeard() {
    constexpr float riseSeconds = 0.1f;
    // Several sources may play into the group in one frame, and only the first may raise the
    // presence.
    if (lastHeard == Time::Unscaled()) return;
    // `Presence` takes off what has sunk since the last time. Frames of 0.02 seconds add 0.2 and
    // lose 0.017, so a silent group is fully present after six of them.
    presence = Clamp01(Presence() + Time::UnscaledDelta() / riseSeconds);
    lastHeard = Time::Unscaled();
}

float AudioMixerGroup::Presence() const {
    constexpr double sinkSeconds = 1.2;
    // Worked out from the time gone by, so a silent group needs no updates: full presence is 0.5
    // after 0.6 seconds and 0 after 1.2.
    return Clamp01(presence - static_cast<float>((Time::Unscaled() - lastHeard) / sinkSeconds));
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("master", &AudioMixer::master);
}

void AudioMixer::OnLoaded() {
    // The whole tree is listed before any ducker is looked up, since a group may name one that
    // comes later.
    Link(master);
    for (AudioMixerGroup* group : allGroups) {
        group->ducker = Find(&AudioMixerGroup::name, group->duckedBy);
        if (!group->ducker && !group->duckedBy.empty()) throw EngineError("no such mixer group: {}", group->duckedBy);
    }
}

std::optional<float> AudioMixer::GetParameter(std::string_view parameter) const {
    const AudioMixerGroup* group = Find(&AudioMixerGroup::parameter, parameter);
    if (!group) return std::nullopt;
    return group->setVolume.value_or(group->volume);
}

void AudioMixer::Link(AudioMixerGroup& group) {
    allGroups.push_back(&group);
    for (AudioMixerGroup& child : group.groups) {
        child.parent = &group;
        Link(child);
    }
}

AudioMixerGroup* AudioMixer::Find(std::string AudioMixerGroup::*field, std::string_view text) const {
    const auto found = std::ranges::find(allGroups, text, field);
    // An empty text finds nothing, or it would match the first group that has left the field
    // empty. Of several equal names the first wins, parents before their children.
    return found != allGroups.end() && !text.empty() ? *found : nullptr;
}

bool AudioMixer::Override(std::string_view parameter, std::optional<float> decibels) {
    AudioMixerGroup* group = Find(&AudioMixerGroup::parameter, parameter);
    if (group) group->setVolume = decibels;
    return group != nullptr;
}

}  // namespace Engine
