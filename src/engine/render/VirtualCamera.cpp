#include "engine/render/VirtualCamera.h"

#include "engine/data/Type.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

float CatchUp(float seconds, float deltaTime) {
    return seconds > 0 ? DampFactor(1 / seconds, deltaTime) : 1;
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
        .Field("tilt", &VirtualCamera::tilt)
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
        view.rotation = follow->Rotation() * AngleAxis(tilt, Axis::right);
        view.position = Trail(view.rotation, deltaTime);
    }
    if (lookAt && lookAt != follow) view.rotation = LookRotation(lookAt->DrawPosition() - view.position);
    return view;
}

Vec3 VirtualCamera::Trail(Quat rotation, float deltaTime) {
    const Vec3 target = follow->DrawPosition();
    if (!isSettled || Distance(target, pivot) > snapDistance) {
        isSettled = true;
        laggingPivot = target;
        reach = shoulderReach = 1;
    }
    pivot = target;
    laggingPivot = Lerp(laggingPivot, pivot, CatchUp(damping, deltaTime));

    const auto yield = [&](float& share, float free) {
        share = std::min(free, Lerp(share, free, CatchUp(recovery, deltaTime)));
    };
    // The shoulder gives way first, or walking along a wall would pull the whole boom in.
    const Vec3 behind = laggingPivot - rotation * Axis::forward * distance;
    const Vec3 clear = KeepOutOfWalls(behind);
    yield(shoulderReach, FreeShare(clear, clear + rotation * shoulder, Obstacles()));
    const Vec3 wanted = behind + rotation * shoulder * shoulderReach;
    float free = FreeShare(pivot, wanted, collideWith);
    if (yieldTo != LayerMask()) {
        // Right against what it only yields to, it stays far enough back to show its subject, and that thins out.
        const float least = std::min(nearestYield / std::max(Distance(pivot, wanted), 1e-3f), 1.0f);
        free = std::min(free, std::max(FreeShare(pivot, wanted, yieldTo), least));
    }
    yield(reach, free);
    return Lerp(pivot, wanted, reach);
}

float VirtualCamera::FreeShare(Vec3 from, Vec3 to, LayerMask layers) const {
    const Vec3 direction = Normalized(to - from);
    if (direction == Vec3(0)) return 1;
    const auto hit = Physics::SphereCast(from, collisionRadius, direction, Distance(from, to), layers);
    return hit ? hit->distance / Distance(from, to) : 1;
}

Vec3 VirtualCamera::KeepOutOfWalls(Vec3 position) const {
    return follow ? Lerp(pivot, position, FreeShare(pivot, position, Obstacles())) : position;
}

}  // namespace Engine
