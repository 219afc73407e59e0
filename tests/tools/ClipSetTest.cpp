/*
 * Checks the clip baker in two ways. Small made-up clips are built, converted to a model and
 * sampled as the engine would play them, so that joint positions can be compared with the numbers
 * in the source. The shipped clips are built as they are and searched frame by frame for sliding
 * or sinking feet and for loops that do not close.
 */
#include "bake/Gltf.h"
#include "bake/clips/ClipSet.h"
#include "engine/assets/Model.h"
#include "tools/ArtFolder.h"

namespace Bake {
namespace {

class Clips : public ArtFolder {
protected:
    ClipSet Build(const std::string& clips) {
        // The argument is the inside of the "clips" object, so a test passes only members such as
        // "a": {...}.
        SourceFolder folder =
            Folder({{"index", R"({"files": ["clips"]})"}, {"clips", R"({"clips": {)" + clips + "}}"}});
        return BuildClips(folder, "index");
    }

    ClipSet BuildShipped() {
        SourceFolder folder(Shipped());
        return BuildClips(folder, "clips");
    }
};

/// Where a joint is in the world, as the engine plays the clip.
Vec3 Played(const Model& model, const char* clip, float time, const char* bone) {
    Vec3 point(0);
    // Climbs from the bone to the top of the skeleton, where the parent is negative. Each step
    // turns the point by the node's rotation and adds its position, which carries it into the
    // space of the parent. Starting from zero follows the origin of the bone.
    for (int node = model.FindNode(bone); node >= 0; node = model.nodes[node].parent) {
        const NodeTracks& tracks = model.FindClip(clip)->tracks[node];
        point = tracks.position.Sample(time, model.nodes[node].rest.position) +
                tracks.rotation.Sample(time, noRotation) * point;
    }
    return point;
}

TEST_F(Clips, InTheEngineLimbsGoWhereTheyAreSentAndAMirroredClipSwapsSides) {
    const Model model = Model::FromGltf(ToGlb(Build(R"(
        "right": {"keys": [
            {"t": 0, "hips": [0, 0.9, 0], "foot": [0.1, 0, 0]},
            {"t": 1, "root": [0.1, 0, 0.3], "pelvis": [5, -20, 0], "spine": [10, -30, 5], "handR": [0.2, 1.3, 0.6]}]},
        "left": {"from": "right", "mirror": true, "pace": 2})")),
                                        "clips.glb");
    // A hand's target is relative to the root: (0.1, 0, 0.3) + (0.2, 1.3, 0.6) = (0.3, 1.3, 0.9).
    EXPECT_LT(Distance(Played(model, "right", 1, "RightHand"), {0.3f, 1.3f, 0.9f}), 1e-3f);
    // Mirroring negates x, and pace 2 plays the one-second clip in half a second, so its end is at
    // 0.5.
    EXPECT_LT(Distance(Played(model, "left", 0.5f, "LeftHand"), {-0.3f, 1.3f, 0.9f}), 1e-3f);
    for (float time : {0.0f, 0.4f, 1.0f}) {
        const Vec3 ankle = Played(model, "right", time, "RightFoot");
        // The root moves on while the foot stays where the first key put it. The ankle sits 0.09
        // above the sole.
        EXPECT_LT(Distance(ankle, {0.1f, 0.09f, 0}), 1e-3f) << time;
        // Forward is +z, so a knee that bends the right way lies ahead of the middle between ankle
        // and hip.
        const Vec3 midway = (ankle + Played(model, "right", time, "RightUpperLeg")) / 2.0f;
        EXPECT_GT(Played(model, "right", time, "RightLowerLeg").z, midway.z) << "the knee bends backward";
    }
}

TEST_F(Clips, AStyleSwapsPosesAndKeepsItsOwnBodyOutOfTheGround) {
    SourceFolder folder = Folder({
        {"index", R"({"files": ["clips"], "styles": {
            "big": {"body": "barrel", "swap": {"stand": "wave"}, "with": {"handR": [0.3, 0.2, 0.3]}}}})"},
        {"barrel", R"({"skinned": true, "scale": 2, "shapes": [
            {"box": [0.4, 0.4, 0.8], "at": [0, 0.98, 0], "color": "teal", "bone": "Hips"}]})"},
        {"clips", R"({"poses": {"stand": {"handR": [0.3, 1, 0.2]}, "wave": {"pose": "stand", "handR": [0.3, 1.8, 0.2]}},
            "clips": {"topple": {"styled": true, "keys": [
                {"t": 0, "pose": "stand"}, {"t": 1, "hips": [0, 0.1, 0], "pelvis": [90, 0, 0]}]}}})"},
    });
    const Model model = Model::FromGltf(ToGlb(BuildClips(folder, "index")), "clips.glb");
    EXPECT_NEAR(Played(model, "topple", 0, "RightHand").y, 1, 1e-3f);
    EXPECT_NEAR(Played(model, "topple", 1, "Hips").y, 0.1f, 1e-3f);

    // The style swaps "stand" for "wave", which lifts the hand from 1 to 1.8. The second key names
    // no pose, and there the hand comes from "with", at 0.2.
    EXPECT_NEAR(Played(model, "big_topple", 0, "RightHand").y, 1.8f, 1e-3f);
    EXPECT_NEAR(Played(model, "big_topple", 1, "RightHand").y, 0.2f, 1e-3f);
    EXPECT_NEAR(Played(model, "big_topple", 0, "Hips").y, 0.98f, 1e-3f);
    // Pitched by 90 degrees, the barrel rests on its depth of 0.8, so the hips must stay 0.8 / 2 =
    // 0.4 up instead of the 0.1 that the key asks for.
    EXPECT_NEAR(Played(model, "big_topple", 1, "Hips").y, 0.4f, 0.03f) << "half the barrel's depth, at scale 1";
}

TEST_F(Clips, AMistakeNamesItsFileAndPlace) {
    // Keys are counted from 0 in the path, so keys/1 is the second one. Its time equals the first,
    // which shows that times must rise strictly.
    const std::pair<std::string, std::string> cases[] = {
        {R"("a": {"keys": [{"t": 0, "pose": "absent"}]})", "clips.json/clips/a/keys/0/pose: 'absent' is not defined"},
        {R"("a": {"keys": [{"t": 0, "tailR": 1}]})", "clips.json/clips/a/keys/0/tailR: unknown channel"},
        {R"("a": {"keys": [{"t": 0}, {"t": 0}]})", "clips.json/clips/a/keys/1/t: times must rise"},
        {R"("a": {"loop": 1, "stride": true, "keys": [{"t": 0}, {"t": 0.6}]})", "a: the keys do not fit"},
        {R"("a": {"keys": []})", "clips.json/clips/a: has no length"},
        {R"("a": {"from": "a"})", "clips.json/clips/a/from: builds on itself"},
    };
    for (const auto& [clips, error] : cases)
        EXPECT_THAT(ErrorOf([&, &text = clips] { Build(text); }), testing::HasSubstr(error));
}

TEST_F(Clips, NoShippedClipSlidesOrSinksAFoot) {
    const ClipSet set = BuildShipped();
    const Rig rig(set.skeleton);
    // With no clips the loop below would pass without checking anything.
    ASSERT_FALSE(set.clips.empty());
    for (const Clip& clip : set.clips) {
        float lowest = 0, slid = 0;
        for (const char* name : {"LeftFoot", "RightFoot"}) {
            const int foot = set.skeleton.Index(name);
            // A point under the foot in the world: down from the ankle by its height, then along
            // the foot towards heel or toe, turned with the ankle and moved by the root.
            const auto sole = [&](size_t frame, float along) {
                const Joint ankle = rig.Locate(clip.frames[frame], foot);
                const Vec3 offset(0, -set.skeleton.bones[foot].position.y, along);
                return clip.frames[frame].root + ankle.position + ankle.rotation * offset;
            };
            for (size_t frame = 1; frame < clip.frames.size(); ++frame) {
                // A foot may roll or pivot, as long as some point of it holds still.
                float least = 1;
                bool touches = false;
                for (float along : {-set.skeleton.heel, 0.0f, set.skeleton.toe}) {
                    const Vec3 before = sole(frame - 1, along), now = sole(frame, along);
                    lowest = std::min(lowest, now.y);
                    // The foot counts as on the ground when one of its three points is below 0.003
                    // in both frames.
                    touches |= std::max(before.y, now.y) < 0.003f;
                    least = std::min(least, Distance(before, now));
                }
                // Only the point that moved least is charged. A foot rolling over a still toe adds
                // almost nothing, while one that slides as a whole adds its full step.
                if (touches) slid += least;
            }
        }
        EXPECT_GT(lowest, -0.015f) << clip.name;
        EXPECT_LT(slid, 0.1f) << clip.name;
    }
}

TEST_F(Clips, EveryShippedLoopEndsAsItStarts) {
    // The loop's range is bound to a member of the temporary set, which keeps the whole set alive
    // until the loop ends.
    for (const Clip& clip : BuildShipped().clips) {
        if (!clip.loops) continue;
        const Frame &first = clip.frames.front(), &last = clip.frames.back();
        // The root is left out of the comparison; the hips and the bone rotations are what must
        // match.
        EXPECT_LT(Distance(first.hips, last.hips), 1e-3f) << clip.name;
        for (size_t bone = 0; bone < first.rotations.size(); ++bone)
            EXPECT_LT(Angle(first.rotations[bone], last.rotations[bone]), 1) << clip.name << ", bone " << bone;
    }
}

}  // namespace
}  // namespace Bake
