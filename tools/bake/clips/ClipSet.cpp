/*
 * Builds animation clips from JSON poses and keys. The constructor gathers poses and clips by name
 * from the files in the index, and Build then turns each clip into frames, first plainly and then
 * once more for styles that apply. ReadTimeline makes the keys, closes loops and lays changes over
 * them. BuildClip samples that timeline at about 60 frames a second and solves the poses, through
 * a Body if one is given. As everything is gathered before anything is built, a clip may refer to
 * a name that is defined in a later file.
 */
#include "bake/clips/ClipSet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "bake/clips/Body.h"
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
    // A name that leads back to itself would recurse without end. The depth limit stops that, and
    // it also refuses an honest chain that is longer.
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
    ClipBuilder(SourceFolder& folder, const Source& index) : folder(folder), index(index), rig(Skeleton::Load(folder)) {
        index.Allow({"files", "body", "styles"});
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
        const std::optional<Body> usualBody = BodyOf(index);
        // The clip serves as its own style, so "swap" and "with" are read from it or from the clip
        // that it is made from.
        for (const auto& [name, clip] : clips) set.clips.push_back(BuildClip(name, clip, clip, usualBody));
        if (!index.Has("styles")) return set;

        for (const auto& [prefix, style] : index["styles"].Members()) {
            style.Allow({"body", "swap", "with"});
            const std::optional<Body> body = BodyOf(style);
            for (const auto& [name, clip] : clips)
                if (const std::string styled = fmt::format("{}_{}", prefix, name);
                    clip.Flag("styled") && !clips.contains(styled))
                    set.clips.push_back(BuildClip(styled, clip, style, body));
        }
        return set;
    }

private:
    std::optional<Body> BodyOf(const Source& owner) const {
        // Without a body the clip is solved on the rig alone.
        if (!owner.Has("body")) return {};
        const Mesh mesh = BuildMesh(folder, owner["body"].Text());
        if (!mesh.skeleton) owner["body"].Fail("is not skinned");
        return Body(mesh, rig);
    }

    /// `style` is where "swap" and "with" are found: the clip itself, or a style.
    Clip BuildClip(const std::string& name, const Source& source, const Source& style,
                   const std::optional<Body>& body) const {
        const Timeline timeline = ReadTimeline(source, style);
        // A timeline of 1.2 s at pace 1.5 becomes a clip of 0.8 s.
        Clip clip{name, timeline.Length() / Number(source, "pace", 1), timeline.loops, {}};
        // 0.8 s gives 48 steps and so 49 frames, both ends included. At least one step means at
        // least two frames, which the export needs to spread its times.
        const float steps = std::max(std::round(clip.length * framesPerSecond), 1.0f);
        for (int step = 0; step <= static_cast<int>(steps); ++step) {
            // Samples in the timeline's own time, so pace changes how long the clip lasts but not
            // the motion in it.
            const Pose pose = timeline.Sample(timeline.Length() * static_cast<float>(step) / steps);
            clip.frames.push_back(body ? body->Fit(pose) : rig.Solve(pose));
        }
        // Takes the finished clip, so it has to come after the last frame.
        TrailScarf(rig, clip);
        return clip;
    }

    /// A setting of the clip, or of the one that it is made from.
    std::optional<Source> Setting(const Source& clip, std::string_view key, int depth = 0) const {
        // The nearest setting wins: the clip's own, then that of the clip it is made from, and so
        // on down the chain.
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

    /// `swap` replaces the poses that `changes` names itself, but not those that they build on. True if it did.
    bool Apply(Pose& pose, const Source& changes, const std::optional<Source>& swap = {}, int depth = 0) const {
        bool isSwapped = false;
        // Named poses are laid on in the order listed, and the object's own channels go on last,
        // so they override the poses.
        if (changes.Has("pose"))
            for (const Source& name : changes["pose"].Items()) {
                const bool swaps = swap && swap->Has(name.Text());
                // The empty swap that is passed down is what keeps the poses underneath from being
                // replaced.
                Apply(pose, Lookup(poses, swaps ? (*swap)[name.Text()] : name, depth), {}, depth + 1);
                isSwapped |= swaps;
            }
        auto channels = changes.Members();
        // Ankle channels move to the front, so the rest are set on a pose whose ankles are already
        // in place. Otherwise the order stays as it was.
        std::stable_partition(channels.begin(), channels.end(),
                              [](const auto& channel) { return channel.first.starts_with("ankle"); });
        for (const auto& [name, value] : channels) {
            // These keys belong to a keyframe and are dealt with by ReadKeys. In a named pose, at
            // a greater depth, they are passed on as channels.
            if (name == "pose" || (depth == 0 && (name == "t" || name == "ease" || name == "root"))) continue;
            if (!SetChannel(pose, name, value, rig.GetSkeleton().toe)) value.Fail("unknown channel");
        }
        return isSwapped;
    }

    std::vector<Key> ReadKeys(const Source& clip, const std::optional<Source>& swap) const {
        const auto sources = Setting(clip, "keys"), speed = Setting(clip, "speed");
        if (!sources) clip.Fail("has no keys");
        std::vector<Key> keys;
        // The pose is carried from key to key, so a key lists just what changes.
        Pose pose = rig.RestPose();
        for (const Source& source : sources->Items()) {
            const float time = source["t"].Number();
            // The first key has to be at 0, and equal times are refused.
            if (keys.empty() ? time != 0 : time <= keys.back().time) source["t"].Fail("times must rise from 0");
            const Vec3 root = speed ? speed->Vector() * time : source.Vector("root", pose.root);
            // Limb places are relative to the root, so they go back by as much as it advances. If
            // the root moves 0.5 in z, a foot at 0.2 goes to -0.3 and stays put on the ground,
            // unless the key moves it.
            for (LimbPose& limb : pose.limbs) limb.place -= root - pose.root;
            pose.root = root;
            const bool isSwapped = Apply(pose, source, swap);
            keys.push_back({time, ReadEase(source), pose, isSwapped});
        }
        return keys;
    }

    void CloseLoop(const Source& clip, std::vector<Key>& keys, float length) const {
        const auto speed = Setting(clip, "speed");
        const auto repeat = [&](Key key, float later) {
            key.time += later;
            // Checked against the last key so far, so with "stride" the keys have to end before
            // half the loop.
            if (key.time <= keys.back().time) clip.Fail("the keys do not fit into the loop");
            // With a speed the root travels on through the added keys. Otherwise it stays where
            // the last key left it.
            key.pose.root = speed ? speed->Vector() * key.time : keys.back().pose.root;
            keys.push_back(key);
        };
        // With a length of 1, keys at 0 and 0.25 get mirrored copies at 0.5 and 0.75. It loops
        // over a copy, because `repeat` adds to `keys`.
        if (Flag(clip, "stride"))
            for (const Key& key : std::vector(keys)) repeat({key.time, key.ease, Mirrored(key.pose)}, length / 2);
        // The first pose returns at the very end, so the loop joins up.
        repeat(keys.front(), length);
    }

    Timeline ReadTimeline(const Source& clip, const Source& style) const {
        clip.Allow({"keys", "loop", "speed", "stride", "from", "with", "swap", "pace", "mirror", "heading", "styled"});
        const auto loop = Setting(clip, "loop"), overlay = Setting(style, "with");
        Timeline timeline{ReadKeys(clip, Setting(style, "swap")), loop.has_value()};
        if (loop && !timeline.keys.empty()) CloseLoop(clip, timeline.keys, loop->Number());
        // Two keys are the least that span any time, and BuildClip divides by the pace.
        if (timeline.keys.size() < 2 || Number(clip, "pace", 1) <= 0) clip.Fail("has no length");
        // The order matters: the overlay is written as if the clip faced forward and were not
        // mirrored, so it goes on before both. Mirroring after the heading reverses the heading
        // too. Complete comes last and sees the final pose.
        for (Key& key : timeline.keys) {
            // A key whose pose was swapped is left without the overlay.
            if (overlay && !key.isSwapped) Apply(key.pose, *overlay);
            key.pose = Headed(key.pose, Number(clip, "heading", 0));
            if (Flag(clip, "mirror")) key.pose = Mirrored(key.pose);
            rig.Complete(key.pose);
        }
        return timeline;
    }

    SourceFolder& folder;
    // This and the two maps hold Sources that point into files owned by `folder`, so the folder
    // has to outlive the builder.
    Source index;
    Rig rig;
    Named poses;
    Named clips;
};

}  // namespace

ClipSet BuildClips(SourceFolder& folder, const std::string& name) {
    return ClipBuilder(folder, folder.Open(name)).Build();
}

}  // namespace Bake
