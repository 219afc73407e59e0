/*
 * Writes named channels into poses and makes new poses out of whole ones, by reflecting them or
 * turning their travel. A value for both sides is given as for the right limb, and the left one
 * gets its mirror image. Setting a limb's goal also picks, through `carried`, which of its two
 * goals leads; `Rig::Complete` derives the other from it.
 */
#include "bake/clips/Pose.h"

#include <utility>

#include "bake/Skeleton.h"

namespace Bake {
namespace {

Vec3 MirrorTurn(Vec3 turn) {
    return {turn.x, -turn.y, -turn.z};
}

LimbPose Mirrored(LimbPose limb) {
    limb.place = MirrorX(limb.place);
    limb.offset = MirrorX(limb.offset);
    limb.turn = MirrorTurn(limb.turn);
    limb.aim = MirrorX(limb.aim);
    return limb;
}

bool SetLimbChannel(LimbPose& limb, bool isLeg, std::string_view name, const Source& value, float toe) {
    if (name == (isLeg ? "foot" : "hand")) {
        // Only the heading carries the ankle forward to the toe; `Rig::PlaceToEnd` takes that
        // stretch off again along the same heading.
        limb.place = value.Vector() + FromEuler({0, limb.turn.y, 0}) * Vec3(0, 0, isLeg ? toe : 0);
        limb.carried = 0;
    } else if (name == (isLeg ? "leg" : "arm")) {
        limb.offset = value.Vector();
        limb.carried = 1;
    } else if (name == (isLeg ? "knee" : "elbow")) {
        limb.swivel = value.Number();
    } else if (name == (isLeg ? "ankle" : "wrist")) {
        limb.turn = value.Vector();
    } else if (name == "aim" && !isLeg) {
        // Zero has no direction to normalize, and stands for no aim.
        limb.aim = value.Vector() == Vec3(0) ? Vec3(0) : glm::normalize(value.Vector());
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool SetChannel(Pose& pose, std::string_view name, const Source& value, float toe) {
    constexpr std::pair<std::string_view, Vec3 Pose::*> vectors[] = {
        {"hips", &Pose::hips}, {"pelvis", &Pose::pelvis}, {"spine", &Pose::spine}, {"head", &Pose::head}};
    for (const auto& [channel, member] : vectors) {
        if (channel != name) continue;
        pose.*member = value.Vector();
        return true;
    }
    if (name == "gaze") {
        pose.gaze = value.Number();
        return true;
    }

    const bool bothSides = !name.ends_with('R') && !name.ends_with('L');
    bool known = false;
    for (Limb index : allLimbs) {
        LimbPose& limb = pose.limbs[index];
        if (bothSides) {
            // Reflecting before and after leaves the channels set earlier as they were, and only
            // the new value ends up mirrored: an ankle turn of {0, 20, 0} becomes y = -20 on the
            // left.
            if (IsLeft(index)) limb = Mirrored(limb);
            known |= SetLimbChannel(limb, IsLeg(index), name, value, toe);
            if (IsLeft(index)) limb = Mirrored(limb);
        } else if (name.ends_with('L') == IsLeft(index)) {
            known |= SetLimbChannel(limb, IsLeg(index), name.substr(0, name.size() - 1), value, toe);
        }
    }
    return known;
}

Pose Mirrored(Pose pose) {
    pose.root = MirrorX(pose.root);
    pose.hips = MirrorX(pose.hips);
    for (Vec3* turn : {&pose.pelvis, &pose.spine, &pose.head}) *turn = MirrorTurn(*turn);
    // Swapped but not reflected, each limb would still reach for its old side.
    std::swap(pose.limbs[RightArm], pose.limbs[LeftArm]);
    std::swap(pose.limbs[RightLeg], pose.limbs[LeftLeg]);
    for (LimbPose& limb : pose.limbs) limb = Mirrored(limb);
    return pose;
}

Pose Headed(Pose pose, float degrees) {
    const Quat turn = FromEuler({0, degrees, 0});
    pose.root = turn * pose.root;
    pose.hips = turn * pose.hips;
    // At 90 degrees, a pose without turns gets 63 in the pelvis and -45 in the spine, which leaves
    // the chest at 18; the feet get 76.5.
    pose.pelvis.y += 0.7f * degrees;
    pose.spine.y -= 0.5f * degrees;
    for (Limb leg : {RightLeg, LeftLeg}) {
        pose.limbs[leg].place = turn * pose.limbs[leg].place;
        pose.limbs[leg].turn.y += 0.85f * degrees;
    }
    return pose;
}

}  // namespace Bake
