/*
 * Runs a search for a destination one frame at a time, while isPathfinding is set. A frame takes
 * the followed object's position, if there is one, measures the distance, sets the destination
 * again when the timer is up, and ends the search within stopDistance. The order matters, as both
 * the timer's interval and the stop read the distance measured just before. PreparePathfinding
 * decides whether a search may start, and derived classes can override each step.
 */
#include "combat/pathfinding/MCharacterPathfinding.h"

#include "combat/character/MCharacter.h"

namespace MCharacterController {

void MCharacterPathfinding::Describe(Type<MCharacterPathfinding>& type) {
    using Self = MCharacterPathfinding;
    type.Field("enableUpdate", &Self::enableUpdate)
        .Field("stopDistance", &Self::stopDistance)
        .Field("enableUpdateRepath", &Self::enableUpdateRepath)
        .Field("updateRepathAC", &Self::updateRepathAC)
        .Field("updateRepathMaxDistance", &Self::updateRepathMaxDistance)
        .Field("updateRepathTimeClamp", &Self::updateRepathTimeClamp)
        .Field("enableUpdateFollowRepath", &Self::enableUpdateFollowRepath)
        .Field("updateFollowRepathAC", &Self::updateFollowRepathAC)
        .Field("updateFollowRepathMaxDistance", &Self::updateFollowRepathMaxDistance)
        .Field("updateFollowRepathTimeClamp", &Self::updateFollowRepathTimeClamp)
        .Field("OnReachDestinationEvent", &Self::OnReachDestinationEvent)
        .Field("OnStopPathfindingEvent", &Self::OnStopPathfindingEvent);
}

void MCharacterPathfinding::Initialized() {
    mCharacter = Owner().Require<MCharacter>();
}

bool MCharacterPathfinding::SetDestinationTarget(Vec3 point) {
    if (!PreparePathfinding()) return false;
    destination = point;
    isPathfinding = true;
    lastUpdateRepathTime = Time::Unscaled();
    return true;
}

bool MCharacterPathfinding::SetFollowTarget(Ref<SceneObject> followed) {
    if (!followed) {
        StopFollowTarget();
        return false;
    }
    if (!PreparePathfinding()) return false;
    followTrans = followed;
    // Both flags are set before the call below, since an override of SetDestinationTarget may read
    // isFollowing, as the navigation class does when its agent refuses a point. The result of that
    // call is dropped, so a refused point still counts as a follow.
    isFollowing = isPathfinding = true;
    SetDestinationTarget(followed->Position());
    return true;
}

bool MCharacterPathfinding::StopFollowTarget() {
    followTrans = nullptr;
    return std::exchange(isFollowing, false);
}

bool MCharacterPathfinding::StopPathfinding() {
    if (!isPathfinding) return false;
    followTrans = nullptr;
    isFollowing = isPathfinding = false;
    return true;
}

void MCharacterPathfinding::OnFrame() {
    if (mCharacter && isPathfinding && enableUpdate) UpdateFunc();
}

void MCharacterPathfinding::UpdateFunc() {
    if (isFollowing) {
        // The object is gone. The search itself stays on, and from the next frame it heads for the
        // last destination copied.
        if (!followTrans) {
            StopFollowTarget();
            return;
        }
        destination = followTrans->Position();
    }
    UpdateParamsFunc();
    UpdatePathfindingFunc();
    UpdateStopPathfindingFunc();
}

void MCharacterPathfinding::UpdateParamsFunc() {
    destinationDistance = Distance(Owner().Position(), destination);
}

void MCharacterPathfinding::UpdatePathfindingFunc() {
    const auto interval = [&](const Curve& curve, float maxDistance, Vec2 clamp) {
        // With the clamp 1 to 10 and a maximum of 50, a distance of 25 is a share of 0.5; a curve
        // that gives 0.5 there makes 5.5 seconds.
        return Lerp(clamp.x, clamp.y, curve.Evaluate(InverseLerp(0, maxDistance, destinationDistance)));
    };
    if (isFollowing && enableUpdateFollowRepath) {
        updateRepathTime = interval(updateFollowRepathAC, updateFollowRepathMaxDistance, updateFollowRepathTimeClamp);
    } else if (enableUpdateRepath) {
        updateRepathTime = interval(updateRepathAC, updateRepathMaxDistance, updateRepathTimeClamp);
    } else {
        return;
    }
    // A successful call restarts the timer through lastUpdateRepathTime. If the preparation fails
    // the time stays as it was, and the next frame tries again.
    if (Time::Unscaled() - lastUpdateRepathTime >= updateRepathTime) SetDestinationTarget(destination);
}

void MCharacterPathfinding::UpdateStopPathfindingFunc() {
    if (destinationDistance <= stopDistance) StopPathfinding();
}

}  // namespace MCharacterController
