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
        reach = 1;
    }
    pivot = target;
    laggingPivot = Lerp(laggingPivot, pivot, CatchUp(damping, deltaTime));

    const Vec3 wanted = laggingPivot + rotation * (shoulder - Axis::forward * distance);
    const float free = InverseLerp(0, Distance(pivot, wanted), Distance(pivot, KeepOutOfWalls(wanted)));
    reach = std::min(free, Lerp(reach, free, CatchUp(recovery, deltaTime)));
    return Lerp(pivot, wanted, reach);
}

Vec3 VirtualCamera::KeepOutOfWalls(Vec3 position) const {
    const Vec3 direction = Normalized(position - pivot);
    if (!follow || direction == Vec3(0)) return position;
    const auto hit = Physics::SphereCast(pivot, collisionRadius, direction, Distance(pivot, position), collideWith);
    return hit ? pivot + direction * hit->distance : position;
}

}  // namespace Engine
