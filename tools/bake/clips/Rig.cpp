/*
 * Solves a pose into bone rotations: the trunk first, then each limb as two bones that bend in a
 * plane, from the socket where the trunk holds it. Positions are seen from the root, with the
 * ground at height 0. The hips come down before any limb is solved, because every socket moves
 * with them. Each leg is solved twice, the second time raised by as much as its toe or heel sank
 * in the first.
 */
#include "bake/clips/Rig.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

/// A limb never straightens beyond this share of its length: at full stretch the joint would snap.
constexpr float fullStretch = 0.997f;
/// The lowest that a swinging wrist or ankle may get, in metres.
constexpr float groundClearance = 0.07f;

/// 1 for a foot on the ground, falling to 0 as it is lifted or starts to follow the body.
float Grounded(const LimbPose& foot) {
    return (1 - foot.carried) * (1 - glm::smoothstep(0.05f, 0.4f, foot.place.y));
}

/// The way that the elbow or knee points, for a limb stretched along `direction`; both in the socket's space.
/// It is known for one direction in the middle of the limb's range and carried from there by the shortest arc, so it
/// only flips where no limb can go.
Vec3 JointDirection(Limb limb, Vec3 direction, float swivel) {
    const float side = IsLeft(limb) ? -1 : 1;
    const Vec3 middle = glm::normalize(IsLeg(limb) ? Vec3(0, -0.9f, 0.4f) : Vec3(0.1f * side, -0.6f, 0.8f));
    // At right angles to `middle`: forward for a knee, back and down for an elbow. The arc below
    // turns both alike, so the result stays at right angles to `direction`.
    const Vec3 bend = glm::normalize(glm::cross(middle, Vec3(IsLeg(limb) ? 1 : -1, 0, 0)));
    return glm::angleAxis(glm::radians(swivel * side * (IsLeg(limb) ? -1 : 1)), direction) *
           (Quat(middle, direction) * bend);
}

/// The turn of a bone that hangs along `direction` and bends about `hinge`.
Quat Hanging(Vec3 direction, Vec3 hinge) {
    // The bone lies along its own -y axis. `direction` and `hinge` must be unit vectors at right
    // angles, or the matrix is no rotation.
    return glm::quat_cast(glm::mat3(hinge, -direction, glm::cross(hinge, -direction)));
}

}  // namespace

Rig::Rig(Skeleton bones)
    : skeleton(std::move(bones)),
      hips(skeleton.Index("Hips")),
      spine(skeleton.Index("Spine")),
      chest(skeleton.Index("Chest")),
      neck(skeleton.Index("Neck")),
      head(skeleton.Index("Head")) {
    for (Limb limb : allLimbs) {
        const int end = skeleton.Index(std::string(IsLeft(limb) ? "Left" : "Right") + (IsLeg(limb) ? "Foot" : "Hand"));
        const int lower = skeleton.bones[end].parent;
        // A bone's offset starts at its parent, so the lower bone's offset measures the upper
        // bone.
        chains[limb] = {skeleton.bones[lower].parent, lower, end, glm::length(skeleton.Offset(lower)),
                        glm::length(skeleton.Offset(end))};
    }
}

Pose Rig::RestPose() const {
    Pose pose;
    pose.hips = skeleton.bones[hips].position;
    for (Limb limb : allLimbs) pose.limbs[limb].offset.y = -chains[limb].upperLength - chains[limb].lowerLength;
    return pose;
}

void Rig::Complete(Pose& pose) const {
    const Frame frame = SolveTrunk(pose);
    for (Limb limb : allLimbs) {
        LimbPose& goal = pose.limbs[limb];
        const Joint socket = Socket(frame, limb);
        // A fully carried foot does not count as grounded, so `PlaceToEnd` then ignores the
        // outdated `place`.
        if (goal.carried > 0) {
            goal.place = socket.position + socket.rotation * goal.offset - PlaceToEnd(goal, limb);
        } else {
            goal.offset = glm::inverse(socket.rotation) * (goal.place + PlaceToEnd(goal, limb) - socket.position);
        }
    }
}

Frame Rig::Solve(Pose pose) const {
    Frame frame = SolveTrunk(pose);
    // Neither shortfall is negative, so this never raises the hips; 0.02 and 0.05 lower them by
    // 0.05.
    frame.hips.y -= std::max(Shortfall(frame, pose, RightLeg), Shortfall(frame, pose, LeftLeg));
    for (Limb limb : allLimbs) {
        SolveLimb(frame, pose, limb, 0);
        if (IsLeg(limb)) SolveLimb(frame, pose, limb, Sinking(frame, limb));
    }
    return frame;
}

Joint Rig::Locate(const Frame& frame, int bone) const {
    // The climb through the parents ends only here, so `bone` must be the hips or descend from
    // them.
    if (bone == hips) return {frame.hips, frame.rotations[hips]};
    const Joint parent = Locate(frame, skeleton.bones[bone].parent);
    return {parent.position + parent.rotation * skeleton.Offset(bone), parent.rotation * frame.rotations[bone]};
}

Frame Rig::SolveTrunk(const Pose& pose) const {
    Frame frame{pose.root, pose.hips, std::vector(skeleton.bones.size(), noRotation)};
    const auto share = [&](int first, int second, Quat turn) {
        frame.rotations[first] = glm::slerp(noRotation, turn, 0.45f);
        // The second bone makes up the rest, so that both together give the whole turn: 40 degrees
        // about one axis split into 18 and 22.
        frame.rotations[second] = glm::inverse(frame.rotations[first]) * turn;
    };
    frame.rotations[hips] = FromEuler(pose.pelvis);
    share(spine, chest, FromEuler(pose.spine));
    // Needs the spine and chest set above. At full gaze its inverse cancels the body's turn, and
    // the head's own turn counts from the root.
    const Quat body = Locate(frame, chest).rotation;
    share(neck, head, glm::slerp(noRotation, glm::inverse(body), pose.gaze) * FromEuler(pose.head));
    return frame;
}

void Rig::SolveLimb(Frame& frame, const Pose& pose, Limb limb, float lift) const {
    const LimbPose& goal = pose.limbs[limb];
    const auto& [upperBone, lowerBone, endBone, upperLength, lowerLength] = chains[limb];
    const Joint socket = Socket(frame, limb);
    const Quat toSocket = glm::inverse(socket.rotation);
    const float grounded = IsLeg(limb) ? Grounded(goal) : 0;

    Vec3 target =
        glm::mix(goal.place + PlaceToEnd(goal, limb), socket.position + socket.rotation * goal.offset, goal.carried);
    // The lifts come after the clamp, or a low ankle would lose part of them: 0.05 becomes 0.07,
    // and a lift of 0.03 makes it 0.10.
    target.y = std::max(target.y, groundClearance) + goal.lift + lift;
    const Vec3 span = toSocket * (target - socket.position);
    const float reach = upperLength + lowerLength;
    // The lower bound also keeps the division by `distance` below away from zero.
    const float distance = std::clamp(glm::length(span), 0.15f * reach, fullStretch * reach);
    const Vec3 direction = glm::length(span) > 1e-5f ? glm::normalize(span) : Vec3(0, -1, 0);

    // The knee of a standing leg stays over its toes.
    const float toeOut = std::remainder(goal.turn.y - pose.pelvis.y, 360.0f) * (IsLeft(limb) ? -1 : 1);
    // Wrapping keeps the knee from swinging the long way round: on the right, a heading of 350
    // over a pelvis at 0 counts as -10, which adds -8 degrees when fully grounded.
    const Vec3 bend = JointDirection(limb, direction, goal.swivel + 0.8f * grounded * toeOut);
    // By the law of cosines, how far along the line to the target the joint lies. Two bones of 0.4
    // over a distance of 0.6 give 0.3, and the joint stands about 0.26 off the line.
    const float along = (upperLength * upperLength - lowerLength * lowerLength + distance * distance) / (2 * distance);
    const Vec3 joint = direction * along + bend * std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    // Knees and elbows bend opposite ways. Swapping the operands keeps the hinge on the same side
    // for both, so that neither bone is twisted half round.
    const Vec3 hinge = IsLeg(limb) ? glm::cross(bend, direction) : glm::cross(direction, bend);
    const Quat upper = Hanging(glm::normalize(joint), hinge);
    const Quat lower = Hanging(glm::normalize(direction * distance - joint), hinge);

    const Vec3 turn = IsLeg(limb) ? Vec3(goal.turn.x, 0, goal.turn.z) : goal.turn;
    // A hand or lifted foot turns with the lower bone; a grounded foot keeps its turn as seen from
    // the root, whatever the shin does.
    Quat end = glm::slerp(lower * FromEuler(turn), toSocket * FromEuler(goal.turn), grounded);
    // The cutoff avoids dividing by zero. An aim of length 0.25 turns the hand halfway, and from
    // 0.5 on all the way.
    if (const float say = glm::length(goal.aim); say > 1e-3f)
        end = glm::slerp(end, Quat(end * Vec3(0, 0, 1), toSocket * goal.aim / say) * end,
                         glm::smoothstep(0.0f, 0.5f, say));

    // The socket has the rotation of the upper bone's parent, so `upper` is already relative to
    // it.
    frame.rotations[upperBone] = upper;
    frame.rotations[lowerBone] = glm::inverse(upper) * lower;
    frame.rotations[endBone] = glm::inverse(lower) * end;
}

Joint Rig::Socket(const Frame& frame, Limb limb) const {
    const int upper = chains[limb].upper;
    return {Locate(frame, upper).position, Locate(frame, skeleton.bones[upper].parent).rotation};
}

Vec3 Rig::PlaceToEnd(const LimbPose& goal, Limb limb) const {
    if (!IsLeg(limb)) return Vec3(0);
    const Vec3 ankle(0, skeleton.bones[chains[limb].end].position.y, 0);
    // Pitched forward, the foot rolls over its toe, otherwise over its heel; that point stays put
    // while the ankle moves round it.
    const Vec3 pivot(0, 0, goal.turn.x > 0 ? skeleton.toe : -skeleton.heel);
    const Quat heading = FromEuler({0, goal.turn.y, 0});
    const Vec3 rolled = heading * pivot + FromEuler(goal.turn) * (ankle - pivot);
    return glm::mix(ankle, rolled, Grounded(goal)) - heading * Vec3(0, 0, skeleton.toe);
}

float Rig::Sinking(const Frame& frame, Limb leg) const {
    const Joint ankle = Locate(frame, chains[leg].end);
    const auto depth = [&](float along) {
        return -(ankle.position + ankle.rotation * Vec3(0, -skeleton.bones[chains[leg].end].position.y, along)).y;
    };
    return std::max({depth(skeleton.toe), depth(-skeleton.heel), 0.0f});
}

float Rig::Shortfall(const Frame& frame, const Pose& pose, Limb leg) const {
    const LimbPose& goal = pose.limbs[leg];
    const Vec3 span = Socket(frame, leg).position - goal.place - PlaceToEnd(goal, leg);
    const float reach = fullStretch * (chains[leg].upperLength + chains[leg].lowerLength);
    // The height above the ankle at which the hip can still reach it, but at least half the reach
    // when the foot is too far out. A reach of 0.8 with the foot 0.48 to the side allows 0.64, so
    // a hip at 0.70 is 0.06 too high.
    const float highest = std::sqrt(std::max(reach * reach - span.x * span.x - span.z * span.z, reach * reach / 4));
    const float planted = (1 - goal.carried) * (1 - glm::smoothstep(0.0f, 0.1f, goal.place.y));
    return std::max(span.y - highest, 0.0f) * planted;
}

}  // namespace Bake
