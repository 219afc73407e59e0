#include "engine/render/VirtualCamera.h"

#include "engine/data/Type.h"
#include "engine/math/Ease.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

float CatchUp(float seconds, float deltaTime) {
    return seconds > 0 ? DampFactor(1 / seconds, deltaTime) : 1;
}

/// Degrees below level that the view tips to at most, short of turning it over.
constexpr float steepest = 80;

/// Turned as `rotation` is, but level, so that what is measured from it stays over a figure's head however far he
/// looks up or down.
Quat Level(Quat rotation) {
    const Vec3 ahead = Normalized(ProjectOnPlane(rotation * Axis::forward, Axis::up));
    return ahead == Vec3(0) ? rotation : LookRotation(ahead);
}

}  // namespace

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("blendSeconds", &VirtualCamera::blendSeconds)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("shoulder", &VirtualCamera::shoulder)
        .Field("distance", &VirtualCamera::distance)
        .Field("innermost", &VirtualCamera::innermost)
        .Field("tilt", &VirtualCamera::tilt)
        .Field("closeTilt", &VirtualCamera::closeTilt)
        .Field("closeWiden", &VirtualCamera::closeWiden)
        .Field("closeDistance", &VirtualCamera::closeDistance)
        .Field("keepInView", &VirtualCamera::keepInView)
        .Field("switchSeconds", &VirtualCamera::switchSeconds)
        .Field("damping", &VirtualCamera::damping)
        .Field("snapDistance", &VirtualCamera::snapDistance)
        .Field("collisionRadius", &VirtualCamera::collisionRadius)
        .Field("collideWith", &VirtualCamera::collideWith)
        .Field("yieldTo", &VirtualCamera::yieldTo)
        .Field("nearestYield", &VirtualCamera::nearestYield)
        .Field("recovery", &VirtualCamera::recovery);
}

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : All()) {
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

Viewpoint VirtualCamera::Advance(float deltaTime) {
    Viewpoint view{Owner().Position(), Owner().Rotation(), fieldOfView};
    if (follow) {
        const Quat turned = follow->Rotation() * AngleAxis(tilt, Axis::right);
        view.position = Trail(turned, deltaTime);
        const float down = Degrees(std::asin(Clamp(-(turned * Axis::forward).y, -1.0f, 1.0f)));
        const float tipped = std::max(closeTilt * closeness, tip);
        view.rotation = turned * AngleAxis(std::min(tipped, std::max(steepest - down, 0.0f)), Axis::right);
        view.fieldOfView += closeWiden * closeness;
    }
    if (lookAt && lookAt != follow) view.rotation = LookRotation(lookAt->DrawPosition() - view.position);
    return view;
}

Vec3 VirtualCamera::Trail(Quat rotation, float deltaTime) {
    const Vec3 target = follow->DrawPosition();
    const bool isCut = !isSettled || Distance(target, pivot) > snapDistance;
    if (isCut) {
        isSettled = true;
        laggingPivot = target;
        reach = shoulderReach = 1;
    }
    pivot = target;
    laggingPivot = Lerp(laggingPivot, pivot, CatchUp(damping, deltaTime));

    const auto yield = [&](float& share, float free) {
        share = std::min(free, Lerp(share, free, CatchUp(recovery, deltaTime)));
    };
    ChooseSide(rotation, isCut ? 0 : deltaTime);
    // The shoulder gives way first, or walking along a wall would pull the whole boom in.
    const Vec3 behind = laggingPivot - rotation * Axis::forward * distance;
    const Vec3 clear = KeepOutOfWalls(behind);
    const Vec3 aside = rotation * Vec3(shoulder.x * side, shoulder.y, shoulder.z);
    yield(shoulderReach, FreeShare(clear, clear + aside, Obstacles()));
    const Vec3 wanted = behind + aside * shoulderReach;
    const Vec3 inner = InnerEnd(rotation, side);
    float free = FreeShare(inner, wanted, collideWith);
    if (yieldTo != LayerMask()) {
        // Right against what it only yields to, it stays far enough back to show its subject, and that thins out.
        const float least = std::min(nearestYield / std::max(Distance(inner, wanted), 1e-3f), 1.0f);
        free = std::min(free, std::max(FreeShare(inner, wanted, yieldTo), least));
    }
    yield(reach, free);
    const Vec3 position = Lerp(inner, wanted, reach);

    // Even where the camera is pushed in at once, the view tips and widens gently.
    const float nearness = Eased(Ease::InOutSine, 1 - Distance(inner, position) / std::max(closeDistance, 1e-3f));
    closeness = isCut ? nearness : Lerp(closeness, nearness, CatchUp(recovery, deltaTime));
    const float needed = TipToKeepInView(rotation, position, fieldOfView + closeWiden * closeness);
    tip = isCut ? needed : Lerp(tip, needed, CatchUp(recovery, deltaTime));
    return position;
}

Vec3 VirtualCamera::InnerEnd(Quat rotation, float side) const {
    if (innermost == Vec3(0)) return pivot;
    const Quat level = Level(rotation);
    const Vec3 over = KeepOut(pivot, pivot + level * Vec3(0, innermost.y, 0));
    const Vec3 aside = KeepOut(over, over + level * Vec3(innermost.x * side, 0, 0));
    return KeepOut(aside, aside + level * Vec3(0, 0, innermost.z));
}

void VirtualCamera::ChooseSide(Quat rotation, float deltaTime) {
    const float reachAside = std::max(std::abs(shoulder.x), std::abs(innermost.x));
    if (switchSeconds <= 0 || reachAside == 0) {
        side = 1;
        return;
    }
    const Quat level = Level(rotation);
    const Vec3 over = KeepOut(pivot, pivot + level * Vec3(0, innermost.y, 0));
    const Vec3 own = level * Vec3(std::copysign(reachAside, shoulder.x != 0 ? shoulder.x : innermost.x), 0, 0);
    const float room = reachAside * FreeShare(over, over + own, Obstacles());
    const float otherRoom = reachAside * FreeShare(over, over - own, Obstacles());
    if (!isOtherSide && otherRoom > room + 2 * collisionRadius) isOtherSide = true;
    if (isOtherSide && room + collisionRadius >= otherRoom) isOtherSide = false;
    side = Lerp(side, isOtherSide ? -1.0f : 1.0f, deltaTime > 0 ? CatchUp(switchSeconds, deltaTime) : 1);
}

float VirtualCamera::TipToKeepInView(Quat rotation, Vec3 position, float fieldOfView) const {
    if (keepInView <= 0) return 0;
    // Tipping turns about the view's own right axis, so only the height and depth of the subject in it count.
    const Vec3 subject = Inverse(rotation) * (pivot - position);
    const float below = Degrees(std::atan2(-subject.y, subject.z));
    return std::max(below - (fieldOfView / 2 - keepInView), 0.0f);
}

float VirtualCamera::FreeShare(Vec3 from, Vec3 to, LayerMask layers) const {
    const Vec3 direction = Normalized(to - from);
    if (direction == Vec3(0)) return 1;
    const auto hit = Physics::SphereCast(from, collisionRadius, direction, Distance(from, to), layers);
    return hit ? hit->distance / Distance(from, to) : 1;
}

Vec3 VirtualCamera::KeepOutOfWalls(Vec3 position) const {
    return follow ? KeepOut(pivot, position) : position;
}

}  // namespace Engine
