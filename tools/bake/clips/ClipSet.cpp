#include "bake/clips/ClipSet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "bake/clips/Scarf.h"
#include "bake/clips/Timeline.h"

namespace Bake {
namespace {

constexpr float framesPerSecond = 60;
constexpr int deepestNesting = 16;

using Named = std::map<std::string, Source>;

const Source& Lookup(const Named& all, const Source& name, int depth) {
    const auto found = all.find(name.Text());
    if (found == all.end()) name.Fail("'" + name.Text() + "' is not defined");
    if (depth > deepestNesting) name.Fail("builds on itself");
    return found->second;
}

Approach ReadEase(const Source& key) {
    static const std::map<std::string, Approach> eases = {
        {"smooth", Approach::Smooth}, {"in", Approach::In}, {"out", Approach::Out}, {"linear", Approach::Linear}};
    if (!key.Has("ease")) return Approach::Smooth;
    const auto found = eases.find(key["ease"].Text());
    if (found == eases.end()) key["ease"].Fail("expected smooth, in, out or linear");
    return found->second;
}

class ClipBuilder {
public:
    ClipBuilder(SourceFolder& folder, const Source& index) : rig(Skeleton::Load(folder)) {
        index.Allow({"files"});
        for (const Source& name : index["files"].Items()) {
            const Source file = folder.Open(name.Text());
            file.Allow({"poses", "clips"});
            for (const auto& [section, entries] : file.Members())
                for (const auto& [key, entry] : entries.Members())
                    if (!(section == "poses" ? poses : clips).emplace(key, entry).second)
                        entry.Fail("is defined twice");
        }
    }

    ClipSet Build() const {
        ClipSet set{rig.GetSkeleton(), {}};
        for (const auto& [name, source] : clips) {
            const Timeline timeline = ReadTimeline(source);
            Clip clip{name, timeline.Length() / Number(source, "pace", 1), timeline.loops, {}};
            const float steps = std::max(std::round(clip.length * framesPerSecond), 1.0f);
            for (int step = 0; step <= static_cast<int>(steps); ++step)
                clip.frames.push_back(rig.Solve(timeline.Sample(timeline.Length() * static_cast<float>(step) / steps)));
            TrailScarf(rig, clip);
            set.clips.push_back(std::move(clip));
        }
        return set;
    }

private:
    /// A setting of the clip, or of the one that it is made from.
    std::optional<Source> Setting(const Source& clip, std::string_view key, int depth = 0) const {
        if (clip.Has(key)) return clip[key];
        if (!clip.Has("from")) return {};
        return Setting(Lookup(clips, clip["from"], depth), key, depth + 1);
    }

    float Number(const Source& clip, std::string_view key, float absent) const {
        const auto setting = Setting(clip, key);
        return setting ? setting->Number() : absent;
    }

    bool Flag(const Source& clip, std::string_view key) const {
        const auto setting = Setting(clip, key);
        return setting && setting->Flag();
    }

    void Apply(Pose& pose, const Source& changes, int depth = 0) const {
        if (changes.Has("pose"))
            for (const Source& name : changes["pose"].Items()) Apply(pose, Lookup(poses, name, depth), depth + 1);
        auto channels = changes.Members();
        std::stable_partition(channels.begin(), channels.end(),
                              [](const auto& channel) { return channel.first.starts_with("ankle"); });
        for (const auto& [name, value] : channels) {
            if (name == "pose" || (depth == 0 && (name == "t" || name == "ease" || name == "root"))) continue;
            if (!SetChannel(pose, name, value, rig.GetSkeleton().toe)) value.Fail("unknown channel");
        }
    }

    std::vector<Key> ReadKeys(const Source& clip) const {
        const auto sources = Setting(clip, "keys"), speed = Setting(clip, "speed");
        if (!sources) clip.Fail("has no keys");
        std::vector<Key> keys;
        Pose pose = rig.RestPose();
        for (const Source& source : sources->Items()) {
            const float time = source["t"].Number();
            if (keys.empty() ? time != 0 : time <= keys.back().time) source["t"].Fail("times must rise from 0");
            const Vec3 root = speed ? speed->Vector() * time : source.Vector("root", pose.root);
            for (LimbPose& limb : pose.limbs) limb.place -= root - pose.root;
            pose.root = root;
            Apply(pose, source);
            keys.push_back({time, ReadEase(source), pose});
        }
        return keys;
    }

    void CloseLoop(const Source& clip, std::vector<Key>& keys, float length) const {
        const auto speed = Setting(clip, "speed");
        const auto repeat = [&](Key key, float later) {
            key.time += later;
            if (key.time <= keys.back().time) clip.Fail("the keys do not fit into the loop");
            key.pose.root = speed ? speed->Vector() * key.time : keys.back().pose.root;
            keys.push_back(key);
        };
        if (Flag(clip, "stride"))
            for (const Key& key : std::vector(keys)) repeat({key.time, key.ease, Mirrored(key.pose)}, length / 2);
        repeat(keys.front(), length);
    }

    Timeline ReadTimeline(const Source& clip) const {
        clip.Allow({"keys", "loop", "speed", "stride", "from", "with", "pace", "mirror", "heading"});
        const auto loop = Setting(clip, "loop"), overlay = Setting(clip, "with");
        Timeline timeline{ReadKeys(clip), loop.has_value()};
        if (loop && !timeline.keys.empty()) CloseLoop(clip, timeline.keys, loop->Number());
        if (timeline.keys.size() < 2 || Number(clip, "pace", 1) <= 0) clip.Fail("has no length");
        for (Key& key : timeline.keys) {
            if (overlay) Apply(key.pose, *overlay);
            key.pose = Headed(key.pose, Number(clip, "heading", 0));
            if (Flag(clip, "mirror")) key.pose = Mirrored(key.pose);
            rig.Complete(key.pose);
        }
        return timeline;
    }

    Rig rig;
    Named poses;
    Named clips;
};

}  // namespace

ClipSet BuildClips(SourceFolder& folder, const std::string& name) {
    return ClipBuilder(folder, folder.Open(name)).Build();
}

}  // namespace Bake
